// The monthly repayment schedule of the loan row chosen on the loan calculator: the row's inputs
// in a summary line, one grid row per monthly payment, the total repaid and the number of
// payments. A table screen.
#pragma once

#include <cstdint>
#include <vector>

#include "core/schedule.h"
#include "frames/TableScreen.h"
#include "loan/LoanState.h"

namespace loan {

class Form4 : public frames::TableScreen {
  Q_OBJECT

 public:
  static constexpr const char* kName = "Form4";
  Form4();
};

}  // namespace loan
