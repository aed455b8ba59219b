#include "deposit/commands.h"

namespace deposit {

using frames::Command;
using frames::go;
using frames::item;
using frames::separator;
using frames::tool;
using frames::toolGap;
using frames::toolGo;
using frames::toolSeparator;

const frames::CommandSet& form1Commands() {
  static const frames::CommandSet set{
      {
          {"m10", "　終　　了",
           {item("p1", "画面印刷", "Ctrl+H", Command::ScreenPrint),
            item("m14", "環境設定", "Ctrl+W", Command::Settings), separator("m12"),
            item("m13", "終　了", "Ctrl+E", Command::End)}},
          {"m20", "　メニュー",
           {go("m22", "Form3"), go("m23", "Form6"), go("m24", "Form9"), go("m26", "Form13"),
            go("m27", "Form17"), go("m25", "Form11")}},
          {"m30", "   ヘルプ",
           {item("m31", "ヘルプの表示", "", Command::Help), separator("m39"),
            item("m32", "バージョン情報", "", Command::Version)}},
      },
      {
          toolSeparator(),                            // 1
          tool(Command::End, "終　了"),               // 2
          toolGap(),                                  // 3
          tool(Command::ScreenPrint, "画面印刷"),     // 4
          toolGap(),                                  // 5
          toolGo("Form3", "ローン計算"),              // 6
          toolGo("Form6", "株投資計算"),              // 7
          toolGo("Form9", "年金計算"),                // 8
          toolGo("Form13", "定期積立計算"),           // 9
          toolGo("Form17", "賃貸持家損得"),           // 10
          toolGo("Form11", "メインメニュー"),         // 11
          toolSeparator(),                            // 12
          tool(Command::Help, "ヘルプの表示"),        // 13
          tool(Command::Settings, "環境設定"),        // 14
      },
      "",
      frames::Navigation::ShowThenUnload,
      frames::Navigation::ShowThenUnload,
      frames::F1Rule::MainMenuAndUnload,
  };
  return set;
}

const frames::CommandSet& form2Commands() {
  static const frames::CommandSet set{
      {
          {"m10", "　終　  了",
           {item("m12", "画面印刷", "Ctrl+H", Command::ScreenPrint), separator("m13"),
            item("m11", "終　　　了", "Ctrl+E", Command::End)}},
          {"m20", "　メニュー",
           {go("m21", "Form1"), go("m22", "Form3"), go("m23", "Form6"), go("m24", "Form9"),
            go("m26", "Form13"), go("m27", "Form17"), go("m25", "Form11")}},
          {"m30", "　複　  写",
           {item("m31", "全選択", "Ctrl+A", Command::CopyAll),
            item("m32", "ｾﾙ選択", "Ctrl+B", Command::CopySelection)}},
          {"hl0", "　ヘルプ",
           {item("hl1", "ヘルプの表示", "", Command::Help), separator("hl2"),
            item("hl3", "バージョン情報", "", Command::Version)}},
      },
      {
          toolSeparator(),                              // 1
          tool(Command::End, "終　了"),                 // 2
          toolGap(),                                    // 3
          tool(Command::ScreenPrint, "画面印刷"),       // 4
          toolGap(),                                    // 5
          toolGo("Form3", "ローン計算"),                // 6
          toolGo("Form6", "株投資計算"),                // 7
          toolGo("Form9", "年金計算"),                  // 8
          toolGo("Form13", "定期積立計算"),             // 9
          toolGo("Form17", "賃貸持家損得"),             // 10
          toolGo("Form11", "メインメニュー"),           // 11
          toolSeparator(),                              // 12
          tool(Command::CopyAll, "ｺﾋﾟｰ全選択"),         // 13
          tool(Command::CopySelection, "ｺﾋﾟｰｾﾙ選択"),   // 14
          toolSeparator(),                              // 15
          tool(Command::Help, "ヘルプの表示"),          // 16
      },
      "Form1",
      // "預金計算" (the owner) acts as the back button.
      frames::Navigation::ShowThenUnloadWithOwner,
      frames::Navigation::ShowThenUnloadWithOwner,
      frames::F1Rule::Owner,
  };
  return set;
}

}  // namespace deposit
