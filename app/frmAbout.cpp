/*
 * Builds the version window in twips. It holds the program picture, title and version captions
 * filled at load, an etched separator, a description, and the OK and system-information buttons.
 * OK unloads the window and hands activation back to its opener. The system-information button
 * only shows a box saying it is unavailable. Key preview lets formKeyPress map Esc to OK and Enter
 * to whichever of the two buttons the focus picks.
 */
#include "app/frmAbout.h"

#include <QFontMetrics>

#include "platform/controls.h"
#include "platform/forms.h"
#include "platform/host.h"
#include "platform/keys.h"
#include "platform/pictures.h"
#include "platform/twips.h"

namespace app {

namespace {

const QString kTitle = QStringLiteral("Kinrido");
constexpr int kMajor = 3;
constexpr int kMinor = 1;
constexpr int kRevision = 0;

}  // namespace

frmAbout::frmAbout() : Window(QString::fromLatin1(kName)) {
  centresOnResize_ = false;
  // cmdOK_Click's returnToOpener depends on the opener being remembered.
  remembersOpener_ = true;
  centresOverOpener_ = true;
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setWindowTitle(QStringLiteral("ﾊﾞｰｼﾞｮﾝ情報"));
  setKeyPreview(true);

  add(new platform::Picture(QStringLiteral("picIcon"), platform::toolPicture(platform::ToolPicture::Program)), 120,
      240, 2325, 2100);

  // Captions are at least a line of their font tall.
  auto caption = [this](const char* name, double points, int left, int top, int width, int height) {
    auto* label = new platform::Label(QString::fromLatin1(name));
    label->setFont(platform::gothicFont(points, true));
    label->setAlignment(Qt::AlignCenter);
    // This is one line of the label's font, converted from pixels to twips. The 465-twip title
    // height stands unless a 14.25-point line is taller, in which case the line height wins.
    const int line = platform::pixelsToTwips(QFontMetrics(label->font()).height());
    return add(label, left, top, width, std::max(height, line));
  };
  lblTitle = caption("lblTitle", 14.25, 2640, 240, 2685, 465);
  lblVersion = caption("lblVersion", 11.25, 3000, 840, 1725, 225);

  // Etched separator: a grey line over a white one.
  add(new platform::Shape(QStringLiteral("Line1(0)"), platform::colors::kWhite), 90, 2460, 5550, 30);
  add(new platform::Shape(QStringLiteral("Line1(1)"), 0x00808080), 90, 2445, 5550, 15);

  auto* text = add(new platform::Label(QStringLiteral("lblDescription"),
                                       QStringLiteral("利息等計算ツール\n"
                                                      "預金・ローン・株投資・年金・\n"
                                                      "定期積立・住宅の損得計算")),
                   255, 2625, 3870, 780);
  text->setAlignment(Qt::AlignLeft | Qt::AlignTop);

  auto* ok = add(new platform::KitButton(QStringLiteral("cmdOK"), QStringLiteral("OK")), 4260, 2625, 1310, 345);
  connect(ok, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
  cmdSysInfo = add(new platform::KitButton(QStringLiteral("cmdSysInfo"), QStringLiteral("ｼｽﾃﾑ情報(&S)...")), 4260,
                   3075, 1310, 345);
  connect(cmdSysInfo, &QPushButton::clicked, this, [this] { StartSysInfo(); });

  setClientSizeTwips(5730, 3555);
  // With the focus on OK, Enter falls to the else branch in formKeyPress and presses OK.
  ok->setFocus();
}

void frmAbout::formLoad() {
  setWindowTitle(kTitle + QStringLiteral("のﾊﾞｰｼﾞｮﾝ情報"));
  // The three constants build the text, for example 3, 1 and 0 give ﾊﾞｰｼﾞｮﾝ 3.1.0.
  lblVersion->setCaption(QStringLiteral("ﾊﾞｰｼﾞｮﾝ %1.%2.%3").arg(kMajor).arg(kMinor).arg(kRevision));
  lblTitle->setCaption(kTitle);
}

void frmAbout::formKeyPress(int ascii) {
  // OK is the default and the cancel button: Enter and Esc press it, unless Enter falls on the
  // system-information button, which it then presses.
  if (ascii == platform::key::kEscape) {
    cmdOK_Click();
  } else if (ascii == platform::key::kEnter) {
    // The focus is compared with the stored button pointer. Any other focus, OK included, presses
    // OK.
    if (focusWidget() == cmdSysInfo) StartSysInfo();
    else cmdOK_Click();
  }
}

void frmAbout::cmdOK_Click() {
  platform::Forms::unload(formName());  // destroyed later: returning from here is safe
  returnToOpener();
}

void frmAbout::StartSysInfo() {
  // No registry and no system-information tool on this platform.
  platform::host().messageBox(kTitle, QStringLiteral("現時点ではｼｽﾃﾑ情報を使用できません"), platform::MsgIcon::None,
                              platform::MsgButtons::Ok);
}

}  // namespace app
