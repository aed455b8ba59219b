// The deposit comparison screen: the deposit records side by side, compared with a chosen base
// record by interest, in yen and in percent, with the ten-bar chart.
#pragma once

#include "deposit/records.h"
#include "frames/ComparisonScreen.h"

namespace deposit {

class Form2 : public frames::ComparisonScreen {
  Q_OBJECT

 public:
  static constexpr const char* kName = "Form2";
  Form2();
};

}  // namespace deposit
