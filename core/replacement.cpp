#include "core/replacement.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <random>
#include <string_view>
#include <system_error>
#include <utility>

namespace kinrido {

namespace fs = std::filesystem;

namespace {

constexpr int kNameAttempts = 100;
constexpr std::size_t kNameRoom = 200;  // of the 255 bytes a name may have
constexpr std::size_t kRandomLetters = 10;
constexpr mode_t kPermissionBits = 0777;  // never set-user-ID, set-group-ID or sticky

// The letters of a temporary name's random part.
constexpr std::string_view kLetters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

std::string randomLetters(std::size_t count) {
  std::random_device random;
  std::uniform_int_distribution<std::size_t> pick(0, kLetters.size() - 1);
  std::string letters;
  for (std::size_t i = 0; i < count; ++i) letters += kLetters[pick(random)];
  return letters;
}

// The start of every temporary name of `file`: kept short enough that the whole name fits where
// the file's own name does.
std::string temporaryNameStart(const fs::path& file) {
  return "." + file.filename().string().substr(0, kNameRoom) + ".";
}

// The name through which the open file `fd` can be reached, unnamed or not.
std::string pathOfDescriptor(int fd) { return "/proc/self/fd/" + std::to_string(fd); }

bool sameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// Flushes a folder's entries to disk, so that a rename in it survives a power cut. 0, or the
// error that leaves the rename perhaps not on disk; a folder that cannot be flushed at all (one
// this user may not open, or a file system that does not flush folders) has nothing more to do.
int flushFolder(const fs::path& folder) {
  const Descriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!fd.valid()) return errno == EACCES ? 0 : errno;
  if (::fsync(fd.get()) == 0 || errno == EINVAL || errno == EROFS) return 0;
  return errno;
}

// Whether this user may write the file held by the path-only descriptor `held`: 0, or the error
// that says why not, ENOENT where the answer needs /proc and it is not mounted. The held file is
// asked itself where the system can (Linux 5.8 and glibc 2.33 on); older kernels and C libraries
// refuse that form (ENOSYS, EINVAL), and some container filters refuse the newer system call
// (EPERM), so it is asked again through /proc/self/fd. access() checks as the real user, who is
// the effective one: the program never runs set-user-ID.
int heldWriteAccess(int held) {
  if (::faccessat(held, "", W_OK, AT_EACCESS | AT_EMPTY_PATH) == 0) return 0;
  if (errno != ENOSYS && errno != EINVAL && errno != EPERM) return errno;
  return ::access(pathOfDescriptor(held).c_str(), W_OK) == 0 ? 0 : errno;
}

// Whether the failed creation of an unnamed file says that the file system has none (an older
// kernel takes the request for a folder's opening).
bool noUnnamedFiles(int error) { return error == EOPNOTSUPP || error == EISDIR || error == EINVAL; }

// Whether /proc/self/fd reaches the open file `fd`: naming an unnamed file needs it, and so does
// a print, which Qt opens by that name.
bool reachableByDescriptorPath(int fd) {
  struct stat opened {}, reached {};
  return ::fstat(fd, &opened) == 0 && ::stat(pathOfDescriptor(fd).c_str(), &reached) == 0 && sameFile(opened, reached);
}

// A file's access list (POSIX ACL) as the kernel keeps it: a 4-byte version, then 8-byte entries
// of a tag, the permissions and an id, little-endian.
constexpr const char* kAccessList = "system.posix_acl_access";
constexpr std::size_t kAccessListHeader = 4;
constexpr std::size_t kAccessListEntry = 8;
constexpr unsigned kOwningGroupTag = 0x04;

// No list on the file, or none on its file system.
bool noAccessList(int error) { return error == ENODATA || error == EOPNOTSUPP; }

// Reads an access list through `get` (a getxattr of one file into a buffer of a size): 0 with
// the list, left empty where the file has none, or the error number.
template <class Get>
int readAccessList(Get get, std::string& list) {
  list.clear();
  constexpr int kAttempts = 8;  // the list may grow between its size and its reading
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    const ssize_t size = get(nullptr, 0);
    if (size < 0) return noAccessList(errno) ? 0 : errno;
    list.resize(static_cast<std::size_t>(size));
    const ssize_t got = get(list.data(), list.size());
    if (got >= 0) {
      list.resize(static_cast<std::size_t>(got));
      return 0;
    }
    if (errno != ERANGE) {
      const int error = errno;
      list.clear();
      return noAccessList(error) ? 0 : error;
    }
  }
  return ERANGE;
}

