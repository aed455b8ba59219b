// Program-wide state that the shell sets and the screens read: the settings folder, the
// settings in force, the text on its way to a result field, and the print cancel flag. It lives
// in the frames' layer so that every screen below the shell can use it.
#pragma once

#include <QString>
#include <string>

#include "core/settings.h"

namespace Module1 {

// The folder of the settings file.
extern std::string WindowsDirectory;
// The settings in force: start screen, stock era and the eighteen numbers.
extern kinrido::SettingsRecord ActiveSettings;
// Receives a result's number text and is turned into full-width digits before it becomes a
// result field's caption.
extern std::string DisplayBuffer;
// Whether the user has asked the running table print to stop.
enum class PrintCancel { NotCancelled, Cancelled };
// NotCancelled when a table print starts, Cancelled once the user cancels it.
extern PrintCancel PrintCancelled;

// A result field's caption for `value`: its number text with full-width digits and point.
QString fullWidthNumber(double value);

}  // namespace Module1
