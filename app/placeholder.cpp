/*
 * A bare calculator window with its caption, size and grey back colour. formKeyDown handles two
 * keys: F10 ends the program, and F1 shows the main menu before unloading this window.
 */
#include "app/placeholder.h"

#include "frames/destinations.h"
#include "platform/forms.h"
#include "platform/keys.h"
#include "platform/twips.h"

namespace app {

PlaceholderCalculator::PlaceholderCalculator(const QString& name, const QString& caption)
    : Window(name) {
  setWindowTitle(caption);
  setClientSizeTwips(9375, 6315);
  setBackColor(platform::colors::kLightGrey);
  setKeyPreview(true);
}

void PlaceholderCalculator::formKeyDown(int keyCode, int) {
  if (keyCode == platform::key::kF10) {
    platform::Forms::endProgram();
  } else if (keyCode == platform::key::kF1) {
    platform::Forms::show(frames::mainMenuForm());
    platform::Forms::unload(formName());
  }
}

}  // namespace app
