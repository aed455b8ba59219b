// Qt's own dialogs and the program's help message speak Japanese whatever the locale.
#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QTabWidget>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>

#include "platform/host.h"
#include "platform/translations.h"
#include "support/ui_fixture.h"

namespace {

class JapaneseDialogs : public UiTest {};

TEST_F(JapaneseDialogs, QtTextsAreTranslated) {
  ASSERT_TRUE(platform::loadQtJapanese());
  struct Case {
    const char* context;
    const char* source;
    const char* japanese;
  };
  const Case cases[] = {
      {"QPrintDialog", "Print", "印刷"},
      {"QPlatformTheme", "Cancel", "キャンセル"},
      {"QPlatformTheme", "OK", "OK"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(QCoreApplication::translate(c.context, c.source), QString::fromUtf8(c.japanese)) << c.source;
}

TEST_F(JapaneseDialogs, PrinterDialogHasNoEnglishWords) {
  QPrinter printer;
  QPrintDialog dialog(&printer);
  EXPECT_EQ(dialog.windowTitle(), "印刷");
  // Every text the dialog shows: window titles, labels, buttons, group and tab titles, list items.
  QStringList texts;
  for (QWidget* w : dialog.findChildren<QWidget*>()) {
    const QString where = w->objectName() + QStringLiteral(": ");
    if (auto* l = qobject_cast<QLabel*>(w)) texts << where + l->text();
    if (auto* b = qobject_cast<QAbstractButton*>(w)) texts << where + b->text();
    if (auto* g = qobject_cast<QGroupBox*>(w)) texts << where + g->title();
    if (auto* t = qobject_cast<QTabWidget*>(w))
      for (int i = 0; i < t->count(); ++i) texts << where + t->tabText(i);
    if (auto* c = qobject_cast<QComboBox*>(w))
      for (int i = 0; i < c->count(); ++i) texts << where + c->itemText(i);
    if (w->isWindow()) texts << where + w->windowTitle();
  }
  // Words of three or more Latin letters, but for the names of paper sizes and the "PDF" format.
  static const QRegularExpression english(QStringLiteral("[A-Za-z]{3,}"));
  static const QRegularExpression allowed(QStringLiteral("^(PDF|Letter|Legal|Executive|Tabloid|Ledger|Folio|Quarto|"
                                                         "Comm|Envelope|Custom)$"));
  int japanese = 0;
  for (const QString& t : texts) {
    const QString text = t.mid(t.indexOf(QStringLiteral(": ")) + 2);
    if (text.isEmpty()) continue;
    bool english_ = false;
    for (auto m = english.globalMatch(text); m.hasNext();)
      if (!allowed.match(m.next().captured()).hasMatch()) english_ = true;
    EXPECT_FALSE(english_) << t.toStdString();
    if (!english_) ++japanese;
  }
  EXPECT_GT(japanese, 10);
}

// A host that records the message boxes of the desktop host's own help step.
class RecordingHost : public platform::Host {
 public:
  QString title, text;
  platform::MsgButtons buttons = platform::MsgButtons::OkCancel;
  platform::MsgResult messageBox(const QString& t, const QString& x, platform::MsgIcon,
                                 platform::MsgButtons b) override {
    title = t;
    text = x;
    buttons = b;
    return platform::MsgResult::Ok;
  }
};

TEST_F(JapaneseDialogs, MissingHelpFileIsToldInJapanese) {
  RecordingHost desktop;
  desktop.showHelp(QStringLiteral("Kinrido-missing.hlp"));
  EXPECT_EQ(desktop.title, "ヘルプ");
  EXPECT_EQ(desktop.text, "ヘルプファイル Kinrido-missing.hlp が見つかりません。");
  EXPECT_EQ(desktop.buttons, platform::MsgButtons::Ok);
}

}  // namespace
