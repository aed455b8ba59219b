// A program window: a top-level window whose controls are placed in twips on its client area,
// with the handlers every screen may have (load, activate, key down, key press), optional key
// preview, and centring on the screen whenever it is resized in the normal state.
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <cstdint>

namespace platform {

class Window : public QMainWindow {
  Q_OBJECT

 public:
  explicit Window(const QString& name, QWidget* parent = nullptr);
  ~Window() override;

  QString formName() const { return objectName(); }
  // Whether the window has been unloaded: it only waits for its deletion, and input that still
  // reaches it is dropped.
  bool unloaded() const { return unloaded_; }

  // The client area below the menu bar; controls are children of it, placed in twips.
  QWidget* client() const { return client_; }
  void setClientSizeTwips(int width, int height);
  void setBackColor(std::uint32_t bgr);
  void place(QWidget* control, int left, int top, int width, int height);
  template <class T>
  T* add(T* control, int left, int top, int width, int height) {
    place(control, left, top, width, height);
    return control;
  }
  // The control `name` of the client area, for a screen to keep in a member of its own. A control
  // that the layout does not hold (or holds as another kind) is a programming error: it throws at
  // once, naming the window and the control.
  template <class T>
  T* bound(const char* name) const {
    T* control = client_->findChild<T*>(QString::fromUtf8(name));
    if (!control) missingControl(name);
    return control;
  }

  // What closing the window from its title bar does to it (then the program ends when no
  // window is visible): unload it (the default) or only hide it (the main menu).
  enum class CloseRule { Unload, Hide };
  void setCloseRule(CloseRule rule) { closeRule_ = rule; }
  CloseRule closeRule() const { return closeRule_; }

  // With key preview on, the window's key handlers see every key before the focused control.
  void setKeyPreview(bool on) { keyPreview_ = on; }
  bool keyPreview() const { return keyPreview_; }

  // Handlers; the frames and screens override what they need.
  virtual void formLoad() {}
  virtual void formActivate() {}
  virtual void formKeyDown(int keyCode, int shift);
  virtual void formKeyPress(int ascii);

  // Moves the window to the middle of its screen (the resize rule of every window).
  void centre();

  // For windows opened over another one (the settings screen, the version window): after the
  // window has closed itself, the window it was opened from is activated again; when no window
  // is visible any more, the program ends, as when the last window is closed from its title bar.
  void returnToOpener();

 protected:
  void resizeEvent(QResizeEvent* event) override;
  bool event(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  // Whether the window centres itself when resized.
  bool centresOnResize_ = true;
  // Whether the window remembers, at each show, the window that was active before it.
  bool remembersOpener_ = false;
  // Whether the window, when shown, stands centred over the window it was opened from.
  bool centresOverOpener_ = false;

 private:
  friend class Forms;  // marks the window unloaded
  [[noreturn]] void missingControl(const char* name) const;
  QWidget* client_;
  bool keyPreview_ = false;
  CloseRule closeRule_ = CloseRule::Unload;
  bool unloaded_ = false;
  QPointer<QWidget> opener_;
};

}  // namespace platform
