// The screen commands: menus and toolbars built from each screen's table, and navigation between
// the calculators, their comparison and table screens and the main menu. The loan screens are
// stand-ins that carry the loan instances, so their navigation runs before the screens exist.
#include <QAction>
#include <QDir>
#include <QRegularExpression>
#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QProcess>
#include <QTemporaryDir>
#include <QToolButton>
#include <sys/stat.h>

#include "deposit/commands.h"
#include "deposit/records.h"
#include "frames/commands.h"
#include "frames/destinations.h"
#include "loan/commands.h"
#include "platform/forms.h"
#include "platform/toolbar.h"
#include "support/open_descriptors.h"
#include "support/ui_fixture.h"
#include "support/unloading_host.h"

namespace {

using frames::Command;
using platform::Forms;

// A screen that carries only its commands.
class StandIn : public platform::Window {
 public:
  StandIn(const QString& name, const frames::CommandSet& set) : Window(name) {
    setClientSizeTwips(9375, 6315);
    setKeyPreview(true);
    frames::installCommands(*this, set);
  }
  void formKeyDown(int keyCode, int) override { frames::commandKey(*this, keyCode); }
};

class Commands : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    Forms::define("Form3", [] { return new StandIn("Form3", loan::form3Commands()); });
    Forms::define("Form4", [] { return new StandIn("Form4", loan::form4Commands()); });
    Forms::define("Form5", [] { return new StandIn("Form5", loan::form5Commands()); });
    Forms::define("Form15", [] { return new StandIn("Form15", loan::form15Commands()); });
  }

  // Starts the program and opens the screens in order, the first from the main menu.
  void open(const QStringList& screens) {
    start();
    Forms::show(screens.front());
    Forms::hide("Form11");
    for (qsizetype i = 1; i < screens.size(); ++i) Forms::show(screens[i]);
    settle();
  }

  // Loaded windows in creation order: NAME+ shown, NAME- hidden; the active one marked *.
  static QString windows() {
    QStringList out;
    for (platform::Window* w : Forms::loaded())
      out << w->formName() + (w->isVisible() ? "+" : "-") + (QApplication::activeWindow() == w ? "*" : "");
    return out.join(' ');
  }

  void menu(const QString& f, const QString& item) {
    auto* action = form(f)->findChild<QAction*>(item);
    ASSERT_NE(action, nullptr) << f.toStdString() << "." << item.toStdString();
    action->trigger();
    settle();
  }

  void toolbar(const QString& f, int number) {
    auto* bar = form(f)->findChild<platform::Toolbar*>("Toolbar1");
    ASSERT_NE(bar, nullptr);
    click(bar->itemWidget(number));
  }
};

