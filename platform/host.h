// The one seam through which the program meets the user outside its own windows: message boxes,
// the beep, the printer dialog, the help viewer and the end of the program. Tests and the
// scenario driver install their own host to record and answer these without a modal loop.
#pragma once

#include <QString>

class QPrinter;
class QWidget;

namespace platform {

enum class MsgIcon { None, Critical, Question, Exclamation, Information };
enum class MsgButtons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel };
enum class MsgResult { Ok = 1, Cancel = 2, Retry = 4, Yes = 6, No = 7 };

class Host {
 public:
  virtual ~Host() = default;
  virtual MsgResult messageBox(const QString& title, const QString& text, MsgIcon icon,
                               MsgButtons buttons);
  virtual void beep();
  // Shows the printer dialog for `printer`; true when the user accepted it.
  virtual bool printerDialog(QPrinter& printer);
  // Opens the help file `fileName` with the help viewer.
  virtual void showHelp(const QString& fileName);
  // Ends the program at once.
  virtual void endProgram();
};

Host& host();
// Installs `h` (not owned) as the host; nullptr restores the desktop host.
void setHost(Host* h);

// The error box that trapped run-time errors show: beep, then "エラー発生　番号＝N" with the
// exclamation icon under `title`.
void showErrorBox(int number, const QString& title);

// An input check's message: beep, then the text with the exclamation icon.
void showCheckMessage(const QString& text, const QString& title);

// The same message shown by a handler that goes on with the window of `from` once the box has
// closed. The box's event loop may unload that window: false then, and the handler ends without
// touching anything of it (WindowWatch).
[[nodiscard]] bool showCheckMessage(const QString& text, const QString& title, const QWidget& from);

}  // namespace platform
