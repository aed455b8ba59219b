// What every calculator screen shares, as one suite over the screens: the record ring, the
// delete rule, the recording switch, the keypad and the blinking cursor. A calculator joins it
// with one row in its own test file:
//
//   INSTANTIATE_TEST_SUITE_P(Deposit, SharedCalculator, testing::Values(CalculatorRow{...}),
//                            calculatorRowName);
#pragma once

#include <QString>
#include <gtest/gtest.h>

#include "support/calculator_test.h"

struct CalculatorRow {
  const char* name;     // the instance's name in test names
  const char* form;     // the calculator window
  const char* menuKey;  // the main menu's key for it
  // Steps (as CalculatorTest::play takes them) of one calculation that records a result; "%1"
  // stands for a number from 1 to 11 that makes each result differ from the others.
  const char* result;
  const char* switchKey = "F5";  // the recording switch
  const char* deleteKey = "F8";  // deletes the selected rows
  bool recordList = true;        // false: a screen without a record list
  // Pairs of controls that the screen draws over each other in part ("Label13+Line13 ..."); any
  // other two controls either stand apart or one lies wholly inside the other.
  const char* drawnOverlaps = "";
  // The money field whose digits stand under the digit ruler Label3(1) to Label3(9) and
  // Label3(0); nullptr: no ruler to check.
  const char* rulerField = nullptr;
};

std::string calculatorRowName(const testing::TestParamInfo<CalculatorRow>& info);

class SharedCalculator : public CalculatorTest, public testing::WithParamInterface<CalculatorRow> {
 protected:
  void SetUp() override;
};
