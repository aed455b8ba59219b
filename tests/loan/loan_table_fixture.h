// Window tests of the loan calculator's table and comparison screens: the loan list filled
// directly, the calculator window open, and the screen under test shown from it.
#pragma once

#include <QTemporaryDir>

#include "core/loan.h"
#include "frames/TableScreen.h"
#include "loan/LoanState.h"
#include "platform/DateField.h"
#include "platform/grid.h"
#include "support/loan_inputs.h"
#include "support/ui_fixture.h"

namespace loantest {

// The recorded row of a calculation, as the loan calculator records it.
inline kinrido::LoanListRow recorded(double amount, double bonus, double rate, int period, const char* unit,
                                     int firstBonusMonth, const char* kind = "A", const char* mode = "") {
  return kinrido::Hensaikeisan(loanInputs(amount, bonus, rate, period, unit, firstBonusMonth, kind, mode)).row;
}

class LoanScreenTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    ASSERT_TRUE(dir.isValid());
    start();
    type(QStringLiteral("2"));  // the loan calculator from the main menu; its load empties the list
    takeEvents();
  }

  // Records `row` as the calculator does, in slot `slot` (the slots before it that the list
  // does not reach yet get empty rows), and chooses it.
  static void record(int slot, const kinrido::LoanListRow& row) {
    while (loan::State.LoanList.count() < slot - 1) loan::State.LoanList.append({});
    EXPECT_EQ(loan::State.LoanList.append(row), slot);
    loan::State.LoanSelectedRow = slot;
  }

  // The screen on top of the calculator, as the calculator's command opens it (the calculator
  // again from the main menu when it has been closed).
  void open(const QString& screen) {
    if (!form(QStringLiteral("Form3"))) type(QStringLiteral("2"));
    platform::Forms::show(screen);
    settle();
  }

  frames::TableScreen* table(const QString& name) const { return qobject_cast<frames::TableScreen*>(form(name)); }
  platform::Grid* grid(const QString& name) const { return control<platform::Grid>(name, QStringLiteral("MSFlexGrid1")); }
  QString cell(const QString& name, int r, int c) const { return grid(name)->textMatrix(r, c); }

  QTemporaryDir dir;
};

}  // namespace loantest
