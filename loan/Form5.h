// The loan comparison screen: the rows of the loan list side by side, each row's total repayment
// compared with a chosen base row in yen and in percent, with the ten-bar chart.
#pragma once

#include "frames/ComparisonScreen.h"

namespace loan {

// Chart mode, base row and comparisons of Form5; they outlive its window.
extern frames::ComparisonState Form5State;

class Form5 : public frames::ComparisonScreen {
  Q_OBJECT

 public:
  Form5();
};

}  // namespace loan
