// What the tests of the calculator screens share: steps played as a user would (clicks, keys,
// typing) and the full-width form of a number.
#pragma once

#include <QApplication>
#include <QString>
#include <QStringList>
#include <span>
#include <utility>

#include "platform/grid.h"
#include "support/ui_fixture.h"

// "12.5" -> "１２．５": digits and point in their full-width forms, anything else kept.
QString fullWidth(const QString& s);
// A result field's caption for a value: its number text after a blank, in full-width digits.
QString shownResult(const char* value);
// The host's line for the calculators' refusal box: "エラーメッセージ" with `text`, answered OK.
QString errorMessageBox(const char* text);

class CalculatorTest : public UiTest {
 protected:
  // Space-separated steps on `form`: "#Name" clicks a control, Esc Enter BS Home Del and F1 to
  // F10 press keys, anything else is typed.
  void play(const QString& form, const QString& steps);
};

// A test of one calculator window, named `formName` and of class `Screen`: the window opened from
// the main menu, its captions, its record grid MSFlexGrid1, and steps played on it. With a
// `menuKey`, every test starts on the window opened by that key of the main menu.
template <class Screen>
class CalculatorScreenTest : public CalculatorTest {
 protected:
  explicit CalculatorScreenTest(QString formName, const char* menuKey = nullptr)
      : formName_(std::move(formName)), menuKey_(menuKey) {}

  void SetUp() override {
    CalculatorTest::SetUp();
    if (menuKey_) openFromMenu(menuKey_);
  }

  // Runs the program's start-up and presses the calculator's key in the main menu; fails unless
  // the window is then loaded and active.
  void openFromMenu(const char* menuKey) {
    ASSERT_NO_FATAL_FAILURE(UiTest::openFromMenu(menuKey, formName_));
    ASSERT_NE(screen(), nullptr);
    ASSERT_EQ(QApplication::activeWindow(), screen());
  }

  Screen* screen() const { return qobject_cast<Screen*>(form(formName_)); }
  QString cap(const char* name) const { return caption(formName_, QString::fromUtf8(name)); }
  platform::Grid* grid() const { return control<platform::Grid>(formName_, QStringLiteral("MSFlexGrid1")); }
  QString cell(int row, int col) const { return grid()->textMatrix(row, col); }
  // Cells 1 to `lastColumn` of a grid row.
  QStringList gridRow(int row, int lastColumn) const { return gridCells(grid(), row, 1, lastColumn + 1); }

  void play(const QString& steps) { CalculatorTest::play(formName_, steps); }

  // The window unloaded and shown again, as a navigation does; fails unless it is then active.
  void reload() {
    platform::Forms::unload(formName_);
    settle();
    platform::Forms::show(formName_);
    settle();
    ASSERT_EQ(QApplication::activeWindow(), screen());
  }

  // The record grid: a heading row and ten record rows labelled "１" to "９" and "10", a label
  // column and `columns` - 1 data columns.
  void expectRecordGrid(int columns) {
    ASSERT_EQ(grid()->rows(), 11);
    ASSERT_EQ(grid()->cols(), columns);
    EXPECT_EQ(grid()->fixedRows(), 1);
    EXPECT_EQ(grid()->fixedCols(), 1);
    EXPECT_EQ(cell(0, 0), QString());
    for (int r = 1; r <= 9; ++r) EXPECT_EQ(cell(r, 0), QString(QChar(0xFF10 + r)));
    EXPECT_EQ(cell(10, 0), QStringLiteral("10"));
  }

  // Selects record rows `from` to `to` with the mouse; fails unless the grid then holds them.
  void selectRows(int from, int to) {
    dragSelect(grid(), from, 1, to, 3);
    ASSERT_EQ(grid()->row(), from);
    ASSERT_EQ(grid()->rowSel(), to);
  }

 private:
  QString formName_;
  const char* menuKey_;
};
