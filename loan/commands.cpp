/*
 * Builds each loan screen's command set once, in a function-local static, and returns a reference
 * that stays valid for the rest of the program. Form3 gets calculator commands. Forms 5, 4 and 15
 * get owned-screen commands with Form3 as their owner, so each set differs only in menu item
 * names, navigation targets, tips and navigation modes.
 */
#include "loan/commands.h"

namespace loan {

namespace {

// The calculator's and the table screens' bars call the rent-versus-own button by a shorter name.
const frames::TargetTexts kGoTips = {{"Form17", "損得計算"}};

const char* const kHelpTip = "ヘルプの゜表示";

}  // namespace

// Only this set is built with calculatorCommands. It has goTips but no copy menu, and its
// navigation menu names Form3 where the other three pass an empty string.
const frames::CommandSet& form3Commands() {
  static const frames::CommandSet set = frames::calculatorCommands({
      .calculator = "Form3",
      .end = frames::endMenu({.name = "m10", .caption = "　終　　了", .screenPrint = "m11", .settings = "m14",
                              .separator = "m13", .end = "m12", .endCaption = "終　　　了"}),
      .navigation = frames::navigationMenu("m20", "Form3", {{"Form6", "m22"}, {"Form9", "m23"}, {"Form11", "m24"}}),
      .goTips = kGoTips,
      .helpTip = kHelpTip,
  });
  return set;
}

// Form5 alone has a copy menu and no goTips. Its navigation reaches six forms, including Form17
// and back to Form3. It changes the menu's navigation mode only; the toolbar keeps its default.
const frames::CommandSet& form5Commands() {
  static const frames::CommandSet set = frames::ownedScreenCommands({
      .owner = "Form3",
      .end = frames::endMenu({.name = "m01", .caption = "　終　  了", .screenPrint = "m21", .separator = "m03",
                              .end = "m22", .endCaption = "終　　　了"}),
      .navigation = frames::navigationMenu("m30", "",
                                           {{"Form1", "m31"}, {"Form3", "m32"}, {"Form6", "m33"}, {"Form9", "m34"},
                                            {"Form17", "m36"}, {"Form11", "m35"}}),
      .copy = frames::copyMenu("m10", "　複　  写", "m11", "m12"),
      .copyAllTip = "ｺﾋﾟｰ全選択",
      .copySelectionTip = "ｺﾋﾟｰｾﾙ選択",
      .helpTip = kHelpTip,
      // The menu leaves Form3 open behind the target; the toolbar closes it too.
      .menuNavigation = frames::Navigation::UnloadThenShow,
  });
  return set;
}

// The navigation menu lists no targets. With tablePrint set, the end menu gets its table-print
// item, m14.
const frames::CommandSet& form4Commands() {
  // "ローン計算" (the owner) acts as the back button.
  static const frames::CommandSet set = frames::ownedScreenCommands({
      .owner = "Form3",
      .end = frames::endMenu({.name = "m10", .caption = "　終　　了", .screenPrint = "m11", .tablePrint = "m14",
                              .separator = "m13", .end = "m12", .endCaption = "終　　　了"}),
      .navigation = frames::navigationMenu("m20", ""),
      .goTips = kGoTips,
      .tablePrint = true,
      .copyAllTip = "ｺﾋﾟｰ表全部",
      .copySelectionTip = "ｺﾋﾟｰｾﾙ選択",
      .helpTip = kHelpTip,
  });
  return set;
}

// Unlike Form5, this set changes the navigation mode of the toolbar as well as the menu.
const frames::CommandSet& form15Commands() {
  static const frames::CommandSet set = frames::ownedScreenCommands({
      .owner = "Form3",
      .end = frames::endMenu({.name = "m10", .caption = "  終　  了", .screenPrint = "m11", .tablePrint = "m12",
                              .separator = "m02", .end = "m03", .endCaption = "終      了"}),
      .navigation = frames::navigationMenu("m20", "", {{"Form13", "m25"}, {"Form11", "m26"}}),
      .goTips = kGoTips,
      .tablePrint = true,
      .copyAllTip = "全選択",
      .copySelectionTip = "ｾﾙ選択",
      .helpTip = kHelpTip,
      // Every navigation leaves Form3 open behind the target.
      .menuNavigation = frames::Navigation::UnloadThenShow,
      .toolbarNavigation = frames::Navigation::UnloadThenShow,
  });
  return set;
}

}  // namespace loan
