/*
 * Tests what a start does with the settings file it finds: creating a default 146-byte record when
 * there is none, removing the leftover of a cut-off save, opening the screen named by the record's
 * start code, and falling back to the main menu on a damaged or unreadable file. The StartUp
 * fixture writes raw bytes into the settings folder. recordWithStartCode encodes an otherwise
 * default record with one chosen start byte. Each looping test closes every form and settles
 * before its next start, so every start begins with no windows.
 */
#include <QApplication>
#include <QFile>
#include <filesystem>
#include <fstream>

#include "frames/module1.h"
#include "core/settings.h"
#include "support/ui_fixture.h"

namespace {

class StartUp : public UiTest {
 protected:
  // Creates the folder first, since a fresh settings folder may not exist yet, then replaces any
  // earlier file byte for byte.
  void writeSettings(const std::string& bytes) {
    std::filesystem::create_directories(settingsFolder());
    std::ofstream(settingsFolder() + "/Kinrido.dat", std::ios::binary) << bytes;
  }
  std::string recordWithStartCode(char code) {
    kinrido::SettingsRecord r;
    // The cast lets any char through, including codes with no screen such as 'Z', so damaged
    // records can be built.
    r.StartScreen = static_cast<kinrido::StartScreen>(code);  // the file's byte
    auto bytes = kinrido::encodeSettings(r);
    return std::string(bytes.begin(), bytes.end());
  }
};

TEST_F(StartUp, FreshFolderCreatesDefaultsAndShowsMainMenu) {
  start();
  const std::string path = settingsFolder() + "/Kinrido.dat";
  ASSERT_TRUE(std::filesystem::exists(path));
  EXPECT_EQ(std::filesystem::file_size(path), 146u);
  std::ifstream in(path, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), {});
  EXPECT_EQ(bytes[0], 'A');
  EXPECT_EQ(bytes[145], 'A');
  // Eight bytes at offset 97 are a default double stored little-endian, so the exponent bytes come
  // last.
  const unsigned char three[8] = {0, 0, 0, 0, 0, 0, 0x08, 0x40};
  EXPECT_EQ(bytes.substr(97, 8), std::string(reinterpret_cast<const char*>(three), 8));
  EXPECT_EQ(visibleWindows(), QStringList{"Form11"});
  EXPECT_EQ(QApplication::activeWindow(), form("Form11"));
  EXPECT_EQ(Module1::ActiveSettings, kinrido::SettingsRecord{});
}

// A "Kinrido.dat.new" left by a save that was cut off goes at the start, the link itself when it
// is one (what it names stays); the record is read as it is.
TEST_F(StartUp, LeftoverOfAnInterruptedSaveIsRemoved) {
  namespace fs = std::filesystem;
  const std::string leftover = settingsFolder() + "/Kinrido.dat.new";
  const std::string victim = settingsFolder() + "/victim";
  for (bool link : {false, true}) {
    SCOPED_TRACE(link ? "link" : "file");
    writeSettings(recordWithStartCode('C'));
    if (link) {
      std::ofstream(victim) << "keep";
      fs::create_symlink(victim, leftover);
    } else {
      std::ofstream(leftover) << "partial";
    }
    start();
    // symlink_status checks the leftover entry itself, so a link whose target still exists cannot
    // pass for removed.
    EXPECT_FALSE(fs::exists(fs::symlink_status(leftover)));
    EXPECT_EQ(fs::file_size(settingsFolder() + "/Kinrido.dat"), 146u);
    // The record written with 'C' was read unchanged, which maps to the loan screen.
    EXPECT_EQ(Module1::ActiveSettings.StartScreen, kinrido::StartScreen::Loan);
    if (link) {
      // Still four bytes of "keep": only the link was removed, not the file it names.
      EXPECT_EQ(fs::file_size(victim), 4u);
    }
    platform::Forms::closeAll();
    settle();
  }
}

TEST_F(StartUp, StartCodeOpensItsScreenAlone) {
  const struct { char code; const char* window; } cases[] = {
      {'A', "Form11"}, {'B', "Form1"}, {'C', "Form3"}, {'D', "Form6"},
      {'E', "Form9"},  {'F', "Form13"}, {'G', "Form17"}};
  for (const auto& c : cases) {
    writeSettings(recordWithStartCode(c.code));
    start();
    EXPECT_EQ(visibleWindows(), QStringList{c.window}) << c.code;
    EXPECT_TRUE(form("Form11") != nullptr);  // the main menu stays loaded
    platform::Forms::closeAll();
    settle();
  }
}

TEST_F(StartUp, DamagedRecordsShowTheMainMenu) {
  // A foreign start code, a short file, an empty file.
  for (const std::string& bytes : {recordWithStartCode('Z'), std::string(10, '\0'), std::string()}) {
    // Each case overwrites the previous file, so nothing from an earlier case carries over.
    writeSettings(bytes);
    start();
    EXPECT_EQ(visibleWindows(), QStringList{"Form11"});
    platform::Forms::closeAll();
    settle();
  }
}

TEST_F(StartUp, UnreadableSettingsFileReportsAndShowsMainMenu) {
  // A folder where the file should be cannot be created or read.
  std::filesystem::create_directories(settingsFolder() + "/Kinrido.dat");
  start();
  const QStringList events = takeEvents();
  // Exactly two events, a beep then the error box; the error number itself is not pinned.
  ASSERT_EQ(events.size(), 2);
  EXPECT_EQ(events[0], "beep");
  EXPECT_TRUE(events[1].startsWith("msgbox \"    エラーメッセージ\" \"エラー発生　番号＝")) << events[1].toStdString();
  EXPECT_EQ(visibleWindows(), QStringList{"Form11"});
}

}  // namespace
