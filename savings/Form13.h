// The savings calculator: a regular instalment, paid monthly, half-yearly or yearly, earning
// simple interest until maturity. Three calculation modes switched by "*": the maturity amount of
// an instalment over a period ("A"), the instalment that reaches a target amount within a period
// ("B"), and the number of instalments that reach a target amount ("C"). "+" switches the
// frequency, F2 the unit in which the period is typed. Each mode records its results in its own
// list, shown in one grid; a recorded maturity plan opens instalment by instalment in Form14.
#pragma once

#include <string>

#include "core/numbers.h"
#include "frames/CalculatorScreen.h"
#include "savings/SavingsState.h"

namespace kinrido {
struct EntryRefusal;
}

namespace savings {

class Form13 : public frames::CalculatorScreen {
  Q_OBJECT

 public:
  Form13();

  // The calculation of the current mode on the field values: its limits, the results, the record.
  void Tumitatekeisan();
  // "*", "+" and F2.
  void ModeCycle();
  void FrequencyCycle();
  void PeriodUnitCycle();
  // 積立状況 and F6: the instalment table of the chosen maturity plan.
  void openTable();

 protected:
  void calculate() override { Tumitatekeisan(); }
  bool checksPass() override;
  bool fieldAction(char letter, frames::FieldTrigger trigger) override;
  void screenLoad() override;

 private:
  bool refuse(const kinrido::EntryRefusal& refusal);
  void dress(bool switched);
  void display(const char* label, const std::string& text);
  void showControl(const char* control, bool visible);
};

}  // namespace savings
