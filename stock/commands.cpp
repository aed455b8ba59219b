#include "stock/commands.h"

namespace stock {

using frames::Command;
using frames::tool;

const frames::CommandSet& form6Commands() {
  static const frames::CommandSet set{
      {
          frames::endMenu({.name = "m10", .caption = "  終　　了", .screenPrint = "m11", .settings = "m14",
                           .separator = "m13", .end = "m12", .endCaption = "終　　了"}),
          frames::navigationMenu("m20", "Form6", {"m21", "m22", "m24", "m26", "m27", "m25"}),
          frames::helpMenu("hl0", "　ヘルプ", "hl1", "hl2", "hl3"),
      },
      frames::navigationToolbar("Form6", {"預金の計算", "ローン計算", "年金計算", "定期積立計算", "賃貸持家損得", "メインメニュー"},
                                false,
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

}  // namespace stock
