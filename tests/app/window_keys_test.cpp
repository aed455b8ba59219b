// Every window of the program answers each key with one command: no two of its menu items,
// buttons or shortcuts share a key sequence (Qt would run neither), and its menus and menu items
// have names of their own (the driver and the tests find them by name).
#include <QAbstractButton>
#include <QAction>
#include <QHash>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>

#include "frames/destinations.h"
#include "platform/forms.h"
#include "support/ui_fixture.h"

namespace {

QString quoted(const QString& name, const QString& text) {
  return QStringLiteral("%1 「%2」").arg(name, text);
}

// Every key sequence the window answers through Qt's shortcuts, with the item it runs.
std::vector<std::pair<QKeySequence, QString>> keyBindings(const QWidget& window) {
  std::vector<std::pair<QKeySequence, QString>> bindings;
  for (const QAction* a : window.findChildren<QAction*>())
    for (const QKeySequence& keys : a->shortcuts()) bindings.emplace_back(keys, quoted(a->objectName(), a->text()));
  // A menu bar title with a mnemonic opens its menu from Alt and the letter.
  if (const QMenuBar* bar = window.findChild<QMenuBar*>())
    for (const QAction* a : bar->actions())
      if (const QKeySequence keys = QKeySequence::mnemonic(a->text()); !keys.isEmpty())
        bindings.emplace_back(keys, quoted(a->menu() ? a->menu()->objectName() : a->objectName(), a->text()));
  for (const QShortcut* s : window.findChildren<QShortcut*>())
    for (const QKeySequence& keys : s->keys()) bindings.emplace_back(keys, quoted(s->objectName(), QString()));
  for (const QAbstractButton* b : window.findChildren<QAbstractButton*>())
    if (!b->shortcut().isEmpty()) bindings.emplace_back(b->shortcut(), quoted(b->objectName(), b->text()));
  return bindings;
}

// The keys of the window that run more than one item, and the names its menus give twice.
QStringList clashes(const platform::Window& window) {
  QStringList faults;
  const QString form = window.formName();
  QHash<QString, QString> firstByKey;
  for (const auto& [keys, item] : keyBindings(window)) {
    const QString key = keys.toString(QKeySequence::PortableText);
    if (firstByKey.contains(key))
      faults << QStringLiteral("%1: %2 is the key of both %3 and %4").arg(form, key, firstByKey[key], item);
    else
      firstByKey.insert(key, item);
  }
  QHash<QString, QString> firstByName;
  const auto name = [&](const QString& objectName, const QString& text) {
    if (firstByName.contains(objectName))
      faults << QStringLiteral("%1: the name %2 is given to both 「%3」 and 「%4」")
                    .arg(form, objectName, firstByName[objectName], text);
    else
      firstByName.insert(objectName, text);
  };
  if (const QMenuBar* bar = window.findChild<QMenuBar*>()) {
    for (const QAction* title : bar->actions()) {
      const QMenu* menu = title->menu();
      if (!menu) continue;
      name(menu->objectName(), menu->title());
      for (const QAction* a : menu->actions()) name(a->objectName(), a->text());
    }
  }
  return faults;
}

class WindowKeys : public UiTest {};

TEST_F(WindowKeys, EveryWindowHasOneCommandForEachKeyAndName) {
  start();
  const QStringList names = platform::Forms::defined();
  // The walk covers the shell and every calculator of the destinations table.
  QStringList expected{frames::mainMenuForm(), frames::shellWindows().settings, frames::shellWindows().version,
                       frames::shellWindows().printProgress};
  for (const frames::Destination& d : frames::destinations()) expected << QString::fromLatin1(d.form);
  for (const QString& form : expected) EXPECT_TRUE(names.contains(form)) << form.toStdString();

  int withMenus = 0;
  for (const QString& form : names) {
    platform::Window* w = platform::Forms::load(form);
    ASSERT_NE(w, nullptr) << form.toStdString();
    if (w->findChild<QMenuBar*>()) ++withMenus;
    for (const QString& fault : clashes(*w)) ADD_FAILURE() << fault.toStdString();
    if (form != frames::mainMenuForm()) platform::Forms::unload(form);
    settle();
  }
  // Every calculator screen, comparison screen and table screen carries menus.
  EXPECT_GE(withMenus, 15);
}

}  // namespace
