// The commands' runtime: a window's menu bar and toolbar built from its command table, and the
// commands run from them, from F1 and F10 and from the screen.
#include "frames/commands.h"

#include <QEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

#include "core/numbers.h"
#include "frames/destinations.h"
#include "frames/messages.h"
#include "platform/forms.h"
#include "platform/host.h"
#include "platform/keys.h"
#include "platform/pictures.h"
#include "platform/twips.h"
#include "platform/window.h"

namespace frames {

namespace {

using platform::Forms;

// frameOf finds a window's frame among its direct children by this object name.
const char* const kFrameName = "KinridoCommands";
// ToolbarWidth::fit converts this height to pixels.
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
    // A Go button uses the picture of its target's destination; an unknown target gets no picture.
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
  // Because the window is the QObject parent, the frame is deleted with it, which keeps window_
  // valid for the frame's whole life.
  CommandFrame(platform::Window& window, CommandSet set, ScreenCommands own)
      : QObject(&window), window_(window), set_(std::move(set)), own_(std::move(own)) {
    setObjectName(QLatin1String(kFrameName));
  }

  const CommandSet& set() const { return set_; }

  // The screen's own commands do nothing when the screen supplied no function for them; Go
  // navigates by the given rule.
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
    // Button numbers are 1-based; a number outside the table is ignored.
    if (number < 1 || number > static_cast<int>(set_.toolbar.size())) return;
    // The item is taken by value, so run works on its own target string rather than one held in
    // set_.
    const ToolItem t = set_.toolbar[static_cast<std::size_t>(number - 1)];
    // Items that are not buttons, such as separators, run nothing.
    if (t.kind != platform::Toolbar::Kind::Button) return;
    // A toolbar command that fails ends without a message.
    try {
      run(t.command, t.target, set_.toolbarNavigation);
    } catch (...) {
    }
  }

  void functionKey(int keyCode) {
    // F10 ends the program whatever the F1 rule is.
    if (keyCode == platform::key::kF10) {
      Forms::endProgram();
      return;
    }
    switch (set_.f1) {
      case F1Rule::MainMenuAndUnload: {
        // The name is read before the window can be unloaded.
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
      // Under the Owner rule the owner is shown and this window stays as it is.
      case F1Rule::Owner: Forms::show(set_.owner); return;
    }
  }

 private:
  void navigate(const QString& target, Navigation how) {
    // Name and owner are copied before anything runs, because unloading this window also deletes
    // the frame and set_.
    const QString self = window_.formName();
    const QString owner = set_.owner;
    switch (how) {
      case Navigation::ShowThenUnload:
        Forms::show(target);
        Forms::unload(self);
        return;
      case Navigation::ShowThenUnloadWithOwner:
        // When the target is the owner, this goes back to it (unload self, show owner) instead of
        // unloading the very window it shows.
        if (target == owner) {
          goBack(window_);
          return;
        }
        Forms::show(target);
        Forms::unload(self);
        // An empty owner name is skipped.
        if (!owner.isEmpty()) Forms::unload(owner);
        return;
      case Navigation::UnloadThenShow:
        // Here the window is unloaded before the target is shown, the reverse of ShowThenUnload.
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
  // This returns nullptr when the window has no direct child of that name or the child is not a
  // CommandFrame.
  return dynamic_cast<CommandFrame*>(
      window.findChild<QObject*>(QLatin1String(kFrameName), Qt::FindDirectChildrenOnly));
}

// Keeps the toolbar as wide as the client area.
class ToolbarWidth : public QObject {
 public:
  // Parented to the toolbar, so it goes with the toolbar; it fits once now and again on each
  // client resize.
  ToolbarWidth(QWidget* client, QWidget* toolbar) : QObject(toolbar), toolbar_(toolbar) {
    client->installEventFilter(this);
    fit(client);
  }
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Resize) fit(static_cast<QWidget*>(watched));
    // Returning false lets the resize still reach the client.
    return false;
  }

 private:
  void fit(QWidget* client) {
    toolbar_->setGeometry(0, 0, client->width(), platform::twipsToPixels(kToolbarHeight));
  }
  QWidget* toolbar_;
};

}  // namespace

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
      // An empty caption makes a separator, which gets its name but no shortcut or handler.
      QAction* action = it.caption.isEmpty() ? menu->addSeparator() : menu->addAction(it.caption);
      action->setObjectName(it.name);
      if (it.caption.isEmpty()) continue;
      if (!it.shortcut.isEmpty())
        action->setShortcut(QKeySequence::fromString(it.shortcut, QKeySequence::PortableText));
      // Copied into the lambda so it keeps no reference to the command set.
      const Command command = it.command;
      const QString target = it.target;
      const std::optional<Navigation> how = it.navigation;
      QObject::connect(action, &QAction::triggered, frame, [frame, command, target, how] {
        try {
          // The item's own navigation wins over the set's menu navigation; only run-time errors
          // are caught here.
          frame->run(command, target, how.value_or(frame->set().menuNavigation));
        } catch (const kinrido::RuntimeError& e) {
          platform::showErrorBox(e.number(), frames::errorMessageTitle());
        }
      });
    }
  }
  if (sizedBefore) {
    // For example, a fixed height of 400 px and a bar hint of 21 px give a fixed height of 421 px.
    const int extra = bar->sizeHint().height();
    window.setFixedSize(window.width(), window.minimumHeight() + extra);
  }

  // The screen's own toolbar when its layout has one, otherwise a new one.
  const QString toolbarName = QString::fromLatin1(kToolbarName);
  // The toolbar already in the screen's layout is reused when it has this name.
  auto* toolbar = window.client()->findChild<platform::Toolbar*>(toolbarName);
  if (!toolbar) toolbar = new platform::Toolbar(toolbarName, window.client());
  std::vector<platform::Toolbar::Item> items;
  // One item per ToolItem, so button number n maps to set.toolbar[n - 1] in toolbarClicked.
  for (const ToolItem& t : set.toolbar) items.push_back({t.kind, t.tooltip, iconFor(t)});
  toolbar->setItems(items);
  new ToolbarWidth(window.client(), toolbar);
  toolbar->show();
  // Raised so that it lies above controls created earlier in the client.
  toolbar->raise();
  QObject::connect(toolbar, &platform::Toolbar::buttonClicked, frame,
                   [frame](int number) { frame->toolbarClicked(number); });
}

bool commandKey(platform::Window& window, int keyCode) {
  // Keys other than F1 and F10, and windows without a frame, return false so the caller can handle
  // them itself.
  if (keyCode != platform::key::kF1 && keyCode != platform::key::kF10) return false;
  CommandFrame* frame = frameOf(window);
  if (!frame) return false;
  frame->functionKey(keyCode);
  return true;
}

void runCommand(platform::Window& window, Command command, const QString& target) {
  // Go commands run this way use the set's menu navigation; a window without a frame does nothing.
  if (CommandFrame* frame = frameOf(window)) frame->run(command, target, frame->set().menuNavigation);
}

void goBack(platform::Window& window) {
  const QString self = window.formName();
  QString owner;
  // Without a frame or with an empty owner, the window is only unloaded.
  if (CommandFrame* frame = frameOf(window)) owner = frame->set().owner;
  Forms::unload(self);
  if (!owner.isEmpty()) Forms::show(owner);
}

const CommandSet* commandsOf(const platform::Window& window) {
  const CommandFrame* frame = frameOf(window);
  // The pointer points into the frame, so it stays valid only while the window lives.
  return frame ? &frame->set() : nullptr;
}

}  // namespace frames
