#include "app/Form11.h"

#include <QApplication>
#include <QPainter>
#include <QPixmap>

#include "app/startup.h"
#include "platform/controls.h"
#include "platform/forms.h"
#include "platform/keys.h"
#include "platform/twips.h"

namespace app {

namespace {

struct Entry {
  int top;
  const char* button;
  const char* picture;
  char key;
  const char* caption;
  const char* target;  // empty: the exit
  bool enterOpens;     // Enter on the focused button
  bool pictureOpens;   // click on the icon
  std::uint32_t tile;  // colour of the entry's icon
};

// Top to bottom, as the menu shows them. The savings entry also opens by Enter and by its icon,
// like its siblings.
const Entry kEntries[] = {
    {480, "xCmdBtn1", "Picture1", '1',
     "             　　１　預　金　の　計　算　　　　　　　　　　　  ", "Form1", true, true,
     0x00C08000},
    {1275, "xCmdBtn2", "Picture2", '2', "  ２　ロ ー ン 返 済 の 計 算　", "Form3", true, true,
     0x000060C0},
    {2085, "xCmdBtn3", "Picture3", '3', "            ３　株 投 資 利 益 率 の 計 算　　　　　",
     "Form6", true, true, 0x00008000},
    {2895, "xCmdBtn4", "Picture4", '4', "       ４　 年 金 の 計 算　　　　　　          ", "Form9",
     true, true, 0x00800080},
    {3690, "xCmdBtn6", "Picture6", '5', "       ５　 定 期 積 立 の 計 算　　          ", "Form13",
     true, true, 0x00808000},
    {4500, "xCmdBtn7", "Picture7", '6',
     "     　　　  ６　 住宅の賃貸・持家損得計算　　          ", "Form17", true, true,
     0x00004080},
    {5355, "xCmdBtn5", "Picture5", '0', " 　０　 終　　　　　　　了      　　　　　", "", true, true,
     0x00404040},
};

// An entry's icon, drawn here rather than looked up in an icon theme (a theme look-up at start-up
// costs more than the rest of the window): a coloured tile with a white coin.
QIcon entryIcon(std::uint32_t tile) {
  QPixmap pixmap(32, 32);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(platform::colorFromBgr(tile));
  painter.drawRoundedRect(QRectF(1, 1, 30, 30), 6, 6);
  painter.setBrush(Qt::white);
  painter.drawEllipse(QRectF(9, 9, 14, 14));
  return QIcon(pixmap);
}

}  // namespace

Form11::Form11() : Window(QStringLiteral("Form11")) {
  setWindowTitle(QStringLiteral(
      "　　　　　　　　　    利　息　等　計　算　ツ　ー　ル   for Windows                      "
      "Kinrido      Ver 3.0"));
  setClientSizeTwips(9375, 6600);
  setBackColor(0x00808000);
  setKeyPreview(true);
  // Closing the main menu only hides it.
  setCloseRule(CloseRule::Hide);

  auto* frame = add(new platform::Shape(QStringLiteral("Shape2"), 0x00E0E0E0), 645, 270, 7965, 6105);
  frame->setBorder(0x00FFFFFF, 3);
  add(new platform::Shape(QStringLiteral("Shape1"), 0x00E0E0E0), 645 + 45, 270 + 45, 7950 - 90, 6060 - 90);

  for (const Entry& e : kEntries) {
    const QString target = QString::fromUtf8(e.target);
    auto* button = add(new platform::KitButton(QString::fromUtf8(e.button), QString::fromUtf8(e.caption)),
                       1170, e.top, 6855, 690);
    button->setFont(platform::gothicFont(12, true));
    button->setBackColor(0x00F0F0F0);
    connect(button, &QPushButton::clicked, this, [this, target] { openEntry(target); });
    if (e.enterOpens) {
      button->onKeyPress = [this, target](int ascii) {
        if (ascii == platform::key::kEnter) openEntry(target);
      };
    }
    auto* picture = add(new platform::Picture(QString::fromUtf8(e.picture), entryIcon(e.tile)),
                        1350, e.top + 90, 510, 510);
    if (e.pictureOpens) connect(picture, &platform::Picture::clicked, this, [this, target] { openEntry(target); });
    picture->raise();
  }
}

void Form11::formLoad() { runStartUp(this); }

void Form11::openEntry(const QString& target) {
  if (target.isEmpty()) {
    platform::Forms::endProgram();
    return;
  }
  platform::Forms::show(target);
  hide();
}

void Form11::formKeyDown(int keyCode, int) {
  if (keyCode == platform::key::kF10) platform::Forms::endProgram();
}

void Form11::formKeyPress(int ascii) {
  for (const Entry& e : kEntries) {
    if (ascii == e.key) {
      openEntry(QString::fromUtf8(e.target));
      return;
    }
  }
}

}  // namespace app
