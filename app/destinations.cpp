#include "app/destinations.h"

#include "deposit/register.h"
#include "housing/register.h"
#include "loan/register.h"

namespace app {

// One row for each calculator, in the order of the main menu, the navigation menus and the
// toolbars, then the main menu. A calculator that is not built yet has no registration: the
// shell shows a stand-in window under its name and caption.
std::vector<frames::Destination> destinationRows() {
  return {
      {"Form1", 'B', "  Kinrido　　　預　金　の  計　算 （ 複  利 、単  利 ）", "預金計算", "Ctrl+Y",
       QStyle::SP_DriveHDIcon,
       {"xCmdBtn1", "Picture1", '1', 480, "             　　１　預　金　の　計　算　　　　　　　　　　　  ",
        0x00C08000},
       deposit::registerWindows},
      {"Form3", 'C', " Kinrido      ロ  ー  ン   返   済　 の　計　算　［毎月＆賞与（毎期）返済］", "ローン計算",
       "Ctrl+L", QStyle::SP_DirHomeIcon,
       {"xCmdBtn2", "Picture2", '2', 1275, "  ２　ロ ー ン 返 済 の 計 算　", 0x000060C0},
       loan::registerWindows},
      {"Form6", 'D', " Kinrido     株投資利益率（源泉分離課税）の計算", "株投資計算", "Ctrl+K", QStyle::SP_ArrowUp,
       {"xCmdBtn3", "Picture3", '3', 2085, "            ３　株 投 資 利 益 率 の 計 算　　　　　", 0x00008000},
       nullptr},
      {"Form9", 'E', "  Kinrido  年金（毎年受領・年複利運用）の計算", "年金計算", "Ctrl+N",
       QStyle::SP_FileDialogDetailedView,
       {"xCmdBtn4", "Picture4", '4', 2895, "       ４　 年 金 の 計 算　　　　　　          ", 0x00800080},
       nullptr},
      {"Form13", 'F', "  Kinrido  定期積立の計算", "定期積立計算", "Ctrl+T", QStyle::SP_FileDialogListView,
       {"xCmdBtn6", "Picture6", '5', 3690, "       ５　 定 期 積 立 の 計 算　　          ", 0x00808000},
       nullptr},
      {"Form17", 'G', "住宅の賃貸・持家損得計算", "賃貸持家損得", "Ctrl+J", QStyle::SP_ComputerIcon,
       {"xCmdBtn7", "Picture7", '6', 4500, "     　　　  ６　 住宅の賃貸・持家損得計算　　          ", 0x00004080},
       housing::registerWindows},
      {"Form11", 'A', "", "メインメニュー", "Ctrl+M", QStyle::SP_DirOpenIcon, {}, nullptr},
  };
}

}  // namespace app
