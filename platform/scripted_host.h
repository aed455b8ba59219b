// A host that answers message boxes and printer dialogs from a queue and reports every event
// (message box, beep, help, printer dialog, end of the program) to a sink, with no modal loop.
// The scenario driver and the window tests use it.
#pragma once

#include <QString>
#include <deque>
#include <functional>

#include "platform/host.h"

namespace platform {

class ScriptedHost : public Host {
 public:
  // Receives one line for every event, e.g. msgbox "TITLE" "TEXT" exclamation -> OK.
  std::function<void(const QString& line)> sink;

  // The answer to the next message box (default: its first button).
  void queueAnswer(MsgResult answer) { answers_.push_back(answer); }
  // How the next printer dialog is answered: accepted with output to `pdfPath`, or cancelled
  // when `pdfPath` is empty (default when nothing is queued: cancelled).
  void queuePrinter(const QString& pdfPath) { printers_.push_back(pdfPath); }

  bool ended() const { return ended_; }

  MsgResult messageBox(const QString& title, const QString& text, MsgIcon icon,
                       MsgButtons buttons) override;
  void beep() override;
  bool printerDialog(QPrinter& printer) override;
  void showHelp(const QString& fileName) override;
  void endProgram() override;

  static QString quoted(const QString& text);
  static QString answerName(MsgResult r);
  static bool parseAnswer(const QString& name, MsgResult& out);

 private:
  void emitLine(const QString& line) {
    if (sink) sink(line);
  }
  std::deque<MsgResult> answers_;
  std::deque<QString> printers_;
  bool ended_ = false;
};

}  // namespace platform
