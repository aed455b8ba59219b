#include "core/replacement.h"

#include <grp.h>
#include <linux/fs.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <set>
#include <string>

#include "support/child_process.h"
#include "support/older_kernel.h"
#include "support/open_descriptors.h"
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

// Runs a replacement of `file` to its end; the error it fails with, if any.
std::optional<FileAccessError> replacementError(const fs::path& file, const std::string& text) {
  try {
    FileReplacement r(file, "print file");
    put(r, text);
    r.commit();
    return std::nullopt;
  } catch (const FileAccessError& e) {
    return e;
  }
}

// Runs a replacement of `file` to its end; the error number it fails with, or 0.
int replaceWith(const fs::path& file, const std::string& text) {
  const std::optional<FileAccessError> error = replacementError(file, text);
  return error ? error->number() : 0;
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

// A refusal leaves no descriptor open, whatever step refuses: the examination of the old file or
// the creation of the temporary file.
TEST_P(EachTemporary, RefusalsLeaveNoDescriptorOpen) {
  ASSERT_EQ(::mkfifo((folder_ / "fifo").c_str(), 0600), 0);
  fs::create_directory(folder_ / "folder");
  fs::create_directories(folder_ / "closed");
  writeText(folder_ / "closed" / "out.pdf", "old");
  writeText(folder_ / "readonly", "ro");
  ::chmod((folder_ / "readonly").c_str(), 0444);
  UnwritableFolder guard(folder_ / "closed");
  const std::set<std::string> before = names();
  const long open = openDescriptorCount();
  for (int round = 0; round < 20; ++round) {
    for (const char* name : {"fifo", "folder", "readonly", "missing/out.pdf", "closed/out.pdf"}) {
      if (std::string(name) == "closed/out.pdf" && !guard.enforced()) continue;
      SCOPED_TRACE(name);
      EXPECT_EQ(replaceWith(folder_ / name, "new"), 75);
    }
  }
  EXPECT_EQ(openDescriptorCount(), open);
  EXPECT_EQ(names(), before);
}

// While the new contents are written, only their owner may open the temporary file: no more
// than the old file's owner could, when there is one; a new file has its lasting permissions.
TEST_P(EachTemporary, TheTemporaryFileIsOpenToItsOwnerAloneWhileWritten) {
  const mode_t umaskBefore = ::umask(022);
  const struct {
    mode_t old;  // 0: no old file
    mode_t whileWritten;
  } cases[] = {{0600, 0600}, {0644, 0600}, {0640, 0600}, {0666, 0600}, {0620, 0600}, {0200, 0200}, {0, 0644}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.old);
    fs::remove(file_);
    if (c.old != 0) {
      writeText(file_, "old");
      ASSERT_EQ(::chmod(file_.c_str(), c.old), 0);
    }
    FileReplacement r(file_, "print file");
    struct stat made {};
    ASSERT_EQ(::fstat(r.descriptor(), &made), 0);
    EXPECT_EQ(made.st_mode & 07777, c.whileWritten);
    put(r, "new");
    r.commit();
    struct stat now {};
    ASSERT_EQ(::stat(file_.c_str(), &now), 0);
    EXPECT_EQ(now.st_mode & 07777, c.old != 0 ? c.old : 0644);
  }
  ::umask(umaskBefore);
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

// Runs a replacement of `file` as another user, in a child (root only); as replaceWith.
int replaceAsUser(const fs::path& file, uid_t user, gid_t group, gid_t member) {
  return runInChild([&] {
    const gid_t groups[] = {member};
    if (::setgroups(1, groups) != 0 || ::setgid(group) != 0 || ::setuid(user) != 0) return 90;
    return replaceWith(file, "new");
  });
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
  ASSERT_EQ(replaceAsUser(file_, kMember, kMembersOwn, kShared), 0);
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
      {"the old file made read-only", true, [](const FileReplacement& r) { ::chmod(r.target().c_str(), 0444); }, "old",
       {}},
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

// An access list in the kernel's form: the version, then per entry a tag, the permissions and
// an id (little-endian).
struct AclEntry {
  std::uint16_t tag;
  std::uint16_t permissions;
  std::uint32_t id;
};
constexpr std::uint16_t kOwner = 0x01, kUser = 0x02, kOwningGroup = 0x04, kMask = 0x10, kOthers = 0x20;
constexpr std::uint32_t kNoId = 0xFFFFFFFF;
constexpr std::uint32_t kDaemon = 1;

std::string accessList(std::initializer_list<AclEntry> entries) {
  std::string list;
  const auto add = [&list](std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) list += static_cast<char>(value >> (8 * i) & 0xFF);
  };
  add(2, 4);
  for (const AclEntry& e : entries) {
    add(e.tag, 2);
    add(e.permissions, 2);
    add(e.id, 4);
  }
  return list;
}

// The list stored under `name` ("system.posix_acl_access"), or "(none)".
std::string storedList(const fs::path& path, const char* name) {
  char buffer[256];
  const ssize_t size = ::getxattr(path.c_str(), name, buffer, sizeof buffer);
  return size < 0 ? std::string("(none)") : std::string(buffer, static_cast<std::size_t>(size));
}

// A file shared through an access list keeps it, and so its mode; the list the folder gives new
// files does not stay on the file that replaces one without a list; and where the list cannot be
// given, the new file is its owner's alone, and standard error says why.
TEST_P(EachTemporary, TheAccessListComesWithTheFileAndNeverMoreAccess) {
  // u::rw-, u:daemon:rw-, g::---, m::rw-, o::r--: mode 664, but the group may not use it.
  const std::string shared = accessList({{kOwner, 6, kNoId}, {kUser, 6, kDaemon}, {kOwningGroup, 0, kNoId}, {kMask, 6, kNoId},
                                         {kOthers, 4, kNoId}});
  const std::string folderDefault = accessList({{kOwner, 7, kNoId}, {kUser, 7, kDaemon}, {kOwningGroup, 5, kNoId},
                                                {kMask, 7, kNoId}, {kOthers, 0, kNoId}});
  writeText(file_, "old");
  if (::setxattr(file_.c_str(), "system.posix_acl_access", shared.data(), shared.size(), 0) != 0)
    GTEST_SKIP() << "no access lists here: " << std::strerror(errno);
  const struct {
    const char* what;
    bool oldList;
    bool folderList;
    bool listsTaken;
    std::string list;
    mode_t mode;
    const char* told;
  } cases[] = {
      {"shared through a list", true, false, true, shared, 0664, ""},
      {"a list from the folder, none on the old file", false, true, true, "(none)", 0640, ""},
      {"a list that cannot be given", true, false, false, "(none)", 0600,
       "its access list cannot be given to the new file (Operation not supported); only its owner may use the new file"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove(file_);
    ::removexattr(folder_.c_str(), "system.posix_acl_default");
    writeText(file_, "old");
    ASSERT_EQ(::chmod(file_.c_str(), 0640), 0);
    if (c.oldList) {
      ASSERT_EQ(::setxattr(file_.c_str(), "system.posix_acl_access", shared.data(), shared.size(), 0), 0);
    }
    if (c.folderList) {
      ASSERT_EQ(::setxattr(folder_.c_str(), "system.posix_acl_default", folderDefault.data(), folderDefault.size(), 0), 0);
    }
    replacementSeam().accessLists = c.listsTaken;
    testing::internal::CaptureStderr();
    EXPECT_EQ(replaceWith(file_, "new"), 0);
    const std::string told = testing::internal::GetCapturedStderr();
    EXPECT_EQ(readText(file_), "new");
    EXPECT_EQ(storedList(file_, "system.posix_acl_access"), c.list);
    struct stat now {};
    ASSERT_EQ(::stat(file_.c_str(), &now), 0);
    EXPECT_EQ(now.st_mode & 07777, c.mode);
    EXPECT_EQ(told, *c.told ? "Kinrido: print file " + file_.string() + ": " + c.told + "\n" : "");
  }
}

// A group that cannot be given back (the writer is not one of its members) gets no access to the
// new file, whether the file was made with the writer's group or with a set-group-ID folder's.
TEST_P(EachTemporary, AGroupThatIsNotKeptGetsNoAccess) {
  if (::geteuid() != 0) GTEST_SKIP() << "changing users needs root";
  constexpr uid_t kNobody = 65534;
  constexpr gid_t kNogroup = 65534, kDaemonGroup = 1, kUsers = 100;
  const struct {
    const char* what;
    mode_t folderMode;
    gid_t folderGroup;
    gid_t newGroup;
  } cases[] = {{"plain folder", 0777, 0, kNogroup}, {"set-group-ID folder", 02777, kUsers, kUsers}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    writeText(file_, "old");
    ASSERT_EQ(::chown(file_.c_str(), kNobody, kDaemonGroup), 0);
    ASSERT_EQ(::chmod(file_.c_str(), 0640), 0);
    ASSERT_EQ(::chown(folder_.c_str(), 0, c.folderGroup), 0);
    ASSERT_EQ(::chmod(folder_.c_str(), c.folderMode), 0);
    ASSERT_EQ(replaceAsUser(file_, kNobody, kNogroup, kNogroup), 0);
    struct stat now {};
    ASSERT_EQ(::stat(file_.c_str(), &now), 0);
    EXPECT_EQ(readText(file_), "new");
    EXPECT_EQ(now.st_uid, kNobody);
    EXPECT_EQ(now.st_gid, c.newGroup);
    EXPECT_EQ(now.st_mode & 07777, 0600u);
  }
}

// Sets or clears the immutable attribute of an open file; false where it cannot be set.
bool setImmutable(int fd, bool on) {
  int flags = 0;
  if (::ioctl(fd, FS_IOC_GETFLAGS, &flags) != 0) return false;
  flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
  return ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
}

// A mount that refuses every change of permissions (here: a new file made immutable until it is
// flushed): the replacement goes on when the new file is no more open than the old one, and is
// refused otherwise.
TEST_P(EachTemporary, RefusedPermissionsAreAcceptedOnlyWhenNoMoreOpen) {
  const struct {
    mode_t old;
    mode_t made;  // the new file's permissions when they can no longer be changed
    bool replaced;
  } cases[] = {{0644, 0600, true}, {0600, 0644, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.old);
    writeText(file_, "old");
    ASSERT_EQ(::chmod(file_.c_str(), c.old), 0);
    replacementSeam().flushed = [](const FileReplacement& r) { setImmutable(r.descriptor(), false); };
    {
      FileReplacement r(file_, "print file");
      put(r, "new");
      ASSERT_EQ(::fchmod(r.descriptor(), c.made), 0);
      if (!setImmutable(r.descriptor(), true)) GTEST_SKIP() << "cannot make a file immutable here";
      if (c.replaced) {
        EXPECT_NO_THROW(r.commit());
      } else {
        EXPECT_THROW(r.commit(), FileAccessError);
        setImmutable(r.descriptor(), false);
      }
    }
    EXPECT_EQ(readText(file_), c.replaced ? "new" : "old");
    struct stat now {};
    ASSERT_EQ(::stat(file_.c_str(), &now), 0);
    EXPECT_EQ(now.st_mode & 07777, c.replaced ? c.made : c.old);
    EXPECT_EQ(names(), std::set<std::string>{"out.pdf"});
  }
}

// A folder flush that fails after the rename leaves the new contents in place, and the failure
// says so; a failure before the rename leaves the old file and says nothing of the kind.
TEST_P(EachTemporary, AFolderFlushThatFailsAfterTheRenameSaysTheNewContentsAreInPlace) {
  writeText(file_, "old");
  fs::path flushed;
  replacementSeam().flushFolder = [&flushed](const fs::path& folder) {
    flushed = folder;
    return EIO;
  };
  const std::optional<FileAccessError> error = replacementError(file_, "new");
  ASSERT_TRUE(error.has_value());
  EXPECT_EQ(error->number(), 75);
  EXPECT_TRUE(error->newContentsInPlace());
  EXPECT_EQ(std::string(error->what()), "print file " + file_.string() +
                                            ": the new contents are in place, but its folder cannot be flushed to disk, "
                                            "so they may not survive a power cut (Input/output error)");
  EXPECT_EQ(flushed, folder_);
  EXPECT_EQ(readText(file_), "new");
  EXPECT_EQ(names(), std::set<std::string>{"out.pdf"});

  replacementSeam().beforeRename = [](const FileReplacement& r) { ::chmod(r.target().c_str(), 0444); };
  const std::optional<FileAccessError> before = replacementError(file_, "newer");
  ASSERT_TRUE(before.has_value());
  EXPECT_FALSE(before->newContentsInPlace());
  EXPECT_EQ(readText(file_), "new");
}

// Where the system calls added after Linux 5.4 are refused (an older kernel answers ENOSYS, a
// container's filter may answer EPERM), a file is replaced as anywhere else, and an old file that
// this user can no longer write when the new contents are in (made read-only, or no longer shared
// with other users) is still left as it was.
TEST_P(EachTemporary, WhereNewerSystemCallsAreRefusedFilesAreReplacedAndReadOnlyOnesKept) {
  if (!callsOfLinux54CanBeMet()) GTEST_SKIP() << "cannot filter system calls here";
  constexpr uid_t kNobody = 65534;
  const struct {
    const char* what;
    bool otherUser;  // replaced by nobody, the file being root's
    mode_t before;
    mode_t meanwhile;
    int result;
  } cases[] = {
      {"a writable file", false, 0644, 0644, 0},
      {"made read-only", false, 0644, 0444, 75},
      {"another user's shared file", true, 0666, 0666, 0},
      {"another user's file no longer shared", true, 0666, 0644, 75},
  };
  ASSERT_EQ(::chmod(folder_.c_str(), 0777), 0);
  for (const int refusal : {ENOSYS, EPERM}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.what) + (refusal == ENOSYS ? ", ENOSYS" : ", EPERM"));
      if (c.otherUser && ::geteuid() != 0) continue;  // changing users needs root
      for (const auto& e : fs::directory_iterator(folder_)) fs::remove(e.path());
      writeText(file_, "old");
      ASSERT_EQ(::chmod(file_.c_str(), c.before), 0);
      const int result = runInChild([&] {
        // Another user keeps root as its saved user, to change the file's mode meanwhile.
        const gid_t groups[] = {kNobody};
        if (c.otherUser && (::setgroups(1, groups) != 0 || ::setresgid(kNobody, kNobody, kNobody) != 0 ||
                            ::setresuid(kNobody, kNobody, 0) != 0))
          return 90;
        replacementSeam().beforeRename = [&](const FileReplacement& r) {
          if (c.otherUser) (void)::seteuid(0);
          ::chmod(r.target().c_str(), c.meanwhile);
          if (c.otherUser) (void)::seteuid(kNobody);
        };
        if (!meetCallsOfLinux54(refusal)) return 91;
        return replaceWith(file_, "new");
      });
      EXPECT_EQ(result, c.result);
      EXPECT_EQ(readText(file_), c.result == 0 ? "new" : "old");
      struct stat now {};
      ASSERT_EQ(::stat(file_.c_str(), &now), 0);
      if (c.result != 0) {
        EXPECT_EQ(now.st_mode & 07777, c.meanwhile);
      }
      EXPECT_EQ(names(), std::set<std::string>{"out.pdf"});
    }
  }
}