// Takes every permission from the entry of the file's owning group in `list`.
void denyOwningGroup(std::string& list) {
  const auto byte = [&list](std::size_t at) { return static_cast<unsigned>(static_cast<unsigned char>(list[at])); };
  for (std::size_t at = kAccessListHeader; at + kAccessListEntry <= list.size(); at += kAccessListEntry)
    if ((byte(at) | byte(at + 1) << 8) == kOwningGroupTag) list[at + 2] = list[at + 3] = 0;
}

bool temporaryLetter(char c) { return kLetters.find(c) != std::string_view::npos; }

// "<what> <path>: <reason>", and " (<the system's reason>)" where there is an error number.
std::string failureText(const std::string& what, const fs::path& path, const std::string& reason, int error = 0) {
  std::string text = what + " " + path.string() + ": " + reason;
  if (error != 0) text += std::string(" (") + std::strerror(error) + ")";
  return text;
}

[[noreturn]] void refuse(const std::string& what, const fs::path& path, const std::string& reason, int error = 0) {
  throw FileAccessError(failureText(what, path, reason, error));
}

}  // namespace

FileAccessError::FileAccessError(std::string detail, bool newContentsInPlace)
    : RuntimeError(kFileAccessError), detail_(std::move(detail)), newContentsInPlace_(newContentsInPlace) {}

ReplacementSeam& replacementSeam() {
  static ReplacementSeam seam;
  return seam;
}

void FileReplacement::fail(const fs::path& path, const std::string& reason, int error) const {
  refuse(what_, path, reason, error);
}

void FileReplacement::fail(const fs::path& path, const std::string& reason) const { refuse(what_, path, reason); }

fs::path replacedFile(const fs::path& file, const std::string& what) {
  std::error_code ec;
  const fs::path absolute = fs::absolute(file, ec);
  if (ec) refuse(what, file, "has no place", ec.value());
  struct stat entry {};
  if (::lstat(absolute.c_str(), &entry) != 0) {
    if (errno != ENOENT) refuse(what, absolute, "cannot be examined", errno);
    return absolute;
  }
  if (!S_ISLNK(entry.st_mode)) return absolute;
  const fs::path named = fs::canonical(absolute, ec);
  if (ec) refuse(what, absolute, "is a link that cannot be followed", ec.value());
  return named;
}

// Says on standard error what a replacement gave up without failing.
void FileReplacement::tell(const std::string& reason) const {
  std::fprintf(stderr, "Kinrido: %s %s: %s\n", what_.c_str(), target_.c_str(), reason.c_str());
}

