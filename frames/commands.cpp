#include "frames/commands.h"

#include <QApplication>
#include <QEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QPrinter>
#include <algorithm>
#include <cstdio>
#include <exception>
#include <string>

#include "core/numbers.h"
#include "frames/destinations.h"
#include "frames/messages.h"
#include "platform/forms.h"
#include "platform/host.h"
#include "platform/keys.h"
#include "platform/pictures.h"
#include "platform/printoutput.h"
#include "platform/twips.h"
#include "platform/window.h"

namespace frames {

namespace {

using platform::Forms;

const char* const kFrameName = "KinridoCommands";
constexpr int kToolbarHeight = 420;  // twips

// Every button's picture says what the button does.
QIcon iconFor(const ToolItem& t) {
  using platform::ToolPicture;
  switch (t.command) {
    case Command::End: return platform::toolPicture(ToolPicture::End);
    case Command::ScreenPrint: return platform::toolPicture(ToolPicture::ScreenPrint);
    case Command::TablePrint: return platform::toolPicture(ToolPicture::TablePrint);
    case Command::Settings: return platform::toolPicture(ToolPicture::Settings);
    case Command::Help: return platform::toolPicture(ToolPicture::Help);
    case Command::Version: return platform::toolPicture(ToolPicture::Version);
    case Command::Back: return platform::toolPicture(ToolPicture::Back);
    case Command::CopyAll: return platform::toolPicture(ToolPicture::CopyAll);
    case Command::CopySelection: return platform::toolPicture(ToolPicture::CopySelection);
    case Command::Go:
      if (const Destination* d = destination(t.target)) return platform::toolPicture(d->picture);
      return {};
    case Command::None: break;
  }
  return {};
}

// The commands of one window: its table and the screen's own work. A child of the window, so
// it goes when the window is unloaded.
class CommandFrame : public QObject {
 public:
  CommandFrame(platform::Window& window, CommandSet set, ScreenCommands own)
      : QObject(&window), window_(window), set_(std::move(set)), own_(std::move(own)) {
    setObjectName(QLatin1String(kFrameName));
  }

  const CommandSet& set() const { return set_; }

  void run(Command command, const QString& target, Navigation how) {
    switch (command) {
      case Command::None: return;
      case Command::End: Forms::endProgram(); return;
      case Command::ScreenPrint: printScreen(window_); return;
      case Command::TablePrint:
        if (own_.tablePrint) own_.tablePrint();
        return;
      case Command::Settings: Forms::show(shellWindows().settings); return;
      case Command::Help: platform::host().showHelp(QStringLiteral("Kinrido.hlp")); return;
      case Command::Version: Forms::show(shellWindows().version); return;
      case Command::Go: navigate(target, how); return;
      case Command::Back: goBack(window_); return;
      case Command::CopyAll:
        if (own_.copyAll) own_.copyAll();
        return;
      case Command::CopySelection:
        if (own_.copySelection) own_.copySelection();
        return;
    }
  }

  void toolbarClicked(int number) {
    if (number < 1 || number > static_cast<int>(set_.toolbar.size())) return;
    const ToolItem t = set_.toolbar[static_cast<std::size_t>(number - 1)];
    if (t.kind != platform::Toolbar::Kind::Button) return;
    // A toolbar command that fails ends without a message.
    try {
      run(t.command, t.target, set_.toolbarNavigation);
    } catch (...) {
    }
  }

  void functionKey(int keyCode) {
    if (keyCode == platform::key::kF10) {
      Forms::endProgram();
      return;
    }
    switch (set_.f1) {
      case F1Rule::MainMenuAndUnload: {
        const QString self = window_.formName();
        Forms::show(mainMenuForm());
        Forms::unload(self);
        return;
      }
      case F1Rule::MainMenu: Forms::show(mainMenuForm()); return;
      case F1Rule::MainMenuAndHide: {
        const QString self = window_.formName();
        Forms::show(mainMenuForm());
        Forms::hide(self);
        return;
      }
      case F1Rule::Owner: Forms::show(set_.owner); return;
    }
  }

