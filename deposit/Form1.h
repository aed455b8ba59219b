// The deposit calculator: principal, annual rate and number of periods typed on the keypad or
// the keyboard, one of eight kinds of compound or simple interest, and the interest, total and
// ratio in whole yen; each result goes to the deposit record list while recording is on.
#pragma once

#include "deposit/records.h"
#include "frames/CalculatorScreen.h"
#include "platform/controls.h"

namespace deposit {

class Form1 : public frames::CalculatorScreen {
  Q_OBJECT

 public:
  static constexpr const char* kName = "Form1";
  Form1();

  // The deposit calculation on the value variables: result fields, limit, record.
  void Yokinkeisan();

 protected:
  void calculate() override { Yokinkeisan(); }

 private:
  // The results: interest, total, ratio to the principal.
  platform::Label* const Label7 = bound<platform::Label>("Label7");
  platform::Label* const Label8 = bound<platform::Label>("Label8");
  platform::Label* const Label9 = bound<platform::Label>("Label9");
};

}  // namespace deposit