// Every row of the navigation table, with the windows loaded (+ shown, - hidden) afterwards.
TEST_F(Commands, NavigationFollowsEachScreensRule) {
  const struct Case {
    QStringList open;
    const char* way;  // "menu ITEM", "toolbar N", "key KEY", "back"
    const char* after;
  } cases[] = {
      // Calculators: show the target, then unload the calculator itself.
      {{"Form1"}, "menu m22", "Form11- Form3+*"},
      {{"Form1"}, "toolbar 6", "Form11- Form3+*"},
      {{"Form1"}, "key Ctrl+L", "Form11- Form3+*"},
      {{"Form1"}, "toolbar 11", "Form11+*"},
      {{"Form1"}, "key Ctrl+M", "Form11+*"},
      {{"Form3"}, "menu m21", "Form11- Form1+*"},
      {{"Form3"}, "toolbar 6", "Form11- Form1+*"},
      {{"Form3"}, "key Ctrl+Y", "Form11- Form1+*"},
      {{"Form3"}, "menu m24", "Form11+*"},
      // Deposit comparison: target shown, Form2 and Form1 unloaded; its owner is the back button.
      {{"Form1", "Form2"}, "menu m22", "Form11- Form3+*"},
      {{"Form1", "Form2"}, "toolbar 11", "Form11+*"},
      {{"Form1", "Form2"}, "key Ctrl+T", "Form11- Form13+*"},
      {{"Form1", "Form2"}, "menu m21", "Form11- Form1+*"},
      {{"Form1", "Form2"}, "back", "Form11- Form1+*"},
      // Loan comparison: the toolbar closes Form3 too, the menu leaves it open.
      {{"Form3", "Form5"}, "toolbar 11", "Form11+*"},
      {{"Form3", "Form5"}, "toolbar 6", "Form11- Form1+*"},
      {{"Form3", "Form5"}, "menu m35", "Form11+* Form3+"},
      {{"Form3", "Form5"}, "menu m31", "Form11- Form3+ Form1+*"},
      {{"Form3", "Form5"}, "menu m32", "Form11- Form3+*"},
      {{"Form3", "Form5"}, "back", "Form11- Form3+*"},
      // Monthly schedule: like the deposit comparison.
      {{"Form3", "Form4"}, "menu m22", "Form11- Form3+*"},
      {{"Form3", "Form4"}, "toolbar 7", "Form11- Form1+*"},
      {{"Form3", "Form4"}, "menu m25", "Form11+*"},
      {{"Form3", "Form4"}, "back", "Form11- Form3+*"},
      // Yearly summary: every navigation leaves Form3 open.
      {{"Form3", "Form15"}, "toolbar 12", "Form11+* Form3+"},
      {{"Form3", "Form15"}, "toolbar 7", "Form11- Form3+ Form1+*"},
      {{"Form3", "Form15"}, "menu m26", "Form11+* Form3+"},
      {{"Form3", "Form15"}, "menu m22", "Form11- Form3+*"},
      {{"Form3", "Form15"}, "back", "Form11- Form3+*"},
      // F1: the main menu from a calculator (Form1 unloads itself), the owner from the others.
      {{"Form1"}, "key F1", "Form11+*"},
      {{"Form3"}, "key F1", "Form11+* Form3+"},
      {{"Form1", "Form2"}, "key F1", "Form11- Form1+* Form2+"},
      {{"Form3", "Form5"}, "key F1", "Form11- Form3+* Form5+"},
      {{"Form3", "Form4"}, "key F1", "Form11- Form3+* Form4+"},
      {{"Form3", "Form15"}, "key F1", "Form11- Form3+* Form15+"},
  };
  for (const Case& c : cases) {
    open(c.open);
    const QString screen = c.open.back();
    platform::Window* owner = c.open.size() > 1 ? form(c.open.front()) : nullptr;
    const QStringList way = QString::fromUtf8(c.way).split(' ');
    if (way[0] == "menu") menu(screen, way[1]);
    else if (way[0] == "toolbar") toolbar(screen, way[1].toInt());
    else if (way[0] == "key") key(way[1]);
    else frames::runCommand(*form(screen), Command::Back), settle();
    EXPECT_EQ(windows(), QString::fromUtf8(c.after)) << c.open.join(',').toStdString() << " " << c.way;
    // A calculator that stays open is the same window, not a new one.
    if (owner && form(c.open.front())) {
      const bool reloaded = form(c.open.front()) != owner;
      EXPECT_FALSE(reloaded) << c.open.join(',').toStdString() << " " << c.way;
    }
    Forms::closeAll();
    settle();
  }
}

TEST_F(Commands, NavigationCanHideTheScreenOrLeaveItAsItIs) {
  for (const frames::Navigation how : {frames::Navigation::ShowThenHide, frames::Navigation::ShowOnly}) {
    frames::CommandSet set;
    set.menuNavigation = how;
    Forms::define("TestNav", [set] { return new StandIn("TestNav", set); });
    platform::Window* screen = Forms::show("TestNav");
    settle();
    frames::runCommand(*screen, Command::Go, "Form11");
    settle();
    const QStringList expected = how == frames::Navigation::ShowOnly ? QStringList{"TestNav", "Form11"}
                                                                     : QStringList{"Form11"};
    EXPECT_EQ(visibleWindows(), expected);
    EXPECT_EQ(form("TestNav"), screen);  // never unloaded
    Forms::closeAll();
    settle();
  }
}