 private:
  void navigate(const QString& target, Navigation how) {
    const QString self = window_.formName();
    const QString owner = set_.owner;
    switch (how) {
      case Navigation::ShowThenUnload:
        Forms::show(target);
        Forms::unload(self);
        return;
      case Navigation::ShowThenUnloadWithOwner:
        if (target == owner) {
          goBack(window_);
          return;
        }
        Forms::show(target);
        Forms::unload(self);
        if (!owner.isEmpty()) Forms::unload(owner);
        return;
      case Navigation::UnloadThenShow:
        Forms::unload(self);
        Forms::show(target);
        return;
      case Navigation::ShowThenHide:
        Forms::show(target);
        Forms::hide(self);
        return;
      case Navigation::ShowOnly: Forms::show(target); return;
    }
  }

  platform::Window& window_;
  CommandSet set_;
  ScreenCommands own_;
};

CommandFrame* frameOf(const platform::Window& window) {
  return dynamic_cast<CommandFrame*>(
      window.findChild<QObject*>(QLatin1String(kFrameName), Qt::FindDirectChildrenOnly));
}

// Keeps the toolbar as wide as the client area.
class ToolbarWidth : public QObject {
 public:
  ToolbarWidth(QWidget* client, QWidget* toolbar) : QObject(toolbar), toolbar_(toolbar) {
    client->installEventFilter(this);
    fit(client);
  }
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Resize) fit(static_cast<QWidget*>(watched));
    return false;
  }

 private:
  void fit(QWidget* client) {
    toolbar_->setGeometry(0, 0, client->width(), platform::twipsToPixels(kToolbarHeight));
  }
  QWidget* toolbar_;
};

}  // namespace

MenuItem item(const QString& name, const QString& caption, const QString& shortcut, Command command) {
  return MenuItem{name, caption, shortcut, command, QString()};
}

MenuItem separator(const QString& name) { return MenuItem{name, QString(), QString(), Command::None, QString()}; }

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
QStringList navigationTargets(const QString& calculator) {
  QStringList targets;
  for (const Destination& d : destinations())
    if (calculator != QLatin1String(d.form)) targets << QString::fromLatin1(d.form);
  return targets;
}

}  // namespace

