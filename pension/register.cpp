/*
 * Defines the form types Form9 and Form10, and registers a "pension" program state whose reset
 * puts State back to its default value.
 */
#include "pension/register.h"

#include "frames/ProgramState.h"
#include "pension/Form10.h"
#include "pension/Form9.h"
#include "pension/PensionState.h"
#include "platform/forms.h"

namespace pension {

void registerWindows() {
  platform::Forms::define<Form9>();
  platform::Forms::define<Form10>();
  frames::registerProgramState("pension", [] { State = {}; });
}

}  // namespace pension
