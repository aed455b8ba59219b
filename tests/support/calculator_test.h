// What the tests of the calculator screens share: steps played as a user would (clicks, keys,
// typing), the full-width form of a number, and the check that controls stand where the layout
// puts them.
#pragma once

#include <QString>
#include <span>

#include "support/ui_fixture.h"

// "12.5" -> "１２．５": digits and point in their full-width forms, anything else kept.
QString fullWidth(const QString& s);

// A control's place in twips, in the client area.
struct Placement {
  const char* name;
  int left, top, width, height;
};

class CalculatorTest : public UiTest {
 protected:
  // Space-separated steps on `form`: "#Name" clicks a control, Esc Enter BS Home Del and F1 to
  // F10 press keys, anything else is typed.
  void play(const QString& form, const QString& steps);

  // The client area of `form` is 9375 x 6315 twips and each control stands at its placement.
  void expectPlacements(const QString& form, std::span<const Placement> placements);
};
