/*
 * Plays the Host's part without any window or modal loop: each message box takes the next queued
 * answer, or its first button when none is queued, and each printer dialog takes the next queued
 * path, or is cancelled. Every event is written as one line to the sink, with its texts quoted so
 * the line stays whole. endProgram marks the program ended and closes all forms.
 */
#include "platform/scripted_host.h"

#include <QPrinter>

#include "platform/forms.h"

namespace platform {

namespace {

// An icon with no case here, None included, is written as "none".
const char* iconName(MsgIcon icon) {
  switch (icon) {
    case MsgIcon::Critical: return "critical";
    case MsgIcon::Question: return "question";
    case MsgIcon::Exclamation: return "exclamation";
    case MsgIcon::Information: return "information";
    case MsgIcon::None: break;
  }
  return "none";
}

// The answer when nothing is queued: OkCancel gives Ok, YesNoCancel gives Yes, RetryCancel gives
// Retry.
MsgResult firstButton(MsgButtons buttons) {
  switch (buttons) {
    case MsgButtons::Ok: case MsgButtons::OkCancel: return MsgResult::Ok;
    case MsgButtons::YesNo: case MsgButtons::YesNoCancel: return MsgResult::Yes;
    case MsgButtons::RetryCancel: return MsgResult::Retry;
  }
  return MsgResult::Ok;
}

}  // namespace

// Escapes quotes, backslashes, tabs and line breaks so one event is one line: a"b followed by a
// line break becomes "a\"b\n".
QString ScriptedHost::quoted(const QString& text) {
  QString out = QStringLiteral("\"");
  for (QChar c : text) {
    switch (c.unicode()) {
      case '"': out += QStringLiteral("\\\""); break;
      case '\\': out += QStringLiteral("\\\\"); break;
      case '\t': out += QStringLiteral("\\t"); break;
      case '\r': out += QStringLiteral("\\r"); break;
      case '\n': out += QStringLiteral("\\n"); break;
      default: out += c;
    }
  }
  return out + QStringLiteral("\"");
}

QString ScriptedHost::answerName(MsgResult r) {
  switch (r) {
    case MsgResult::Ok: return QStringLiteral("OK");
    case MsgResult::Cancel: return QStringLiteral("Cancel");
    case MsgResult::Retry: return QStringLiteral("Retry");
    case MsgResult::Yes: return QStringLiteral("Yes");
    case MsgResult::No: return QStringLiteral("No");
  }
  return QStringLiteral("OK");
}

// Matches regardless of case, so "yes" gives Yes; on no match `out` is left unchanged.
bool ScriptedHost::parseAnswer(const QString& name, MsgResult& out) {
  for (MsgResult r : {MsgResult::Ok, MsgResult::Cancel, MsgResult::Retry, MsgResult::Yes, MsgResult::No}) {
    if (answerName(r).compare(name, Qt::CaseInsensitive) == 0) {
      out = r;
      return true;
    }
  }
  return false;
}

MsgResult ScriptedHost::messageBox(const QString& title, const QString& text, MsgIcon icon,
                                   MsgButtons buttons) {
  MsgResult answer = firstButton(buttons);
  if (!answers_.empty()) {
    answer = answers_.front();
    answers_.pop_front();
  }
  emitLine(QStringLiteral("msgbox %1 %2 %3 -> %4")
               .arg(quoted(title), quoted(text), QString::fromLatin1(iconName(icon)), answerName(answer)));
  return answer;
}

void ScriptedHost::beep() {
  emitLine(QStringLiteral("beep"));
}

bool ScriptedHost::printerDialog(QPrinter& printer) {
  QString path;
  if (!printers_.empty()) {
    path = printers_.front();
    printers_.pop_front();
  }
  // An empty queued path and an empty queue both cancel the dialog.
  if (path.isEmpty()) {
    emitLine(QStringLiteral("printer cancel"));
    return false;
  }
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(path);
  emitLine(QStringLiteral("printer %1").arg(quoted(path)));
  return true;
}

void ScriptedHost::showHelp(const QString& fileName) { emitLine(QStringLiteral("help %1").arg(quoted(fileName))); }

void ScriptedHost::endProgram() {
  // Set before the line is sent, so a sink reading ended() sees true.
  ended_ = true;
  emitLine(QStringLiteral("quit"));
  Forms::closeAll();
}

}  // namespace platform
