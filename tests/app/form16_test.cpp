// The settings screen: what it shows, what its save writes and puts in force, and how it refuses
// a save it cannot complete.
#include <sys/resource.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <cerrno>
#include <cstring>
#include <filesystem>

#include "frames/module1.h"
#include "core/settings.h"
#include "platform/NumField.h"
#include "support/ui_fixture.h"
#include "support/unloading_host.h"

namespace {

using kinrido::SettingsRecord;

class Form16Test : public UiTest {
 protected:
  // The deposit calculator, then its settings command.
  void open() {
    start();
    key("1");
    key("Ctrl+W");
    ASSERT_EQ(visibleWindows(), (QStringList{"Form1", "Form16"}));
  }

  QString path() const { return QString::fromStdString(settingsFolder()) + "/Kinrido.dat"; }

  QByteArray file() const {
    QFile f(path());
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
  }

  static double at(const QByteArray& bytes, int offset) {
    double v = 0;
    std::memcpy(&v, bytes.constData() + offset, sizeof v);
    return v;
  }

  QComboBox* combo(const char* name) { return control<QComboBox>("Form16", name); }
  platform::NumField* field(int n) { return control<platform::NumField>("Form16", QStringLiteral("xNum%1").arg(n)); }

  void save() { click("Form16", "Command2"); }

