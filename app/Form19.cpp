/*
 * Every route here only sets the shared print-cancel flag in Module1 to Cancelled: the キャンセル
 * button, Esc through key preview, and a close from the title bar. Nothing in this window stops a
 * print directly or sets the flag back.
 */
#include "app/Form19.h"

#include <QCloseEvent>

#include "frames/module1.h"
#include "platform/controls.h"
#include "platform/keys.h"
#include "platform/twips.h"

namespace app {

Form19::Form19() : Window(QString::fromLatin1(kName)) {
  setWindowTitle(QStringLiteral("　　　印　刷　中"));
  // A fixed dialog frame without minimise or maximise button.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                 Qt::MSWindowsFixedSizeDialogHint);
  setClientSizeTwips(4245, 2145);
  setBackColor(platform::colors::kPaleGrey);
  // Key preview sends Esc to formKeyPress whichever control holds the focus.
  setKeyPreview(true);

  auto* label = add(new platform::Label(QStringLiteral("Label1"), QStringLiteral("現在、表を印刷しています")), 780, 540,
                    2880, 345);
  label->setFont(platform::proportionalGothicFont(11.25, true));
  label->setForeColor(platform::colors::kBlue);
  label->setTransparent();

  auto* cancel = add(new platform::KitButton(QStringLiteral("Command1"), QStringLiteral("キャンセル")), 1095, 1215, 1860, 405);
  cancel->setFont(platform::proportionalGothicFont(9.75, true));
  connect(cancel, &QPushButton::clicked, this, [this] { Command1_Click(); });
  cancel->setFocus();
}

void Form19::Command1_Click() { Module1::PrintCancelled = Module1::PrintCancel::Cancelled; }

void Form19::formKeyPress(int ascii) {
  if (ascii == platform::key::kEscape) Command1_Click();
}

// Cancelling does not block the close: after the flag is set, the event goes on to the base class
// unchanged.
void Form19::closeEvent(QCloseEvent* event) {
  Command1_Click();
  Window::closeEvent(event);
}

}  // namespace app
