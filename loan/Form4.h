// The monthly repayment schedule of the loan row chosen on the loan calculator: the row's inputs
// in a summary line, one grid row per monthly payment, the total repaid and the number of
// payments. A table screen.
#pragma once

#include <cstdint>
#include <vector>

#include "core/schedule.h"
#include "frames/TableScreen.h"

namespace loan {

// The schedule of the last recompute and the grid row count kept for the whole-grid copy. They
// belong to the screen, not to its window: they outlive an unload.
extern std::vector<kinrido::ScheduleRow> Form4Schedule;
extern std::int16_t ScheduleRowCount;

class Form4 : public frames::TableScreen {
  Q_OBJECT

 public:
  Form4();
};

}  // namespace loan