MenuGroup navigationMenu(const QString& name, const QString& calculator, const QStringList& itemNames) {
  const QStringList targets = navigationTargets(calculator);
  Q_ASSERT(itemNames.size() == targets.size());
  MenuGroup group{name, QStringLiteral("　メニュー"), {}};
  for (qsizetype i = 0; i < targets.size(); ++i) group.items.push_back(go(itemNames[i], targets[i]));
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

std::vector<ToolItem> navigationToolbar(const QString& calculator, const QStringList& goTips, bool tablePrint,
                                        std::vector<ToolItem> tail) {
  std::vector<ToolItem> bar{toolSeparator(), tool(Command::End, QStringLiteral("終　了")), toolGap(),
                            tool(Command::ScreenPrint, QStringLiteral("画面印刷"))};
  if (tablePrint) bar.push_back(tool(Command::TablePrint, QStringLiteral("表印刷")));
  bar.push_back(toolGap());
  const QStringList targets = navigationTargets(calculator);
  Q_ASSERT(goTips.size() == targets.size());
  for (qsizetype i = 0; i < targets.size(); ++i) bar.push_back(toolGo(targets[i], goTips[i]));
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

void installCommands(platform::Window& window, const CommandSet& set, ScreenCommands own) {
  auto* frame = new CommandFrame(window, set, std::move(own));

  // A size fixed before the menu bar existed did not count it: grow by its height.
  const bool sizedBefore = !window.menuWidget() && window.minimumSize() == window.maximumSize() &&
                           window.minimumHeight() > 0;
  QMenuBar* bar = window.menuBar();
  bar->setObjectName(QStringLiteral("MenuBar"));
  for (const MenuGroup& group : set.menus) {
    QMenu* menu = bar->addMenu(group.caption);
    menu->setObjectName(group.name);
    for (const MenuItem& it : group.items) {
      QAction* action = it.caption.isEmpty() ? menu->addSeparator() : menu->addAction(it.caption);
      action->setObjectName(it.name);
      if (it.caption.isEmpty()) continue;
      if (!it.shortcut.isEmpty())
        action->setShortcut(QKeySequence::fromString(it.shortcut, QKeySequence::PortableText));
      const Command command = it.command;
      const QString target = it.target;
      const std::optional<Navigation> how = it.navigation;
      QObject::connect(action, &QAction::triggered, frame, [frame, command, target, how] {
        try {
          frame->run(command, target, how.value_or(frame->set().menuNavigation));
        } catch (const kinrido::RuntimeError& e) {
          platform::showErrorBox(e.number(), frames::errorMessageTitle());
        }
      });
    }
  }
  if (sizedBefore) {
    const int extra = bar->sizeHint().height();
    window.setFixedSize(window.width(), window.minimumHeight() + extra);
  }

  // The screen's own Toolbar1 when its layout has one, otherwise a new one.
  auto* toolbar = window.client()->findChild<platform::Toolbar*>(QStringLiteral("Toolbar1"));
  if (!toolbar) toolbar = new platform::Toolbar(QStringLiteral("Toolbar1"), window.client());
  std::vector<platform::Toolbar::Item> items;
  for (const ToolItem& t : set.toolbar) items.push_back({t.kind, t.tooltip, iconFor(t)});
  toolbar->setItems(items);
  new ToolbarWidth(window.client(), toolbar);
  toolbar->show();
  toolbar->raise();
  QObject::connect(toolbar, &platform::Toolbar::buttonClicked, frame,
                   [frame](int number) { frame->toolbarClicked(number); });
}

bool commandKey(platform::Window& window, int keyCode) {
  if (keyCode != platform::key::kF1 && keyCode != platform::key::kF10) return false;
  CommandFrame* frame = frameOf(window);
  if (!frame) return false;
  frame->functionKey(keyCode);
  return true;
}

void runCommand(platform::Window& window, Command command, const QString& target) {
  if (CommandFrame* frame = frameOf(window)) frame->run(command, target, frame->set().menuNavigation);
}

void goBack(platform::Window& window) {
  const QString self = window.formName();
  QString owner;
  if (CommandFrame* frame = frameOf(window)) owner = frame->set().owner;
  Forms::unload(self);
  if (!owner.isEmpty()) Forms::show(owner);
}

void printScreen(QWidget& window) {
  QPointer<QWidget> owner = &window;
  int failure = 0;  // the number of the error box when the print failed
  try {
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
    if (!platform::host().printerDialog(printer)) return;
    const QPixmap image = window.grab();
    if (image.isNull()) return;
    // A file is written beside its place and put there only when whole.
    platform::PrintOutput output(printer);
    QPainter painter;
    if (painter.begin(&printer)) {
      // The window at its size on the screen (96 pixels to the inch), shrunk when the page is
      // smaller, at the top left of the printable area.
      const QRectF page = printer.pageLayout().paintRectPixels(printer.resolution());
      const QSizeF size = image.deviceIndependentSize();
      const double scale = std::min({printer.resolution() / 96.0, page.width() / size.width(),
                                     page.height() / size.height()});
      painter.drawPixmap(QRectF(QPointF(0, 0), size * scale), image, QRectF(image.rect()));
      if (painter.end()) output.finish();
      else failure = output.failureNumber();
    } else {
      failure = output.failureNumber();
    }
  } catch (...) {
    std::string reason;
    failure = platform::PrintOutput::failureNumber(std::current_exception(), &reason);
    std::fprintf(stderr, "Kinrido: the screen print failed (error %d): %s\n", failure, reason.c_str());
  }
  if (!failure || Forms::ending()) return;
  // A screen print that failed says so, as the table print does, and the window printed from
  // has the keyboard again.
  platform::showErrorBox(failure, frames::errorMessageTitle());
  if (owner && owner->isVisible()) {
    owner->raise();
    owner->activateWindow();
  }
}

const CommandSet* commandsOf(const platform::Window& window) {
  const CommandFrame* frame = frameOf(window);
  return frame ? &frame->set() : nullptr;
}

}  // namespace frames
