/*
 * Registers the four loan windows with the platform's form registry, and registers a "loan" state
 * reset that assigns a default-constructed State.
 */
#include "loan/register.h"

#include "frames/ProgramState.h"
#include "loan/Form15.h"
#include "loan/Form3.h"
#include "loan/Form4.h"
#include "loan/Form5.h"
#include "loan/LoanState.h"
#include "platform/forms.h"

namespace loan {

void registerWindows() {
  platform::Forms::define<Form3>();
  platform::Forms::define<Form4>();
  platform::Forms::define<Form5>();
  platform::Forms::define<Form15>();
  frames::registerProgramState("loan", [] { State = {}; });
}

}  // namespace loan
