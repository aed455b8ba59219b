// The table-screen frame on a small screen of its own: when it recomputes, what it reads from the
// start date, its error trap, its back action, the options of its grid, and its print and copy
// made from the one column table.
#include <QClipboard>
#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QFile>
#include <QGuiApplication>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>
#include <stdexcept>

#include "core/numbers.h"

#include "frames/TableScreen.h"
#include "platform/DateField.h"
#include "platform/controls.h"
#include "platform/grid.h"
#include "platform/twips.h"
#include "support/ui_fixture.h"

namespace {

// Probe is global state shared between the capture-free TableComputation lambda and the tests. It
// counts calls, records the year and month of the last call, and sets how many rows the
// computation returns or whether it throws.
struct Probe {
  int recomputes = 0;
  int year = 0;
  int month = 0;
  // With the default of 3, a plain open fills rows 1 to 3 under the heading row, so the grid
  // reports rows() == 4.
  int rows = 3;
  bool fail = false;
};
Probe probe;
// keptRows receives the screen's filled-row count through KeptRowCount. The tests expect 3 after
// three rows, 0 after none, and no change when a recompute fails.
std::int16_t keptRows = 0;

// kGridStyle is passed by address as GridStyle in GridOptionsOfTheLongerTables, where the grid
// font is expected at 9 points.
const frames::Style kGridStyle{frames::Face::PGothic, 9};
// kControls holds the only label the summary writes into. A summary naming any other label makes
// the TableScreen constructor throw std::logic_error.
const frames::ControlSpec kControls[] = {{frames::Ctl::Label, "xLabel1(0)", "", 3000, 100, 1000, 255}};

using Adjust = std::function<void(frames::TableScreenParameters&)>;

// testParameters builds a complete parameter set. open() passes it through an optional Adjust
// before constructing the screen, so each test changes only the fields it is about.
frames::TableScreenParameters testParameters(frames::StartDateUse use, frames::BackAction back) {
  frames::TableScreenParameters p;
  p.FormName = QStringLiteral("TestTable");
  p.Caption = QStringLiteral("test table");
  p.ClientWidth = 6000;
  p.ClientHeight = 4000;
  p.Grid = {100, 600, 5000, 2500};
  p.StartDate = {100, 3300, 1000, 360};
  p.Recompute = {1200, 3300, 1000, 345};
  p.RecomputeCaption = QStringLiteral("決定");
  p.Back = {4800, 3300, 885, 405};
  p.OwnerCalculator = QStringLiteral("Form11");
  p.StartDateUse = use;
  // The computation counts the call and records its year and month. It throws when probe.fail is
  // set, and otherwise returns probe.rows as the number of data rows to fill.
  p.TableComputation = [](int year, int month) {
    ++probe.recomputes;
    probe.year = year;
    probe.month = month;
    if (probe.fail) throw kinrido::RuntimeError(kinrido::kDivisionByZero);
    return probe.rows;
  };
  // With MaxRows 10, a computation returning 11 rows ends in the error box. Tests that set MaxRows
  // to 0 get as many rows as the computation returns, e.g. 500 rows gives 501 grid rows.
  p.MaxRows = 10;
  using frames::CellFormat;
  using Kind = frames::PrintColumnKind;
  // The one column table feeds headings, widths, cell text, copy padding and print columns. Row 2
  // of Amount is 2*1000 in Money format, "2,000". copyPad 8 right-aligns it in the copy as "
  // 2,000". Value has no copyPad and is copied unpadded. Only No and Amount carry print entries,
  // so the print layout has two columns.
  p.ColumnTable = {{.heading = "No", .width = 500, .copyPad = 4, .format = CellFormat::Plain,
                .value = [](int r) { return frames::number(r); }, .print = {{Kind::Number, 11, 4}}},
               {.heading = "Value", .width = 1000, .format = CellFormat::Plain,
                .value = [](int r) { return frames::number(r * 100); }, .secondWidth = 400},
               {.heading = "Amount", .width = 1200, .copyPad = 8, .format = CellFormat::Money,
                .value = [](int r) { return frames::number(r * 1000); }, .print = {{Kind::Amount, 40, 10.5}},
                .backColor = 0x0080FF80}};
  p.KeptRowCount = &keptRows;
  // After each computation the summary writes probe.rows into xLabel1(0), and its print item
  // places that text at x 30.
  p.SummaryTable = {{"xLabel1(0)", frames::SummaryWhen::AfterComputation,
                [] { return std::optional(QString::number(probe.rows)); },
                frames::PrintSummaryItem{30, 4, frames::PrintMeasure::Number}}};
  p.Controls = kControls;
  p.PrintLayout.emplace().title = QStringLiteral(" Kinrido  試験表");
  // The menu binds Ctrl+P to TablePrint and Ctrl+A to CopyAll. The tests press Ctrl+A to copy the
  // whole grid to the clipboard.
  frames::CommandSet commands;
  commands.owner = QStringLiteral("Form11");
  commands.f1 = frames::F1Rule::Owner;
  commands.menus = {{"m10", "印刷", {frames::item("m12", "印　　刷", "Ctrl+P", frames::Command::TablePrint),
                                     frames::item("m31", "全選択", "Ctrl+A", frames::Command::CopyAll)}}};
  p.Commands = commands;
  // With Hide the back button leaves the same window object loaded but hidden; with Unload the
  // form is removed. Either way Form11 ends up as the only visible window.
  p.BackAction = back;
  return p;
}

class TableScreenTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    // probe and keptRows are globals that outlive each test, so they are reset here before
    // anything is opened.
    probe = Probe{};
    keptRows = 0;
    start();
  }
  frames::TableScreen* open(frames::StartDateUse use = frames::StartDateUse::YearAndMonth,
                            frames::BackAction back = frames::BackAction::Unload, Adjust adjust = {}) {
    // The factory registered under "TestTable" captures use, back and adjust, so every show after
    // an unload builds a new screen with these options.
    platform::Forms::define(QStringLiteral("TestTable"), [use, back, adjust] {
      frames::TableScreenParameters p = testParameters(use, back);
      if (adjust) adjust(p);
      return new frames::TableScreen(std::move(p));
    });
    auto* w = qobject_cast<frames::TableScreen*>(platform::Forms::show(QStringLiteral("TestTable")));
    // Settling lets the activation's recompute finish before the caller checks the grid or probe.
    settle();
    return w;
  }
};

