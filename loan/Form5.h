// The loan comparison screen: the rows of the loan list side by side, each row's total repayment
// compared with a chosen base row in yen and in percent, with the ten-bar chart.
#pragma once

#include "frames/ComparisonScreen.h"
#include "loan/LoanState.h"

namespace loan {

class Form5 : public frames::ComparisonScreen {
  Q_OBJECT

 public:
  static constexpr const char* kName = "Form5";
  Form5();
};

}  // namespace loan
