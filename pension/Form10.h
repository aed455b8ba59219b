// The year table of one recorded plan of the pension calculator's receipt list: the balance
// before and after each year's receipt, the receipt and the running total, from a first year
// the user can change. A table screen.
#pragma once

#include <cstdint>
#include <vector>

#include "core/pension.h"
#include "frames/TableScreen.h"

namespace pension {

// The rows of the last rebuild and the row count kept for the whole-grid copy. They belong to the
// screen, not to its window: they outlive an unload.
extern std::vector<kinrido::PensionYearRow> PensionYearTable;
extern std::int16_t PlanYearCount;

class Form10 : public frames::TableScreen {
  Q_OBJECT

 public:
  Form10();
};

}  // namespace pension
