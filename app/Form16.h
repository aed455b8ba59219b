// The settings screen: start screen, the stock calculator's era, commission table and tax rates.
// It shows the settings in force, puts the defaults in force (初期設定), saves to the settings
// file (登　録) and hides itself (閉じる).
#pragma once

#include <QPointer>
#include <array>

#include "platform/window.h"

class QComboBox;

namespace platform {
class NumField;
}

namespace app {

class Form16 : public platform::Window {
  Q_OBJECT

 public:
  static constexpr const char* kName = "Form16";

  Form16();
  void formLoad() override;

  void Command1_Click();  // 初期設定
  void Command2_Click();  // 登　録
  void Command3_Click();  // 閉じる

 private:
  void showSettings();
  platform::NumField* field(int number) const;

  static constexpr int kFirstNumberField = 7;
  QComboBox* Combo1;  // start screen
  QComboBox* Combo2;  // stock era
  // The number fields xNum7 to xNum21.
  std::array<platform::NumField*, 15> numberFields_{};
};

}  // namespace app
