// The savings calculator under a long seeded run of random keys and clicks: no crash, no
// sanitizer report, the frame's invariants and the savings screen's own after every step. The
// instalment table is in play too: opened from random rows, its start date changed and rebuilt,
// left with F1 and activated again, its plan cleared or deleted on the calculator while it stays
// loaded, copied, and printed to a PDF file or cancelled with input arriving during the print.
#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <iterator>

#include "core/numbers.h"
#include "core/savings.h"
#include "frames/module1.h"
#include "frames/TablePrint.h"
#include "frames/TableScreen.h"
#include "platform/DateField.h"
#include "platform/controls.h"
#include "platform/forms.h"
#include "platform/grid.h"
#include "savings/Form13.h"
#include "savings/Form14.h"
#include "savings/SavingsState.h"
#include "support/calculator_monkey.h"

namespace {

class SavingsRandom : public CalculatorMonkey {};

TEST_F(SavingsRandom, SurvivesLongRandomUse) {
  ASSERT_NO_FATAL_FAILURE(openFromMenu("5", QStringLiteral("Form13")));

  auto* form13 = qobject_cast<frames::CalculatorScreen*>(form(QStringLiteral("Form13")));
  ASSERT_NE(form13, nullptr);
  MonkeyPlan plan = planFor(*form13);
  // Short amounts and periods often enough that calculations pass the checks; "*" steps the mode.
  plan.characters << "1" << "2" << "3" << "*" << "=";
  plan.keys << "Return" << "Return" << "Return" << "F1" << "F6" << "Shift+F6";
  plan.clicks << QString::fromUtf8(form13->params().RecordList->DeleteButton);
  // The screen's own: the instalment table, the mode, the frequency and the period unit.
  plan.clicks << "Command19" << "Command19" << "xCmdBtn1" << "xCmdBtn1" << "xCmdBtn3" << "xCmdBtn4";
  plan.afterSelection << "Command19";
  plan.seed = 20241217;
  plan.steps = 1500;

  // The table's own actions.
  QTemporaryDir pdfFolder;
  ASSERT_TRUE(pdfFolder.isValid());
  QObject laterContext;  // input posted during a print dies with the test
  int pdfs = 0, printed = 0, cancelled = 0, opened = 0;
  auto table = [] { return qobject_cast<frames::TableScreen*>(platform::Forms::find(QStringLiteral("Form14"))); };
  auto showTable = [&table] {
    platform::Forms::show(QStringLiteral("Form14"));
    settle();
    return table();
  };
  // A build of the table shows the selected slot's plan whole, or the heading row alone.
  auto checkBuild = [&table](const QString& after) {
    frames::TableScreen* t = table();
    if (!t) return;
    const std::string at = after.toStdString();
    const int slot = savings::State.SelectedSavingsRow;
    if (!savings::State.MaturityList.holds(slot)) {
      ASSERT_EQ(t->grid()->rows(), 1) << at;
      return;
    }
    const kinrido::MaturityRecord& r = savings::State.MaturityList[static_cast<std::size_t>(slot)];
    const double n = kinrido::instalmentCount(r.FrequencyCode, r.PeriodUnitCode,
                                              kinrido::Currency::fromDouble(r.PeriodCount)).toDouble();
    ASSERT_EQ(t->grid()->rows(), static_cast<int>(n) + 1) << at;
    ASSERT_EQ(t->grid()->textMatrix(t->grid()->rows() - 1, 5), QString::fromStdString(kinrido::moneyFormat(r.MaturityAmount)))
        << at;
  };
  // Input that arrives while the print runs: carried out between its rows.
  // It waits a few event turns for the print to start; a print whose dialog was cancelled never
  // starts, and then it arrives after all.
  std::function<void(int, int)> deliver;
  deliver = [this, &laterContext, &deliver](int what, int turns) {
    QMetaObject::invokeMethod(
        &laterContext,
        [this, &deliver, what, turns] {
          if (HasFatalFailure()) return;
          if (!frames::tablePrintRunning() && turns > 0) {
            deliver(what, turns - 1);
            return;
          }
          // Keys go nowhere while no window is active, as on a desktop.
          const bool keyTarget = QGuiApplication::focusWindow() || QApplication::activeWindow();
          if ((what == 2 || what == 3 || what == 4) && !keyTarget) return;
          switch (what) {
            case 0:
            case 1:
              if (auto* f = platform::Forms::find(QStringLiteral("Form19"))) click(f->findChild<QWidget*>(QStringLiteral("Command1")));
              break;
            case 2: key(QStringLiteral("Escape")); break;
            case 3: key(QStringLiteral("F1")); break;
            case 4: type(QStringLiteral("5")); break;
            case 5:
              if (platform::Forms::find(QStringLiteral("Form14"))) click(QStringLiteral("Form14"), QStringLiteral("Command1"));
              break;
            default:
              if (auto* b = control(QStringLiteral("Form13"), QStringLiteral("Command18")); b && b->isVisible()) click(b);
          }
        },
        Qt::QueuedConnection);
  };
  auto later = [&deliver](std::mt19937& random) {
    const int what = std::uniform_int_distribution<int>(0, 6)(random);
    deliver(what, 20);
    return QStringLiteral(" [later %1]").arg(what);
  };
  plan.otherEvents = QStringList{QStringLiteral("printer")};
  plan.ownAction = [&](std::mt19937& random) -> QString {
    const int kind = std::uniform_int_distribution<int>(0, 9)(random);
    frames::TableScreen* t = table();
    if (!t || kind == 0) {
      // Open the table from a random filled row of the maturity list.
      auto* list = control<platform::Grid>(QStringLiteral("Form13"), QStringLiteral("MSFlexGrid1"));
      if (savings::State.SavingsMode != kinrido::SavingsMode::Maturity || savings::State.MaturityCount() == 0) return QStringLiteral("table: nothing to open");
      const int row = std::uniform_int_distribution<int>(1, savings::State.MaturityCount())(random);
      dragSelect(list, row, 1, row, 1);
      click(QStringLiteral("Form13"), QStringLiteral("Command19"));
      settle();
      const QString action = QStringLiteral("table: open row %1").arg(row);
      ++opened;
      checkBuild(action);
      return action;
    }
    QString action;
    switch (kind) {
      case 1: {
        static const QStringList dates{"2024/12", "1950/01", "2059/12", "2000/02/29", "1949/12", "2060/01", "abc", ""};
        const QString date = dates[std::uniform_int_distribution<qsizetype>(0, dates.size() - 1)(random)];
        showTable()->startDate()->setByUser(date);
        settle();
        action = QStringLiteral("table: start date ") + date;
        break;
      }
      case 2:
        showTable();
        click(QStringLiteral("Form14"), QStringLiteral("xCmdBtn2"));
        action = QStringLiteral("table: recompute");
        if (table()) checkBuild(action);
        break;
      case 3:
        showTable();
        key(QStringLiteral("F1"));
        action = QStringLiteral("table: F1 and back");
        if (table()) {
          showTable();
          checkBuild(action);
        }
        break;
      case 4:
      case 5: {
        // クリア or 削除 on the calculator while the table stays loaded, then back to the table.
        const QString button = kind == 4 ? QStringLiteral("Command18") : QStringLiteral("Command20");
        platform::Forms::show(QStringLiteral("Form13"));
        settle();
        auto* list = control<platform::Grid>(QStringLiteral("Form13"), QStringLiteral("MSFlexGrid1"));
        const int row = std::uniform_int_distribution<int>(1, list->rows() - 1)(random);
        dragSelect(list, row, 1, row, 1);
        if (auto* b = control(QStringLiteral("Form13"), button); b->isVisible() && b->isEnabled()) click(b);
        action = QStringLiteral("table: %1 on row %2").arg(button).arg(row);
        if (table()) {
          showTable();
          checkBuild(action);
        }
        break;
      }
      case 6:
      case 7: {
        frames::TableScreen* shown = showTable();
        const int rows = shown->grid()->rows();
        const int r = std::uniform_int_distribution<int>(0, rows - 1)(random);
        dragSelect(shown->grid(), r, 0, std::uniform_int_distribution<int>(0, rows - 1)(random), 5);
        key(kind == 6 ? QStringLiteral("Ctrl+A") : QStringLiteral("Ctrl+B"));
        action = QStringLiteral("table: copy ") + (kind == 6 ? QStringLiteral("all") : QStringLiteral("selection"));
        break;
      }
      default: {
        // A print to a file or a cancelled printer dialog, with input on its way.
        showTable();
        const bool toFile = std::uniform_int_distribution<int>(0, 2)(random) != 0;
        const QString pdf = pdfFolder.filePath(QStringLiteral("print%1.pdf").arg(++pdfs));
        host.queuePrinter(toFile ? pdf : QString());
        action = QStringLiteral("table: print") + (toFile ? QString() : QStringLiteral(" cancelled"));
        const int waiting = std::uniform_int_distribution<int>(1, 2)(random);
        for (int i = 0; i < waiting; ++i) action += later(random);
        key(QStringLiteral("Ctrl+P"));
        settle();
        const std::string at = action.toStdString();
        EXPECT_FALSE(frames::tablePrintRunning()) << at;
        // A whole file, or none when the job was abandoned.
        if (QFile file(pdf); file.open(QIODevice::ReadOnly)) {
          ++printed;
          EXPECT_TRUE(file.readAll().trimmed().endsWith("%%EOF")) << at;
          EXPECT_NE(Module1::PrintCancelled, Module1::PrintCancel::Cancelled) << at;
          file.close();
          file.remove();
        } else if (toFile) {
          ++cancelled;
        }
      }
    }
    return action;
  };
  // The savings screen's own: field C within its mode's limit, the captions of the switches and
  // of the mode, the unit no finer than the frequency, the bars, and every recorded row a result.
  int most[3] = {0, 0, 0};
  plan.extraInvariants = [&most](frames::CalculatorScreen* screen) {
    most[0] = std::max(most[0], savings::State.MaturityCount());
    most[1] = std::max(most[1], savings::State.TargetInstalmentCount());
    most[2] = std::max(most[2], savings::State.TargetPeriodCount());
    // The modes in the order of their lists.
    using Mode = kinrido::SavingsMode;
    const Mode modes[] = {Mode::Maturity, Mode::TargetInstalment, Mode::TargetPeriod};
    const Mode mode = savings::State.SavingsMode;
    const auto ring = static_cast<std::size_t>(std::find(std::begin(modes), std::end(modes), mode) - std::begin(modes));
    ASSERT_LT(ring, std::size(modes));
    ASSERT_LE(screen->entryLength('C'), kinrido::fieldCLimit(mode));
    ASSERT_TRUE(kinrido::isSavingsPlan(savings::State.FrequencyCode, savings::State.PeriodUnitCode));
    ASSERT_EQ(screen->label("Label2")->caption(),
              QString::fromUtf8(kinrido::frequencyCaption(savings::State.FrequencyCode).data()));
    ASSERT_EQ(screen->records()->ringIndex(), ring);
    ASSERT_EQ(screen->button("Command19")->isEnabled(), mode == Mode::Maturity);
    ASSERT_EQ(screen->label("Label12")->caption(),
              savings::State.Form13State.RecordSwitch == frames::RecordSwitch::On ? QStringLiteral("記 録") : QStringLiteral("無記録"));
    int barsShown = 0;
    for (const char* bar : {"Line13", "Line14", "Line15"})
      if (screen->client()->findChild<QWidget*>(QString::fromUtf8(bar))->isVisible()) ++barsShown;
    ASSERT_LE(barsShown, 1);
    for (int i = 1; i <= savings::State.MaturityCount(); ++i) {
      const kinrido::MaturityRecord& r = savings::State.MaturityList[static_cast<std::size_t>(i)];
      ASSERT_TRUE(kinrido::holdsPlan(r)) << "slot " << i;
      ASSERT_LE(r.MaturityAmount, kinrido::kSavingsMaturityLimit) << "slot " << i;
    }
    ASSERT_TRUE(savings::State.SelectedSavingsRow >= 0 && savings::State.SelectedSavingsRow <= 10);
    // The instalment table, when open, shows its last build whole: N + 1 rows, the last balance
    // the plan's maturity amount; the heading row alone for a slot without a plan.
    if (auto* table = qobject_cast<frames::TableScreen*>(platform::Forms::find(QStringLiteral("Form14")))) {
      const auto& built = savings::State.Form14Table;
      ASSERT_EQ(table->grid()->rows(), static_cast<int>(built.rows.size()) + 1);
      if (!built.rows.empty()) {
        ASSERT_EQ(table->grid()->textMatrix(table->grid()->rows() - 1, 5), QString::fromStdString(built.MaturityText));
      }
    }
    ASSERT_EQ(platform::Forms::find(QStringLiteral("Form19")), nullptr);
    const savings::SavingsState& state = savings::State;
    for (int count : {state.MaturityCount(), state.TargetInstalmentCount(), state.TargetPeriodCount()})
      ASSERT_TRUE(count >= 0 && count <= 10);
  };
  runMonkey(plan);
  // The run recorded in every list, and the table was opened, printed and cancelled.
  for (int list = 0; list < 3; ++list) EXPECT_GT(most[list], 0) << list;
  std::printf("instalment table: %d opened, %d printed, %d abandoned\n", opened, printed, cancelled);
  EXPECT_GT(opened, 0);
  EXPECT_GT(printed, 0);
  EXPECT_GT(cancelled, 0);
}

}  // namespace
