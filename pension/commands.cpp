#include "pension/commands.h"

namespace pension {

using frames::Command;
using frames::ToolItem;
using frames::tool;

namespace {

frames::MenuGroup helpGroup() { return frames::helpMenu("hl0", "　ヘルプ", "hl1", "hl2", "hl3"); }

// Tooltips of the toolbar's navigation buttons, in bar order.
const QStringList kGoTips = {"預金の計算", "ローン計算", "株投資計算", "定期積立計算", "賃貸持家損得", "メインメニュー"};

}  // namespace

const frames::CommandSet& form9Commands() {
  static const frames::CommandSet set{
      {
          frames::endMenu({.name = "m10", .caption = "　終　　了", .screenPrint = "m11", .settings = "m14",
                           .separator = "m13", .end = "m12", .endCaption = "終　　　了"}),
          frames::navigationMenu("m20", "Form9", {"m21", "m22", "m23", "m26", "m27", "m24"}),
          helpGroup(),
      },
      frames::navigationToolbar("Form9", kGoTips, false,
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

const frames::CommandSet& form10Commands() {
  static const frames::CommandSet set = [] {
    frames::CommandSet s{
        {
            frames::endMenu({.name = "m10", .caption = "　終　　了", .screenPrint = "m11", .tablePrint = "m28",
                             .separator = "m13", .end = "m12", .endCaption = "終　　　了"}),
            frames::navigationMenu("m20", "Form9", {"m21", "m22", "m23", "m26", "m27", "m25"}),
            frames::copyMenu("m30", "　複　　写", "m31", "m32"),
            helpGroup(),
        },
        frames::navigationToolbar("Form9", kGoTips, true,
                                  {
                                      tool(Command::CopyAll, "ｺﾋﾟｰ全選択"),        // 14
                                      tool(Command::CopySelection, "ｺﾋﾟｰｾﾙ選択"),  // 15
                                      frames::toolSeparator(),                     // 16
                                      tool(Command::Help, "ヘルプの゜表示"),       // 17
                                  }),
        "Form9",
        // Every navigation closes the calculator behind the table too.
        frames::Navigation::ShowThenUnloadWithOwner,
        frames::Navigation::ShowThenUnloadWithOwner,
        frames::F1Rule::Owner,
    };
    s.toolbar[4].tooltip = QStringLiteral("印刷");
    // Place 6 is a button that does nothing.
    s.toolbar[5] = ToolItem{platform::Toolbar::Kind::Button, Command::None, QString(), QStringLiteral("定期積立計算")};
    return s;
  }();
  return set;
}

}  // namespace pension
