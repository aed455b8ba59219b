// The year table of one recorded plan of the pension calculator's receipt list: the balance
// before and after each year's receipt, the receipt and the running total, from a first year
// the user can change. A table screen.
#pragma once

#include <cstdint>
#include <vector>

#include "core/pension.h"
#include "frames/TableScreen.h"
#include "pension/PensionState.h"

namespace pension {

class Form10 : public frames::TableScreen {
  Q_OBJECT

 public:
  static constexpr const char* kName = "Form10";
  Form10();
};

}  // namespace pension
