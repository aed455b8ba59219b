// The settings screen: start screen, the stock calculator's era, commission table and tax rates.
// It shows the settings in force, puts the defaults in force (初期設定), saves to the settings
// file (登　録) and hides itself (閉じる).
#pragma once

#include <QPointer>

#include "platform/window.h"

class QComboBox;

namespace platform {
class NumField;
}

namespace app {

class Form16 : public platform::Window {
  Q_OBJECT

 public:
  Form16();
  void formLoad() override;

  void Command1_Click();  // 初期設定
  void Command2_Click();  // 登　録
  void Command3_Click();  // 閉じる

 private:
  void showSettings();
  platform::NumField* field(int number) const;

  QComboBox* combo1_;
  QComboBox* combo2_;
};

}  // namespace app