  const QString saved = QStringLiteral("msgbox \"環境設定登録\" \"登録しました。\" none -> OK");
};

TEST_F(Form16Test, ShowsTheSettingsInForce) {
  open();
  EXPECT_EQ(combo("Combo1")->currentText(), "メニュー");
  EXPECT_EQ(combo("Combo1")->count(), 7);
  EXPECT_EQ(combo("Combo1")->itemText(2), "ローン返済計算");
  EXPECT_EQ(combo("Combo2")->currentText(), "平成");
  EXPECT_EQ(field(7)->text(), " 1.150");
  EXPECT_EQ(field(18)->text(), "272500");
  EXPECT_EQ(field(19)->text(), "20.000");
  EXPECT_EQ(field(21)->text(), " 0.100");
  EXPECT_EQ(form("Form16")->windowTitle(), "   Kinrido 環境設定画面");
}

TEST_F(Form16Test, SavedStartScreenOpensAtTheNextStart) {
  open();
  combo("Combo1")->setCurrentIndex(combo("Combo1")->findText("ローン返済計算"));
  save();
  EXPECT_EQ(takeEvents(), QStringList{saved});
  EXPECT_EQ(Module1::ActiveSettings.StartScreen, kinrido::StartScreen::Loan);  // in force at once
  EXPECT_EQ(file()[0], 'C');

  platform::Forms::closeAll();
  settle();
  start();
  EXPECT_EQ(visibleWindows(), QStringList{"Form3"});
}

TEST_F(Form16Test, SaveWritesEachNumberAtItsOffsetAndKeepsBytesBeyondTheRecord) {
  // A file longer than the record: its extra bytes must survive the save.
  QDir().mkpath(QString::fromStdString(settingsFolder()));
  const kinrido::SettingsBytes record = kinrido::encodeSettings(SettingsRecord{});
  QByteArray original(reinterpret_cast<const char*>(record.data()), static_cast<qsizetype>(record.size()));
  for (int i = 146; i < 200; ++i) original += static_cast<char>(i);
  {
    QFile f(path());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(original);
  }
  open();
  field(7)->setByUser("1.2");
  field(19)->setByUser("15");
  combo("Combo2")->setCurrentIndex(1);  // 西暦
  save();
  EXPECT_EQ(takeEvents(), QStringList{saved});

  const QByteArray bytes = file();
  ASSERT_EQ(bytes.size(), 200);
  EXPECT_EQ(at(bytes, 1), 1.2);
  EXPECT_EQ(at(bytes, 97), 3.0);
  EXPECT_EQ(at(bytes, 105), 5.0);
  EXPECT_EQ(at(bytes, 113), 15.0);  // withholding
  EXPECT_EQ(at(bytes, 129), 15.0);  // dividends: the same field
  EXPECT_EQ(at(bytes, 9), 0.0);
  EXPECT_EQ(at(bytes, 89), 272500.0);
  EXPECT_EQ(bytes[145], 'B');
  EXPECT_EQ(bytes.mid(146), original.mid(146));

  // The numbers take effect at the next start; the era at once.
  EXPECT_EQ(Module1::ActiveSettings.CommissionRate1, 1.15);
  EXPECT_EQ(Module1::ActiveSettings.StockEra, kinrido::StockEra::Western);
}

// The screen unloaded while that message is open (a command already on its way, let through by
// the box's event loop) and deleted there: the save ends without touching it.
TEST_F(Form16Test, UnloadedWhileItsCheckMessageIsOpen) {
  open();
  const QByteArray before = file();
  field(20)->setByUser("1.2.3");
  {
    UnloadingHost unloading(host, "Form16");
    save();
    EXPECT_TRUE(unloading.deletedDuringBox());
  }
  EXPECT_EQ(takeEvents(), (QStringList{"beep", "msgbox \"環境設定登録\" \"ｷｬﾋﾟﾀﾙｹﾞｲﾝ課税の値が数値ではありません。"
                                               "登録しませんでした。\" exclamation -> OK"}));
  EXPECT_EQ(visibleWindows(), QStringList{"Form1"});
  EXPECT_EQ(file(), before);
}

TEST_F(Form16Test, AFieldThatIsNoNumberWritesNothing) {
  open();
  const QByteArray before = file();
  combo("Combo1")->setCurrentIndex(1);
  field(20)->setByUser("1.2.3");
  save();
  EXPECT_EQ(takeEvents(), (QStringList{"beep", "msgbox \"環境設定登録\" \"ｷｬﾋﾟﾀﾙｹﾞｲﾝ課税の値が数値ではありません。"
                                               "登録しませんでした。\" exclamation -> OK"}));
  EXPECT_EQ(file(), before);
  EXPECT_EQ(Module1::ActiveSettings.StartScreen, kinrido::StartScreen::MainMenu);

  field(20)->setByUser("");
  field(8)->setByUser("-");
  save();
  const QStringList events = takeEvents();
  ASSERT_EQ(events.size(), 2);
  EXPECT_TRUE(events[1].contains("１００万円を超え５００万円以下の手数料率（％）")) << events[1].toStdString();
  EXPECT_EQ(file(), before);
}

TEST_F(Form16Test, AFileThatCannotBeWrittenLeavesTheOldOne) {
  open();
  const QByteArray before = file();
  // A file-size limit below the record's length makes the writing fail, as a full disk does; the
  // program lives on.
  rlimit usual{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &usual), 0);
  const rlimit small{100, usual.rlim_max};
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  combo("Combo1")->setCurrentIndex(2);
  testing::internal::CaptureStderr();
  save();
  const std::string terminal = testing::internal::GetCapturedStderr();
  ::setrlimit(RLIMIT_FSIZE, &usual);
  EXPECT_EQ(takeEvents(), (QStringList{"beep", "msgbox \"エラーメッセージ\" \"エラー発生　番号＝75\" exclamation -> OK"}));
  EXPECT_NE(terminal.find(path().toStdString() + ": cannot be written (File too large)"), std::string::npos) << terminal;
  EXPECT_EQ(file(), before);
  EXPECT_EQ(QDir(QString::fromStdString(settingsFolder())).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList{"Kinrido.dat"});
  EXPECT_EQ(Module1::ActiveSettings.StartScreen, kinrido::StartScreen::MainMenu);
  EXPECT_EQ(visibleWindows(), (QStringList{"Form1", "Form16"}));
  save();
  EXPECT_EQ(takeEvents(), QStringList{saved});
  EXPECT_EQ(file()[0], 'C');
}

