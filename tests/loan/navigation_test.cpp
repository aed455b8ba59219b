// Navigation from the loan calculator's comparison and table screens: which windows are left
// loaded and visible, and which one the user works in next.
#include <QAction>
#include <QApplication>

#include "loan/loan_table_fixture.h"
#include "platform/toolbar.h"

namespace {

using loantest::recorded;

// The way the navigation command is given: a menu action, a toolbar button, the back button, or a
// key.
enum class Via { Menu, Toolbar, Back, Key };

// One case lists the screen and the command, then the windows expected visible afterwards, in
// visibleWindows order, and the window expected active.
struct Case {
  const char* screen;
  Via via;
  const char* what;  // menu item, toolbar button number, back button, key
  QStringList visible;
  const char* active;
};

// Parameterised over Case, so each command on each screen runs as its own test from a fresh
// calculator.
class LoanNavigationTest : public loantest::LoanScreenTest, public ::testing::WithParamInterface<Case> {};

TEST_P(LoanNavigationTest, LeavesTheWindowsTheCommandNames) {
  const Case& c = GetParam();
  // One recorded loan row, so that each screen has a chosen row to show.
  record(1, recorded(1000000, 0, 2.5, 1, "A", 6));
  const QString screen = QString::fromLatin1(c.screen);
  open(screen);
  ASSERT_EQ(visibleWindows(), (QStringList{"Form3", screen}));
  const QString what = QString::fromLatin1(c.what);
  switch (c.via) {
    case Via::Menu: {
      auto* action = form(screen)->findChild<QAction*>(what);
      ASSERT_NE(action, nullptr) << c.what;
      action->trigger();
      settle();
      break;
    }
    case Via::Toolbar:
      // The toolbar case gives the button's number as text, and it is used as an item index.
      click(control<platform::Toolbar>(screen, QStringLiteral("Toolbar1"))->itemWidget(what.toInt()));
      break;
    case Via::Back: click(screen, what); break;
    case Via::Key: key(what); break;
  }
  EXPECT_EQ(visibleWindows(), c.visible);
  // A window missing from the expected list must be unloaded entirely, not merely hidden.
  for (const QString& name : {QStringLiteral("Form3"), screen}) {
    if (!c.visible.contains(name)) {
      EXPECT_EQ(form(name), nullptr) << name.toStdString() << " stays loaded";
    }
  }
  EXPECT_EQ(QApplication::activeWindow(), form(QString::fromLatin1(c.active)));
  takeEvents();
}

// Form4: leaving for another window closes it and the calculator; the owner's item is the back
// button. Form15: every command leaves the calculator open. Form5: its menu leaves the
// calculator open, its toolbar closes it.
INSTANTIATE_TEST_SUITE_P(
    Screens, LoanNavigationTest,
    ::testing::Values(
        Case{"Form4", Via::Menu, "m21", {"Form1"}, "Form1"},
        Case{"Form4", Via::Menu, "m22", {"Form3"}, "Form3"},
        Case{"Form4", Via::Menu, "m25", {"Form11"}, "Form11"},
        Case{"Form4", Via::Toolbar, "7", {"Form1"}, "Form1"},
        Case{"Form4", Via::Toolbar, "12", {"Form11"}, "Form11"},
        Case{"Form4", Via::Back, "xCmdBtn1", {"Form3"}, "Form3"},
        Case{"Form4", Via::Key, "F1", {"Form3", "Form4"}, "Form3"},
        Case{"Form15", Via::Menu, "m21", {"Form3", "Form1"}, "Form1"},
        Case{"Form15", Via::Menu, "m22", {"Form3"}, "Form3"},
        Case{"Form15", Via::Menu, "m26", {"Form11", "Form3"}, "Form11"},
        Case{"Form15", Via::Toolbar, "7", {"Form3", "Form1"}, "Form1"},
        Case{"Form15", Via::Toolbar, "12", {"Form11", "Form3"}, "Form11"},
        Case{"Form15", Via::Back, "xCmdBtn1", {"Form3"}, "Form3"},
        Case{"Form15", Via::Key, "F1", {"Form3", "Form15"}, "Form3"},
        Case{"Form5", Via::Menu, "m31", {"Form3", "Form1"}, "Form1"},
        Case{"Form5", Via::Menu, "m32", {"Form3"}, "Form3"},
        Case{"Form5", Via::Menu, "m35", {"Form11", "Form3"}, "Form11"},
        Case{"Form5", Via::Toolbar, "6", {"Form1"}, "Form1"},
        Case{"Form5", Via::Toolbar, "11", {"Form11"}, "Form11"},
        Case{"Form5", Via::Back, "Command1", {"Form3"}, "Form3"},
        Case{"Form5", Via::Key, "F1", {"Form3", "Form5"}, "Form3"}));

// Parameterised over the screen name alone.
class LoanEndTest : public loantest::LoanScreenTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(LoanEndTest, F10AndTheEndCommandsEndTheProgram) {
  record(1, recorded(1000000, 0, 2.5, 1, "A", 6));
  const QString screen = QString::fromLatin1(GetParam());
  // Each pass tries one way of ending the program from the same screen: F10, Ctrl+E, then toolbar
  // item 2.
  for (int way = 0; way < 3; ++way) {
    SCOPED_TRACE(way);
    // The ending state is cleared before the screen is opened and again after the quit. start()
    // then brings back the main menu, so the next pass can open the screen again.
    platform::Forms::resetEnding();
    open(screen);
    if (way == 0) key(QStringLiteral("F10"));
    if (way == 1) key(QStringLiteral("Ctrl+E"));
    if (way == 2) click(control<platform::Toolbar>(screen, QStringLiteral("Toolbar1"))->itemWidget(2));
    // Each way must log exactly one quit event and nothing else.
    EXPECT_EQ(takeEvents(), QStringList{QStringLiteral("quit")});
    settle();
    platform::Forms::resetEnding();
    start();
    takeEvents();
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, LoanEndTest, ::testing::Values("Form4", "Form5", "Form15"));

}  // namespace
