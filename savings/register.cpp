/*
 * Registers both savings screens with the platform forms and adds a "savings" reset that assigns
 * `{}` to State.
 */
#include "savings/register.h"

#include "frames/ProgramState.h"
#include "platform/forms.h"
#include "savings/Form13.h"
#include "savings/Form14.h"
#include "savings/SavingsState.h"

namespace savings {

void registerWindows() {
  platform::Forms::define<Form13>();
  platform::Forms::define<Form14>();
  frames::registerProgramState("savings", [] { State = {}; });
}

}  // namespace savings
