// The stock calculator: the purchase and sale dates (typed in the era in force), unit prices,
// share count and yearly dividend per share in ten fields, each checked as it is confirmed or
// filled; the holding days, gain, taxes and commissions, net profit and yearly yield; the last
// ten trades in the record list, shown in detail on Form7 and Form8.
#pragma once

#include <array>
#include <span>

#include "core/stock.h"
#include "frames/CalculatorScreen.h"
#include "platform/controls.h"

namespace stock {

class Form6 : public frames::CalculatorScreen {
  Q_OBJECT

 public:
  static constexpr const char* kName = "Form6";
  Form6();

  void formActivate() override;

  // The calculation of StockInputs: the five results, and the record while recording is on.
  void Kabukeisan();
  // The next era ("+" and the era button): both era captions, the results emptied.
  void changeEra();

 protected:
  // Enter in field J and "=" (which leaves the active field): the inputs, then Kabukeisan.
  void calculate() override;
  // The years, then every check.
  bool checksPass() override;
  bool fieldAction(char letter, frames::FieldTrigger trigger) override;
  void screenLoad() override;
  // All clear also forgets the inputs of the last calculation.
  void onAllClear() override;

 private:
  kinrido::StockFieldValues fieldValues() const;
  // The first failing check refuses its field; false then.
  bool passesChecks(std::span<const int> checks);
  void showEraCaptions();

  // The era captions before the purchase and the sale year.
  const std::array<platform::Label*, 2> eraLabels_{bound<platform::Label>("xLabel2"), bound<platform::Label>("xLabel3")};
  platform::KitButton* const xCmdBtn1 = bound<platform::KitButton>("xCmdBtn1");
  platform::KitButton* const Command21 = bound<platform::KitButton>("Command21");
};

}  // namespace stock
