// The command tables: the helpers that build a screen's menus and toolbar, and the parts every
// calculator, comparison and table screen carries.
#include "frames/commands.h"

#include <algorithm>

#include "frames/destinations.h"

namespace frames {

// Target stays empty and navigation unset; only Go items use them.
MenuItem item(const QString& name, const QString& caption, const QString& shortcut, Command command) {
  return MenuItem{name, caption, shortcut, command, QString()};
}

// No caption and Command::None, which is what makes the item a separator.
MenuItem separator(const QString& name) { return MenuItem{name, QString(), QString(), Command::None, QString()}; }

// Caption and shortcut come from the target's row in the destinations table, so a target reads
// alike on every screen. The table must already be set and hold target; d is used without a
// further check.
MenuItem go(const QString& name, const QString& target) {
  const Destination* d = destination(target);
  Q_ASSERT(d);
  return MenuItem{name, QString::fromUtf8(d->goCaption), QString::fromLatin1(d->shortcut), Command::Go, target};
}

ToolItem tool(Command command, const QString& tooltip) {
  return ToolItem{platform::Toolbar::Kind::Button, command, QString(), tooltip};
}

ToolItem toolGo(const QString& target, const QString& tooltip) {
  return ToolItem{platform::Toolbar::Kind::Button, Command::Go, target, tooltip};
}

ToolItem toolSeparator() { return ToolItem{platform::Toolbar::Kind::Separator, Command::None, QString(), QString()}; }

ToolItem toolGap() { return ToolItem{platform::Toolbar::Kind::Gap, Command::None, QString(), QString()}; }

// Items run screen print, table print and settings (each only when its name is non-empty),
// separator, end. A calculator with settings gets 画面印刷, 環境設定, separator, end: four items.
MenuGroup endMenu(const EndMenu& m) {
  MenuGroup group{m.name, m.caption, {item(m.screenPrint, QStringLiteral("画面印刷"), "Ctrl+H", Command::ScreenPrint)}};
  if (!m.tablePrint.isEmpty())
    group.items.push_back(item(m.tablePrint, QStringLiteral("印　　刷"), "Ctrl+P", Command::TablePrint));
  if (!m.settings.isEmpty())
    group.items.push_back(item(m.settings, QStringLiteral("環境設定"), "Ctrl+W", Command::Settings));
  group.items.push_back(separator(m.separator));
  group.items.push_back(item(m.end, m.endCaption, "Ctrl+E", Command::End));
  return group;
}

namespace {

// The navigation targets in menu and toolbar order, `calculator` left out.
std::vector<const Destination*> navigationTargets(const QString& calculator) {
  // Keeps the table's order. A calculator that names no row leaves nothing out.
  std::vector<const Destination*> targets;
  for (const Destination& d : destinations())
    if (calculator != QLatin1String(d.form)) targets.push_back(&d);
  return targets;
}

// The text `texts` gives the target `d`, or else `standard`.
QString textFor(const Destination& d, const TargetTexts& texts, const char* standard) {
  // The first text for the target wins; later ones for the same target are ignored.
  for (const TargetText& t : texts)
    if (t.target == QLatin1String(d.form)) return t.text;
  return QString::fromUtf8(standard);
}

// Whether every text of `texts` is for one of `targets`: a text for any other window is a
// mistake in the screen's table.
[[maybe_unused]] bool allTargets(const TargetTexts& texts, const std::vector<const Destination*>& targets) {
  // Called only inside Q_ASSERT, which compiles away when QT_NO_DEBUG is defined; hence
  // [[maybe_unused]].
  const auto isTarget = [&targets](const TargetText& t) {
    return std::any_of(targets.begin(), targets.end(),
                       [&t](const Destination* d) { return t.target == QLatin1String(d->form); });
  };
  return std::all_of(texts.begin(), texts.end(), isTarget);
}

}  // namespace

MenuGroup navigationMenu(const QString& name, const QString& calculator, const TargetTexts& itemNames) {
  const std::vector<const Destination*> targets = navigationTargets(calculator);
  // A name given for the left-out calculator or an unknown window would otherwise be silently
  // unused.
  Q_ASSERT(allTargets(itemNames, targets));
  MenuGroup group{name, QStringLiteral("　メニュー"), {}};
  for (const Destination* d : targets)
    group.items.push_back(go(textFor(*d, itemNames, d->goItem), QString::fromLatin1(d->form)));
  return group;
}

MenuGroup copyMenu(const QString& name, const QString& caption, const QString& copyAll,
                   const QString& copySelection) {
  return {name, caption,
          {item(copyAll, QStringLiteral("全選択"), "Ctrl+A", Command::CopyAll),
           item(copySelection, QStringLiteral("ｾﾙ選択"), "Ctrl+B", Command::CopySelection)}};
}

MenuGroup helpMenu(const QString& name, const QString& caption, const QString& help, const QString& separatorName,
                   const QString& version) {
  return {name, caption,
          {item(help, QStringLiteral("ヘルプの表示"), "", Command::Help), separator(separatorName),
           item(version, QStringLiteral("バージョン情報"), "", Command::Version)}};
}

// With seven table rows and a calculator left out, the places run: 1 separator, 2 end, 3 gap, 4
// screen print, 5 gap, 6 to 11 the six targets, 12 separator. The tail then takes 13 and onward,
// which gives a calculator its help at 13 and settings at 14.
std::vector<ToolItem> navigationToolbar(const QString& calculator, const TargetTexts& goTips, bool tablePrint,
                                        std::vector<ToolItem> tail) {
  std::vector<ToolItem> bar{toolSeparator(), tool(Command::End, QStringLiteral("終　了")), toolGap(),
                            tool(Command::ScreenPrint, QStringLiteral("画面印刷"))};
  if (tablePrint) bar.push_back(tool(Command::TablePrint, QStringLiteral("表印刷")));
  bar.push_back(toolGap());
  const std::vector<const Destination*> targets = navigationTargets(calculator);
  Q_ASSERT(allTargets(goTips, targets));
  for (const Destination* d : targets)
    bar.push_back(toolGo(QString::fromLatin1(d->form), textFor(*d, goTips, d->goTip)));
  bar.push_back(toolSeparator());
  bar.insert(bar.end(), tail.begin(), tail.end());
  return bar;
}

MenuGroup standardHelpMenu() {
  return helpMenu(QStringLiteral("hl0"), QStringLiteral("　ヘルプ"), QStringLiteral("hl1"), QStringLiteral("hl2"),
                  QStringLiteral("hl3"));
}

MenuGroup standardCopyMenu() {
  return copyMenu(QStringLiteral("m30"), QStringLiteral("　複　　写"), QStringLiteral("m31"), QStringLiteral("m32"));
}

// One rule serves the menus and the toolbar. There is no owner, and the bar has no table print.
CommandSet calculatorCommands(const CalculatorCommands& c) {
  return CommandSet{
      {c.end, c.navigation, c.help},
      navigationToolbar(c.calculator, c.goTips, false,
                        {tool(Command::Help, c.helpTip), tool(Command::Settings, QStringLiteral("環境設定"))}),
      QString(),
      c.navigationRule,
      c.navigationRule,
      c.f1,
  };
}

// Owner is both the window left out of the bar and the screen's owner, and F1 always shows it.
// With table print and copy selection the bar runs: 1 to 5 up to table print, 6 gap, 7 to 12 six
// targets, 13 separator, 14 copy all, 15 copy selection, 16 separator, 17 help.
CommandSet ownedScreenCommands(const OwnedScreenCommands& s) {
  std::vector<ToolItem> tail{tool(Command::CopyAll, s.copyAllTip)};
  if (!s.copySelectionTip.isEmpty()) tail.push_back(tool(Command::CopySelection, s.copySelectionTip));
  tail.push_back(toolSeparator());
  tail.push_back(tool(Command::Help, s.helpTip));
  return CommandSet{
      {s.end, s.navigation, s.copy, s.help},
      navigationToolbar(s.owner, s.goTips, s.tablePrint, std::move(tail)),
      s.owner,
      s.menuNavigation,
      s.toolbarNavigation,
      F1Rule::Owner,
  };
}

}  // namespace frames