// Without /proc the temporary file has a name of its own and the replacement goes on, but there
// is no name by which another program could open it, and that is what the refusal says. The old
// file's write permission is then asked for by its name where the system cannot ask the held
// file (the newer system calls refused), and a file made read-only meanwhile is still kept.
TEST_P(EachTemporary, WithoutProcTheDescriptorPathIsRefusedAndSaysWhy) {
  if (::geteuid() != 0) GTEST_SKIP() << "unmounting /proc needs root";
  for (const bool newerCalls : {true, false}) {
    SCOPED_TRACE(newerCalls ? "newer system calls" : "newer system calls refused");
    writeText(file_, "old");
    const int status = runInChild([this, newerCalls] {
      if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
          ::umount2("/proc", MNT_DETACH) != 0)
        return 90;
      if (::access("/proc/self/fd", F_OK) == 0) return 91;
      if (!newerCalls && !meetCallsOfLinux54(ENOSYS)) return 92;
      try {
        FileReplacement r(file_, "print file");
        (void)r.descriptorPath();
        return 1;
      } catch (const FileAccessError& e) {
        if (std::string(e.what()).find("cannot be written without /proc") == std::string::npos) return 2;
      }
      if (const int result = replaceWith(file_, "new"); result != 0) return result;
      replacementSeam().beforeRename = [](const FileReplacement& r) { ::chmod(r.target().c_str(), 0444); };
      return replaceWith(file_, "newer") == 75 ? 0 : 3;
    });
    if (status == 90) GTEST_SKIP() << "cannot unmount /proc here";
    if (status == 92) GTEST_SKIP() << "cannot filter system calls here";
    EXPECT_EQ(status, 0);
    EXPECT_EQ(readText(file_), "new");
    EXPECT_EQ(names(), std::set<std::string>{"out.pdf"});
    ASSERT_EQ(::chmod(file_.c_str(), 0644), 0);
  }
}

}  // namespace
