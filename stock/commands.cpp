/*
 * Builds the menus, toolbars and navigation of the stock calculator Form6 and its detail screens
 * Form7 and Form8. Each function builds its set once, in a function-local static on its first
 * call, and returns that same object after. Form6 is built as a calculator. Form7 and Form8 are
 * built as screens owned by Form6.
 */
#include "stock/commands.h"

namespace stock {

using frames::Command;

const frames::CommandSet& form6Commands() {
  static const frames::CommandSet set = frames::calculatorCommands({
      .calculator = "Form6",
      .end = frames::endMenu({.name = "m10", .caption = "  終　　了", .screenPrint = "m11", .settings = "m14",
                              .separator = "m13", .end = "m12", .endCaption = "終　　了"}),
      .navigation = frames::navigationMenu("m20", "Form6"),
      .helpTip = "ヘルプの゜表示",
  });
  return set;
}

const frames::CommandSet& form7Commands() {
  // The lambda, run at once, lets the built set be changed before it is frozen as the const
  // static.
  static const frames::CommandSet set = [] {
    frames::CommandSet s = frames::ownedScreenCommands({
        .owner = "Form6",
        .end = frames::endMenu({.name = "m0", .caption = "  終　　了", .screenPrint = "m01", .separator = "m03",
                                .end = "m02", .endCaption = "終　　　了"}),
        .navigation = frames::navigationMenu("m20", ""),
        .copy = frames::copyMenu("m10", "　複  　写", "m11", "m12"),
        .copyAllTip = "ｺﾋﾟｰ全選択",
        .copySelectionTip = "ｺﾋﾟｰｾﾙ選択",
        .helpTip = "ヘルプの表示",
        // The menu closes this screen first and leaves the calculator open; "株投資計算" is the
        // back button.
        .menuNavigation = frames::Navigation::UnloadThenShow,
    });
    // "賃貸持家損得" shows its screen before this one closes.
    for (frames::MenuItem& item : s.menus[1].items)
      if (item.target == QLatin1String("Form17")) item.navigation = frames::Navigation::ShowThenUnload;
    return s;
  }();
  return set;
}

// Unlike Form7, the navigation menu names each target with its item, and the copy menu has a
// single copy-all item and no selection tip.
const frames::CommandSet& form8Commands() {
  // Every target closes this screen and the calculator; "株投資計算" is the back button.
  static const frames::CommandSet set = frames::ownedScreenCommands({
      .owner = "Form6",
      .end = frames::endMenu({.name = "m01", .caption = "　終　　了", .screenPrint = "m21", .separator = "m03",
                              .end = "m22", .endCaption = "終　　了"}),
      .navigation = frames::navigationMenu("m30", "",
                                           {{"Form1", "m31"}, {"Form3", "m32"}, {"Form6", "m33"}, {"Form9", "m34"},
                                            {"Form13", "m36"}, {"Form17", "m37"}, {"Form11", "m35"}}),
      .copy = {"m11", "　複　写", {frames::item("m12", "全選択", "Ctrl+A", Command::CopyAll)}},
      .copyAllTip = "ｺﾋﾟｰ全選択",
      .helpTip = "ヘルプの゜表示",
  });
  return set;
}

}  // namespace stock
