// The pension calculator: a principal earning yearly compound interest that pays one receipt at
// the end of every year. Three modes solve for the yearly receipt, the principal or the
// receiving period; each keeps its own list of ten results, which the grid shows while that mode
// is in force. The year-table command opens one recorded plan of the first mode year by year.
#pragma once

#include <QString>
#include <array>

#include "core/numbers.h"
#include "frames/CalculatorScreen.h"
#include "pension/PensionState.h"
#include "platform/controls.h"

namespace pension {

class Form9 : public frames::CalculatorScreen {
  Q_OBJECT

 public:
  static constexpr const char* kName = "Form9";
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
  void placeModeDisplay(char mode);

  // The results and field C, and the captions and ticks that a mode changes. An element of a
  // control array keeps its index: `xLabel1[2]` is xLabel1(2).
  platform::Label* const Label7 = bound<platform::Label>("Label7");
  platform::Label* const Label8 = bound<platform::Label>("Label8");
  platform::Label* const Label9 = bound<platform::Label>("Label9");
  platform::Label* const Label15 = bound<platform::Label>("Label15");
  platform::Label* const Label6 = bound<platform::Label>("Label6");
  const std::array<platform::Label*, 3> xLabel1{bound<platform::Label>("xLabel1(0)"),
                                                bound<platform::Label>("xLabel1(1)"),
                                                bound<platform::Label>("xLabel1(2)")};
  const std::array<platform::Label*, 1> Label4{bound<platform::Label>("Label4(0)")};
  const std::array<platform::Label*, 1> Label10{bound<platform::Label>("Label10(0)")};
  platform::KitButton* const Command19 = bound<platform::KitButton>("Command19");
  // The digit-group ticks of the first result and of field C; a mode shows one group or the other.
  const std::array<platform::Shape*, 3> resultTicks{bound<platform::Shape>("Line1(0)"), bound<platform::Shape>("Line2"),
                                                    bound<platform::Shape>("Line3")};
  const std::array<platform::Shape*, 3> fieldCTicks{bound<platform::Shape>("Line7"), bound<platform::Shape>("Line16"),
                                                    bound<platform::Shape>("Line17")};
};

}  // namespace pension
