#include "stock/commands.h"

namespace stock {

using frames::Command;
using frames::tool;
using frames::toolSeparator;

namespace {

// Tooltips of the toolbar's navigation buttons, in bar order.
const QStringList kGoTips = {"預金の計算", "ローン計算", "年金計算", "定期積立計算", "賃貸持家損得", "メインメニュー"};

}  // namespace

const frames::CommandSet& form6Commands() {
  static const frames::CommandSet set{
      {
          frames::endMenu({.name = "m10", .caption = "  終　　了", .screenPrint = "m11", .settings = "m14",
                           .separator = "m13", .end = "m12", .endCaption = "終　　了"}),
          frames::navigationMenu("m20", "Form6", {"m21", "m22", "m24", "m26", "m27", "m25"}),
          frames::helpMenu("hl0", "　ヘルプ", "hl1", "hl2", "hl3"),
      },
      frames::navigationToolbar("Form6", kGoTips, false,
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

const frames::CommandSet& form7Commands() {
  static const frames::CommandSet set = [] {
    frames::CommandSet s{
        {
            frames::endMenu({.name = "m0", .caption = "  終　　了", .screenPrint = "m01", .separator = "m03",
                             .end = "m02", .endCaption = "終　　　了"}),
            frames::navigationMenu("m20", "", {"m21", "m22", "m23", "m24", "m26", "m27", "m25"}),
            frames::copyMenu("m10", "　複  　写", "m11", "m12"),
            frames::helpMenu("hl0", "　ヘルプ", "hl1", "hl2", "hl3"),
        },
        frames::navigationToolbar("Form6", kGoTips, false,
                                  {
                                      tool(Command::CopyAll, "ｺﾋﾟｰ全選択"),        // 13
                                      tool(Command::CopySelection, "ｺﾋﾟｰｾﾙ選択"),  // 14
                                      toolSeparator(),                             // 15
                                      tool(Command::Help, "ヘルプの表示"),         // 16
                                  }),
        "Form6",
        // The menu closes this screen first and leaves the calculator open; "株投資計算" is the
        // back button.
        frames::Navigation::UnloadThenShow,
        frames::Navigation::ShowThenUnloadWithOwner,
        frames::F1Rule::Owner,
    };
    // "賃貸持家損得" shows its screen before this one closes.
    for (frames::MenuItem& item : s.menus[1].items)
      if (item.target == QLatin1String("Form17")) item.navigation = frames::Navigation::ShowThenUnload;
    return s;
  }();
  return set;
}

const frames::CommandSet& form8Commands() {
  static const frames::CommandSet set{
      {
          frames::endMenu({.name = "m01", .caption = "　終　　了", .screenPrint = "m21", .separator = "m03",
                           .end = "m22", .endCaption = "終　　了"}),
          frames::navigationMenu("m30", "", {"m31", "m32", "m33", "m34", "m36", "m37", "m35"}),
          {"m11", "　複　写", {frames::item("m12", "全選択", "Ctrl+A", Command::CopyAll)}},
          frames::helpMenu("hl0", "　ヘルプ", "hl1", "hl2", "hl3"),
      },
      frames::navigationToolbar("Form6", kGoTips, false,
                                {
                                    tool(Command::CopyAll, "ｺﾋﾟｰ全選択"),  // 13
                                    toolSeparator(),                       // 14
                                    tool(Command::Help, "ヘルプの゜表示"),  // 15
                                }),
      "Form6",
      // Every target closes this screen and the calculator; "株投資計算" is the back button.
      frames::Navigation::ShowThenUnloadWithOwner,
      frames::Navigation::ShowThenUnloadWithOwner,
      frames::F1Rule::Owner,
  };
  return set;
}

}  // namespace stock
