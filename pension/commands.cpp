#include "pension/commands.h"

namespace pension {

using frames::Command;

namespace {

// Tooltips of the toolbar's navigation buttons, in bar order.
const QStringList kGoTips = {"預金の計算", "ローン計算", "株投資計算", "定期積立計算", "賃貸持家損得", "メインメニュー"};

const char* const kHelpTip = "ヘルプの゜表示";

}  // namespace

const frames::CommandSet& form9Commands() {
  static const frames::CommandSet set = frames::calculatorCommands({
      .calculator = "Form9",
      .end = frames::endMenu({.name = "m10", .caption = "　終　　了", .screenPrint = "m11", .settings = "m14",
                              .separator = "m13", .end = "m12", .endCaption = "終　　　了"}),
      .navigation = frames::navigationMenu("m20", "Form9", {"m21", "m22", "m23", "m26", "m27", "m24"}),
      .goTips = kGoTips,
      .helpTip = kHelpTip,
  });
  return set;
}

const frames::CommandSet& form10Commands() {
  static const frames::CommandSet set = [] {
    // Every navigation closes the calculator behind the table too.
    frames::CommandSet s = frames::ownedScreenCommands({
        .owner = "Form9",
        .end = frames::endMenu({.name = "m10", .caption = "　終　　了", .screenPrint = "m11", .tablePrint = "m28",
                                .separator = "m13", .end = "m12", .endCaption = "終　　　了"}),
        .navigation = frames::navigationMenu("m20", "Form9", {"m21", "m22", "m23", "m26", "m27", "m25"}),
        .goTips = kGoTips,
        .tablePrint = true,
        .copyAllTip = "ｺﾋﾟｰ全選択",
        .copySelectionTip = "ｺﾋﾟｰｾﾙ選択",
        .helpTip = kHelpTip,
    });
    s.toolbar[4].tooltip = QStringLiteral("印刷");
    // Place 6 is a button that does nothing.
    s.toolbar[5] = frames::ToolItem{platform::Toolbar::Kind::Button, Command::None, QString(),
                                    QStringLiteral("定期積立計算")};
    return s;
  }();
  return set;
}

}  // namespace pension
