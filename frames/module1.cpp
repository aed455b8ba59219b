/*
 * Defines the shared program-wide state and formats result numbers. fullWidthNumber passes its
 * text through DisplayBuffer, which afterwards holds the last result it formatted.
 */
#include "frames/module1.h"

#include "core/text.h"
#include "core/numbers.h"

namespace Module1 {

std::string WindowsDirectory;
kinrido::SettingsRecord ActiveSettings;
std::string DisplayBuffer;
PrintCancel PrintCancelled = PrintCancel::NotCancelled;

QString fullWidthNumber(double value) {
  DisplayBuffer = kinrido::numberText(value);
  DisplayBuffer = kinrido::ToFullWidthDigits(DisplayBuffer);
  return QString::fromStdString(DisplayBuffer);
}

}  // namespace Module1