// A screen becoming active recomputes only when the window deactivated just before it was another
// window of the program, not a dialog such as a message box.
TEST_F(TableScreenTest, ActivationRecomputesButTheReturnFromADialogDoesNot) {
  auto* w = open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(probe.recomputes, 1);
  EXPECT_EQ(w->grid()->rows(), 4);
  // Row 3, column 1 is 3*100, so the cell reads "300".
  EXPECT_EQ(w->grid()->textMatrix(3, 1), QStringLiteral("300"));
  EXPECT_EQ(keptRows, 3);

  // A message box closes and the screen becomes active again: no visit.
  QDialog box;
  QEvent deactivate(QEvent::WindowDeactivate);
  QEvent activate(QEvent::WindowActivate);
  QCoreApplication::sendEvent(&box, &deactivate);
  QCoreApplication::sendEvent(w, &activate);
  EXPECT_EQ(probe.recomputes, 1);

  // Coming back from another window of the program is one.
  QCoreApplication::sendEvent(form(QStringLiteral("Form11")), &deactivate);
  QCoreApplication::sendEvent(w, &activate);
  EXPECT_EQ(probe.recomputes, 2);
}

// The summary's labels are bound when the window is built: a name the screen lacks fails there,
// not as an empty field at every fill and print.
TEST_F(TableScreenTest, ASummaryLabelTheScreenLacksFailsWhenTheWindowIsBuilt) {
  frames::TableScreenParameters p = testParameters(frames::StartDateUse::Year, frames::BackAction::Unload);
  // Index 9 is not among kControls, so construction must fail at once.
  p.SummaryTable[0].label = QStringLiteral("xLabel1(9)");
  EXPECT_THROW(frames::TableScreen{std::move(p)}, std::logic_error);
}

