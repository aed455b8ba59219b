// Every window of the program, empty and with long results, in each of its modes and width
// presets: no caption wider than its control or drawn under another control, no grid heading
// wider than its column, no sideways scroll bar for columns that fit.
#include <QApplication>

#include "platform/forms.h"
#include "support/layout_check.h"
#include "support/ui_fixture.h"

namespace {

class LayoutFit : public UiTest {
 protected:
  // The faults of a loaded window, or of the active one, with the state named.
  // `squeezed`: the window shows a preset that squeezes columns on purpose.
  void check(const QString& formName, const char* state, bool squeezed = false) {
    platform::Window* w = form(formName);
    ASSERT_NE(w, nullptr) << formName.toStdString() << " " << state;
    if (!checked.contains(formName)) checked << formName;
    for (const QString& fault : layoutFaults(*w, squeezed)) ADD_FAILURE() << state << ": " << fault.toStdString();
  }
  void typeEach(std::initializer_list<const char*> entries) {
    for (const char* e : entries) {
      if (QString::fromUtf8(e) == QLatin1String("Home")) {
        key("Home");
        continue;
      }
      type(QString::fromUtf8(e));
      key("Return");
    }
  }
  QStringList checked;
};

TEST_F(LayoutFit, DepositAndLoanWindows) {
  start();
  check("Form11", "main menu");
  key("1");
  check("Form1", "empty");
  typeEach({"1234567890", "99.999", "99", "Home", "999999999", "99.999", "99"});
  type("=");
  check("Form1", "results");
  for (const char* kind : {"xCmdBtn4", "xCmdBtn8", "xCmdBtn1"}) {
    click("Form1", kind);
    check("Form1", kind);
  }
  key("F6");
  check("Form2", "mode A");
  click("Form2", "xCmdBtn2");
  check("Form2", "mode B");
  click("Form2", "xCmdBtn3");
  check("Form2", "mode C");
  key("F1");
  settle();
  platform::Forms::show(QStringLiteral("Form16"));
  settle();
  check("Form16", "settings");
  platform::Forms::show(QStringLiteral("frmAbout"));
  settle();
  check("frmAbout", "version");
  platform::Forms::show(QStringLiteral("Form19"));
  settle();
  check("Form19", "print progress");
  platform::Forms::closeAll();
  settle();

  start();
  key("2");
  check("Form3", "empty");
  typeEach({"1234567890", "99.999", "99", "Home", "30000000", "10000000", "1.5", "50"});
  check("Form3", "results");
  click("Form3", "xCmdBtn1");  // the period in months
  check("Form3", "months");
  click("Form3", "xCmdBtn1");
  key("F6");
  check("Form5", "mode A");
  click("Form5", "xCmdBtn2");
  check("Form5", "mode B");
  click("Form5", "xCmdBtn3");
  check("Form5", "mode C");
  click("Form5", "Command1");
  auto* grid = control<platform::Grid>("Form3", "MSFlexGrid1");
  dragSelect(grid, 2, 1, 2, 1);
  click("Form3", "Command21");
  check("Form4", "schedule");
  click("Form4", "xCmdBtn1");
  dragSelect(grid, 2, 1, 2, 1);
  click("Form3", "Command22");
  check("Form15", "yearly summary");
  EXPECT_EQ(checked.size(), 10);
  takeEvents();
}

TEST_F(LayoutFit, StockWindows) {
  openFromMenu("3", QStringLiteral("Form6"));
  check("Form6", "empty");
  // A trade of the largest amounts the checks let through (a six-digit price moves on by itself).
  type("010101");
  type("999999");
  typeEach({"100"});
  type("991231");
  type("999999");
  typeEach({"99999"});
  check("Form6", "results");
  for (const char* era : {"西暦", "昭和", "平成"}) {
    click("Form6", "xCmdBtn1");
    EXPECT_EQ(caption("Form6", "xLabel2"), QString::fromUtf8(era));
    check("Form6", era);
  }
  key("F6");
  check("Form7", "one trade");
  click("Form7", "Command1");
  key("F7");
  check("Form8", "narrow widths", true);
  key("F7");
  check("Form8", "wide widths");
  EXPECT_EQ(checked.size(), 3);
  takeEvents();
}

TEST_F(LayoutFit, PensionSavingsAndHousingWindows) {
  openFromMenu("4", QStringLiteral("Form9"));
  check("Form9", "empty");
  // Nineteen years: more rows than the grid shows, fewer than widen it by their count alone.
  typeEach({"999999999", "5", "19"});
  for (const QString& e : takeEvents()) ADD_FAILURE() << e.toStdString();
  check("Form9", "mode A results");
  for (const char* mode : {"xCmdBtn2", "xCmdBtn3"}) {
    click("Form9", mode);
    check("Form9", mode);
  }
  click("Form9", "xCmdBtn1");
  key("F6");
  check("Form10", "year table");
  platform::Forms::closeAll();
  settle();

  openFromMenu("5", QStringLiteral("Form13"));
  check("Form13", "empty");
  typeEach({"9999999", "5", "1"});
  check("Form13", "results");
  for (const char* step : {"xCmdBtn3", "xCmdBtn3", "xCmdBtn3", "xCmdBtn1", "xCmdBtn1", "xCmdBtn1"}) {
    click("Form13", step);  // the frequencies, then the kinds of calculation
    check("Form13", step);
  }
  key("F6");
  check("Form14", "instalments");
  platform::Forms::closeAll();
  settle();

  openFromMenu("6", QStringLiteral("Form17"));
  check("Form17", "empty");
  typeEach({"5000000", "2", "30", "1", "1200000", "1", "30000000", "3", "30"});
  check("Form17", "results");
  click("Form17", "Command17");
  check("Form18", "normal view");
  click("Form18", "xCmdBtn3");
  check("Form18", "narrow view", true);
  EXPECT_EQ(checked.size(), 6);
  takeEvents();
}

}  // namespace
