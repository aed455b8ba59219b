// The six calculators and the main menu, in the fixed order menus and toolbars use.
#pragma once

#include <QString>
#include <array>

namespace app {

struct CalculatorEntry {
  const char* form;       // window name
  char startCode;         // settings start code
  const char* caption;    // window caption
};

// Deposit, loan, stock, pension, periodic savings, rent versus own home.
extern const std::array<CalculatorEntry, 6> kCalculators;

// Registers every window of the program with the window registry.
void defineForms();

}  // namespace app
