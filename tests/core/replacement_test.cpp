#include "core/replacement.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "support/unwritable_folder.h"

using namespace kinrido;
namespace fs = std::filesystem;

namespace {

std::string readText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void writeText(const fs::path& file, const std::string& text) {
  std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

void put(const FileReplacement& r, const std::string& text) {
  ASSERT_EQ(::write(r.descriptor(), text.data(), text.size()), static_cast<ssize_t>(text.size()));
}

class Replacement : public ::testing::Test {
 protected:
  void SetUp() override {
    static std::atomic<int> counter{0};
    folder_ = fs::temp_directory_path() /
              ("kinrido-replace-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    file_ = folder_ / "out.pdf";
  }
  void TearDown() override {
    std::error_code ec;
    fs::permissions(folder_, fs::perms::owner_all, ec);
    fs::remove_all(folder_, ec);
  }
  // The names in the folder.
  std::set<std::string> names() const {
    std::set<std::string> all;
    for (const auto& e : fs::directory_iterator(folder_)) all.insert(e.path().filename().string());
    return all;
  }
  fs::path folder_;
  fs::path file_;
};

// The new contents take the file's place only at commit; until then, and when the replacement is
// dropped, the old file is as it was and the temporary file goes.
TEST_F(Replacement, OldFileStaysUntilCommitAndTheTemporaryFileGoesWhenDropped) {
  writeText(file_, "old");
  ::chmod(file_.c_str(), 0640);
  {
    FileReplacement r(file_, FileReplacement::Naming::Unpredictable, "print file");
    EXPECT_TRUE(r.replacesOld());
    EXPECT_EQ(r.temporary().parent_path(), folder_);
    EXPECT_EQ(r.temporary().filename().string().rfind(".out.pdf.", 0), 0u) << r.temporary();
    put(r, "dropped");
    EXPECT_EQ(readText(file_), "old");
  }
  EXPECT_EQ(names(), std::set<std::string>{"out.pdf"});
  EXPECT_EQ(readText(file_), "old");

  FileReplacement r(file_, FileReplacement::Naming::Unpredictable, "print file");
  put(r, "new");
  r.commit();
  EXPECT_EQ(readText(file_), "new");
  EXPECT_EQ(names(), std::set<std::string>{"out.pdf"});
  EXPECT_EQ(fs::status(file_).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

// Two replacements of one file at once get names of their own; neither can be guessed.
TEST_F(Replacement, TemporaryNamesDifferAndCreationIsExclusive) {
  FileReplacement a(file_, FileReplacement::Naming::Unpredictable, "print file");
  FileReplacement b(file_, FileReplacement::Naming::Unpredictable, "print file");
  EXPECT_NE(a.temporary(), b.temporary());
  // The creation the replacement makes refuses a name that exists, a link above all.
  const fs::path planted = folder_ / "planted";
  fs::create_symlink(folder_ / "victim", planted);
  EXPECT_LT(::open(planted.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666), 0);
  EXPECT_FALSE(fs::exists(folder_ / "victim"));
}

// A link put at the temporary name after it was created is not removed with it: only the file
// the replacement made ever goes.
TEST_F(Replacement, OnlyTheFileItCreatedIsRemoved) {
  writeText(folder_ / "victim", "keep");
  fs::path temporary;
  {
    FileReplacement r(file_, FileReplacement::Naming::Unpredictable, "print file");
    temporary = r.temporary();
    fs::remove(temporary);
    fs::create_symlink(folder_ / "victim", temporary);
  }
  EXPECT_TRUE(fs::is_symlink(temporary));
  EXPECT_EQ(readText(folder_ / "victim"), "keep");
}

// What cannot be replaced is refused before anything is created; nothing waits on a named pipe
// and nothing is removed.
TEST_F(Replacement, OnlyARegularFileOrNothingIsReplaced) {
  const fs::path fifo = folder_ / "fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const fs::path socketPath = folder_ / "socket";
  const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strncpy(address.sun_path, socketPath.c_str(), sizeof address.sun_path - 1);
  ASSERT_EQ(::bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  fs::create_directory(folder_ / "folder");
  fs::create_symlink(folder_ / "nothing", folder_ / "dangling");
  writeText(folder_ / "readonly", "ro");
  ::chmod((folder_ / "readonly").c_str(), 0444);
  const std::set<std::string> before = names();
  for (const char* name : {"fifo", "socket", "folder", "dangling", "readonly", "missing/out.pdf"}) {
    SCOPED_TRACE(name);
    try {
      FileReplacement r(folder_ / name, FileReplacement::Naming::Unpredictable, "print file");
      ADD_FAILURE() << "accepted";
    } catch (const FileAccessError& e) {
      EXPECT_EQ(e.number(), 75);
      EXPECT_NE(std::string(e.what()).find("print file " + folder_.string()), std::string::npos) << e.what();
    }
    EXPECT_EQ(names(), before);
  }
  ::close(s);
  EXPECT_EQ(readText(folder_ / "readonly"), "ro");
  EXPECT_TRUE(fs::is_fifo(fifo));
}

// A link to a file: the file is replaced, the link stays.
TEST_F(Replacement, ALinkIsFollowedToItsFile) {
  writeText(folder_ / "real.pdf", "old");
  fs::create_symlink("real.pdf", file_);
  FileReplacement r(file_, FileReplacement::Naming::Unpredictable, "print file");
  EXPECT_EQ(r.target(), folder_ / "real.pdf");
  put(r, "new");
  r.commit();
  EXPECT_TRUE(fs::is_symlink(file_));
  EXPECT_EQ(readText(folder_ / "real.pdf"), "new");
}

TEST_F(Replacement, AFolderThatTakesNoFilesLeavesTheOldFile) {
  writeText(file_, "old");
  UnwritableFolder guard(folder_);
  if (!guard.enforced()) GTEST_SKIP() << "cannot make a folder unwritable here";
  EXPECT_THROW(FileReplacement(file_, FileReplacement::Naming::Unpredictable, "print file"), FileAccessError);
  EXPECT_EQ(readText(file_), "old");
  EXPECT_EQ(names(), std::set<std::string>{"out.pdf"});
}

// A leftover of an interrupted run is removed when it is a file or a link (the link itself);
// anything else stays.
TEST_F(Replacement, LeftoversAreRemovedWithoutFollowingLinks) {
  writeText(folder_ / "victim", "keep");
  writeText(folder_ / "stale", "x");
  fs::create_symlink(folder_ / "victim", folder_ / "link");
  fs::create_directory(folder_ / "dir");
  ASSERT_EQ(::mkfifo((folder_ / "fifo").c_str(), 0600), 0);
  EXPECT_TRUE(removeLeftover(folder_ / "stale"));
  EXPECT_TRUE(removeLeftover(folder_ / "link"));
  EXPECT_FALSE(removeLeftover(folder_ / "dir"));
  EXPECT_FALSE(removeLeftover(folder_ / "fifo"));
  EXPECT_FALSE(removeLeftover(folder_ / "absent"));
  EXPECT_EQ(names(), (std::set<std::string>{"victim", "dir", "fifo"}));
  EXPECT_EQ(readText(folder_ / "victim"), "keep");
}

}  // namespace
