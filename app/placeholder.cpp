#include "app/placeholder.h"

#include "frames/destinations.h"
#include "platform/forms.h"
#include "platform/keys.h"

namespace app {

PlaceholderCalculator::PlaceholderCalculator(const QString& name, const QString& caption)
    : Window(name) {
  setWindowTitle(caption);
  setClientSizeTwips(9375, 6315);
  setBackColor(0x00C0C0C0);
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
