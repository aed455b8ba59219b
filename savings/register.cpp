#include "savings/register.h"

#include "frames/ProgramState.h"
#include "platform/forms.h"
#include "savings/Form13.h"
#include "savings/Form14.h"
#include "savings/SavingsState.h"

namespace savings {

void registerWindows() {
  platform::Forms::define(QStringLiteral("Form13"), [] { return new Form13; });
  platform::Forms::define(QStringLiteral("Form14"), [] { return new Form14; });
  frames::registerProgramState("savings", [] {
    MaturityList = {};
    TargetInstalmentList = {};
    TargetPeriodList = {};
    SelectedSavingsRow = 0;
    Form13State = {};
    SavingsMode = 'A';
    FrequencyCode = 'A';
    PeriodUnitCode = 'C';
    FieldAValue = {};
    AnnualRate = 0;
    FieldCValue = {};
    Form14Table = {};
    InstalmentRowCount = 0;
  });
}

}  // namespace savings
