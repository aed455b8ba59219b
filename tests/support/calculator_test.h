// What the tests of the calculator screens share: steps played as a user would (clicks, keys,
// typing) and the full-width form of a number.
#pragma once

#include <QString>
#include <span>

#include "support/ui_fixture.h"

// "12.5" -> "１２．５": digits and point in their full-width forms, anything else kept.
QString fullWidth(const QString& s);

class CalculatorTest : public UiTest {
 protected:
  // Space-separated steps on `form`: "#Name" clicks a control, Esc Enter BS Home Del and F1 to
  // F10 press keys, anything else is typed.
  void play(const QString& form, const QString& steps);

};
