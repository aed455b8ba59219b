// The rent versus own-home year table under a long seeded run: comparisons with random inputs on
// the calculator, then the table opened, recomputed from random first years, its view toggled,
// copied, printed or its print cancelled, left by its menus, toolbar and back button. No crash,
// no sanitizer report, and the table's invariants after every step.
#include <QAction>
#include <QApplication>
#include <QTemporaryDir>
#include <random>

#include "core/housing.h"
#include "frames/CalculatorScreen.h"
#include "frames/TableScreen.h"
#include "housing/HousingState.h"
#include "platform/DateField.h"
#include "platform/controls.h"
#include "platform/grid.h"
#include "platform/toolbar.h"
#include "support/calculator_test.h"

namespace {

const QString kTable = QStringLiteral("Form18");
const QString kCalculator = QStringLiteral("Form17");

class YearTableRandom : public CalculatorTest {};

TEST_F(YearTableRandom, SurvivesLongRandomUse) {
  // The directory lives for the whole run, so every PDF that a print step writes under it stays
  // valid until the test ends.
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  housing::State.HousingInputs = {};
  start();
  key(QStringLiteral("6"));
  // The fixed seed makes the 300 steps repeat exactly: std::mt19937 yields the same sequence for
  // the same seed, so a failure trail can be replayed.
  std::mt19937 random(20261218);
  // Both bounds are inclusive, so pick(0, 9) gives ten kinds: 0 compares, 1 to 7 are the table
  // actions, and 8 and 9 both reactivate the table.
  auto pick = [&random](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
  const QStringList menus = {"m21", "m22", "m23", "m24", "m25", "m26"};
  QStringList trail;
  for (int step = 0; step < 300; ++step) {
    QString action;
    const int kind = pick(0, 9);
    auto* table = qobject_cast<frames::TableScreen*>(form(kTable));
    const bool shown = table && table->isVisible();
    // When the table is missing or hidden, every step is a comparison, so the branches below that
    // use table only run while it exists and shows.
    if (!shown || kind == 0) {
      // A comparison on the calculator with random inputs, then 詳細.
      platform::Forms::show(kCalculator);
      settle();
      // The ranges reach past what the calculator accepts, such as growth up to 60 and a period of
      // 101, so refused comparisons are part of the run.
      const QStringList values = {QString::number(pick(0, 99999999)), QString::number(pick(0, 60)),
                                  QString::number(pick(0, 100)),      QString::number(pick(0, 10)),
                                  QString::number(pick(0, 9999999)),  QString::number(pick(0, 10)),
                                  QString::number(pick(0, 999999999)), QString::number(pick(0, 15)),
                                  QString::number(pick(0, 101))};
      auto* calculator = qobject_cast<frames::CalculatorScreen*>(form(kCalculator));
      ASSERT_NE(calculator, nullptr);
      const std::vector<frames::EntryField>& fields = calculator->params().FieldTable;
      // The nine values are matched to the calculator's field table by position, so the sizes must
      // agree before any typing.
      ASSERT_EQ(fields.size(), static_cast<std::size_t>(values.size()));
      for (std::size_t i = 0; i < fields.size(); ++i)
        play(kCalculator, QStringLiteral("#%1 Del %2").arg(QString::fromUtf8(fields[i].entryLabel),
                                                          values[static_cast<qsizetype>(i)]));
      play(kCalculator, QStringLiteral("="));
      click(kCalculator, QStringLiteral("Command17"));
      action = QStringLiteral("compare ") + values.join(QLatin1Char(' '));
    } else if (kind == 1) {
      const int year = pick(1990, 2100);
      startAt(kTable, QStringLiteral("%1/03/01").arg(year));
      action = QStringLiteral("first year %1").arg(year);
    } else if (kind == 2) {
      click(kTable, QStringLiteral("xCmdBtn3"));
      action = QStringLiteral("toggle");
    } else if (kind == 3) {
      const QString copy = pick(0, 1) ? QStringLiteral("m31") : QStringLiteral("m32");
      table->findChild<QAction*>(copy)->trigger();
      action = copy;
    } else if (kind == 4) {
      // Two picks in three queue an empty path and one queues a PDF file named after the step.
      host.queuePrinter(pick(0, 2) ? QString() : dir.filePath(QStringLiteral("t%1.pdf").arg(step)));
      table->findChild<QAction*>(QStringLiteral("m12"))->trigger();
      settle();
      action = QStringLiteral("print");
    } else if (kind == 5) {
      const QString menu = menus[pick(0, 5)];
      table->findChild<QAction*>(menu)->trigger();
      settle();
      action = menu;
    } else if (kind == 6) {
      const int button = pick(7, 12);
      click(control<platform::Toolbar>(kTable, QStringLiteral("Toolbar1"))->itemWidget(button));
      action = QStringLiteral("toolbar %1").arg(button);
    } else if (kind == 7) {
      click(kTable, QStringLiteral("xCmdBtn1"));
      action = QStringLiteral("back");
    } else {
      platform::Forms::show(kTable);
      settle();
      action = QStringLiteral("activate");
    }
    trail << action;
    // Only the last eight actions are kept, and each failure message below reports them.
    if (trail.size() > 8) trail.removeFirst();
    const std::string at = trail.join(QStringLiteral("; ")).toStdString();
    // Any event other than a message box, a beep or a printer event fails the run.
    for (const QString& e : takeEvents())
      ASSERT_TRUE(e.startsWith(QStringLiteral("msgbox")) || e == QLatin1String("beep") || e.startsWith(QStringLiteral("printer")))
          << "unexpected " << e.toStdString() << " after " << at;

    ASSERT_EQ(form(QStringLiteral("Form19")), nullptr) << at;
    ASSERT_NE(form(kCalculator), nullptr) << at;
    table = qobject_cast<frames::TableScreen*>(form(kTable));
    if (!table) continue;
    // The table as its last fill left it, which is the last comparison's when it is shown.
    const int rows = housing::State.HousingTableRows;
    auto* grid = control<platform::Grid>(kTable, QStringLiteral("MSFlexGrid1"));
    ASSERT_EQ(grid->rows(), rows + 1) << at;
    if (table->isVisible()) {
      // Only a shown table must match the current loan years; a hidden one may still hold an
      // earlier comparison's fill.
      ASSERT_EQ(rows, housing::State.HousingInputs.LoanYears) << at;
    }
    if (rows > 0) {
      // In the last year's row the cell in column 9 is always blank.
      ASSERT_TRUE(grid->textMatrix(rows, 9).isEmpty()) << at;
    }
    // The toggle's caption and the widths agree.
    const bool narrow = grid->colWidthTwips(3) == table->parameters().ColumnTable[3].secondWidth;
    ASSERT_EQ(control<platform::KitButton>(kTable, QStringLiteral("xCmdBtn3"))->caption(),
              narrow ? QStringLiteral("表示解除") : QStringLiteral("選択表示"))
        << at;
  }
}

}  // namespace
