#include "loan/commands.h"

namespace loan {

using frames::Command;
using frames::go;
using frames::item;
using frames::separator;
using frames::tool;
using frames::toolGap;
using frames::toolGo;
using frames::toolSeparator;

namespace {

frames::MenuGroup helpGroup() {
  return {"hl0", "　ヘルプ",
          {item("hl1", "ヘルプの表示", "", Command::Help), separator("hl2"),
           item("hl3", "バージョン情報", "", Command::Version)}};
}

// The table screens' bar; only the tooltips of the two copies differ between them.
std::vector<frames::ToolItem> tableToolbar(const char* copyAll, const char* copySelection) {
  return {
      toolSeparator(),                              // 1
      tool(Command::End, "終　了"),                 // 2
      toolGap(),                                    // 3
      tool(Command::ScreenPrint, "画面印刷"),       // 4
      tool(Command::TablePrint, "表印刷"),          // 5
      toolGap(),                                    // 6
      toolGo("Form1", "預金の計算"),                // 7
      toolGo("Form6", "株投資計算"),                // 8
      toolGo("Form9", "年金計算"),                  // 9
      toolGo("Form13", "定期積立計算"),             // 10
      toolGo("Form17", "損得計算"),                 // 11
      toolGo("Form11", "メインメニュー"),           // 12
      toolSeparator(),                              // 13
      tool(Command::CopyAll, copyAll),              // 14
      tool(Command::CopySelection, copySelection),  // 15
      toolSeparator(),                              // 16
      tool(Command::Help, "ヘルプの゜表示"),        // 17
  };
}

}  // namespace

const frames::CommandSet& form3Commands() {
  static const frames::CommandSet set{
      {
          {"m10", "　終　　了",
           {item("m11", "画面印刷", "Ctrl+H", Command::ScreenPrint),
            item("m14", "環境設定", "Ctrl+W", Command::Settings), separator("m13"),
            item("m12", "終　　　了", "Ctrl+E", Command::End)}},
          {"m20", "　メニュー",
           {go("m21", "Form1"), go("m22", "Form6"), go("m23", "Form9"), go("m26", "Form13"),
            go("m27", "Form17"), go("m24", "Form11")}},
          helpGroup(),
      },
      {
          toolSeparator(),                          // 1
          tool(Command::End, "終　了"),             // 2
          toolGap(),                                // 3
          tool(Command::ScreenPrint, "画面印刷"),   // 4
          toolGap(),                                // 5
          toolGo("Form1", "預金の計算"),            // 6
          toolGo("Form6", "株投資計算"),            // 7
          toolGo("Form9", "年金計算"),              // 8
          toolGo("Form13", "定期積立計算"),         // 9
          toolGo("Form17", "損得計算"),             // 10
          toolGo("Form11", "メインメニュー"),       // 11
          toolSeparator(),                          // 12
          tool(Command::Help, "ヘルプの゜表示"),    // 13
          tool(Command::Settings, "環境設定"),      // 14
      },
      "",
      frames::Navigation::ShowThenUnload,
      frames::Navigation::ShowThenUnload,
      frames::F1Rule::MainMenu,
  };
  return set;
}

const frames::CommandSet& form5Commands() {
  static const frames::CommandSet set{
      {
          {"m01", "　終　  了",
           {item("m21", "画面印刷", "Ctrl+H", Command::ScreenPrint), separator("m03"),
            item("m22", "終　　　了", "Ctrl+E", Command::End)}},
          {"m30", "　メニュー",
           {go("m31", "Form1"), go("m32", "Form3"), go("m33", "Form6"), go("m34", "Form9"),
            go("m26", "Form13"), go("m36", "Form17"), go("m35", "Form11")}},
          {"m10", "　複　  写",
           {item("m11", "全選択", "Ctrl+A", Command::CopyAll),
            item("m12", "ｾﾙ選択", "Ctrl+B", Command::CopySelection)}},
          helpGroup(),
      },
      {
          toolSeparator(),                              // 1
          tool(Command::End, "終　了"),                 // 2
          toolGap(),                                    // 3
          tool(Command::ScreenPrint, "画面印刷"),       // 4
          toolGap(),                                    // 5
          toolGo("Form1", "預金の計算"),                // 6
          toolGo("Form6", "株投資計算"),                // 7
          toolGo("Form9", "年金計算"),                  // 8
          toolGo("Form13", "定期積立計算"),             // 9
          toolGo("Form17", "賃貸持家損得"),             // 10
          toolGo("Form11", "メインメニュー"),           // 11
          toolSeparator(),                              // 12
          tool(Command::CopyAll, "ｺﾋﾟｰ全選択"),         // 13
          tool(Command::CopySelection, "ｺﾋﾟｰｾﾙ選択"),   // 14
          toolSeparator(),                              // 15
          tool(Command::Help, "ヘルプの゜表示"),        // 16
      },
      "Form3",
      // The menu leaves Form3 open behind the target; the toolbar closes it too.
      frames::Navigation::UnloadThenShow,
      frames::Navigation::ShowThenUnloadWithOwner,
      frames::F1Rule::Owner,
  };
  return set;
}

const frames::CommandSet& form4Commands() {
  static const frames::CommandSet set{
      {
          {"m10", "　終　　了",
           {item("m11", "画面印刷", "Ctrl+H", Command::ScreenPrint),
            item("m14", "印　　刷", "Ctrl+P", Command::TablePrint), separator("m13"),
            item("m12", "終　　　了", "Ctrl+E", Command::End)}},
          {"m20", "　メニュー",
           {go("m21", "Form1"), go("m22", "Form3"), go("m23", "Form6"), go("m24", "Form9"),
            go("m26", "Form13"), go("m27", "Form17"), go("m25", "Form11")}},
          {"m30", "　複　　写",
           {item("m31", "全選択", "Ctrl+A", Command::CopyAll),
            item("m32", "ｾﾙ選択", "Ctrl+B", Command::CopySelection)}},
          helpGroup(),
      },
      tableToolbar("ｺﾋﾟｰ表全部", "ｺﾋﾟｰｾﾙ選択"),
      "Form3",
      // "ローン計算" (the owner) acts as the back button.
      frames::Navigation::ShowThenUnloadWithOwner,
      frames::Navigation::ShowThenUnloadWithOwner,
      frames::F1Rule::Owner,
  };
  return set;
}

const frames::CommandSet& form15Commands() {
  static const frames::CommandSet set{
      {
          {"m10", "  終　  了",
           {item("m11", "画面印刷", "Ctrl+H", Command::ScreenPrint),
            item("m12", "印　　刷", "Ctrl+P", Command::TablePrint), separator("m02"),
            item("m03", "終      了", "Ctrl+E", Command::End)}},
          {"m20", "　メニュー",
           {go("m21", "Form1"), go("m22", "Form3"), go("m23", "Form6"), go("m24", "Form9"),
            go("m25", "Form13"), go("m27", "Form17"), go("m26", "Form11")}},
          {"m30", "　複　　写",
           {item("m31", "全選択", "Ctrl+A", Command::CopyAll),
            item("m32", "ｾﾙ選択", "Ctrl+B", Command::CopySelection)}},
          helpGroup(),
      },
      tableToolbar("全選択", "ｾﾙ選択"),
      "Form3",
      // Every navigation leaves Form3 open behind the target.
      frames::Navigation::UnloadThenShow,
      frames::Navigation::UnloadThenShow,
      frames::F1Rule::Owner,
  };
  return set;
}

}  // namespace loan
