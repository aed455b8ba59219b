/*
 * Defines both housing window types with the platform's forms and registers a reset that assigns
 * an empty HousingState to State.
 */
#include "housing/register.h"

#include "frames/ProgramState.h"
#include "housing/Form17.h"
#include "housing/Form18.h"
#include "housing/HousingState.h"
#include "platform/forms.h"

namespace housing {

void registerWindows() {
  platform::Forms::define<Form17>();
  platform::Forms::define<Form18>();
  frames::registerProgramState("housing", [] { State = {}; });
}

}  // namespace housing