// A folder flush that fails after the rename: the file holds the new record, so what is in force
// follows it as after a save (start screen and era at once, numbers at the next start), while the
// error box and standard error tell that it may not survive a power cut.
TEST_F(Form16Test, AFolderFlushThatFailsAfterTheRenameKeepsTheRecordInForce) {
  open();
  kinrido::replacementSeam().flushFolder = [](const std::filesystem::path&) { return EIO; };
  combo("Combo1")->setCurrentIndex(2);  // ローン返済計算
  combo("Combo2")->setCurrentIndex(1);  // 西暦
  field(7)->setByUser("1.2");
  testing::internal::CaptureStderr();
  save();
  const std::string terminal = testing::internal::GetCapturedStderr();
  EXPECT_EQ(takeEvents(), (QStringList{"beep", "msgbox \"エラーメッセージ\" \"エラー発生　番号＝75\" exclamation -> OK"}));
  EXPECT_NE(terminal.find(path().toStdString() +
                          ": the new contents are in place, but its folder cannot be flushed to disk, so they may not "
                          "survive a power cut (Input/output error)"),
            std::string::npos)
      << terminal;
  const QByteArray bytes = file();
  EXPECT_EQ(bytes[0], 'C');
  EXPECT_EQ(at(bytes, 1), 1.2);
  EXPECT_EQ(bytes[145], 'B');
  EXPECT_EQ(Module1::ActiveSettings.StartScreen, kinrido::StartScreen::Loan);
  EXPECT_EQ(Module1::ActiveSettings.StockEra, kinrido::StockEra::Western);
  EXPECT_EQ(Module1::ActiveSettings.CommissionRate1, 1.15);
}

TEST_F(Form16Test, FreeTextInTheComboKeepsThePreviousCode) {
  open();
  Module1::ActiveSettings.StartScreen = kinrido::StartScreen::Deposit;
  combo("Combo1")->lineEdit()->setText("預金");
  save();
  EXPECT_EQ(takeEvents(), QStringList{saved});
  EXPECT_EQ(Module1::ActiveSettings.StartScreen, kinrido::StartScreen::Deposit);
  EXPECT_EQ(file()[0], 'B');
}

// A file may hold any byte as start screen or era. One that no item stands for shows as an empty
// combo text, and a save that leaves the combos alone writes it back unchanged.
TEST_F(Form16Test, CodesOfNoItemAreWrittenBackAsTheyWere) {
  QDir().mkpath(QString::fromStdString(settingsFolder()));
  kinrido::SettingsBytes record = kinrido::encodeSettings(SettingsRecord{});
  record[0] = 'Z';
  record[145] = 0;
  {
    QFile f(path());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(reinterpret_cast<const char*>(record.data()), static_cast<qsizetype>(record.size()));
  }
  open();
  EXPECT_EQ(combo("Combo1")->currentText(), QString());
  EXPECT_EQ(combo("Combo2")->currentText(), QString());
  field(7)->setByUser("1.2");
  save();
  EXPECT_EQ(takeEvents(), QStringList{saved});
  const QByteArray bytes = file();
  EXPECT_EQ(bytes[0], 'Z');
  EXPECT_EQ(bytes[145], '\0');
  EXPECT_EQ(at(bytes, 1), 1.2);
  EXPECT_EQ(Module1::ActiveSettings.StartScreen, static_cast<kinrido::StartScreen>('Z'));
}

TEST_F(Form16Test, DefaultsComeInForceWithoutTouchingTheFile) {
  open();
  Module1::ActiveSettings.CommissionRate1 = 9;
  Module1::ActiveSettings.StockEra = kinrido::StockEra::Showa;
  Module1::ActiveSettings.StartScreen = kinrido::StartScreen::Stock;
  const QByteArray before = file();
  field(7)->setByUser("3");
  click("Form16", "Command1");
  EXPECT_EQ(Module1::ActiveSettings, SettingsRecord{});
  EXPECT_EQ(field(7)->text(), " 1.150");
  EXPECT_EQ(combo("Combo1")->currentText(), "メニュー");
  EXPECT_EQ(combo("Combo2")->currentText(), "平成");
  EXPECT_EQ(file(), before);
}

TEST_F(Form16Test, CloseHidesAndTheNextShowKeepsWhatWasLeft) {
  open();
  platform::Window* window = form("Form16");
  field(8)->setByUser("2.5");
  click("Form16", "Command3");
  EXPECT_EQ(visibleWindows(), QStringList{"Form1"});
  Module1::ActiveSettings.CommissionRate2 = 7;  // not shown again: the load does not run twice
  form("Form1")->activateWindow();
  settle();
  key("Ctrl+W");
  EXPECT_EQ(form("Form16"), window);
  EXPECT_EQ(field(8)->text(), "2.5");
  EXPECT_EQ(visibleWindows(), (QStringList{"Form1", "Form16"}));
}

}  // namespace
