#include "app/destinations.h"

#include "deposit/register.h"
#include "housing/register.h"
#include "loan/register.h"
#include "pension/register.h"
#include "savings/register.h"
#include "stock/register.h"

namespace app {

// One row for each calculator, in the order of the main menu, the settings screen's list, the
// navigation menus and the toolbars, then the main menu. A calculator that is not built yet has no registration: the
// shell shows a stand-in window under its name and caption.
std::vector<frames::Destination> destinationRows() {
  using kinrido::StartScreen;
  using platform::ToolPicture;
  // window, start screen and its settings item, caption; navigation item caption, name and
  // shortcut, button tooltip; picture; main-menu entry; registration
  return {
      {"Form1", StartScreen::Deposit, "預金計算", "  Kinrido　　　預　金　の  計　算 （ 複  利 、単  利 ）",
       "預金計算", "m21", "Ctrl+Y", "預金の計算", ToolPicture::Deposit,
       {"xCmdBtn1", "Picture1", '1', 480, "             　　１　預　金　の　計　算　　　　　　　　　　　  "},
       deposit::registerWindows},
      {"Form3", StartScreen::Loan, "ローン返済計算",
       " Kinrido      ロ  ー  ン   返   済　 の　計　算　［毎月＆賞与（毎期）返済］",
       "ローン計算", "m22", "Ctrl+L", "ローン計算", ToolPicture::Loan,
       {"xCmdBtn2", "Picture2", '2', 1275, "  ２　ロ ー ン 返 済 の 計 算　"},
       loan::registerWindows},
      {"Form6", StartScreen::Stock, "株投資利益率計算", " Kinrido     株投資利益率（源泉分離課税）の計算",
       "株投資計算", "m23", "Ctrl+K", "株投資計算", ToolPicture::Stock,
       {"xCmdBtn3", "Picture3", '3', 2085, "            ３　株 投 資 利 益 率 の 計 算　　　　　"},
       stock::registerWindows},
      {"Form9", StartScreen::Pension, "年金計算", "  Kinrido  年金（毎年受領・年複利運用）の計算",
       "年金計算", "m24", "Ctrl+N", "年金計算", ToolPicture::Pension,
       {"xCmdBtn4", "Picture4", '4', 2895, "       ４　 年 金 の 計 算　　　　　　          "},
       pension::registerWindows},
      {"Form13", StartScreen::Savings, "定期積立計算", "Kinrido   定期積立金（単利）の計算",
       "定期積立計算", "m26", "Ctrl+T", "定期積立計算", ToolPicture::Savings,
       {"xCmdBtn6", "Picture6", '5', 3690, "       ５　 定 期 積 立 の 計 算　　          "},
       savings::registerWindows},
      {"Form17", StartScreen::Housing, "住宅賃貸持家損得計算", "住宅の賃貸・持家損得計算",
       "賃貸持家損得", "m27", "Ctrl+J", "賃貸持家損得", ToolPicture::Housing,
       {"xCmdBtn7", "Picture7", '6', 4500, "     　　　  ６　 住宅の賃貸・持家損得計算　　          "},
       housing::registerWindows},
      {"Form11", StartScreen::MainMenu, "メニュー", "", "メインメニュー", "m25", "Ctrl+M", "メインメニュー",
       ToolPicture::MainMenu, {}, nullptr},
  };
}

}  // namespace app