TEST_F(Commands, NavigationThatHidesOrOnlyShowsAndAnItemWithItsOwnRule) {
  frames::CommandSet set;
  set.owner = "Form3";
  set.menuNavigation = frames::Navigation::ShowThenHide;
  set.toolbarNavigation = frames::Navigation::ShowOnly;
  frames::MenuItem toMainMenu = frames::go("m26", "Form11");
  toMainMenu.navigation = frames::Navigation::UnloadThenShow;
  set.menus = {{"m20", "　メニュー", {frames::go("m21", "Form1"), toMainMenu}}};
  set.toolbar = {frames::toolGo("Form1", "預金の計算")};
  Forms::define("TestNav", [set] { return new StandIn("TestNav", set); });
  const struct Case {
    const char* way;
    const char* after;
  } cases[] = {
      {"menu m21", "Form11- Form3+ TestNav- Form1+*"},
      {"toolbar 1", "Form11- Form3+ TestNav+ Form1+*"},
      {"menu m26", "Form11+* Form3+"},
  };
  for (const Case& c : cases) {
    open({"Form3", "TestNav"});
    const QStringList way = QString::fromUtf8(c.way).split(' ');
    if (way[0] == "menu") menu("TestNav", way[1]);
    else toolbar("TestNav", way[1].toInt());
    EXPECT_EQ(windows(), QString::fromUtf8(c.after)) << c.way;
    Forms::closeAll();
    settle();
  }
}

// The unloaded window is deleted, and the one shown again is a new one: a mark left on the old
// window is not on it.
TEST_F(Commands, AWindowShownAgainAfterItsUnloadLoadsAfresh) {
  open({"Form1", "Form2"});
  const QPointer<platform::Window> first = form("Form1");
  first->setProperty("kinridoTestMark", true);
  menu("Form2", "m22");  // to Form3: Form2 and Form1 unloaded
  EXPECT_EQ(form("Form1"), nullptr);
  EXPECT_TRUE(first.isNull());
  menu("Form3", "m21");
  ASSERT_NE(form("Form1"), nullptr);
  EXPECT_FALSE(form("Form1")->property("kinridoTestMark").isValid());
  EXPECT_EQ(windows(), "Form11- Form1+*");
}

TEST_F(Commands, EndCommandsEndTheProgramAtOnce) {
  const struct { QStringList open; const char* way; } cases[] = {
      {{"Form1"}, "key Ctrl+E"}, {{"Form1"}, "toolbar 2"}, {{"Form1"}, "key F10"}, {{"Form1"}, "menu m13"},
      {{"Form1", "Form2"}, "menu m11"}, {{"Form1", "Form2"}, "key F10"}, {{"Form1", "Form2"}, "toolbar 2"},
      {{"Form3", "Form15"}, "menu m03"}, {{"Form3", "Form5"}, "menu m22"}, {{"Form3", "Form4"}, "key F10"},
  };
  for (const auto& c : cases) {
    open(c.open);
    const QStringList way = QString::fromUtf8(c.way).split(' ');
    if (way[0] == "menu") menu(c.open.back(), way[1]);
    else if (way[0] == "toolbar") toolbar(c.open.back(), way[1].toInt());
    else key(way[1]);
    EXPECT_EQ(takeEvents(), QStringList{"quit"}) << c.way;
    EXPECT_TRUE(Forms::loaded().empty());
    Forms::resetEnding();
  }
}

TEST_F(Commands, SeparatorsAndGapsDoNothing) {
  open({"Form1", "Form2"});
  const QString before = windows();
  for (int n : {1, 3, 5, 12, 15}) toolbar("Form2", n);
  EXPECT_EQ(windows(), before);
  EXPECT_TRUE(takeEvents().isEmpty());
}

