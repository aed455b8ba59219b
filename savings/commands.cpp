/*
 * Builds the command sets of the savings calculator Form13 and its instalment table Form14, each
 * through a frames builder that takes menus, navigation and tool tips.
 */
#include "savings/commands.h"

namespace savings {

const frames::CommandSet& form13Commands() {
  // Built once on the first call and kept in a function-local static, so every caller gets the
  // same set by reference.
  static const frames::CommandSet set = frames::calculatorCommands({
      .calculator = "Form13",
      .end = frames::endMenu({.name = "m01", .caption = "　終　　了", .screenPrint = "m10", .settings = "m14",
                              .separator = "m13", .end = "m11", .endCaption = "終　　　了"}),
      .navigation = frames::navigationMenu("m20", "Form13", {{"Form17", "m26"}}),
      .helpTip = "ヘルプの゜表示",
  });
  return set;
}

const frames::CommandSet& form14Commands() {
  // Unlike Form13's set, this one adds a table-print menu item, m12, and the tips of the two copy
  // buttons.
  static const frames::CommandSet set = frames::ownedScreenCommands({
      .owner = "Form13",
      .end = frames::endMenu({.name = "m01", .caption = "　終　　了", .screenPrint = "m10", .tablePrint = "m12",
                              .separator = "m03", .end = "m11", .endCaption = "終　　　了"}),
      .navigation = frames::navigationMenu("m20", "", {{"Form13", "m25"}, {"Form11", "m26"}}),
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
