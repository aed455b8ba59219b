/*
 * Builds the command sets of the housing calculator and its year table. Each set is a
 * function-local static, built on the first call and returned by reference after that. Both share
 * one navigation menu, built by navigationMenu().
 */
#include "housing/commands.h"

namespace housing {

using frames::Command;

namespace {

// The calculators (this one left out) and the main menu, on both screens; the group and the
// savings calculator's item have captions of their own.
frames::MenuGroup navigationMenu() {
  frames::MenuGroup group = frames::navigationMenu("m20", "Form17", {{"Form13", "m25"}, {"Form11", "m26"}});
  group.caption = QStringLiteral("メニュー");
  // Only the item targeting Form13 gets its caption replaced; if no item has that target, the
  // group keeps the captions navigationMenu gave it.
  for (frames::MenuItem& item : group.items)
    if (item.target == QLatin1String("Form13")) item.caption = QStringLiteral("定額積立計算");
  return group;
}

}  // namespace

const frames::CommandSet& form17Commands() {
  // A C++ function-local static, so it is initialised once, on first use, even if several threads
  // call at the same time.
  static const frames::CommandSet set = frames::calculatorCommands({
      .calculator = "Form17",
      .end = frames::endMenu({.name = "m10", .caption = "終　　了", .screenPrint = "m11", .settings = "m12",
                              .separator = "m13", .end = "m14", .endCaption = "終　　了"}),
      .navigation = navigationMenu(),
      .help = frames::helpMenu("m30", "ヘルプ", "m31", "m32", "m33"),
      .goTips = {{"Form1", "貯蓄計算"}},
      .helpTip = "ヘルプの表示",
      .navigationRule = frames::Navigation::ShowThenHide,
  });
  return set;
}

const frames::CommandSet& form18Commands() {
  using frames::item;
  // The year table's set is tied to Form17 as its owner. Its end and help menus are spelled out
  // item by item with their own names and shortcuts, rather than built by the endMenu and helpMenu
  // helpers.
  static const frames::CommandSet set = frames::ownedScreenCommands({
      .owner = "Form17",
      .end = {"m10",
              "終　了",
              {item("m11", "画面印刷", "Ctrl+H", Command::ScreenPrint), item("m12", "印　　刷", "Ctrl+P", Command::TablePrint),
               frames::separator("m15"), item("m13", "環境設定", "Ctrl+W", Command::Settings),
               item("m14", "終　　　了", "Ctrl+E", Command::End)}},
      .navigation = navigationMenu(),
      .copy = frames::copyMenu("m30", "複　写", "m31", "m32"),
      .help = {"m40",
               "ヘルプ",
               {item("m41", "ヘルプの表示", "", Command::Help), frames::separator("m44"),
                item("m42", "ﾊﾞｰｼﾞｮﾝ情報", "", Command::Version)}},
      .goTips = {{"Form9", ",年金計算"}, {"Form13", "定額積立計算"}},
      .tablePrint = true,
      .copyAllTip = "ｺﾋﾟｰ表全部",
      .copySelectionTip = "コピーｾﾙ選択",
      .helpTip = "ヘルプ",
      // The menus hide the table behind their target; the toolbar leaves it shown.
      .menuNavigation = frames::Navigation::ShowThenHide,
      .toolbarNavigation = frames::Navigation::ShowOnly,
  });
  return set;
}

}  // namespace housing
