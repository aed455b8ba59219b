/*
 * Defines the three stock windows and registers a "stock" reset that assigns {} to State,
 * returning every field to its initial value.
 */
#include "stock/register.h"

#include "frames/ProgramState.h"
#include "platform/forms.h"
#include "stock/Details.h"
#include "stock/Form6.h"
#include "stock/StockState.h"

namespace stock {

void registerWindows() {
  platform::Forms::define<Form6>();
  platform::Forms::define<Form7>();
  platform::Forms::define<Form8>();
  frames::registerProgramState("stock", [] { State = {}; });
}

}  // namespace stock
