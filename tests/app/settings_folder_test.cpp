// The settings folder in every state it can be found in: the program starts on the defaults
// when there is no usable folder, writes no file anywhere, refuses every save with the error
// box, and tells the terminal why.
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QDir>
#include <QTemporaryDir>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>

#include "frames/module1.h"
#include "core/settings.h"
#include "support/ui_fixture.h"

namespace {

namespace fs = std::filesystem;

const QString kNoFolderBox =
    QStringLiteral("msgbox \"Kinrido\" \"Unable to determine Windows directories\" critical -> OK");
const QStringList kSaveRefused{QStringLiteral("beep"),
                               QStringLiteral("msgbox \"エラーメッセージ\" \"エラー発生　番号＝75\" exclamation -> OK")};

// Every file and link under `root`, as relative paths.
QStringList entriesUnder(const fs::path& root) {
  QStringList names;
  for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it)
    names << QString::fromStdString(fs::relative(it->path(), root).string());
  names.sort();
  return names;
}

// Runs each test in a scratch working folder with the environment of its own, and puts both
// back afterwards.
class SettingsFolder : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    ASSERT_TRUE(scratch_.isValid());
    root_ = fs::path(scratch_.path().toStdString());
    fs::create_directories(root_ / "work");
    before_ = fs::current_path();
    fs::current_path(root_ / "work");
    savedHome_ = qgetenv("HOME");
    Module1::ActiveSettings.StartScreen = static_cast<kinrido::StartScreen>('Z');
  }
  void TearDown() override {
    kinrido::settingsSeam() = kinrido::SettingsSeam{};
    fs::current_path(before_);
    qputenv("HOME", savedHome_);
    UiTest::TearDown();
  }

  // Starts the program, opens the settings screen from the deposit calculator and saves.
  void startAndSave() {
    start();
    key("1");
    key("Ctrl+W");
    ASSERT_EQ(visibleWindows(), (QStringList{"Form1", "Form16"}));
    click("Form16", "Command2");
  }

  fs::path root_;

 private:
  QTemporaryDir scratch_;
  fs::path before_;
  QByteArray savedHome_;
};

TEST_F(SettingsFolder, NoUsableFolderRunsOnDefaultsAndWritesNothing) {
  const struct {
    const char* what;
    std::function<void(const fs::path& root)> prepare;
  } cases[] = {
      {"dangling link", [](const fs::path& r) {
         qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(r.string()));
         fs::create_symlink(r / "gone", r / "kinrido");
       }},
      {"plain file", [](const fs::path& r) {
         qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(r.string()));
         std::ofstream(r / "kinrido") << "not a folder";
       }},
      {"no HOME and no XDG_CONFIG_HOME", [](const fs::path&) {
         qunsetenv("XDG_CONFIG_HOME");
         qunsetenv("HOME");
       }},
      {"relative HOME", [](const fs::path&) {
         qputenv("XDG_CONFIG_HOME", "config");
         qputenv("HOME", "home");
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    for (const fs::path& p : fs::directory_iterator(root_)) fs::remove_all(p);
    fs::create_directories(root_ / "work");
    c.prepare(root_);
    const QStringList planted = entriesUnder(root_);
    // Whatever lies in the working folder under the settings file's name stays untouched.
    std::ofstream(root_ / "work" / "Kinrido.dat") << std::string(200, 'x');

    testing::internal::CaptureStderr();
    startAndSave();
    const std::string terminal = testing::internal::GetCapturedStderr();
    EXPECT_EQ(takeEvents(), QStringList{kNoFolderBox} + kSaveRefused);
    EXPECT_EQ(Module1::ActiveSettings, kinrido::SettingsRecord{});
    EXPECT_NE(terminal.find("no settings folder"), std::string::npos) << terminal;
    EXPECT_NE(terminal.find("Kinrido.dat"), std::string::npos) << terminal;

    // A second save is refused the same way.
    click("Form16", "Command2");
    EXPECT_EQ(takeEvents(), kSaveRefused);
    EXPECT_EQ(entriesUnder(root_), QStringList(planted) << "work/Kinrido.dat");
    std::ifstream in(root_ / "work" / "Kinrido.dat");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), std::string(200, 'x'));
    platform::Forms::closeAll();
    settle();
  }
}

