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

QString windowCaption(const QString& form, const QString& caption) {
  if (!caption.isEmpty()) return caption;
  const Destination* d = destination(form);
  return d ? QString::fromUtf8(d->caption) : QString();
}

const Destination* destinationForStartCode(char code) {
  for (const Destination& d : table())
    if (d.startCode == code) return &d;
  return nullptr;
}

QString mainMenuForm() {
  const Destination* d = destinationForStartCode('A');
  return d ? QString::fromLatin1(d->form) : QString();
}

void setShellWindows(ShellWindows windows) { shell() = std::move(windows); }

const ShellWindows& shellWindows() { return shell(); }

}  // namespace frames
