#include "core/replacement.h"

#include <grp.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <string>

#include "support/child_process.h"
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
    replacementSeam() = ReplacementSeam{};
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

// The temporary file unnamed while it is written, and the named one of a file system that has
// no unnamed files.
enum class Temporary { Unnamed, Named };

class EachTemporary : public Replacement, public ::testing::WithParamInterface<Temporary> {
 protected:
  void SetUp() override {
    Replacement::SetUp();
    replacementSeam().unnamedTemporaries = GetParam() == Temporary::Unnamed;
  }
};

INSTANTIATE_TEST_SUITE_P(Both, EachTemporary, ::testing::Values(Temporary::Unnamed, Temporary::Named),
                         [](const auto& info) { return info.param == Temporary::Unnamed ? "Unnamed" : "Named"; });

// Runs a replacement of `file` to its end; the error number it fails with, or 0.
int replaceWith(const fs::path& file, const std::string& text) {
  try {
    FileReplacement r(file, "print file");
    put(r, text);
    r.commit();
    return 0;
  } catch (const FileAccessError& e) {
    return e.number();
  }
}

// The new contents take the file's place only at commit; until then, and when the replacement is
// dropped, the old file is as it was and the temporary file goes. An unnamed one is nowhere in
// the folder; a named one has the name of its pattern.
TEST_P(EachTemporary, OldFileStaysUntilCommitAndTheTemporaryFileGoesWhenDropped) {
  writeText(file_, "old");
  ::chmod(file_.c_str(), 0640);
  {
    FileReplacement r(file_, "print file");
    EXPECT_TRUE(r.replacesOld());
    put(r, "dropped");
    EXPECT_EQ(readText(file_), "old");
    if (GetParam() == Temporary::Unnamed) {
      EXPECT_TRUE(r.temporary().empty()) << r.temporary();
      EXPECT_EQ(names(), std::set<std::string>{"out.pdf"});
    } else {
      EXPECT_EQ(r.temporary().parent_path(), folder_);
      EXPECT_TRUE(isTemporaryName(r.temporary().filename().string(), file_)) << r.temporary();
      EXPECT_EQ(names(), (std::set<std::string>{"out.pdf", r.temporary().filename().string()}));
    }
  }
  EXPECT_EQ(names(), std::set<std::string>{"out.pdf"});
  EXPECT_EQ(readText(file_), "old");

  FileReplacement r(file_, "print file");
  put(r, "new");
  r.commit();
  EXPECT_EQ(readText(file_), "new");
  EXPECT_EQ(names(), std::set<std::string>{"out.pdf"});
  EXPECT_EQ(fs::status(file_).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

// Two replacements of one file at once get names of their own; neither can be guessed.
TEST_F(Replacement, TemporaryNamesDifferAndCreationIsExclusive) {
  replacementSeam().unnamedTemporaries = false;
  FileReplacement a(file_, "print file");
  FileReplacement b(file_, "print file");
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
  replacementSeam().unnamedTemporaries = false;
  writeText(folder_ / "victim", "keep");
  fs::path temporary;
  {
    FileReplacement r(file_, "print file");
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
      FileReplacement r(folder_ / name, "print file");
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
  FileReplacement r(file_, "print file");
  EXPECT_EQ(r.target(), folder_ / "real.pdf");
  put(r, "new");
  r.commit();
  EXPECT_TRUE(fs::is_symlink(file_));
  EXPECT_EQ(readText(folder_ / "real.pdf"), "new");
}

TEST_P(EachTemporary, AFolderThatTakesNoFilesLeavesTheOldFile) {
  writeText(file_, "old");
  UnwritableFolder guard(folder_);
  if (!guard.enforced()) GTEST_SKIP() << "cannot make a folder unwritable here";
  EXPECT_THROW(FileReplacement(file_, "print file"), FileAccessError);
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

// A program killed while it writes leaves nothing beside the file: the temporary file has no
// name until it is whole.
TEST_F(Replacement, KilledWhileWritingLeavesNothingBehind) {
  writeText(file_, "old");
  ASSERT_TRUE(killWhenFlushed([this] {
    FileReplacement r(file_, "print file");
    put(r, "new contents");
    r.commit();
  }));
  EXPECT_EQ(names(), std::set<std::string>{"out.pdf"});
  EXPECT_EQ(readText(file_), "old");
  // Where no unnamed file can be made, a leftover has the temporary files' name pattern.
  replacementSeam().unnamedTemporaries = false;
  ASSERT_TRUE(killWhenFlushed([this] {
    FileReplacement r(file_, "print file");
    r.commit();
  }));
  const std::set<std::string> left = names();
  ASSERT_EQ(left.size(), 2u);
  for (const std::string& name : left) EXPECT_TRUE(name == "out.pdf" || isTemporaryName(name, file_)) << name;
}

TEST(TemporaryName, IsTheFilesNameBetweenDotsAndTenLettersOrDigits) {
  const fs::path file = "/somewhere/Kinrido.dat";
  const struct {
    const char* name;
    bool temporary;
  } cases[] = {
      {".Kinrido.dat.aZ09bY18cX", true},   {".Kinrido.dat.aZ09bY18c", false}, {".Kinrido.dat.aZ09bY18cX7", false},
      {".Kinrido.dat.aZ09bY18c-", false},  {"Kinrido.dat.aZ09bY18cX", false}, {".Kinrido.dat.new", false},
      {".kinrido.dat.aZ09bY18cX", false},  {".mine.aZ09bY18cX", false},       {"Kinrido.dat", false},
  };
  for (const auto& c : cases) EXPECT_EQ(isTemporaryName(c.name, file), c.temporary) << c.name;
  // A long name is cut where the temporary name is.
  const std::string longName(240, 'x');
  EXPECT_TRUE(isTemporaryName("." + std::string(200, 'x') + ".abcdefghij", "/f/" + longName));
  EXPECT_FALSE(isTemporaryName("." + longName + ".abcdefghij", "/f/" + longName));
}

// A replacement never makes a set-user-ID, set-group-ID or sticky file, and gives the old owner
// and group back (here as root, who may give any).
TEST_P(EachTemporary, TheOldOwnerAndGroupComeBackButNoSpecialBits) {
  if (::geteuid() != 0) GTEST_SKIP() << "giving files away needs root";
  const struct {
    mode_t mode;
    uid_t owner;
    gid_t group;
    mode_t expected;
  } cases[] = {
      {04755, 1234, 5678, 0755}, {02775, 1, 100, 0775}, {01777, 65534, 65534, 0777}, {06664, 1, 100, 0664}, {0600, 0, 0, 0600},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode);
    writeText(file_, "old");
    ASSERT_EQ(::chown(file_.c_str(), c.owner, c.group), 0);
    ASSERT_EQ(::chmod(file_.c_str(), c.mode), 0);
    ASSERT_EQ(replaceWith(file_, "new"), 0);
    struct stat now {};
    ASSERT_EQ(::stat(file_.c_str(), &now), 0);
    EXPECT_EQ(now.st_mode & 07777, c.expected);
    EXPECT_EQ(now.st_uid, c.owner);
    EXPECT_EQ(now.st_gid, c.group);
    EXPECT_EQ(readText(file_), "new");
  }
}

// A member of a shared file's group who replaces it cannot give the owner back, but keeps the
// group, so the owner's group can go on writing it.
TEST_P(EachTemporary, AMemberOfTheGroupKeepsTheGroupOfASharedFile) {
  if (::geteuid() != 0) GTEST_SKIP() << "changing users needs root";
  constexpr uid_t kOwner = 1, kMember = 65534;
  constexpr gid_t kShared = 100, kMembersOwn = 65534;
  writeText(file_, "old");
  ASSERT_EQ(::chown(file_.c_str(), kOwner, kShared), 0);
  ASSERT_EQ(::chmod(file_.c_str(), 0664), 0);
  ASSERT_EQ(::chmod(folder_.c_str(), 0777), 0);
  const int status = runInChild([this] {
    const gid_t groups[] = {kShared};
    if (::setgroups(1, groups) != 0 || ::setgid(kMembersOwn) != 0 || ::setuid(kMember) != 0) return 90;
    return replaceWith(file_, "new");
  });
  ASSERT_EQ(status, 0);
  struct stat now {};
  ASSERT_EQ(::stat(file_.c_str(), &now), 0);
  EXPECT_EQ(readText(file_), "new");
  EXPECT_EQ(now.st_uid, kMember);
  EXPECT_EQ(now.st_gid, kShared);
  EXPECT_EQ(now.st_mode & 07777, 0664u);
}

// Whatever is put at either name while the new contents are written is looked for just before
// the rename: the replacement is then refused with 75, what was put there stays, and only the
// temporary file the replacement made goes.
TEST_P(EachTemporary, ANameChangedWhileWritingRefusesTheReplacement) {
  const fs::path victim = folder_ / "victim";
  // What stands at the file's name: a named pipe, a link, nothing, or a file's contents.
  const auto atTheName = [this] {
    const fs::file_status status = fs::symlink_status(file_);
    if (fs::is_fifo(status)) return std::string("(named pipe)");
    if (fs::is_symlink(status)) return std::string("(link)");
    if (!fs::exists(status)) return std::string("(nothing)");
    return readText(file_);
  };
  const struct {
    const char* what;
    bool old;
    std::function<void(const FileReplacement&)> tamper;
    std::string atTheName;
    std::set<std::string> left;  // besides the victim and the file; "planted" for the temporary name
  } cases[] = {
      {"named pipe where there was nothing", false,
       [](const FileReplacement& r) { ASSERT_EQ(::mkfifo(r.target().c_str(), 0600), 0); }, "(named pipe)", {}},
      {"link in place of the old file", true,
       [&victim](const FileReplacement& r) {
         fs::remove(r.target());
         fs::create_symlink(victim, r.target());
       },
       "(link)", {}},
      {"another file in place of the old file", true,
       [this](const FileReplacement& r) {
         writeText(folder_ / "other", "other");
         fs::rename(folder_ / "other", r.target());
       },
       "other", {}},
      {"the old file gone", true, [](const FileReplacement& r) { fs::remove(r.target()); }, "(nothing)", {}},
      {"a file where there was nothing", false, [](const FileReplacement& r) { writeText(r.target(), "other"); },
       "other", {}},
      {"the temporary file taken away and another put at its name", true,
       [this](const FileReplacement& r) {
         fs::rename(r.temporary(), folder_ / "taken");
         writeText(r.temporary(), "planted");
       },
       "old", {"taken", "planted"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    for (const auto& e : fs::directory_iterator(folder_)) fs::remove(e.path());
    writeText(victim, "keep");
    if (c.old) writeText(file_, "old");
    fs::path temporary;
    replacementSeam().beforeRename = [&](const FileReplacement& r) {
      temporary = r.temporary();
      c.tamper(r);
    };
    EXPECT_EQ(replaceWith(file_, "new"), 75);
    EXPECT_EQ(atTheName(), c.atTheName);
    std::set<std::string> left = names();
    left.erase("victim");
    left.erase("out.pdf");
    if (left.erase(temporary.filename().string()) == 1) {
      left.insert("planted");
      EXPECT_EQ(readText(temporary), "planted");
    }
    EXPECT_EQ(left, c.left);
    EXPECT_EQ(readText(victim), "keep");
  }
}

}  // namespace
