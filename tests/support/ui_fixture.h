// The fixture every window test uses: the offscreen platform, a fresh settings folder, the
// program's own windows defined and the program-wide state as the program starts with it for
// each test, a scripted host that records message boxes, beeps and the end of the program (a
// message box the test did not take fails the test), and input sent as a user's would be.
#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

#include "platform/forms.h"
#include "platform/grid.h"
#include "platform/scripted_host.h"
#include "platform/window.h"

class UiTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Runs the program's start-up.
  void start();
  // Runs the start-up and presses `menuKey` in the main menu; fails unless `formName` is then
  // loaded.
  void openFromMenu(const char* menuKey, const QString& formName);
  // Lets the event loop run and destroys unloaded windows.
  static void settle();

  // Keys to the active window's focus widget, as the keyboard sends them ("1", "Return", "F6",
  // "Ctrl+L").
  void key(const QString& sequence);
  void type(const QString& text);
  // A left click in the middle of a visible control.
  void click(QWidget* control);
  void click(const QString& form, const QString& control);
  // A mouse drag over a grid from one cell to another, as a user selects cells.
  static void dragSelect(platform::Grid* grid, int row, int col, int rowSel, int colSel);

  // Picks a start date in a table window's date field as the user would, then presses its
  // recompute button.
  void startAt(const QString& table, const QString& date);

  platform::Window* form(const QString& name) const;
  QWidget* control(const QString& form, const QString& name) const;
  template <class T>
  T* control(const QString& form, const QString& name) const {
    auto* c = qobject_cast<T*>(control(form, name));
    EXPECT_NE(c, nullptr) << form.toStdString() << "." << name.toStdString();
    return c;
  }
  QString caption(const QString& form, const QString& name) const;

  // The events recorded since the last call (msgbox, beep, help, printer, quit lines).
  QStringList takeEvents();
  // The names of the loaded windows that are visible, in creation order.
  QStringList visibleWindows() const;

  std::string settingsFolder() const;

  // At the event loop's next turn, runs `action` on the print-progress window Form19 if it is
  // loaded then; `shown` tells whether it was visible.
  void whenProgressShows(bool& shown, std::function<void(platform::Window*)> action);
  // Presses キャンセル in Form19 at the event loop's next turn, as whenProgressShows.
  void cancelPrintAtNextTurn(bool& shown);
  // Presses キャンセル in Form19 at the first turn of the event loop that finds it loaded; `shown`
  // tells whether it was visible. Polls until then or until the returned timer goes.
  std::unique_ptr<QTimer> cancelPrintOnceProgressLoads(bool& shown);

  platform::ScriptedHost host;

 private:
  std::unique_ptr<QTemporaryDir> config_;
  QStringList events_;
};

// The texts of the cells `from` to `to` - 1 of a grid row.
QStringList gridCells(const platform::Grid* grid, int row, int from, int to);

// Readable failure messages for Qt strings.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QStringList& l, std::ostream* os) {
  *os << '{';
  for (const QString& s : l) *os << '"' << s.toStdString() << "\" ";
  *os << '}';
}
