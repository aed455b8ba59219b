/*
 * Builds the command sets of Form1 and Form2 once each, in function-local statics initialized on
 * the first call, and returns references to them. Form1 gets calculator commands with end,
 * navigation and help menus; Form2 gets owned-screen commands with a copy menu and Form1 as owner.
 */
#include "deposit/commands.h"

namespace deposit {

const frames::CommandSet& form1Commands() {
  // Item names are per form: "m12" is the separator here but screen print in Form2.
  static const frames::CommandSet set = frames::calculatorCommands({
      .calculator = "Form1",
      .end = frames::endMenu({.name = "m10", .caption = "　終　　了", .screenPrint = "p1", .settings = "m14",
                              .separator = "m12", .end = "m13", .endCaption = "終　了"}),
      .navigation = frames::navigationMenu("m20", "Form1"),
      .help = frames::helpMenu("m30", "   ヘルプ", "m31", "m39", "m32"),
      .helpTip = "ヘルプの表示",
      .f1 = frames::F1Rule::MainMenuAndUnload,
  });
  return set;
}

const frames::CommandSet& form2Commands() {
  // "預金計算" (the owner) acts as the back button.
  static const frames::CommandSet set = frames::ownedScreenCommands({
      .owner = "Form1",
      .end = frames::endMenu({.name = "m10", .caption = "　終　  了", .screenPrint = "m12", .separator = "m13",
                              .end = "m11", .endCaption = "終　　　了"}),
      .navigation = frames::navigationMenu("m20", ""),
      .copy = frames::copyMenu("m30", "　複　  写", "m31", "m32"),
      .copyAllTip = "ｺﾋﾟｰ全選択",
      .copySelectionTip = "ｺﾋﾟｰｾﾙ選択",
      .helpTip = "ヘルプの表示",
  });
  return set;
}

}  // namespace deposit
