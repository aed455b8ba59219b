// Table screen timings: the monthly schedule's activation on a 600-payment loan (the schedule,
// the summary and the grid fill), its first frame when opened from the loan calculator, and its
// A4 print to PDF.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

#include "app/application.h"
#include "core/loan.h"
#include "frames/TableScreen.h"
#include "platform/grid.h"
#include "loan/LoanState.h"
#include "platform/forms.h"
#include "platform/scripted_host.h"

namespace {

// The program's windows on the offscreen platform, with a host that answers the printer dialog.
platform::ScriptedHost& programHost() {
  static platform::ScriptedHost* host = [] {
    if (!QCoreApplication::instance()) {
      if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
      static int argc = 1;
      static char name[] = "kinrido_bench";
      static char* argv[] = {name, nullptr};
      new QApplication(argc, argv);
    }
    app::setUpApplication(*qApp);
    auto* h = new platform::ScriptedHost;
    platform::setHost(h);
    return h;
  }();
  return *host;
}

// Form4 for 30,000,000 yen, 10,000,000 by bonus, 2 %, 50 years: 600 payments.
frames::TableScreen* scheduleOf600Payments() {
  programHost();
  kinrido::LoanInputs in;
  in.LoanAmount = kinrido::Currency::fromDouble(30000000);
  in.LoanBonusPart = kinrido::Currency::fromDouble(10000000);
  in.LoanRate = 2;
  in.LoanPeriod = 50;
  loan::State.LoanSelectedRow = loan::State.LoanList.append(kinrido::Hensaikeisan(in).row);
  auto* screen = qobject_cast<frames::TableScreen*>(platform::Forms::show(QStringLiteral("Form4")));
  QCoreApplication::processEvents();
  return screen;
}

void Form4Activation600(benchmark::State& state) {
  frames::TableScreen* screen = scheduleOf600Payments();
  for (auto _ : state) screen->Recompute();
  state.counters["rows"] = screen->grid() ? screen->grid()->rows() - 1 : 0;
}
BENCHMARK(Form4Activation600)->Unit(benchmark::kMillisecond);

// Notes the first paint of a window of the given name.
class PaintWatch : public QObject {
 public:
  explicit PaintWatch(QString form) : form_(std::move(form)) {}
  bool painted = false;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->window()->objectName() == form_)
      painted = true;
    return false;
  }

 private:
  QString form_;
};

// From the loan calculator's command to Form4's first frame on the screen: the window built,
// loaded, activated (schedule and grid fill), painted and flushed. The flush follows the paint
// within the same window event, which has returned when the event loop gives control back.
void Form4FirstFrame600(benchmark::State& state) {
  scheduleOf600Payments();
  platform::Forms::unload(QStringLiteral("Form4"));
  platform::Forms::show(QStringLiteral("Form3"));
  QCoreApplication::processEvents();
  PaintWatch watch(QStringLiteral("Form4"));
  qApp->installEventFilter(&watch);
  for (auto _ : state) {
    watch.painted = false;
    platform::Forms::show(QStringLiteral("Form4"));
    while (!watch.painted) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    state.PauseTiming();
    platform::Forms::unload(QStringLiteral("Form4"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    state.ResumeTiming();
  }
  qApp->removeEventFilter(&watch);
}
BENCHMARK(Form4FirstFrame600)->Unit(benchmark::kMillisecond);

void Form4Print600(benchmark::State& state) {
  frames::TableScreen* screen = scheduleOf600Payments();
  QTemporaryDir dir;
  int n = 0;
  for (auto _ : state) {
    programHost().queuePrinter(dir.filePath(QStringLiteral("p%1.pdf").arg(++n)));
    screen->TablePrint();
  }
}
BENCHMARK(Form4Print600)->Unit(benchmark::kMillisecond);

}  // namespace