TEST_F(Commands, HelpVersionAndSettings) {
  open({"Form1"});
  menu("Form1", "m31");
  toolbar("Form1", 13);
  EXPECT_EQ(takeEvents(), (QStringList{"help \"Kinrido.hlp\"", "help \"Kinrido.hlp\""}));

  menu("Form1", "m32");
  EXPECT_EQ(windows(), "Form11- Form1+ frmAbout+*");
  menu("Form1", "m32");  // a second one brings the same window up
  EXPECT_EQ(Forms::loaded().size(), 3u);

  key("Escape");
  toolbar("Form1", 14);
  EXPECT_EQ(windows(), "Form11- Form1+ Form16+*");
  Forms::hide("Form16");
  form("Form1")->activateWindow();
  settle();
  key("Ctrl+W");
  EXPECT_EQ(windows(), "Form11- Form1+ Form16+*");
}

// The padded captions, character by character (IS is the ideographic space U+3000).
TEST_F(Commands, PaddedCaptionsAreExact) {
  const QString IS = QString(QChar(0x3000));
  auto blanks = [](int n) { return QString(n, ' '); };
  const struct { const frames::CommandSet& set; const char* group; const char* item; QString caption; } cases[] = {
      {deposit::form1Commands(), "m10", "", IS + "終" + IS + IS + "了"},
      {deposit::form1Commands(), "m10", "m13", "終" + IS + "了"},
      {deposit::form1Commands(), "m30", "", blanks(3) + "ヘルプ"},
      {deposit::form2Commands(), "m10", "", IS + "終" + IS + blanks(2) + "了"},
      {deposit::form2Commands(), "m10", "m11", "終" + IS + IS + IS + "了"},
      {deposit::form2Commands(), "m30", "", IS + "複" + IS + blanks(2) + "写"},
      {deposit::form2Commands(), "hl0", "", IS + "ヘルプ"},
      {loan::form3Commands(), "m10", "m12", "終" + IS + IS + IS + "了"},
      {loan::form5Commands(), "m01", "", IS + "終" + IS + blanks(2) + "了"},
      {loan::form5Commands(), "m10", "", IS + "複" + IS + blanks(2) + "写"},
      {loan::form4Commands(), "m10", "m14", "印" + IS + IS + "刷"},
      {loan::form4Commands(), "m30", "", IS + "複" + IS + IS + "写"},
      {loan::form15Commands(), "m10", "", blanks(2) + "終" + IS + blanks(2) + "了"},
      {loan::form15Commands(), "m10", "m03", "終" + blanks(6) + "了"},
      {loan::form15Commands(), "m20", "", IS + "メニュー"},
  };
  for (const auto& c : cases) {
    const frames::MenuGroup* group = nullptr;
    for (const auto& g : c.set.menus)
      if (g.name == c.group) group = &g;
    ASSERT_NE(group, nullptr) << c.group;
    QString caption = group->caption;
    if (*c.item) {
      caption.clear();
      for (const auto& it : group->items)
        if (it.name == c.item) caption = it.caption;
    }
    EXPECT_EQ(caption.toStdU32String(), c.caption.toStdU32String()) << c.group << " " << c.item;
  }
}

