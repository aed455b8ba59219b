/*
 * Builds the command sets of the calculator Form9 and of its year table Form10, each once, as
 * function-local statics, and hands out references that stay valid for the rest of the run.
 * Form9's set comes from the shared calculator builder. Form10's set comes from the owned-screen
 * builder with Form9 as owner, and its toolbar is then adjusted. Both sets use the same help
 * tooltip.
 */
#include "pension/commands.h"

namespace pension {

using frames::Command;

namespace {

const char* const kHelpTip = "ヘルプの゜表示";

}  // namespace

const frames::CommandSet& form9Commands() {
  // A function-local static is built on the first call only, and C++ makes that first build happen
  // once, even across threads.
  static const frames::CommandSet set = frames::calculatorCommands({
      .calculator = "Form9",
      .end = frames::endMenu({.name = "m10", .caption = "　終　　了", .screenPrint = "m11", .settings = "m14",
                              .separator = "m13", .end = "m12", .endCaption = "終　　　了"}),
      .navigation = frames::navigationMenu("m20", "Form9", {{"Form11", "m24"}}),
      .helpTip = kHelpTip,
  });
  return set;
}

const frames::CommandSet& form10Commands() {
  // An immediately invoked lambda lets the toolbar be changed before the set becomes const.
  static const frames::CommandSet set = [] {
    // Every navigation closes the calculator behind the table too.
    frames::CommandSet s = frames::ownedScreenCommands({
        .owner = "Form9",
        .end = frames::endMenu({.name = "m10", .caption = "　終　　了", .screenPrint = "m11", .tablePrint = "m28",
                                .separator = "m13", .end = "m12", .endCaption = "終　　　了"}),
        .navigation = frames::navigationMenu("m20", "Form9"),
        .tablePrint = true,
        .copyAllTip = "ｺﾋﾟｰ全選択",
        .copySelectionTip = "ｺﾋﾟｰｾﾙ選択",
        .helpTip = kHelpTip,
    });
    // Index 4 is the fifth toolbar place; this overwrites the tooltip the builder gave it.
    // Indexing requires the builder to make at least six places.
    s.toolbar[4].tooltip = QStringLiteral("印刷");
    // Place 6 is a button that does nothing.
    s.toolbar[5] = frames::ToolItem{platform::Toolbar::Kind::Button, Command::None, QString(),
                                    QStringLiteral("定期積立計算")};
    return s;
  }();
  return set;
}

}  // namespace pension
