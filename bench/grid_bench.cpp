// Grid fill timings: a table screen rewrites up to 600 data rows on every activation.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <memory>

#include "platform/grid.h"
#include "platform/twips.h"

namespace {

// The benchmark program has no window of its own: the first grid benchmark starts an offscreen
// application that lives until the program ends.
void ensureApplication() {
  if (QCoreApplication::instance()) return;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "kinrido_bench";
  static char* argv[] = {name, nullptr};
  static QApplication* application = new QApplication(argc, argv);
  (void)application;
}

// A shown table-screen grid of `cols` columns with its headings.
std::unique_ptr<platform::Grid> tableGrid(int cols) {
  ensureApplication();
  auto grid = std::make_unique<platform::Grid>(QStringLiteral("MSFlexGrid1"));
  grid->setCols(cols);
  for (int c = 0; c < cols; ++c) {
    grid->setColWidthTwips(c, 1200);
    grid->setTextMatrix(0, c, QStringLiteral(" 月返済元金 "));
  }
  grid->resize(platform::twipsToPixels(8880), platform::twipsToPixels(4575));
  grid->show();
  QCoreApplication::processEvents();
  return grid;
}

// Every data cell written through the current cell, as the table screens do, then one paint.
void FillThroughCurrentCell(benchmark::State& state) {
  const int rows = static_cast<int>(state.range(0));
  const int cols = static_cast<int>(state.range(1));
  auto grid = tableGrid(cols);
  const QString amount = QStringLiteral("12,345,678");
  for (auto _ : state) {
    grid->setRows(rows + 1);
    for (int r = 1; r <= rows; ++r) {
      for (int c = 0; c < cols; ++c) {
        grid->setRow(r);
        grid->setCol(c);
        grid->setText(amount);
      }
    }
    QCoreApplication::processEvents();
    state.PauseTiming();
    grid->setRows(2);
    QCoreApplication::processEvents();
    state.ResumeTiming();
  }
}
BENCHMARK(FillThroughCurrentCell)->Args({600, 7})->Args({600, 11})->Unit(benchmark::kMillisecond);

void FillByMatrix(benchmark::State& state) {
  const int rows = static_cast<int>(state.range(0));
  const int cols = static_cast<int>(state.range(1));
  auto grid = tableGrid(cols);
  const QString amount = QStringLiteral("12,345,678");
  for (auto _ : state) {
    grid->setRows(rows + 1);
    for (int r = 1; r <= rows; ++r)
      for (int c = 0; c < cols; ++c) grid->setTextMatrix(r, c, amount);
    QCoreApplication::processEvents();
    state.PauseTiming();
    grid->setRows(2);
    QCoreApplication::processEvents();
    state.ResumeTiming();
  }
}
BENCHMARK(FillByMatrix)->Args({600, 7})->Args({600, 11})->Unit(benchmark::kMillisecond);

}  // namespace
