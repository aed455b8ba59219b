// The commands every calculator, comparison and table screen carries around its own content: a
// menu bar, a toolbar along the top edge, F1 and F10, and on comparison and table screens a back
// button. A screen states its menus and toolbar as a CommandSet table; installCommands turns the
// table into the window's menu bar and toolbar and runs the commands, navigation included.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

#include "platform/toolbar.h"

class QWidget;

namespace platform {
class Window;
}

namespace frames {

enum class Command {
  None,           // separators and gaps
  End,            // ends the program at once
  ScreenPrint,    // prints the window's own image
  TablePrint,     // the screen's table print
  Settings,       // shows the shell's settings screen (Form16)
  Help,           // opens the help file
  Version,        // shows the shell's version window (frmAbout)
  Go,             // navigation to another calculator or the main menu
  Back,           // unloads the screen and shows its calculator
  CopyAll,        // the whole grid to the clipboard
  CopySelection,  // the selected cells to the clipboard
};

enum class Navigation;

// One menu item; its name is the QAction's object name. A separator has no caption.
struct MenuItem {
  QString name;
  QString caption;
  QString shortcut;  // portable text, "Ctrl+H"; empty for none
  Command command = Command::None;
  QString target;  // Go: the window shown
  // Go: how this item leaves its screen when it differs from the screen's menu navigation.
  std::optional<Navigation> navigation{};
};

// A menu group; its name is the QMenu's object name.
struct MenuGroup {
  QString name;
  QString caption;
  std::vector<MenuItem> items;
};

// One place of the toolbar, numbered from 1 in the order of the bar.
struct ToolItem {
  platform::Toolbar::Kind kind = platform::Toolbar::Kind::Button;
  Command command = Command::None;
  QString target;  // Go: the window shown
  QString tooltip;
};

// How a navigation command leaves its screen.
enum class Navigation {
  ShowThenUnload,           // show the target, then unload this screen (calculators)
  ShowThenUnloadWithOwner,  // show the target, unload this screen, then its calculator;
                            // the calculator itself as target is the back button
  UnloadThenShow,           // unload this screen, then show the target; the calculator stays
  ShowThenHide,             // show the target, then hide this screen (it keeps its entries)
  ShowOnly,                 // show the target; this screen stays as it is
};

// What F1 does.
enum class F1Rule {
  MainMenuAndUnload,  // show the main menu, then unload this screen
  MainMenu,           // show the main menu; this screen stays
  MainMenuAndHide,    // show the main menu, then hide this screen
  Owner,              // show this screen's calculator; this screen stays
};

// A screen's instance of the commands.
struct CommandSet {
  std::vector<MenuGroup> menus;
  std::vector<ToolItem> toolbar;
  QString owner;  // the calculator of a comparison or table screen; empty on a calculator
  Navigation menuNavigation = Navigation::ShowThenUnload;
  Navigation toolbarNavigation = Navigation::ShowThenUnload;
  F1Rule f1 = F1Rule::MainMenu;
};

// Table helpers. A navigation item takes the caption and shortcut that its target has in the
// destinations table (frames/destinations.h), the same on every screen.
MenuItem item(const QString& name, const QString& caption, const QString& shortcut, Command command);
MenuItem separator(const QString& name);
MenuItem go(const QString& name, const QString& target);
ToolItem tool(Command command, const QString& tooltip);
ToolItem toolGo(const QString& target, const QString& tooltip);
ToolItem toolSeparator();
ToolItem toolGap();

// The parts every calculator, comparison and table screen carries, built from what differs
// between screens: object names, padded captions and tooltips.

// The "終了" group: 画面印刷 (Ctrl+H), then 印刷 (Ctrl+P) on table screens or 環境設定 (Ctrl+W)
// on calculators, a separator, and the end of the program (Ctrl+E).
struct EndMenu {
  QString name;
  QString caption;
  QString screenPrint;   // item names
  QString tablePrint{};  // "印　　刷"; empty: none
  QString settings{};    // "環境設定"; empty: none
  QString separator;
  QString end;
  QString endCaption;
};
MenuGroup endMenu(const EndMenu& m);

// A text a screen gives one navigation target (by its window name) in place of the destinations
// table's: an item's name, a button's tooltip.
struct TargetText {
  QString target;
  QString text;
};
using TargetTexts = std::vector<TargetText>;

// The "メニュー" group: the destinations in their order (the calculators, then the main menu)
// but `calculator` (a calculator leaves itself out; empty: none left out). Each item takes its
// name from the destinations table (goItem) unless `itemNames` gives it another.
MenuGroup navigationMenu(const QString& name, const QString& calculator, const TargetTexts& itemNames = {});

// The "複写" group: 全選択 (Ctrl+A) copies the whole grid, ｾﾙ選択 (Ctrl+B) the selected cells.
MenuGroup copyMenu(const QString& name, const QString& caption, const QString& copyAll,
                   const QString& copySelection);

// The "ヘルプ" group: ヘルプの表示, a separator, バージョン情報.
MenuGroup helpMenu(const QString& name, const QString& caption, const QString& help, const QString& separator,
                   const QString& version);

// The toolbar: separator, 終了, gap, 画面印刷, 表印刷 when `tablePrint`, gap, the calculators but
// `calculator` and the main menu (as navigationMenu), each with the tooltip of the destinations
// table (goTip) unless `goTips` gives it another, separator, then the screen's own `tail`.
std::vector<ToolItem> navigationToolbar(const QString& calculator, const TargetTexts& goTips, bool tablePrint,
                                        std::vector<ToolItem> tail);

// The help group that most screens carry: "hl0" "　ヘルプ" with hl1, the separator hl2 and hl3.
MenuGroup standardHelpMenu();

// The copy group that most table screens carry: "m30" "　複　　写" with m31 and m32.
MenuGroup standardCopyMenu();

// A calculator's commands, from what differs between calculators.
struct CalculatorCommands {
  QString calculator{};  // its window name
  MenuGroup end{};  // its end menu, settings included
  MenuGroup navigation{};
  MenuGroup help = standardHelpMenu();
  TargetTexts goTips{};  // the bar's navigation tooltips that differ from the table's
  QString helpTip{};  // the help button's tooltip
  Navigation navigationRule = Navigation::ShowThenUnload;  // the menus and the toolbar alike
  F1Rule f1 = F1Rule::MainMenu;
};

// Menus end, navigation, help; the navigation bar without table print, then help (13) and
// settings (14); no owner.
CommandSet calculatorCommands(const CalculatorCommands& c);

// The commands of a comparison or table screen, from what differs between such screens.
struct OwnedScreenCommands {
  QString owner{};  // the calculator it belongs to, left out of its navigation bar
  MenuGroup end{};
  MenuGroup navigation{};
  MenuGroup copy = standardCopyMenu();
  MenuGroup help = standardHelpMenu();
  TargetTexts goTips{};  // the bar's navigation tooltips that differ from the table's
  bool tablePrint = false;  // the table print button at place 5
  QString copyAllTip{};
  QString copySelectionTip{};  // empty: the bar has no copy-selection button
  QString helpTip{};
  Navigation menuNavigation = Navigation::ShowThenUnloadWithOwner;
  Navigation toolbarNavigation = Navigation::ShowThenUnloadWithOwner;
};

// Menus end, navigation, copy, help; the navigation bar of the owner, then copy all, copy
// selection, a separator and help; F1 shows the owner.
CommandSet ownedScreenCommands(const OwnedScreenCommands& s);

// The work of the commands that belong to the screen itself.
struct ScreenCommands {
  std::function<void()> tablePrint;
  std::function<void()> copyAll;
  std::function<void()> copySelection;
};

// The name of the toolbar along the top of every screen.
inline constexpr const char* kToolbarName = "Toolbar1";

// Builds the menu bar and the toolbar kToolbarName (the screen's own when its layout places one,
// otherwise a new one at the top of the client area, 420 twips high, as wide as the window) from
// `set`, and wires every item. Call once, before or after setClientSizeTwips: the window grows by
// the menu bar's height.
void installCommands(platform::Window& window, const CommandSet& set, ScreenCommands own = {});

// F1 and F10 by the screen's rule; true when the key was one of them. The screen's key-down
// handler calls it.
bool commandKey(platform::Window& window, int keyCode);

// Runs a command of the screen as its menu item would (the back button runs Command::Back).
void runCommand(platform::Window& window, Command command, const QString& target = QString());

// Unloads the screen, then shows its calculator.
void goBack(platform::Window& window);

// The printer dialog (A4), then the window's image on one page. Cancelling prints nothing. A
// failure shows the error box with its number as the table print does (75 a file that cannot be
// written, 482 a printer error, 7 out of memory), leaves an older file of the chosen name as it
// was, and gives the window printed from the keyboard again.
void printScreen(QWidget& window);

// The instance installed on a window, nullptr when it has none.
const CommandSet* commandsOf(const platform::Window& window);

}  // namespace frames
