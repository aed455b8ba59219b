#include "loan/commands.h"

namespace loan {

namespace {

// Tooltips of the toolbar's navigation buttons, in bar order: the calculator's and the table
// screens' bar, and the comparison screen's.
const QStringList kGoTips = {"預金の計算", "株投資計算", "年金計算", "定期積立計算", "損得計算", "メインメニュー"};
const QStringList kComparisonGoTips = {"預金の計算",   "株投資計算",   "年金計算",
                                       "定期積立計算", "賃貸持家損得", "メインメニュー"};

const char* const kHelpTip = "ヘルプの゜表示";

}  // namespace

const frames::CommandSet& form3Commands() {
  static const frames::CommandSet set = frames::calculatorCommands({
      .calculator = "Form3",
      .end = frames::endMenu({.name = "m10", .caption = "　終　　了", .screenPrint = "m11", .settings = "m14",
                              .separator = "m13", .end = "m12", .endCaption = "終　　　了"}),
      .navigation = frames::navigationMenu("m20", "Form3", {"m21", "m22", "m23", "m26", "m27", "m24"}),
      .goTips = kGoTips,
      .helpTip = kHelpTip,
  });
  return set;
}

const frames::CommandSet& form5Commands() {
  static const frames::CommandSet set = frames::ownedScreenCommands({
      .owner = "Form3",
      .end = frames::endMenu({.name = "m01", .caption = "　終　  了", .screenPrint = "m21", .separator = "m03",
                              .end = "m22", .endCaption = "終　　　了"}),
      .navigation = frames::navigationMenu("m30", "", {"m31", "m32", "m33", "m34", "m26", "m36", "m35"}),
      .copy = frames::copyMenu("m10", "　複　  写", "m11", "m12"),
      .goTips = kComparisonGoTips,
      .copyAllTip = "ｺﾋﾟｰ全選択",
      .copySelectionTip = "ｺﾋﾟｰｾﾙ選択",
      .helpTip = kHelpTip,
      // The menu leaves Form3 open behind the target; the toolbar closes it too.
      .menuNavigation = frames::Navigation::UnloadThenShow,
  });
  return set;
}

const frames::CommandSet& form4Commands() {
  // "ローン計算" (the owner) acts as the back button.
  static const frames::CommandSet set = frames::ownedScreenCommands({
      .owner = "Form3",
      .end = frames::endMenu({.name = "m10", .caption = "　終　　了", .screenPrint = "m11", .tablePrint = "m14",
                              .separator = "m13", .end = "m12", .endCaption = "終　　　了"}),
      .navigation = frames::navigationMenu("m20", "", {"m21", "m22", "m23", "m24", "m26", "m27", "m25"}),
      .goTips = kGoTips,
      .tablePrint = true,
      .copyAllTip = "ｺﾋﾟｰ表全部",
      .copySelectionTip = "ｺﾋﾟｰｾﾙ選択",
      .helpTip = kHelpTip,
  });
  return set;
}

const frames::CommandSet& form15Commands() {
  static const frames::CommandSet set = frames::ownedScreenCommands({
      .owner = "Form3",
      .end = frames::endMenu({.name = "m10", .caption = "  終　  了", .screenPrint = "m11", .tablePrint = "m12",
                              .separator = "m02", .end = "m03", .endCaption = "終      了"}),
      .navigation = frames::navigationMenu("m20", "", {"m21", "m22", "m23", "m24", "m25", "m27", "m26"}),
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