TEST_F(TableScreenTest, ReadsYearAndMonthOrTheYearAlone) {
  auto* w = open();
  // The user enters a full date, but with StartDateUse::YearAndMonth the field shows only year and
  // month, so "1998/05/20" displays as "1998/ 5".
  w->startDate()->setByUser(QStringLiteral("1998/05/20"));
  EXPECT_EQ(w->startDate()->displayString(), QStringLiteral("1998/ 5"));
  // xCmdBtn2 is the recompute button in these tests; each click runs TableComputation with the
  // start date's year and month.
  click(QStringLiteral("TestTable"), QStringLiteral("xCmdBtn2"));
  EXPECT_EQ(probe.year, 1998);
  EXPECT_EQ(probe.month, 5);
  // The form is unloaded and settled so that the next open() builds a fresh screen with the Year
  // setting instead of reusing this one.
  platform::Forms::unload(QStringLiteral("TestTable"));
  settle();

  w = open(frames::StartDateUse::Year);
  w->startDate()->setByUser(QStringLiteral("2031/12/01"));
  click(QStringLiteral("TestTable"), QStringLiteral("xCmdBtn2"));
  EXPECT_EQ(probe.year, 2031);
  // With StartDateUse::Year the computation still receives a month argument, and it is 0.
  EXPECT_EQ(probe.month, 0);
}

// An over-long result and a thrown computation error each give a beep and one exclamation box, and
// the grid and kept count stay as the first fill left them.
TEST_F(TableScreenTest, TooManyRowsAndComputationErrorsEndInTheErrorBox) {
  auto* w = open();
  probe.rows = 11;
  click(QStringLiteral("TestTable"), QStringLiteral("xCmdBtn2"));
  probe.rows = 2;
  probe.fail = true;
  click(QStringLiteral("TestTable"), QStringLiteral("xCmdBtn2"));
  EXPECT_EQ(takeEvents(), (QStringList{"beep", "msgbox \"エラーメッセージ\" \"エラー発生　番号＝9\" exclamation -> OK",
                                       "beep", "msgbox \"エラーメッセージ\" \"エラー発生　番号＝11\" exclamation -> OK"}));
  EXPECT_EQ(w->grid()->rows(), 4);
  EXPECT_EQ(keptRows, 3);
}

TEST_F(TableScreenTest, NoRowsLeavesTheHeadingRowAlone) {
  // The row count is set before open() because the activation that open() waits for already runs
  // the computation.
  probe.rows = 0;
  auto* w = open();
  // Zero rows leaves only the heading row, and its headings are still set.
  EXPECT_EQ(w->grid()->rows(), 1);
  EXPECT_EQ(w->grid()->textMatrix(0, 1), QStringLiteral("Value"));
  EXPECT_EQ(keptRows, 0);
}

TEST_F(TableScreenTest, BackHidesOrUnloadsThenShowsTheCalculator) {
  open(frames::StartDateUse::YearAndMonth, frames::BackAction::Hide);
  auto* first = form(QStringLiteral("TestTable"));
  click(QStringLiteral("TestTable"), QStringLiteral("xCmdBtn1"));
  // After Hide the registry still returns the same window object, now invisible.
  EXPECT_EQ(form(QStringLiteral("TestTable")), first);
  EXPECT_FALSE(first->isVisible());
  EXPECT_EQ(visibleWindows(), QStringList{"Form11"});
  platform::Forms::unload(QStringLiteral("TestTable"));
  settle();

  open();
  click(QStringLiteral("TestTable"), QStringLiteral("xCmdBtn1"));
  EXPECT_EQ(form(QStringLiteral("TestTable")), nullptr);
  EXPECT_EQ(visibleWindows(), QStringList{"Form11"});
}