// The built menu bar and toolbar carry the names, captions, shortcuts and tooltips of the table.
TEST_F(Commands, MenusAndToolbarAreBuiltFromTheTable) {
  open({"Form1", "Form2"});
  QMenuBar* bar = form("Form2")->menuBar();
  QStringList groups;
  for (QAction* a : bar->actions()) groups << a->menu()->objectName() + "=" + a->text();
  EXPECT_EQ(groups, (QStringList{"m10=　終　  了", "m20=　メニュー", "m30=　複　  写", "hl0=　ヘルプ"}));

  QStringList navigation;
  for (QAction* a : bar->findChild<QMenu*>("m20")->actions())
    navigation << a->objectName() + "=" + a->text() + " " + a->shortcut().toString();
  EXPECT_EQ(navigation, (QStringList{"m21=預金計算 Ctrl+Y", "m22=ローン計算 Ctrl+L", "m23=株投資計算 Ctrl+K",
                                     "m24=年金計算 Ctrl+N", "m26=定期積立計算 Ctrl+T", "m27=賃貸持家損得 Ctrl+J",
                                     "m25=メインメニュー Ctrl+M"}));
  QStringList help;
  for (QAction* a : bar->findChild<QMenu*>("hl0")->actions())
    help << a->objectName() + (a->isSeparator() ? "=-" : "=" + a->text());
  EXPECT_EQ(help, (QStringList{"hl1=ヘルプの表示", "hl2=-", "hl3=バージョン情報"}));

  // Toolbar: 16 places with separators and gaps; the tooltips as given.
  auto* toolbar = form("Form2")->findChild<platform::Toolbar*>("Toolbar1");
  ASSERT_EQ(toolbar->count(), 16);
  QStringList tips;
  for (int n = 1; n <= 16; ++n) {
    auto* button = qobject_cast<QToolButton*>(toolbar->itemWidget(n));
    tips << (button ? button->toolTip() : "|");
  }
  EXPECT_EQ(tips, (QStringList{"|", "終　了", "|", "画面印刷", "|", "ローン計算", "株投資計算", "年金計算",
                               "定期積立計算", "賃貸持家損得", "メインメニュー", "|", "ｺﾋﾟｰ全選択", "ｺﾋﾟｰｾﾙ選択",
                               "|", "ヘルプの表示"}));
  // The toolbar runs along the top of the client area, 420 twips high, full width.
  EXPECT_EQ(toolbar->geometry(), QRect(0, 0, form("Form2")->client()->width(), 28));
}

TEST_F(Commands, ToolbarsOfTheLoanScreensKeepTheirOwnTooltips) {
  const struct { const frames::CommandSet& set; int count; int help; const char* helpTip; int copyAll; const char* copyTip; } cases[] = {
      {loan::form3Commands(), 14, 13, "ヘルプの゜表示", 0, ""},
      {loan::form5Commands(), 16, 16, "ヘルプの゜表示", 13, "ｺﾋﾟｰ全選択"},
      {loan::form4Commands(), 17, 17, "ヘルプの゜表示", 14, "ｺﾋﾟｰ表全部"},
      {loan::form15Commands(), 17, 17, "ヘルプの゜表示", 14, "全選択"},
      {deposit::form1Commands(), 14, 13, "ヘルプの表示", 0, ""},
  };
  for (const auto& c : cases) {
    ASSERT_EQ(static_cast<int>(c.set.toolbar.size()), c.count);
    const auto& help = c.set.toolbar[static_cast<std::size_t>(c.help - 1)];
    EXPECT_EQ(help.command, Command::Help);
    EXPECT_EQ(help.tooltip, QString::fromUtf8(c.helpTip));
    if (c.copyAll) {
      const auto& copy = c.set.toolbar[static_cast<std::size_t>(c.copyAll - 1)];
      EXPECT_EQ(copy.command, Command::CopyAll);
      EXPECT_EQ(copy.tooltip, QString::fromUtf8(c.copyTip));
    }
  }
  // The table screens print their table from button 5 and Ctrl+P.
  for (const auto* set : {&loan::form4Commands(), &loan::form15Commands()}) {
    EXPECT_EQ(set->toolbar[4].command, Command::TablePrint);
    EXPECT_EQ(set->menus[0].items[1].shortcut, "Ctrl+P");
  }
}

