#include "deposit/commands.h"

namespace deposit {

using frames::Command;
using frames::tool;
using frames::toolSeparator;

namespace {

// Tooltips of the toolbar's navigation buttons, in bar order.
const QStringList kGoTips = {"ローン計算", "株投資計算", "年金計算", "定期積立計算", "賃貸持家損得", "メインメニュー"};

}  // namespace

const frames::CommandSet& form1Commands() {
  static const frames::CommandSet set{
      {
          frames::endMenu({.name = "m10", .caption = "　終　　了", .screenPrint = "p1", .settings = "m14",
                           .separator = "m12", .end = "m13", .endCaption = "終　了"}),
          frames::navigationMenu("m20", "Form1", {"m22", "m23", "m24", "m26", "m27", "m25"}),
          frames::helpMenu("m30", "   ヘルプ", "m31", "m39", "m32"),
      },
      frames::navigationToolbar("Form1", kGoTips, false,
                                {
                                    tool(Command::Help, "ヘルプの表示"),  // 13
                                    tool(Command::Settings, "環境設定"),  // 14
                                }),
      "",
      frames::Navigation::ShowThenUnload,
      frames::Navigation::ShowThenUnload,
      frames::F1Rule::MainMenuAndUnload,
  };
  return set;
}

const frames::CommandSet& form2Commands() {
  static const frames::CommandSet set{
      {
          frames::endMenu({.name = "m10", .caption = "　終　  了", .screenPrint = "m12", .separator = "m13",
                           .end = "m11", .endCaption = "終　　　了"}),
          frames::navigationMenu("m20", "", {"m21", "m22", "m23", "m24", "m26", "m27", "m25"}),
          frames::copyMenu("m30", "　複　  写", "m31", "m32"),
          frames::helpMenu("hl0", "　ヘルプ", "hl1", "hl2", "hl3"),
      },
      frames::navigationToolbar("Form1", kGoTips, false,
                                {
                                    tool(Command::CopyAll, "ｺﾋﾟｰ全選択"),        // 13
                                    tool(Command::CopySelection, "ｺﾋﾟｰｾﾙ選択"),  // 14
                                    toolSeparator(),                             // 15
                                    tool(Command::Help, "ヘルプの表示"),         // 16
                                }),
      "Form1",
      // "預金計算" (the owner) acts as the back button.
      frames::Navigation::ShowThenUnloadWithOwner,
      frames::Navigation::ShowThenUnloadWithOwner,
      frames::F1Rule::Owner,
  };
  return set;
}

}  // namespace deposit
