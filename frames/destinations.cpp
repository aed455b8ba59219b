/*
 * Keeps the destinations table and the shell's window names in function-local statics, so both
 * exist on first use whatever the order of static initialisation. The shell fills them with
 * setDestinations and setShellWindows. The lookups scan rows in order and return the first match
 * or nullptr.
 */
#include "frames/destinations.h"

namespace frames {

namespace {

std::vector<Destination>& table() {
  static std::vector<Destination> rows;
  return rows;
}

ShellWindows& shell() {
  static ShellWindows windows;
  return windows;
}

}  // namespace

void setDestinations(std::vector<Destination> rows) { table() = std::move(rows); }

std::span<const Destination> destinations() { return table(); }

const Destination* destination(const QString& form) {
  for (const Destination& d : table())
    if (form == QLatin1String(d.form)) return &d;
  return nullptr;
}

// A non-empty caption wins; otherwise the table's caption, or an empty string when form has no
// row.
QString windowCaption(const QString& form, const QString& caption) {
  if (!caption.isEmpty()) return caption;
  const Destination* d = destination(form);
  return d ? QString::fromUtf8(d->caption) : QString();
}

const Destination* destinationForStartScreen(kinrido::StartScreen start) {
  for (const Destination& d : table())
    if (d.startScreen == start) return &d;
  return nullptr;
}

QString mainMenuForm() {
  const Destination* d = destinationForStartScreen(kinrido::StartScreen::MainMenu);
  return d ? QString::fromLatin1(d->form) : QString();
}

void setShellWindows(ShellWindows windows) { shell() = std::move(windows); }

const ShellWindows& shellWindows() { return shell(); }

}  // namespace frames