// A comparison or table screen's bar: its calculator's navigation (the owner left out), the
// table print at 5 when it has one, then copy all, copy selection when it has one, a separator
// and help; F1 shows the owner.
TEST_F(Commands, OwnedScreenBarsEndInTheCopiesAndHelp) {
  using K = platform::Toolbar::Kind;
  const struct {
    bool tablePrint;
    const char* copySelectionTip;
    std::vector<Command> tail;
  } cases[] = {
      {false, "S", {Command::CopyAll, Command::CopySelection, Command::None, Command::Help}},
      {true, "S", {Command::CopyAll, Command::CopySelection, Command::None, Command::Help}},
      {false, "", {Command::CopyAll, Command::None, Command::Help}},
  };
  for (const auto& c : cases) {
    const frames::CommandSet set = frames::ownedScreenCommands({
        .owner = "Form6",
        .goTips = {{"Form13", "T"}},
        .tablePrint = c.tablePrint,
        .copyAllTip = "A",
        .copySelectionTip = c.copySelectionTip,
        .helpTip = "H",
    });
    SCOPED_TRACE(c.tablePrint);
    SCOPED_TRACE(c.copySelectionTip);
    EXPECT_EQ(set.owner, "Form6");
    EXPECT_EQ(set.f1, frames::F1Rule::Owner);
    const std::size_t gos = c.tablePrint ? 6 : 5;  // the first navigation button, from 0
    ASSERT_EQ(set.toolbar.size(), gos + 7 + c.tail.size());
    EXPECT_EQ(set.toolbar[4].command, c.tablePrint ? Command::TablePrint : Command::None);
    QStringList targets;
    for (std::size_t i = gos; i < gos + 6; ++i) targets << set.toolbar[i].target;
    EXPECT_EQ(targets, (QStringList{"Form1", "Form3", "Form9", "Form13", "Form17", "Form11"}));
    // The table's tooltips, but where the screen gives its own.
    EXPECT_EQ(set.toolbar[gos].tooltip, "預金の計算");
    EXPECT_EQ(set.toolbar[gos + 3].tooltip, "T");
    EXPECT_EQ(set.toolbar[gos + 6].kind, K::Separator);
    std::vector<Command> tail;
    for (std::size_t i = gos + 7; i < set.toolbar.size(); ++i) tail.push_back(set.toolbar[i].command);
    EXPECT_EQ(tail, c.tail);
    EXPECT_EQ(set.toolbar.back().tooltip, "H");
    EXPECT_EQ(set.toolbar[gos + 7].tooltip, "A");
  }
}

// A calculator added to the destinations table stands on every screen's navigation menu and bar,
// in the table's order, with the table's item name and tooltip; a screen names only what differs.
TEST_F(Commands, ANewDestinationJoinsEveryNavigation) {
  const std::vector<frames::Destination> rows(frames::destinations().begin(), frames::destinations().end());
  std::vector<frames::Destination> more = rows;
  frames::Destination extra = rows.front();
  extra.form = "Form20";
  extra.goCaption = "新計算";
  extra.goItem = "m29";
  extra.shortcut = "Ctrl+Q";
  extra.goTip = "新しい計算";
  more.insert(more.end() - 1, extra);  // before the main menu
  frames::setDestinations(more);
  const frames::MenuGroup menu =
      frames::navigationMenu("m20", "Form3", {{"Form6", "m22"}, {"Form9", "m23"}, {"Form11", "m24"}});
  const auto bar = frames::navigationToolbar("Form3", {{"Form17", "損得計算"}}, false, {});
  frames::setDestinations(rows);

  QStringList items;
  for (const frames::MenuItem& it : menu.items) items << it.name + "=" + it.caption + " " + it.target;
  EXPECT_EQ(items, (QStringList{"m21=預金計算 Form1", "m22=株投資計算 Form6", "m23=年金計算 Form9",
                                "m26=定期積立計算 Form13", "m27=賃貸持家損得 Form17", "m29=新計算 Form20",
                                "m24=メインメニュー Form11"}));
  QStringList tips;
  for (const frames::ToolItem& t : bar)
    if (t.command == Command::Go) tips << t.tooltip;
  EXPECT_EQ(tips, (QStringList{"預金の計算", "株投資計算", "年金計算", "定期積立計算", "損得計算", "新しい計算",
                               "メインメニュー"}));
}

