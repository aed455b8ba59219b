// The yearly repayment summary of the loan row chosen on the loan calculator: its schedule summed
// by calendar year from a first repayment month that the user can change. A table screen.
#pragma once

#include <cstdint>
#include <vector>

#include "core/schedule.h"
#include "frames/TableScreen.h"
#include "loan/LoanState.h"

namespace loan {

class Form15 : public frames::TableScreen {
  Q_OBJECT

 public:
  static constexpr const char* kName = "Form15";
  Form15();
};

}  // namespace loan
