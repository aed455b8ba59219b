// The version window: title and version, the system-information message, and the keys and
// button that close it.
#include <QApplication>
#include <QLabel>
#include <QTest>

#include "platform/pictures.h"
#include "support/ui_fixture.h"

namespace {

class About : public UiTest {
 protected:
  // Key "1" leaves Form1 as the visible window, so the version window opens over it.
  void open() {
    start();
    key("1");
    platform::Forms::show("frmAbout");
    settle();
  }
};

TEST_F(About, ShowsTitleAndVersion) {
  open();
  EXPECT_EQ(form("frmAbout")->windowTitle(), "Kinridoのﾊﾞｰｼﾞｮﾝ情報");
  EXPECT_EQ(caption("frmAbout", "lblTitle"), "Kinrido");
  EXPECT_EQ(caption("frmAbout", "lblVersion"), "ﾊﾞｰｼﾞｮﾝ 3.1.0");
}

TEST_F(About, SystemInformationIsNotAvailableHere) {
  open();
  click("frmAbout", "cmdSysInfo");
  EXPECT_EQ(takeEvents(), QStringList{"msgbox \"Kinrido\" \"現時点ではｼｽﾃﾑ情報を使用できません\" none -> OK"});
  EXPECT_TRUE(form("frmAbout")->isVisible());
  // The message box appears only after the animated press finishes. So events are gathered for up
  // to 5000 ms until one arrives, and exactly one is expected.
  key("Alt+S");
  // A mnemonic presses its button with a short animation.
  QStringList events;
  EXPECT_TRUE(QTest::qWaitFor([&] { events += takeEvents(); return !events.isEmpty(); }, 5000));
  EXPECT_EQ(events.size(), 1);
}

TEST_F(About, OkEnterAndEscCloseIt) {
  // Each way starts a fresh program, and closeAll and settle end it. The next way then starts with
  // no windows.
  for (const char* way : {"click", "Return", "Escape"}) {
    open();
    if (QString(way) == "click") click("frmAbout", "cmdOK");
    else key(way);
    // A null form means the window was unloaded, not merely hidden.
    EXPECT_EQ(form("frmAbout"), nullptr) << way;
    EXPECT_EQ(visibleWindows(), QStringList{"Form1"}) << way;
    platform::Forms::closeAll();
    settle();
  }
}

}  // namespace

namespace {

class AboutPlace : public UiTest {};

TEST_F(AboutPlace, StandsCentredOverTheWindowItWasOpenedFrom) {
  start();
  key("2");
  platform::Window* calculator = form("Form3");
  ASSERT_NE(calculator, nullptr);
  // The calculator is moved away from where it opens, so centring is measured over it. Two pixels
  // of offset are allowed for rounding.
  calculator->move(40, 30);
  settle();
  platform::Forms::show("frmAbout");
  settle();
  const QPoint offset = form("frmAbout")->frameGeometry().center() - calculator->frameGeometry().center();
  EXPECT_LE(offset.manhattanLength(), 2) << offset.x() << "," << offset.y();
}

}  // namespace

namespace {

class ProgramPicture : public UiTest {};

TEST_F(ProgramPicture, VersionWindowShowsItAndEveryWindowCarriesItAsIcon) {
  start();
  key("1");
  platform::Forms::show("frmAbout");
  settle();
  // The icon of each window is compared at 32 pixels. The picture is compared at the shorter side
  // of its label, so a non-square label still gets a square picture.
  const QImage program = platform::toolPixmap(platform::ToolPicture::Program, 32).toImage();
  for (const char* name : {"Form1", "frmAbout"})
    EXPECT_EQ(form(name)->windowIcon().pixmap(32, 32).toImage(), program) << name;
  auto* picture = control<QLabel>("frmAbout", "picIcon");
  ASSERT_NE(picture, nullptr);
  const int side = std::min(picture->width(), picture->height());
  EXPECT_EQ(picture->pixmap().toImage(), platform::toolPixmap(platform::ToolPicture::Program, side).toImage());
}

}  // namespace
