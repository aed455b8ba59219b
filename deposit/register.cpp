/*
 * Defines both deposit windows and registers a "deposit" reset that assigns a default DepositState
 * to State.
 */
#include "deposit/register.h"

#include "deposit/Form1.h"
#include "deposit/Form2.h"
#include "deposit/records.h"
#include "frames/ProgramState.h"
#include "platform/forms.h"

namespace deposit {

void registerWindows() {
  platform::Forms::define<Form1>();
  platform::Forms::define<Form2>();
  frames::registerProgramState("deposit", [] { State = {}; });
}

}  // namespace deposit
