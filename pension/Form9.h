// The pension calculator: a principal earning yearly compound interest that pays one receipt at
// the end of every year. Three modes solve for the yearly receipt, the principal or the
// receiving period; each keeps its own list of ten results, which the grid shows while that mode
// is in force. The year-table command opens one recorded plan of the first mode year by year.
#pragma once

#include <QString>

#include "core/numbers.h"
#include "frames/CalculatorScreen.h"
#include "pension/PensionState.h"

namespace pension {

class Form9 : public frames::CalculatorScreen {
  Q_OBJECT

 public:
  Form9();

  char PensionMode() const { return State.Form9State.Kind; }
  // The calculation on the field values: result fields, then the record of the mode.
  void Nenkin();
  // 期間状況: the year table of the chosen row of the receipt list.
  void showYearTable();

 protected:
  void calculate() override { Nenkin(); }
  bool guardPasses() override;
  bool checksPass() override;
  bool fieldAction(char letter, frames::FieldTrigger trigger) override;
  void screenLoad() override;
  // The mode chosen (its button or "+"): captions, places, the list of that mode; entries emptied.
  void kindChanged() override;

 private:
  QWidget* control(const char* name) const;
  void placeModeDisplay(char mode);
};

}  // namespace pension
