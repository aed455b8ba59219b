#include "housing/commands.h"

namespace housing {

using frames::Command;

namespace {

// The calculators (this one left out) and the main menu, on both screens.
frames::MenuGroup navigationMenu() {
  using frames::go;
  return {"m20",
          "メニュー",
          {go("m21", "Form1"), go("m22", "Form3"), go("m23", "Form6"), go("m24", "Form9"),
           {"m25", "定額積立計算", "Ctrl+T", Command::Go, "Form13"}, go("m26", "Form11")}};
}

}  // namespace

const frames::CommandSet& form17Commands() {
  static const frames::CommandSet set = frames::calculatorCommands({
      .calculator = "Form17",
      .end = frames::endMenu({.name = "m10", .caption = "終　　了", .screenPrint = "m11", .settings = "m12",
                              .separator = "m13", .end = "m14", .endCaption = "終　　了"}),
      .navigation = navigationMenu(),
      .help = frames::helpMenu("m30", "ヘルプ", "m31", "m32", "m33"),
      .goTips = {"貯蓄計算", "ローン計算", "株投資計算", "年金計算", "定期積立計算", "メインメニュー"},
      .helpTip = "ヘルプの表示",
      .navigationRule = frames::Navigation::ShowThenHide,
  });
  return set;
}

const frames::CommandSet& form18Commands() {
  using frames::item;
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
      .goTips = {"預金の計算", "ローン計算", "株投資計算", ",年金計算", "定額積立計算", "メインメニュー"},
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
