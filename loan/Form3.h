// The loan calculator: loan amount, the part of it repaid by half-yearly bonus instalments, annual
// rate and repayment period typed on the keypad or the keyboard; the repayment kind (equal
// payment, equal principal, add-on), the unit of the period (years or months) and the month of
// the first bonus instalment on buttons. The calculation shows the first monthly and first bonus
// payments, the total repayment and its ratio to the loan, and records each result in the loan
// list while recording is on. The list's commands open the monthly schedule, the yearly summary
// and the comparison screen, and switch where the rounding remainders go.
#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <string>

#include "core/numbers.h"
#include "frames/CalculatorScreen.h"
#include "platform/controls.h"
#include "loan/LoanState.h"

namespace loan {


class Form3 : public frames::CalculatorScreen {
  Q_OBJECT

 public:
  static constexpr const char* kName = "Form3";
  Form3();

  // The loan calculation on the value variables: result fields, limit, record.
  void Hensaikeisan();

  // The list commands that are the screen's own (the others are the record list's).
  void openTable(const QString& form);  // "月別返済一覧" Form4, "年集計一覧" Form15
  void switchRemainderMode();           // "端数処理": switch, then recalculate without recording

 protected:
  void calculate() override { Hensaikeisan(); }
  bool checksPass() override;
  bool fieldAction(char letter, frames::FieldTrigger trigger) override;
  void screenLoad() override;

 private:
  bool bonusPartFits() const;
  bool refuse(char letter);
  void switchPeriodUnit();
  void chooseFirstBonusMonth(int month);

  // The result fields: first monthly payment, first bonus payment, total, ratio to the loan.
  platform::Label* const Label7 = bound<platform::Label>("Label7");
  platform::Label* const Label8 = bound<platform::Label>("Label8");
  platform::Label* const Label18 = bound<platform::Label>("Label18");
  platform::Label* const Label9 = bound<platform::Label>("Label9");
  // The remainder mode's indicator and command.
  platform::Label* const Label19 = bound<platform::Label>("Label19");
  platform::KitButton* const Command23 = bound<platform::KitButton>("Command23");
  // The period unit's button and the table commands.
  platform::KitButton* const xCmdBtn1 = bound<platform::KitButton>("xCmdBtn1");
  platform::KitButton* const Command21 = bound<platform::KitButton>("Command21");
  platform::KitButton* const Command22 = bound<platform::KitButton>("Command22");
  // The first bonus month's buttons, months 1 to 6.
  const std::array<platform::KitButton*, 6> monthButtons = {
      bound<platform::KitButton>("xCmdBtn6"), bound<platform::KitButton>("xCmdBtn7"),
      bound<platform::KitButton>("xCmdBtn8"), bound<platform::KitButton>("xCmdBtn9"),
      bound<platform::KitButton>("xCmdBtn10"), bound<platform::KitButton>("xCmdBtn11")};
};

}  // namespace loan