// The window's image on one A4 page; a cancelled dialog prints nothing.
TEST_F(Commands, ScreenPrintPutsTheWindowOnOneA4Page) {
  QTemporaryDir dir;
  const QString pdf = dir.filePath("screen.pdf");
  open({"Form1", "Form2"});
  host.queuePrinter(pdf);
  toolbar("Form2", 4);
  EXPECT_EQ(takeEvents(), QStringList{"printer " + platform::ScriptedHost::quoted(pdf)});
  ASSERT_TRUE(QFile::exists(pdf));

  QProcess info;
  info.start("pdfinfo", {pdf});
  if (info.waitForFinished() && info.exitStatus() == QProcess::NormalExit && info.exitCode() == 0) {
    const QString text = QString::fromUtf8(info.readAllStandardOutput());
    EXPECT_TRUE(text.contains(QRegularExpression("Pages:\\s+1\\n"))) << text.toStdString();
    EXPECT_TRUE(text.contains("(A4)")) << text.toStdString();
  } else {
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    EXPECT_EQ(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r"), 1);
  }
  // The page holds an image, and nothing else was printed.
  QFile file(pdf);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_TRUE(file.readAll().contains("/Subtype /Image"));

  host.queuePrinter(QString());
  menu("Form2", "m12");
  EXPECT_EQ(takeEvents(), QStringList{"printer cancel"});
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"screen.pdf"});
}

// The window unloaded while the printer dialog is open (a command already on its way, let through
// by the dialog's event loop) and deleted there: nothing of it is printed or touched.
TEST_F(Commands, AWindowUnloadedWhileThePrinterDialogIsOpenIsNotPrinted) {
  QTemporaryDir dir;
  const QString pdf = dir.filePath("screen.pdf");
  open({"Form1", "Form2"});
  {
    UnloadingHost unloading(host, "Form2");
    unloading.queuePrinter(pdf);
    menu("Form2", "m12");
    EXPECT_TRUE(unloading.deletedDuringBox());
  }
  EXPECT_EQ(takeEvents(), QStringList{"printer " + platform::ScriptedHost::quoted(pdf)});
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
            QStringList());
}

// A screen print that cannot be written says so as the table print does, leaves the older file
// and the folder as they were, gives the window back its keyboard, and leaves no file open.
TEST_F(Commands, ScreenPrintThatCannotBeWrittenSaysSoAndKeepsTheOlderFile) {
  QTemporaryDir dir;
  const auto names = [&dir] {
    return QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
  };
  ASSERT_EQ(::mkfifo(QFile::encodeName(dir.filePath("pipe.pdf")).constData(), 0600), 0);
  QDir(dir.path()).mkdir("folder.pdf");
  {
    QFile old(dir.filePath("readonly.pdf"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("older");
  }
  QFile::setPermissions(dir.filePath("readonly.pdf"), QFile::ReadOwner);
  const QStringList before = names();
  open({"Form1", "Form2"});
  long openAfterFirstRound = 0;
  for (int round = 0; round < 6; ++round) {
    for (const QString name : {"pipe.pdf", "folder.pdf", "readonly.pdf", "missing/x.pdf"}) {
      SCOPED_TRACE(name.toStdString());
      const QString path = dir.filePath(name);
      host.queuePrinter(path);
      if (name == "pipe.pdf") toolbar("Form2", 4);
      else menu("Form2", "m12");
      settle();
      EXPECT_EQ(takeEvents(), (QStringList{"printer " + platform::ScriptedHost::quoted(path), "beep",
                                           "msgbox \"エラーメッセージ\" \"エラー発生　番号＝75\" exclamation -> OK"}));
      EXPECT_EQ(names(), before);
      EXPECT_EQ(QApplication::activeWindow(), form("Form2"));
    }
    // The first round may open what Qt keeps for every later print.
    if (round == 0) openAfterFirstRound = openDescriptorCount();
  }
  EXPECT_EQ(openDescriptorCount(), openAfterFirstRound);
  QFile old(dir.filePath("readonly.pdf"));
  ASSERT_TRUE(old.open(QIODevice::ReadOnly));
  EXPECT_EQ(old.readAll(), "older");
}

}  // namespace
