#include "savings/commands.h"

namespace savings {

using frames::Command;
using frames::tool;
using frames::toolSeparator;

namespace {

frames::MenuGroup helpGroup() { return frames::helpMenu("hl0", "　ヘルプ", "hl1", "hl2", "hl3"); }

// Tooltips of the toolbar's navigation buttons, in bar order.
const QStringList kGoTips = {"預金の計算", "ローン計算", "株投資計算", "年金計算", "賃貸持家損得", "メインメニュー"};

}  // namespace

const frames::CommandSet& form13Commands() {
  static const frames::CommandSet set{
      {
          frames::endMenu({.name = "m01", .caption = "　終　　了", .screenPrint = "m10", .settings = "m14",
                           .separator = "m13", .end = "m11", .endCaption = "終　　　了"}),
          frames::navigationMenu("m20", "Form13", {"m21", "m22", "m23", "m24", "m26", "m25"}),
          helpGroup(),
      },
      frames::navigationToolbar("Form13", kGoTips, false,
                                {
                                    tool(Command::Help, "ヘルプの゜表示"),  // 13
                                    tool(Command::Settings, "環境設定"),    // 14
                                }),
      "",
      frames::Navigation::ShowThenUnload,
      frames::Navigation::ShowThenUnload,
      frames::F1Rule::MainMenu,
  };
  return set;
}

const frames::CommandSet& form14Commands() {
  static const frames::CommandSet set{
      {
          frames::endMenu({.name = "m01", .caption = "　終　　了", .screenPrint = "m10", .tablePrint = "m12",
                           .separator = "m03", .end = "m11", .endCaption = "終　　　了"}),
          frames::navigationMenu("m20", "", {"m21", "m22", "m23", "m24", "m25", "m27", "m26"}),
          frames::copyMenu("m30", "　複　　写", "m31", "m32"),
          helpGroup(),
      },
      frames::navigationToolbar("Form13", kGoTips, true,
                                {
                                    tool(Command::CopyAll, "全選択"),        // 14
                                    tool(Command::CopySelection, "ｾﾙ選択"),  // 15
                                    toolSeparator(),                         // 16
                                    tool(Command::Help, "ヘルプの゜表示"),   // 17
                                }),
      "Form13",
      // "定期積立計算" (the owner) acts as the back button; the other calculators unload both
      // screens; the toolbar only shows its target.
      frames::Navigation::ShowThenUnloadWithOwner,
      frames::Navigation::ShowOnly,
      frames::F1Rule::Owner,
  };
  return set;
}

}  // namespace savings
