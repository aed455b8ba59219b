// The program's windows by name: each is created and loaded when first shown, can be hidden or
// unloaded (destroyed; its next show loads it afresh), and is listed in creation order.
#pragma once

#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class QWidget;

namespace platform {

class Window;

class Forms {
 public:
  using Factory = std::function<Window*()>;

  // Tells how to create the window `name`.
  static void define(const QString& name, Factory factory);
  // Forgets every window's definition (a test starts from none; loaded windows stay).
  static void undefineAll();
  // Tells how to create the window class T, under the name the class gives itself (T::kName).
  template <class T>
  static void define() {
    define(QString::fromLatin1(T::kName), [] { return new T; });
  }

  // Creates and loads the window when it is not loaded; then shows, raises and activates it.
  static Window* show(const QString& name);
  // Creates and loads the window without showing it (when not loaded yet).
  static Window* load(const QString& name);
  static void hide(const QString& name);
  // Destroys the window; its own variables and the program-wide ones live on.
  static void unload(const QString& name);

  static Window* find(const QString& name);
  // The names of every window defined, sorted.
  static QStringList defined();
  static const std::vector<Window*>& loaded();
  static bool anyVisible();

  // A window closed from its title bar: unload or hide it by its close rule, and end the
  // program when no window is visible any more.
  static void closedByUser(Window* window);

  // Ends the program at once through the host.
  static void endProgram();
  static bool ending();
  // Destroys every window (the end of the program, and tests between cases).
  static void closeAll();
  static void resetEnding();
};

// Keeps sight of a window across a nested event loop (a message box, the printer dialog, a print
// that lets input through): the loop may unload the window and run its deletion, and the handler
// that opened the loop must then touch nothing of it and end.
class WindowWatch {
 public:
  // Watches the window that `widget` stands on (the widget itself when it is a window).
  explicit WindowWatch(const QWidget& widget);
  // Whether the window is still there: neither deleted nor unloaded.
  bool stillThere() const;
  explicit operator bool() const { return stillThere(); }

 private:
  QPointer<const QWidget> window_;
};

}  // namespace platform