TEST_F(SettingsFolder, StartWithoutAFolderShowsTheBoxThenTheMainMenu) {
  qunsetenv("XDG_CONFIG_HOME");
  qunsetenv("HOME");
  start();
  EXPECT_EQ(takeEvents(), QStringList{kNoFolderBox});
  EXPECT_EQ(visibleWindows(), QStringList{"Form11"});
  EXPECT_TRUE(Module1::WindowsDirectory.empty());
}

TEST_F(SettingsFolder, RelativeConfigHomeIsIgnored) {
  qputenv("XDG_CONFIG_HOME", "relative-config");
  qputenv("HOME", QByteArray::fromStdString((root_ / "home").string()));
  start();
  EXPECT_TRUE(takeEvents().isEmpty());
  EXPECT_EQ(Module1::WindowsDirectory, (root_ / "home" / ".config" / "kinrido").string());
  EXPECT_EQ(fs::file_size(root_ / "home" / ".config" / "kinrido" / "Kinrido.dat"), 146u);
  EXPECT_FALSE(fs::exists(root_ / "work" / "relative-config"));
}

// The settings screen refuses to replace a read-only file, and the terminal hears the path and
// the reason.
TEST_F(SettingsFolder, ReadOnlyFileRefusesTheSave) {
  const fs::path file = fs::path(settingsFolder()) / "Kinrido.dat";
  fs::create_directories(settingsFolder());
  std::ofstream(file) << std::string(146, 'A');
  fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  testing::internal::CaptureStderr();
  startAndSave();
  const std::string terminal = testing::internal::GetCapturedStderr();
  EXPECT_EQ(takeEvents(), kSaveRefused);
  EXPECT_NE(terminal.find(file.string() + ": is read-only"), std::string::npos) << terminal;
  std::ifstream in(file);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), std::string(146, 'A'));
  EXPECT_EQ(entriesUnder(settingsFolder()), QStringList{"Kinrido.dat"});
}

// Another program holds the lock on the settings folder: a first start waits a short time, says
// so with the error box and on the terminal, runs on the defaults and shows the main menu; a
// save is refused the same way; neither writes a file, and both work once the lock is free.
TEST_F(SettingsFolder, ABusyFolderNeverFreezesTheStartOrASave) {
  kinrido::settingsSeam().lockWait = std::chrono::milliseconds(100);
  const fs::path folder = settingsFolder();
  const fs::path file = folder / "Kinrido.dat";
  fs::create_directories(folder);
  const int held = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  ASSERT_EQ(::flock(held, LOCK_EX | LOCK_NB), 0);
  const std::string busy = ": cannot be saved: another program has held the lock on its folder for 100 ms";

  testing::internal::CaptureStderr();
  start();
  std::string terminal = testing::internal::GetCapturedStderr();
  EXPECT_EQ(takeEvents(), (QStringList{QStringLiteral("beep"),
                                       QStringLiteral("msgbox \"    エラーメッセージ\" \"エラー発生　番号＝75\" exclamation -> OK")}));
  EXPECT_EQ(visibleWindows(), QStringList{"Form11"});
  EXPECT_EQ(Module1::ActiveSettings, kinrido::SettingsRecord{});
  EXPECT_NE(terminal.find(file.string() + busy), std::string::npos) << terminal;
  EXPECT_FALSE(fs::exists(file));
  platform::Forms::closeAll();
  settle();

  std::ofstream(file, std::ios::binary) << std::string(146, 'A');
  testing::internal::CaptureStderr();
  startAndSave();
  terminal = testing::internal::GetCapturedStderr();
  EXPECT_EQ(takeEvents(), kSaveRefused);
  EXPECT_NE(terminal.find(file.string() + busy), std::string::npos) << terminal;
  std::ifstream in(file);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), std::string(146, 'A'));

  ::close(held);
  click("Form16", "Command2");
  EXPECT_EQ(takeEvents(), QStringList{QStringLiteral("msgbox \"環境設定登録\" \"登録しました。\" none -> OK")});
  EXPECT_EQ(entriesUnder(folder), QStringList{"Kinrido.dat"});
}

}  // namespace
