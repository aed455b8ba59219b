/*
 * Carries the desktop behaviour of Host, built on Qt's dialogs and services, and the free
 * functions that choose the active host and show the program's standard beep-and-box messages.
 * host() returns whatever setHost installed, or the built-in desktop instance while none is, so
 * every message and beep goes through that one choice.
 */
#include "platform/host.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QUrl>

#include "platform/forms.h"

namespace platform {

namespace {

Host desktopHost;
// Null while no host is installed; never owned here.
Host* current = nullptr;

// Exclamation maps to Qt's Warning icon; None breaks out of the switch and gets NoIcon.
QMessageBox::Icon qtIcon(MsgIcon icon) {
  switch (icon) {
    case MsgIcon::Critical: return QMessageBox::Critical;
    case MsgIcon::Question: return QMessageBox::Question;
    case MsgIcon::Exclamation: return QMessageBox::Warning;
    case MsgIcon::Information: return QMessageBox::Information;
    case MsgIcon::None: break;
  }
  return QMessageBox::NoIcon;
}

}  // namespace

MsgResult Host::messageBox(const QString& title, const QString& text, MsgIcon icon,
                           MsgButtons buttons) {
  QMessageBox box(qtIcon(icon), title, text);
  // Each button's caption, its role in Qt's box and the result it stands for sit in one row, so
  // index i links a made button to its result.
  struct Choice { const char* caption; QMessageBox::ButtonRole role; MsgResult result; };
  std::vector<Choice> choices;
  switch (buttons) {
    case MsgButtons::Ok: choices = {{"OK", QMessageBox::AcceptRole, MsgResult::Ok}}; break;
    case MsgButtons::OkCancel:
      choices = {{"OK", QMessageBox::AcceptRole, MsgResult::Ok},
                 {"キャンセル", QMessageBox::RejectRole, MsgResult::Cancel}};
      break;
    case MsgButtons::YesNo:
      choices = {{"はい(&Y)", QMessageBox::YesRole, MsgResult::Yes},
                 {"いいえ(&N)", QMessageBox::NoRole, MsgResult::No}};
      break;
    case MsgButtons::YesNoCancel:
      choices = {{"はい(&Y)", QMessageBox::YesRole, MsgResult::Yes},
                 {"いいえ(&N)", QMessageBox::NoRole, MsgResult::No},
                 {"キャンセル", QMessageBox::RejectRole, MsgResult::Cancel}};
      break;
    case MsgButtons::RetryCancel:
      choices = {{"再試行(&R)", QMessageBox::AcceptRole, MsgResult::Retry},
                 {"キャンセル", QMessageBox::RejectRole, MsgResult::Cancel}};
      break;
  }
  std::vector<QPushButton*> made;
  for (const auto& c : choices) made.push_back(box.addButton(QString::fromUtf8(c.caption), c.role));
  // The first choice becomes the default button, so Enter picks OK, Yes or Retry.
  box.setDefaultButton(made.front());
  box.exec();
  for (std::size_t i = 0; i < made.size(); ++i)
    if (box.clickedButton() == made[i]) return choices[i].result;
  // When the clicked button matches none of them, the last choice's result is returned: Cancel for
  // the sets that have it, No for YesNo, Ok for Ok alone.
  return choices.back().result;
}

void Host::beep() { QApplication::beep(); }

bool Host::printerDialog(QPrinter& printer) {
  QPrintDialog dialog(&printer);
  return dialog.exec() == QDialog::Accepted;
}

void Host::showHelp(const QString& fileName) {
  // The help file is looked for beside the executable, not in the working folder.
  QString path = QDir(QCoreApplication::applicationDirPath()).filePath(fileName);
  if (QFileInfo::exists(path)) {
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
    return;
  }
  // A missing file is reported through the virtual messageBox, so a replacement host sees it too.
  messageBox(QStringLiteral("ヘルプ"), QStringLiteral("ヘルプファイル %1 が見つかりません。").arg(fileName),
             MsgIcon::Information, MsgButtons::Ok);
}

void Host::endProgram() {
  // Open forms are closed before the event loop is told to leave with code 0.
  Forms::closeAll();
  QCoreApplication::exit(0);
}

Host& host() { return current ? *current : desktopHost; }

void setHost(Host* h) { current = h; }

void showErrorBox(int number, const QString& title) {
  host().beep();
  host().messageBox(title, QStringLiteral("エラー発生　番号＝") + QString::number(number),
                    MsgIcon::Exclamation, MsgButtons::Ok);
}

void showCheckMessage(const QString& text, const QString& title) {
  host().beep();
  host().messageBox(title, text, MsgIcon::Exclamation, MsgButtons::Ok);
}

bool showCheckMessage(const QString& text, const QString& title, const QWidget& from) {
  // The watch is taken before the box opens so it can report afterwards whether the window of from
  // outlived the box's event loop.
  const WindowWatch still(from);
  showCheckMessage(text, title);
  return still.stillThere();
}

}  // namespace platform
