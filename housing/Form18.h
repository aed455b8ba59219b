// The year table of the rent versus own-home calculator: one row per year of the loan period
// with the renter's and the owner's values, the nine inputs above it, the first calendar year
// with its recompute button, a button that narrows the less important columns, the A4 print on
// two fixed pages and the two copies. It rebuilds itself from the inputs of the last comparison
// at every activation, and hides (never unloads) when the user leaves it.
#pragma once

#include "frames/TableScreen.h"

namespace housing {

class Form18 : public frames::TableScreen {
  Q_OBJECT

 public:
  static constexpr const char* kName = "Form18";
  Form18();
};

}  // namespace housing
