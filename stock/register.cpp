#include "stock/register.h"

#include "frames/ProgramState.h"
#include "platform/forms.h"
#include "stock/Details.h"
#include "stock/Form6.h"
#include "stock/StockState.h"

namespace stock {

void registerWindows() {
  platform::Forms::define(QStringLiteral("Form6"), [] { return new Form6; });
  platform::Forms::define(QStringLiteral("Form7"), [] { return new Form7; });
  platform::Forms::define(QStringLiteral("Form8"), [] { return new Form8; });
  frames::registerProgramState("stock", [] { State = {}; });
}

}  // namespace stock
