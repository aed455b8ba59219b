#include "loan/commands.h"

namespace loan {

using frames::Command;
using frames::tool;
using frames::toolSeparator;

namespace {

// Tooltips of the toolbar's navigation buttons, in bar order: the calculator's and the table
// screens' bar, and the comparison screen's.
const QStringList kGoTips = {"預金の計算", "株投資計算", "年金計算", "定期積立計算", "損得計算", "メインメニュー"};
const QStringList kComparisonGoTips = {"預金の計算",   "株投資計算",   "年金計算",
                                       "定期積立計算", "賃貸持家損得", "メインメニュー"};

frames::MenuGroup helpGroup() { return frames::helpMenu("hl0", "　ヘルプ", "hl1", "hl2", "hl3"); }

// The end of the bars of the comparison and table screens; only the tooltips of the two copies
// differ between them.
std::vector<frames::ToolItem> copyAndHelp(const char* copyAll, const char* copySelection) {
  return {
      tool(Command::CopyAll, copyAll),
      tool(Command::CopySelection, copySelection),
      toolSeparator(),
      tool(Command::Help, "ヘルプの゜表示"),
  };
}

// The table screens' bar: 17 places, the table print at 5.
std::vector<frames::ToolItem> tableToolbar(const char* copyAll, const char* copySelection) {
  return frames::navigationToolbar("Form3", kGoTips, true, copyAndHelp(copyAll, copySelection));
}

}  // namespace

const frames::CommandSet& form3Commands() {
  static const frames::CommandSet set{
      {
          frames::endMenu({.name = "m10", .caption = "　終　　了", .screenPrint = "m11", .settings = "m14",
                           .separator = "m13", .end = "m12", .endCaption = "終　　　了"}),
          frames::navigationMenu("m20", "Form3", {"m21", "m22", "m23", "m26", "m27", "m24"}),
          helpGroup(),
      },
      frames::navigationToolbar("Form3", kGoTips, false,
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

const frames::CommandSet& form5Commands() {
  static const frames::CommandSet set{
      {
          frames::endMenu({.name = "m01", .caption = "　終　  了", .screenPrint = "m21", .separator = "m03",
                           .end = "m22", .endCaption = "終　　　了"}),
          frames::navigationMenu("m30", "", {"m31", "m32", "m33", "m34", "m26", "m36", "m35"}),
          frames::copyMenu("m10", "　複　  写", "m11", "m12"),
          helpGroup(),
      },
      frames::navigationToolbar("Form3", kComparisonGoTips, false, copyAndHelp("ｺﾋﾟｰ全選択", "ｺﾋﾟｰｾﾙ選択")),
      "Form3",
      // The menu leaves Form3 open behind the target; the toolbar closes it too.
      frames::Navigation::UnloadThenShow,
      frames::Navigation::ShowThenUnloadWithOwner,
      frames::F1Rule::Owner,
  };
  return set;
}

const frames::CommandSet& form4Commands() {
  static const frames::CommandSet set{
      {
          frames::endMenu({.name = "m10", .caption = "　終　　了", .screenPrint = "m11", .tablePrint = "m14",
                           .separator = "m13", .end = "m12", .endCaption = "終　　　了"}),
          frames::navigationMenu("m20", "", {"m21", "m22", "m23", "m24", "m26", "m27", "m25"}),
          frames::copyMenu("m30", "　複　　写", "m31", "m32"),
          helpGroup(),
      },
      tableToolbar("ｺﾋﾟｰ表全部", "ｺﾋﾟｰｾﾙ選択"),
      "Form3",
      // "ローン計算" (the owner) acts as the back button.
      frames::Navigation::ShowThenUnloadWithOwner,
      frames::Navigation::ShowThenUnloadWithOwner,
      frames::F1Rule::Owner,
  };
  return set;
}

const frames::CommandSet& form15Commands() {
  static const frames::CommandSet set{
      {
          frames::endMenu({.name = "m10", .caption = "  終　  了", .screenPrint = "m11", .tablePrint = "m12",
                           .separator = "m02", .end = "m03", .endCaption = "終      了"}),
          frames::navigationMenu("m20", "", {"m21", "m22", "m23", "m24", "m25", "m27", "m26"}),
          frames::copyMenu("m30", "　複　　写", "m31", "m32"),
          helpGroup(),
      },
      tableToolbar("全選択", "ｾﾙ選択"),
      "Form3",
      // Every navigation leaves Form3 open behind the target.
      frames::Navigation::UnloadThenShow,
      frames::Navigation::UnloadThenShow,
      frames::F1Rule::Owner,
  };
  return set;
}

}  // namespace loan
