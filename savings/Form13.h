// The savings calculator: a regular instalment, paid monthly, half-yearly or yearly, earning
// simple interest until maturity. Three calculation modes switched by "*": the maturity amount of
// an instalment over a period ("A"), the instalment that reaches a target amount within a period
// ("B"), and the number of instalments that reach a target amount ("C"). "+" switches the
// frequency, F2 the unit in which the period is typed. Each mode records its results in its own
// list, shown in one grid; a recorded maturity plan opens instalment by instalment in Form14.
#pragma once

#include <QWidget>
#include <array>

#include "core/numbers.h"
#include "frames/CalculatorScreen.h"
#include "platform/controls.h"
#include "savings/SavingsState.h"

namespace kinrido {
struct EntryRefusal;
}

namespace savings {

class Form13 : public frames::CalculatorScreen {
  Q_OBJECT

 public:
  static constexpr const char* kName = "Form13";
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

  // The mode and frequency switches, the period-unit button and 積立状況.
  platform::KitButton* const xCmdBtn1 = bound<platform::KitButton>("xCmdBtn1");
  platform::KitButton* const xCmdBtn3 = bound<platform::KitButton>("xCmdBtn3");
  platform::KitButton* const xCmdBtn4 = bound<platform::KitButton>("xCmdBtn4");
  platform::KitButton* const Command19 = bound<platform::KitButton>("Command19");
  // The calculation's title and the frequency.
  platform::Label* const Label1 = bound<platform::Label>("Label1");
  platform::Label* const Label2 = bound<platform::Label>("Label2");
  // The captions of fields A and C, and field C, wider when it holds an instalment.
  platform::Label* const fieldACaption = bound<platform::Label>("xLabel1(0)");
  platform::Label* const fieldCCaption = bound<platform::Label>("xLabel1(7)");
  platform::Label* const Label15 = bound<platform::Label>("Label15");
  // Field C's digit group lines, shown while it holds an instalment.
  const std::array<platform::Shape*, 3> fieldCGroupLines{
      bound<platform::Shape>("Line7"), bound<platform::Shape>("Line16"), bound<platform::Shape>("Line17")};
  // The amount result with its caption; the number of instalments with its unit, and the period
  // in years and months.
  platform::Label* const xLabel2 = bound<platform::Label>("xLabel2");
  platform::Label* const Label4 = bound<platform::Label>("Label4");
  platform::Label* const Label6 = bound<platform::Label>("Label6");
  platform::Label* const Label7 = bound<platform::Label>("Label7");
  platform::Label* const Label8 = bound<platform::Label>("Label8");
  platform::Label* const Label10 = bound<platform::Label>("Label10");
  // What the amount modes show, and what the mode of the number of instalments shows instead.
  const std::array<QWidget*, 3> amountResult{xLabel2, Label4, bound<platform::Label>("Label5")};
  const std::array<QWidget*, 8> countResult{
      bound<platform::Label>("xLabel3"), Label6, Label7, bound<platform::Label>("xLabel4"),
      Label8, bound<platform::Label>("Label9"), Label10, bound<platform::Label>("Label11")};
};

}  // namespace savings