TEST_F(TableScreenTest, GridCopyAndPrintComeFromTheOneColumnTable) {
  auto* w = open();
  // Cells in each column's format, the back colour on every data cell of its column.
  EXPECT_EQ(w->grid()->textMatrix(0, 2), QStringLiteral("Amount"));
  EXPECT_EQ(w->grid()->textMatrix(2, 2), QStringLiteral("2,000"));
  // backColor applies to every data cell of Amount (column 2) only; column 1 has no cell colour.
  EXPECT_EQ(w->grid()->cellBackColor(3, 2), std::optional<std::uint32_t>(0x0080FF80));
  EXPECT_EQ(w->grid()->cellBackColor(3, 1), std::nullopt);

  key(QStringLiteral("Ctrl+A"));
  // The copy is tab-separated with CRLF line ends. The heading row is unpadded, and No and Amount
  // are right-aligned to their copyPad widths of 4 and 8.
  EXPECT_EQ(QGuiApplication::clipboard()->text(),
            QStringLiteral("No\tValue\tAmount\r\n   1\t100\t   1,000\r\n   2\t200\t   2,000\r\n   3\t300\t   3,000\r\n"));

  // The print shows the printed columns in their order and the printed summary labels.
  const frames::TablePrintLayout layout = w->printLayout();
  ASSERT_EQ(layout.columns.size(), 2u);
  EXPECT_EQ(layout.columns[0].kind, frames::PrintColumnKind::Number);
  EXPECT_EQ(layout.columns[1].x, 40);
  ASSERT_EQ(layout.summary.size(), 1u);
  EXPECT_EQ(layout.summary[0].x, 30);
  EXPECT_EQ(layout.title, QStringLiteral(" Kinrido  試験表"));
}

TEST_F(TableScreenTest, GridOptionsOfTheLongerTables) {
  probe.rows = 5;
  auto* w = open(frames::StartDateUse::Year, frames::BackAction::Unload, [](frames::TableScreenParameters& p) {
    p.FixedColumn = false;
    p.MaxRows = 0;
    // In this test 5 rows give the narrow width of 3000 twips, while 20 and 500 rows give the wide
    // 3240.
    p.SizeRule = frames::GridWidthRule{20, 3000, 3240};
    // Each click of xCmdBtn3 switches the width preset and swaps the button's caption between the
    // two given texts.
    p.ColumnToggle = frames::ColumnToggle{"xCmdBtn3", {2300, 3300, 900, 300}, {"選択表示", "表示解除"}};
    p.StartDateTodayAfterFill = true;
    p.GridStyle = &kGridStyle;
    p.ColumnTable[2].headingPoints = 8;
  });
  EXPECT_EQ(w->grid()->font().pointSizeF(), 9);
  EXPECT_EQ(w->grid()->headingFontPoints(2), 8);
  EXPECT_EQ(w->grid()->headingFontPoints(1), 0);
  // FixedColumn set to false leaves no fixed columns in the grid.
  EXPECT_EQ(w->grid()->fixedCols(), 0);
  EXPECT_EQ(w->grid()->width(), platform::twipsToPixels(3000));

  // Twenty rows, within the rule's count but more than the grid shows: wider, so that the vertical
  // scroll bar takes no room from the columns.
  probe.rows = 20;
  click(QStringLiteral("TestTable"), QStringLiteral("xCmdBtn2"));
  EXPECT_EQ(w->grid()->width(), platform::twipsToPixels(3240));
  EXPECT_FALSE(w->grid()->horizontalScrollBar()->isVisibleTo(w));
  probe.rows = 5;
  click(QStringLiteral("TestTable"), QStringLiteral("xCmdBtn2"));
  EXPECT_EQ(w->grid()->width(), platform::twipsToPixels(3000));

  // Rows as many as the computation gives, the grid wider beyond the rule's count.
  probe.rows = 500;
  w->startDate()->setByUser(QStringLiteral("2031/12/01"));
  click(QStringLiteral("TestTable"), QStringLiteral("xCmdBtn2"));
  EXPECT_EQ(probe.year, 2031);
  EXPECT_EQ(w->grid()->rows(), 501);
  EXPECT_EQ(w->grid()->width(), platform::twipsToPixels(3240));
  // The start date shows today again once the fill has used it.
  EXPECT_EQ(w->startDate()->value(), QDate::currentDate());

  // The toggle swaps the width presets and its caption; a column without a second width keeps its.
  click(QStringLiteral("TestTable"), QStringLiteral("xCmdBtn3"));
  // After the first toggle the preset is 1. Value takes its secondWidth of 400, and Amount, which
  // has none, keeps 1200.
  EXPECT_EQ(w->widthPreset(), 1);
  EXPECT_EQ(w->grid()->colWidthTwips(1), 400);
  EXPECT_EQ(w->grid()->colWidthTwips(2), 1200);
  EXPECT_EQ(caption(QStringLiteral("TestTable"), QStringLiteral("xCmdBtn3")), QStringLiteral("表示解除"));
  click(QStringLiteral("TestTable"), QStringLiteral("xCmdBtn3"));
  EXPECT_EQ(w->grid()->colWidthTwips(1), 1000);
  EXPECT_EQ(caption(QStringLiteral("TestTable"), QStringLiteral("xCmdBtn3")), QStringLiteral("選択表示"));
}

