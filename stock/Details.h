// The two detail screens of the stock calculator: Form7 compares every recorded trade's net
// profit with a chosen trade in one table and a ten-bar chart; Form8 shows the purchase side and
// the sale side of each trade in two stacked tables with narrow and wide column widths.
#pragma once

#include "frames/ComparisonScreen.h"
#include "stock/StockState.h"

namespace stock {

class Form7 : public frames::ComparisonScreen {
  Q_OBJECT

 public:
  static constexpr const char* kName = "Form7";
  Form7();
};

class Form8 : public frames::ComparisonScreen {
  Q_OBJECT

 public:
  static constexpr const char* kName = "Form8";
  Form8();
};

}  // namespace stock
