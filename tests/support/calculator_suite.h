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
};

std::string calculatorRowName(const testing::TestParamInfo<CalculatorRow>& info);

class SharedCalculator : public CalculatorTest, public testing::WithParamInterface<CalculatorRow> {
 protected:
  void SetUp() override;
};
