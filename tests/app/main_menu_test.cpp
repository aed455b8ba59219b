/*
 * Checks the main menu window Form11 through the UiTest fixture's start, key, click and window
 * queries. Each of the six entries must open exactly its own window, whether by its digit key, its
 * button or its picture, and that window must become active. Other keys change nothing. Enter
 * opens the focused entry, but a digit still wins over the focus. 0, F10 and Enter on the xCmdBtn5
 * entry end the program. Captions and the font are compared exactly.
 */
#include <QApplication>
#include <QFontInfo>

#include "platform/controls.h"
#include "support/ui_fixture.h"

namespace {

class MainMenu : public UiTest {};

TEST_F(MainMenu, NumberKeysAndClicksOpenTheirCalculator) {
  // The button and picture numbers skip 5, the exit entry, so keys 5 and 6 map to the 6 and 7
  // controls.
  const struct { const char* key; const char* button; const char* picture; const char* window; } entries[] = {
      {"1", "xCmdBtn1", "Picture1", "Form1"}, {"2", "xCmdBtn2", "Picture2", "Form3"},
      {"3", "xCmdBtn3", "Picture3", "Form6"}, {"4", "xCmdBtn4", "Picture4", "Form9"},
      {"5", "xCmdBtn6", "Picture6", "Form13"}, {"6", "xCmdBtn7", "Picture7", "Form17"}};
  for (const auto& e : entries) {
    // Way 0 presses the key, way 1 clicks the button, way 2 clicks the picture.
    for (int way = 0; way < 3; ++way) {
      start();
      if (way == 0) key(e.key);
      else click("Form11", way == 1 ? e.button : e.picture);
      EXPECT_EQ(visibleWindows(), QStringList{e.window}) << e.key << " way " << way;
      EXPECT_EQ(QApplication::activeWindow(), form(e.window));
      // Closing all windows and settling lets the next start() begin with only the menu.
      platform::Forms::closeAll();
      settle();
    }
  }
}

TEST_F(MainMenu, OtherKeysDoNothing) {
  start();
  for (const char* k : {"7", "A", "Escape", "F1"}) key(k);
  EXPECT_EQ(visibleWindows(), QStringList{"Form11"});
  EXPECT_FALSE(host.ended());
}

TEST_F(MainMenu, EnterOnFocusedEntryOpensIt) {
  start();
  control("Form11", "xCmdBtn1")->setFocus();
  key("Return");
  EXPECT_EQ(visibleWindows(), QStringList{"Form1"});
}

TEST_F(MainMenu, DigitWithExitFocusedStillOpensByTheDigit) {
  start();
  control("Form11", "xCmdBtn5")->setFocus();
  key("1");
  EXPECT_EQ(visibleWindows(), QStringList{"Form1"});
  EXPECT_FALSE(host.ended());
}

TEST_F(MainMenu, ExitKeysEndTheProgram) {
  for (const char* k : {"0", "F10"}) {
    start();
    key(k);
    EXPECT_TRUE(host.ended()) << k;
    EXPECT_EQ(takeEvents(), QStringList{"quit"});
    // Clears the ending state so the next start() runs a live program.
    platform::Forms::resetEnding();
  }
  start();
  control("Form11", "xCmdBtn5")->setFocus();
  key("Return");
  EXPECT_TRUE(host.ended());
  // Drains the quit event so it is not left for the fixture.
  takeEvents();
}

TEST_F(MainMenu, CaptionsAndFontAreExact) {
  start();
  EXPECT_EQ(caption("Form11", "xCmdBtn2"), QStringLiteral("  ２　ロ ー ン 返 済 の 計 算　"));
  EXPECT_EQ(caption("Form11", "xCmdBtn5"), QStringLiteral(" 　０　 終　　　　　　　了      　　　　　"));
  EXPECT_TRUE(form("Form11")->windowTitle().contains(QStringLiteral("利　息　等　計　算　ツ　ー　ル")));
  // The Japanese font must resolve to the pinned one, not to a fallback.
  EXPECT_EQ(QFontInfo(control("Form11", "xCmdBtn1")->font()).family(), QStringLiteral("IPAGothic"));
}

}  // namespace
