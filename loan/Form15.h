// The yearly repayment summary of the loan row chosen on the loan calculator: its schedule summed
// by calendar year from a first repayment month that the user can change. A table screen.
#pragma once

#include <cstdint>
#include <vector>

#include "core/schedule.h"
#include "frames/TableScreen.h"

namespace loan {

// The schedule and the yearly summary of the last recompute, and the grid row count kept for the
// whole-grid copy. They belong to the screen, not to its window: they outlive an unload.
extern std::vector<kinrido::ScheduleRow> Form15Schedule;
extern std::vector<kinrido::YearlySummaryRow> YearlySummaryRows;
extern std::int16_t SummaryRowCount;

class Form15 : public frames::TableScreen {
  Q_OBJECT

 public:
  Form15();
};

}  // namespace loan
