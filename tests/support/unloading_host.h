// A host for the window tests that unloads a window while the next message box or printer dialog
// is open and runs its deletion there, as a command let through by the box's event loop would
// (a modal box runs the event loop). The box is then answered and recorded as the fixture's host
// does. Installed while it lives; the fixture's host is put back when it goes.
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QString>
#include <utility>

#include "platform/forms.h"
#include "platform/scripted_host.h"
#include "platform/window.h"

class UnloadingHost : public platform::ScriptedHost {
 public:
  UnloadingHost(platform::ScriptedHost& fixtureHost, QString form) : fixtureHost_(fixtureHost), form_(std::move(form)) {
    sink = fixtureHost.sink;
    platform::setHost(this);
  }
  ~UnloadingHost() override { platform::setHost(&fixtureHost_); }
  UnloadingHost(const UnloadingHost&) = delete;
  UnloadingHost& operator=(const UnloadingHost&) = delete;

  // Whether the window was deleted while a box was open.
  bool deletedDuringBox() const { return deleted_; }

  platform::MsgResult messageBox(const QString& title, const QString& text, platform::MsgIcon icon,
                                 platform::MsgButtons buttons) override {
    unloadOnce();
    return ScriptedHost::messageBox(title, text, icon, buttons);
  }
  bool printerDialog(QPrinter& printer) override {
    unloadOnce();
    return ScriptedHost::printerDialog(printer);
  }

 private:
  void unloadOnce() {
    if (form_.isEmpty()) return;
    const QPointer<platform::Window> window = platform::Forms::find(form_);
    if (!window) return;
    platform::Forms::unload(form_);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    deleted_ = window.isNull();
    form_.clear();
  }

  platform::ScriptedHost& fixtureHost_;
  QString form_;
  bool deleted_ = false;
};
