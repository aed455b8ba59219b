// The application object of the start-up benchmark's children: it reports the first frame on
// stdout and ends the process there.
#pragma once

#include <QApplication>
#include <QWindow>
#include <cstdio>
#include <cstdlib>

// Reports the first frame on stdout and quits. A frame is on the screen when the window event
// that painted it (an expose or an update request) returns: the backing store is flushed right
// after the widgets have painted, inside that event.
class FrameWatch : public QApplication {
 public:
  using QApplication::QApplication;
  bool notify(QObject* receiver, QEvent* event) override {
    const QEvent::Type type = event->type();
    if (type == QEvent::Paint) painted_ = true;
    const bool result = QApplication::notify(receiver, event);
    if (painted_ && !done_ && (type == QEvent::Expose || type == QEvent::UpdateRequest) &&
        qobject_cast<QWindow*>(receiver)) {
      done_ = true;
      std::puts("flushed");
      std::fflush(stdout);
      std::_Exit(0);
    }
    return result;
  }

 private:
  bool painted_ = false;
  bool done_ = false;
};
