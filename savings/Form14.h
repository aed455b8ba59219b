// The instalment table of a recorded maturity plan: its summary, then one row per instalment with
// its date, the instalments still to come, the instalment, the interest it earns up to maturity
// and the running balance. Printed on A4 and copied to the clipboard through the table frame.
#pragma once

#include <cstdint>

#include "core/savings.h"
#include "frames/TableScreen.h"
#include "savings/SavingsState.h"

namespace savings {

class Form14 : public frames::TableScreen {
  Q_OBJECT

 public:
  static constexpr const char* kName = "Form14";
  Form14();
};

}  // namespace savings
