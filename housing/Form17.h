// The rent versus own-home calculator: income, its growth, the share of it put towards housing
// and saving, the savings rate, the rent and its growth, the price of the home, the loan rate and
// the loan period typed on the keypad or the keyboard, with a prompt line for the field being
// typed. The comparison shows the renter's savings, the owner's balance (red when negative) and
// the difference; 詳細 opens the year table. The window hides when the user moves elsewhere, so
// its fields and results wait for the user's return.
#pragma once

#include "frames/CalculatorScreen.h"
#include "platform/controls.h"

namespace housing {

class Form17 : public frames::CalculatorScreen {
  Q_OBJECT

 public:
  static constexpr const char* kName = "Form17";
  Form17();

  // The comparison of the inputs read from the fields: its three results, then the inputs kept
  // for the year table. A run-time error (the frame's trap) shows its box and changes nothing.
  void SONTOKU();

 protected:
  // The comparison (the checks ran before the fields were read, the guard after).
  void calculate() override { SONTOKU(); }
  bool guardPasses() override;
  bool checksPass() override;
  bool fieldAction(char letter, frames::FieldTrigger trigger) override;
  // All clear also forgets the inputs of the last comparison.
  void onAllClear() override;

 private:
  // The results: renter's savings, owner's balance, their difference.
  platform::Label* const Label11 = bound<platform::Label>("Label11");
  platform::Label* const Label16 = bound<platform::Label>("Label16");
  platform::Label* const Label18 = bound<platform::Label>("Label18");
  // 詳細: the year table.
  platform::KitButton* const Command17 = bound<platform::KitButton>("Command17");
};

}  // namespace housing
