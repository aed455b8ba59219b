// The deposit calculator: principal, annual rate and number of periods typed on the keypad or
// the keyboard, one of eight kinds of compound or simple interest, and the interest, total and
// ratio in whole yen; each result goes to the deposit record list while recording is on.
#pragma once

#include <cstdint>

#include "core/numbers.h"
#include "frames/CalculatorScreen.h"

namespace deposit {

// The screen's state; it outlives the window (the load resets it, the values excepted).
extern frames::CalculatorState Form1State;
// The narrow values of the three fields, read at each calculation.
extern kinrido::Currency EnteredPrincipal;
extern double EnteredRate;
extern std::int16_t EnteredPeriods;

class Form1 : public frames::CalculatorScreen {
  Q_OBJECT

 public:
  Form1();

  // The deposit calculation on the value variables: result fields, limit, record.
  void Yokinkeisan();

 protected:
  void calculate() override { Yokinkeisan(); }
};

}  // namespace deposit
