#include "app/Form11.h"

#include "app/startup.h"
#include "frames/destinations.h"
#include "platform/controls.h"
#include "platform/forms.h"
#include "platform/keys.h"
#include "platform/pictures.h"
#include "platform/twips.h"

namespace app {

namespace {

// The exit, below the calculators' entries of the destinations table.
const frames::MainMenuEntry kExit{"xCmdBtn5", "Picture5", '0', 5355, " 　０　 終　　　　　　　了      　　　　　"};

// The entries top to bottom, each with the window it opens (empty: the exit). Every entry opens
// by a click, by its key, by Enter on its button and by a click on its picture.
struct Entry {
  frames::MainMenuEntry entry;
  QString target;
  platform::ToolPicture picture;
};

std::vector<Entry> entries() {
  std::vector<Entry> list;
  for (const frames::Destination& d : frames::destinations())
    if (d.mainMenu.button) list.push_back({d.mainMenu, QString::fromLatin1(d.form), d.picture});
  list.push_back({kExit, QString(), platform::ToolPicture::End});
  return list;
}

}  // namespace

Form11::Form11() : Window(frames::mainMenuForm()) {
  setWindowTitle(QStringLiteral(
      "　　　　　　　　　    利　息　等　計　算　ツ　ー　ル   for Windows                      "
      "Kinrido      Ver 3.0"));
  setClientSizeTwips(9375, 6600);
  setBackColor(0x00808000);
  setKeyPreview(true);
  // Closing the main menu only hides it.
  setCloseRule(CloseRule::Hide);

  auto* frame = add(new platform::Shape(QStringLiteral("Shape2"), platform::colors::kPaleGrey), 645, 270, 7965, 6105);
  frame->setBorder(platform::colors::kWhite, 3);
  add(new platform::Shape(QStringLiteral("Shape1"), platform::colors::kPaleGrey), 645 + 45, 270 + 45, 7950 - 90, 6060 - 90);

  for (const Entry& entry : entries()) {
    const auto& e = entry.entry;
    const QString target = entry.target;
    auto* button = add(new platform::KitButton(QString::fromUtf8(e.button), QString::fromUtf8(e.caption)),
                       1170, e.top, 6855, 690);
    button->setFont(platform::gothicFont(12, true));
    button->setBackColor(0x00F0F0F0);
    connect(button, &QPushButton::clicked, this, [this, target] { openEntry(target); });
    button->onKeyPress = [this, target](int ascii) {
      if (ascii == platform::key::kEnter) openEntry(target);
    };
    auto* picture = add(new platform::Picture(QString::fromUtf8(e.picture), platform::toolPicture(entry.picture)),
                        1350, e.top + 90, 510, 510);
    connect(picture, &platform::Picture::clicked, this, [this, target] { openEntry(target); });
    picture->raise();
  }
}

void Form11::formLoad() { runStartUp(this); }

void Form11::openEntry(const QString& target) {
  if (target.isEmpty()) {
    platform::Forms::endProgram();
    return;
  }
  // The calculator's load may show a box, whose event loop may end the program.
  const platform::WindowWatch still(*this);
  platform::Forms::show(target);
  if (still) hide();
}

void Form11::formKeyDown(int keyCode, int) {
  if (keyCode == platform::key::kF10) platform::Forms::endProgram();
}

void Form11::formKeyPress(int ascii) {
  for (const auto& [e, target, icon] : entries()) {
    if (ascii == e.key) {
      openEntry(target);
      return;
    }
  }
}

}  // namespace app
