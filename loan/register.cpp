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
  platform::Forms::define(QStringLiteral("Form3"), [] { return new Form3; });
  platform::Forms::define(QStringLiteral("Form4"), [] { return new Form4; });
  platform::Forms::define(QStringLiteral("Form5"), [] { return new Form5; });
  platform::Forms::define(QStringLiteral("Form15"), [] { return new Form15; });
  frames::registerProgramState("loan", [] { State = {}; });
}

}  // namespace loan
