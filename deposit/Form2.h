// The deposit comparison screen: the deposit records side by side, compared with a chosen base
// record by interest, in yen and in percent, with the ten-bar chart.
#pragma once

#include <array>

#include "frames/ComparisonScreen.h"

namespace deposit {

// Principal plus interest of each record, as the last rebuild computed it (index 1 to 10).
extern std::array<double, 11> RecordTotal;
// Chart mode, base record and comparisons of Form2; they outlive its window.
extern frames::ComparisonState Form2State;

class Form2 : public frames::ComparisonScreen {
  Q_OBJECT

 public:
  Form2();
};

}  // namespace deposit
