// Toolbar pictures: every button of every screen shows the picture of its meaning, read from its
// tooltip; each picture is drawn once per size; the focus holders draw as plain small buttons.
#include <QImage>
#include <QToolButton>
#include <algorithm>
#include <map>

#include "frames/commands.h"
#include "loan/loan_table_fixture.h"
#include "platform/controls.h"
#include "platform/pictures.h"
#include "platform/toolbar.h"

namespace {

using platform::ToolPicture;

// Tooltips as the screens write them, and the picture each means.
const std::map<QString, ToolPicture> kMeaning = {
    {"終　了", ToolPicture::End},
    {"画面印刷", ToolPicture::ScreenPrint},
    {"表印刷", ToolPicture::TablePrint},
    {"預金の計算", ToolPicture::Deposit},
    {"ローン計算", ToolPicture::Loan},
    {"株投資計算", ToolPicture::Stock},
    {"年金計算", ToolPicture::Pension},
    {"定期積立計算", ToolPicture::Savings},
    {"損得計算", ToolPicture::Housing},
    {"賃貸持家損得", ToolPicture::Housing},
    {"メインメニュー", ToolPicture::MainMenu},
    {"ヘルプの表示", ToolPicture::Help},
    {"ヘルプの゜表示", ToolPicture::Help},
    {"環境設定", ToolPicture::Settings},
    {"ｺﾋﾟｰ全選択", ToolPicture::CopyAll},
    {"ｺﾋﾟｰ表全部", ToolPicture::CopyAll},
    {"全選択", ToolPicture::CopyAll},
    {"ｺﾋﾟｰｾﾙ選択", ToolPicture::CopySelection},
    {"ｾﾙ選択", ToolPicture::CopySelection},
};

// The fixture reads each screen's toolbar buttons and compares every button's icon with the
// picture its tooltip names, drawn by toolPixmap at the same size.
class ToolbarPictures : public loantest::LoanScreenTest {
 protected:
  // Checks every button of the window's toolbar; returns how many were checked.
  void checkToolbar(const QString& name) {
    platform::Window* window = form(name);
    // A missing window or toolbar only records a failure and returns, so the remaining screens are
    // still checked.
    if (!window) {
      ADD_FAILURE() << name.toStdString() << " not open";
      return;
    }
    auto* bar = window->findChild<platform::Toolbar*>(QStringLiteral("Toolbar1"));
    const frames::CommandSet* commands = frames::commandsOf(*window);
    if (!bar || !commands) {
      ADD_FAILURE() << name.toStdString() << " has no toolbar";
      return;
    }
    int checked = 0;
    // Toolbar items are numbered from 1 to count(). Items whose widget is not a QToolButton are
    // skipped and not counted.
    for (int n = 1; n <= bar->count(); ++n) {
      auto* button = qobject_cast<QToolButton*>(bar->itemWidget(n));
      if (!button) continue;
      // The picture is chosen by tooltip text alone. Several tooltips map to the same picture, and
      // a tooltip absent from kMeaning is reported as a failure.
      const auto meaning = kMeaning.find(button->toolTip());
      if (meaning == kMeaning.end()) {
        ADD_FAILURE() << name.toStdString() << " button " << n << ": no meaning for " << button->toolTip().toStdString();
        continue;
      }
      // Comparing at device pixel ratios 1.0 and 2.0 checks the icon at both the normal size and
      // the doubled size.
      for (qreal ratio : {1.0, 2.0}) {
        const QImage shown = button->icon().pixmap(button->iconSize(), ratio).toImage();
        const QImage meant = platform::toolPixmap(meaning->second, button->iconSize().width(), ratio).toImage();
        EXPECT_EQ(shown, meant) << name.toStdString() << " button " << n << " " << button->toolTip().toStdString();
      }
      ++checked;
    }
    const auto buttons = std::count_if(commands->toolbar.begin(), commands->toolbar.end(), [](const frames::ToolItem& t) {
      return t.kind == platform::Toolbar::Kind::Button;
    });
    // The count checked must match the Button entries in the screen's command set, and each screen
    // must have at least 10.
    EXPECT_EQ(checked, buttons) << name.toStdString();
    EXPECT_GE(checked, 10) << name.toStdString();
  }
};

TEST_F(ToolbarPictures, EveryButtonShowsThePictureOfItsMeaning) {
  // Form3 is checked as it is already open. Form5, Form4 and Form15 are opened, checked and
  // unloaded in turn, and Form1 and Form2 are shown and left open.
  record(1, loantest::recorded(30000000, 5000000, 2.5, 35, "A", 6));
  checkToolbar("Form3");
  for (const char* screen : {"Form5", "Form4", "Form15"}) {
    open(screen);
    checkToolbar(screen);
    platform::Forms::unload(screen);
    settle();
  }
  for (const char* screen : {"Form1", "Form2"}) {
    platform::Forms::show(screen);
    settle();
    checkToolbar(screen);
  }
}

TEST_F(ToolbarPictures, PicturesDifferAndAreDrawnOncePerSize) {
  std::vector<QImage> seen;
  // Every picture from Deposit to Program is drawn at 18 pixels and must differ from each one
  // drawn before it.
  for (int p = int(ToolPicture::Deposit); p <= int(ToolPicture::Program); ++p) {
    const QImage image = platform::toolPixmap(ToolPicture(p), 18).toImage();
    for (const QImage& other : seen) EXPECT_NE(image, other) << "picture " << p;
    seen.push_back(image);
  }
  // A screen opened again draws nothing new.
  platform::Forms::unload("Form3");
  settle();
  platform::Forms::show("Form3");
  settle();
  // grab() forces the reopened screen to paint. The drawn count taken after this first reopen must
  // not grow when the screen is reopened and painted again.
  form("Form3")->grab();
  const int drawn = platform::toolPicturesDrawn();
  platform::Forms::unload("Form3");
  settle();
  platform::Forms::show("Form3");
  settle();
  ASSERT_NE(form("Form3"), nullptr);
  form("Form3")->grab();
  EXPECT_EQ(platform::toolPicturesDrawn(), drawn);
}

// The focus holders are plain raised faces: light top edge, dark bottom edge, the face between.
TEST_F(ToolbarPictures, FocusHoldersDrawAsPlainSmallButtons) {
  platform::Forms::show("Form1");
  settle();
  for (const auto& [screen, holder] : {std::pair{"Form1", "xCmdBtn9"}, std::pair{"Form3", "xCmdBtn5"}}) {
    auto* button = control<platform::KitButton>(screen, holder);
    ASSERT_NE(button, nullptr);
    const QImage image = button->grab().toImage();
    const int w = image.width(), h = image.height();
    const QColor face = button->palette().color(QPalette::Button);
    // The middle pixel of the top edge must be white and the middle of the bottom edge dark grey
    // (64, 64, 64). Every inner pixel must equal the palette's button colour.
    EXPECT_EQ(QColor(image.pixel(w / 2, 0)), QColor(255, 255, 255)) << screen;
    EXPECT_EQ(QColor(image.pixel(w / 2, h - 1)), QColor(64, 64, 64)) << screen;
    for (int y = 1; y < h - 1; ++y)
      for (int x = 1; x < w - 1; ++x) ASSERT_EQ(QColor(image.pixel(x, y)), face) << screen << " " << x << "," << y;
  }
}

}  // namespace
