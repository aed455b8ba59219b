#include "savings/commands.h"

namespace savings {

namespace {

// Tooltips of the toolbar's navigation buttons, in bar order.
const QStringList kGoTips = {"預金の計算", "ローン計算", "株投資計算", "年金計算", "賃貸持家損得", "メインメニュー"};

}  // namespace

const frames::CommandSet& form13Commands() {
  static const frames::CommandSet set = frames::calculatorCommands({
      .calculator = "Form13",
      .end = frames::endMenu({.name = "m01", .caption = "　終　　了", .screenPrint = "m10", .settings = "m14",
                              .separator = "m13", .end = "m11", .endCaption = "終　　　了"}),
      .navigation = frames::navigationMenu("m20", "Form13", {"m21", "m22", "m23", "m24", "m26", "m25"}),
      .goTips = kGoTips,
      .helpTip = "ヘルプの゜表示",
  });
  return set;
}

const frames::CommandSet& form14Commands() {
  static const frames::CommandSet set = frames::ownedScreenCommands({
      .owner = "Form13",
      .end = frames::endMenu({.name = "m01", .caption = "　終　　了", .screenPrint = "m10", .tablePrint = "m12",
                              .separator = "m03", .end = "m11", .endCaption = "終　　　了"}),
      .navigation = frames::navigationMenu("m20", "", {"m21", "m22", "m23", "m24", "m25", "m27", "m26"}),
      .goTips = kGoTips,
      .tablePrint = true,
      .copyAllTip = "全選択",
      .copySelectionTip = "ｾﾙ選択",
      .helpTip = "ヘルプの゜表示",
      // "定期積立計算" (the owner) acts as the back button; the other calculators unload both
      // screens; the toolbar only shows its target.
      .toolbarNavigation = frames::Navigation::ShowOnly,
  });
  return set;
}

}  // namespace savings