FileReplacement::FileReplacement(const fs::path& file, std::string what)
    : what_(std::move(what)), target_(replacedFile(file, what_)) {
  // The old file is only looked at, never opened for reading or writing: a named pipe or a
  // device never makes anything wait. It is held by a path-only descriptor, so that its identity
  // cannot pass to another file before the last look.
  old_ = Descriptor(::open(target_.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
  if (!old_.valid() && errno != ENOENT) fail(target_, "cannot be examined", errno);
  hadOld_ = old_.valid();
  struct stat old {};
  if (hadOld_) {
    if (::fstat(old_.get(), &old) != 0) fail(target_, "cannot be examined", errno);
    if (!S_ISREG(old.st_mode)) fail(target_, "is not a regular file");
    requireWritable(old);
    oldDevice_ = old.st_dev;
    oldInode_ = old.st_ino;
  }
  // Only its owner may open the temporary file until the commit gives it the old file's access,
  // and no more than the old file gave the owner's class; a new file has from the start the
  // permissions it keeps.
  createTemporary(hadOld_ ? S_IWUSR | (old.st_mode & (S_IRUSR | S_IWUSR)) : 0666);
}

// A read-only file (no write permission for anyone, or none for this user) is not replaced,
// even where the folder would allow it. `old` is the held file's status.
void FileReplacement::requireWritable(const struct stat& old) const {
  if ((old.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) fail(target_, "is read-only");
  const int error = heldWriteAccess(old_.get());
  if (error == 0) return;
  if (error != ENOENT) fail(target_, "cannot be written", error);
  // Without /proc the file is asked for by its name, which must still hold it.
  if (::access(target_.c_str(), W_OK) != 0) fail(target_, "cannot be written", errno);
  struct stat named {};
  if (::lstat(target_.c_str(), &named) != 0 || !sameFile(named, old))
    fail(target_, "was replaced by something else while the new contents were written");
}

void FileReplacement::createTemporary(mode_t mode) {
  const fs::path folder = target_.parent_path();
  if (replacementSeam().unnamedTemporaries) {
    fd_ = Descriptor(::open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, mode));
    if (!fd_.valid() && !noUnnamedFiles(errno)) fail(target_, "its new contents cannot be created", errno);
    if (fd_.valid() && !reachableByDescriptorPath(fd_.get())) fd_ = Descriptor();
  }
  if (!fd_.valid()) {
    const std::string start = temporaryNameStart(target_);
    fs::path name;
    for (int attempt = 0; attempt < kNameAttempts && !fd_.valid(); ++attempt) {
      name = folder / (start + randomLetters(kRandomLetters));
      fd_ = Descriptor(::open(name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode));
      if (!fd_.valid() && errno != EEXIST) break;
    }
    if (!fd_.valid()) fail(name, "cannot be created", errno);
    name_.path = name;
  }
  struct stat made {};
  if (::fstat(fd_.get(), &made) != 0) fail(target_, "cannot be examined", errno);
  name_.device = made.st_dev;
  name_.inode = made.st_ino;
}

FileReplacement::~FileReplacement() = default;

FileReplacement::OwnName::~OwnName() {
  if (placed || path.empty()) return;
  // Only the file this replacement created goes, never one put at its name since.
  struct stat now {};
  if (::lstat(path.c_str(), &now) == 0 && now.st_dev == device && now.st_ino == inode) ::unlink(path.c_str());
}

std::string FileReplacement::descriptorPath() const {
  if (!reachableByDescriptorPath(fd_.get()))
    fail(target_, "cannot be written without /proc: its new contents are opened through /proc/self/fd, which does not reach them");
  return pathOfDescriptor(fd_.get());
}

void FileReplacement::nameTemporary() {
  // The file goes on being reached through its descriptor, so a name taken meanwhile is skipped.
  const std::string start = temporaryNameStart(target_);
  const std::string reached = pathOfDescriptor(fd_.get());
  for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
    const fs::path name = target_.parent_path() / (start + randomLetters(kRandomLetters));
    if (::linkat(AT_FDCWD, reached.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
      name_.path = name;
      return;
    }
    if (errno != EEXIST) break;
  }
  fail(target_, "cannot name its new contents", errno);
}

// The old file's access list, read through /proc/self/fd from the held file, or by its name
// where /proc is missing (the last look checks that name again).
int FileReplacement::readOldAccessList(std::string& list) const {
  const std::string held = pathOfDescriptor(old_.get());
  const int error =
      readAccessList([&held](void* into, std::size_t size) { return ::getxattr(held.c_str(), kAccessList, into, size); }, list);
  if (error != ENOENT) return error;
  return readAccessList(
      [this](void* into, std::size_t size) { return ::lgetxattr(target_.c_str(), kAccessList, into, size); }, list);
}

// Gives the temporary file the old file's access list, with no access for the owning group when
// that group was not given back, or takes off the list the folder gave it where the old file has
// none. Empty, or why the new file does not have the old one's list.
std::string FileReplacement::copyAccessList(bool groupKept) const {
  std::string list;
  if (const int error = readOldAccessList(list); error != 0)
    return std::string("its access list cannot be read (") + std::strerror(error) + ")";
  const int fd = fd_.get();
  if (!list.empty()) {
    if (!groupKept) denyOwningGroup(list);
    errno = EOPNOTSUPP;
    if (!replacementSeam().accessLists || ::fsetxattr(fd, kAccessList, list.data(), list.size(), 0) != 0)
      return std::string("its access list cannot be given to the new file (") + std::strerror(errno) + ")";
  } else if (::fgetxattr(fd, kAccessList, nullptr, 0) >= 0 && ::fremovexattr(fd, kAccessList) != 0) {
    return std::string("the access list the folder gave the new file cannot be taken off (") + std::strerror(errno) + ")";
  }
  return {};
}

void FileReplacement::giveOldAccess() {
  const int fd = fd_.get();
  struct stat old {}, now {};
  if (::fstat(old_.get(), &old) != 0 || ::fstat(fd, &now) != 0) fail(target_, "cannot be examined", errno);
  // The old owner and group where the system allows it, else the group alone.
  if ((now.st_uid != old.st_uid || now.st_gid != old.st_gid) && ::fchown(fd, old.st_uid, old.st_gid) != 0)
    (void)::fchown(fd, static_cast<uid_t>(-1), old.st_gid);
  if (::fstat(fd, &now) != 0) fail(target_, "cannot be examined", errno);
  const bool groupKept = now.st_gid == old.st_gid;
  mode_t mode = old.st_mode & kPermissionBits;
  if (!groupKept) mode &= ~mode_t{S_IRWXG};  // another group gets nothing the old one gave its own
  int chmodError = ::fchmod(fd, mode) == 0 ? 0 : errno;
  if (const std::string why = copyAccessList(groupKept); !why.empty()) {
    mode &= S_IRWXU;
    tell(why + "; only its owner may use the new file");
    chmodError = ::fchmod(fd, mode) == 0 ? 0 : errno;
  }
  // Some mounts refuse every change of permissions: the new file then stays as it was made,
  // provided it gives no more access than the old one.
  if (chmodError != 0 && (::fstat(fd, &now) != 0 || (now.st_mode & kPermissionBits & ~mode) != 0))
    fail(target_, "cannot be given the old permissions", chmodError);
}

void FileReplacement::checkNamesBeforeRename() const {
  struct stat written {}, named {};
  if (::fstat(fd_.get(), &written) != 0) fail(target_, "cannot be examined", errno);
  if (::fstatat(AT_FDCWD, name_.path.c_str(), &named, AT_SYMLINK_NOFOLLOW) != 0 || !sameFile(named, written))
    fail(target_, "its new contents were taken away from " + name_.path.string());
  struct stat now {};
  const bool present = ::lstat(target_.c_str(), &now) == 0;
  if (!present && errno != ENOENT) fail(target_, "cannot be examined", errno);
  const bool same = hadOld_ ? present && now.st_dev == oldDevice_ && now.st_ino == oldInode_ : !present;
  if (!same) fail(target_, "was replaced by something else while the new contents were written");
  // A file made read-only meanwhile is not replaced either.
  if (hadOld_) {
    if (::fstat(old_.get(), &now) != 0) fail(target_, "cannot be examined", errno);
    requireWritable(now);
  }
}

void FileReplacement::commit() {
  if (hadOld_) giveOldAccess();
  if (::fsync(fd_.get()) != 0) fail(target_, "cannot be flushed to disk", errno);
  if (replacementSeam().flushed) replacementSeam().flushed(*this);
  if (name_.path.empty()) nameTemporary();
  if (replacementSeam().beforeRename) replacementSeam().beforeRename(*this);
  // What remains open is the time between this look and the rename.
  checkNamesBeforeRename();
  if (const int error = fd_.close(); error != 0) fail(target_, "cannot be written", error);
  if (::rename(name_.path.c_str(), target_.c_str()) != 0) fail(target_, "cannot be replaced", errno);
  name_.placed = true;
  const fs::path folder = target_.parent_path();
  const int error = replacementSeam().flushFolder ? replacementSeam().flushFolder(folder) : flushFolder(folder);
  if (error != 0)
    throw FileAccessError(failureText(what_, target_,
                                      "the new contents are in place, but its folder cannot be flushed to disk, so "
                                      "they may not survive a power cut",
                                      error),
                          true);
}

bool isTemporaryName(const std::string& name, const fs::path& file) {
  const std::string start = temporaryNameStart(file);
  return name.size() == start.size() + kRandomLetters && name.compare(0, start.size(), start) == 0 &&
         std::all_of(name.begin() + static_cast<std::ptrdiff_t>(start.size()), name.end(), temporaryLetter);
}

bool removeLeftover(const fs::path& path) {
  struct stat info {};
  if (::lstat(path.c_str(), &info) != 0) return false;
  if (!S_ISREG(info.st_mode) && !S_ISLNK(info.st_mode)) return false;
  return ::unlink(path.c_str()) == 0;
}

}  // namespace kinrido