TEST_F(TableScreenTest, APlannedRowCountSizesTheGridBeforeAComputationThatFails) {
  // Both RowsFirst settings are run in one test, with probe reset and the screen unloaded at the
  // end of each pass.
  for (const bool rowsFirst : {false, true}) {
    probe = Probe{};
    auto* w = open(frames::StartDateUse::YearAndMonth, frames::BackAction::Unload,
                   [rowsFirst](frames::TableScreenParameters& p) {
                     p.MaxRows = 0;
                     p.SizeRule = frames::GridWidthRule{20, 3000, 3240};
                     // A plan of 25 rows is above the rule's count of 20, so the grid is made wide
                     // even though the computation then fails.
                     p.PlannedRows = [] { return 25; };
                     p.RowsFirst = rowsFirst;
                   });
    ASSERT_EQ(w->grid()->rows(), 4);
    probe.fail = true;
    click(QStringLiteral("TestTable"), QStringLiteral("xCmdBtn2"));
    EXPECT_EQ(takeEvents().size(), 2);  // the beep and the error box
    EXPECT_EQ(w->grid()->width(), platform::twipsToPixels(3240));
    // With RowsFirst the grid is already resized to 25 + 1 = 26 rows when the computation throws;
    // without it the grid keeps 4 rows. Either way the earlier cell text "300" stays.
    EXPECT_EQ(w->grid()->rows(), rowsFirst ? 26 : 4);
    EXPECT_EQ(w->grid()->textMatrix(3, 1), QStringLiteral("300"));
    platform::Forms::unload(QStringLiteral("TestTable"));
    settle();
  }
}

TEST_F(TableScreenTest, WithoutKeyHandlingF1AndF10DoNothing) {
  open(frames::StartDateUse::YearAndMonth, frames::BackAction::Hide,
       [](frames::TableScreenParameters& p) { p.KeyHandling = false; });
  key(QStringLiteral("F10"));
  key(QStringLiteral("F1"));
  // host.ended() stays false, so neither F10 nor F1 ended the program.
  EXPECT_FALSE(host.ended());
  // The screen is still the active one, and its menu shortcuts work.
  key(QStringLiteral("Ctrl+A"));
  EXPECT_TRUE(QGuiApplication::clipboard()->text().startsWith(QStringLiteral("No\t")));
}

TEST_F(TableScreenTest, APrintWhoseWindowIsUnloadedMeanwhileIsAbandoned) {
  QTemporaryDir dir;
  const QString pdf = dir.filePath(QStringLiteral("t.pdf"));
  probe.rows = 400;
  auto* w = open(frames::StartDateUse::YearAndMonth, frames::BackAction::Unload,
                 [](frames::TableScreenParameters& p) { p.MaxRows = 0; });
  EXPECT_EQ(takeEvents(), QStringList{});
  // The next print is queued to write to this PDF path, and the printer choice shows up as the
  // only recorded event.
  host.queuePrinter(pdf);
  // At the first row's turn for input, the user clicks 戻る: the screen is unloaded and destroyed.
  bool unloaded = false;
  // The zero-time timer fires once the print yields to the event loop. It clicks the back button
  // and flushes deferred deletes so the window is really destroyed before the print continues.
  QTimer::singleShot(0, [this, &unloaded] {
    click(QStringLiteral("TestTable"), QStringLiteral("xCmdBtn1"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    unloaded = form(QStringLiteral("TestTable")) == nullptr;
  });
  // The print command as its menu item runs it.
  frames::runCommand(*w, frames::Command::TablePrint);
  settle();
  EXPECT_TRUE(unloaded);
  // The abandoned print leaves no PDF file and no Form19 open, and only Form11 is visible.
  EXPECT_FALSE(QFile::exists(pdf));
  EXPECT_EQ(form(QStringLiteral("Form19")), nullptr);
  EXPECT_EQ(visibleWindows(), QStringList{"Form11"});
  EXPECT_EQ(takeEvents(), QStringList{QStringLiteral("printer \"%1\"").arg(pdf)});
}

}  // namespace
