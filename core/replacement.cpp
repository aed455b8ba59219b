#include "core/replacement.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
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

// Flushes a folder's entries to disk, so a rename in it survives a power cut. A file system that
// cannot flush a folder has nothing more to do.
void syncFolder(const fs::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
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

bool temporaryLetter(char c) { return kLetters.find(c) != std::string_view::npos; }

}  // namespace

FileAccessError::FileAccessError(std::string detail) : RuntimeError(kFileAccessError), detail_(std::move(detail)) {}

ReplacementSeam& replacementSeam() {
  static ReplacementSeam seam;
  return seam;
}

void FileReplacement::fail(const fs::path& path, const std::string& reason, int error) const {
  fail(path, reason + " (" + std::strerror(error) + ")");
}

void FileReplacement::fail(const fs::path& path, const std::string& reason) const {
  throw FileAccessError(what_ + " " + path.string() + ": " + reason);
}

FileReplacement::FileReplacement(const fs::path& file, std::string what) : what_(std::move(what)) {
  std::error_code ec;
  target_ = fs::absolute(file, ec);
  if (ec) fail(file, "has no place", ec.value());

  // The old file is only looked at, never opened for reading or writing: a named pipe or a
  // device never makes anything wait. It is held by a path-only descriptor, so that its identity
  // cannot pass to another file before the last look.
  struct stat old {};
  if (::lstat(target_.c_str(), &old) != 0) {
    if (errno != ENOENT) fail(target_, "cannot be examined", errno);
  } else {
    hadOld_ = true;
    if (S_ISLNK(old.st_mode)) {
      // A link stays; the file it names is replaced.
      const fs::path named = fs::canonical(target_, ec);
      if (ec) fail(target_, "is a link that cannot be followed", ec.value());
      target_ = named;
    }
    old_ = ::open(target_.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
    if (old_ < 0 || ::fstat(old_, &old) != 0) fail(target_, "cannot be examined", errno);
    if (!S_ISREG(old.st_mode)) fail(target_, "is not a regular file");
    // A read-only file is not replaced, even where the folder would allow it.
    if ((old.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) fail(target_, "is read-only");
    if (::faccessat(AT_FDCWD, target_.c_str(), W_OK, AT_EACCESS) != 0) fail(target_, "cannot be written", errno);
    oldDevice_ = old.st_dev;
    oldInode_ = old.st_ino;
    oldMode_ = old.st_mode;
    oldOwner_ = old.st_uid;
    oldGroup_ = old.st_gid;
  }
  createTemporary();
}

void FileReplacement::createTemporary() {
  if (replacementSeam().unnamedTemporaries) {
    fd_ = ::open(target_.parent_path().c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0666);
    if (fd_ < 0 && !noUnnamedFiles(errno)) fail(target_, "its new contents cannot be created", errno);
    if (fd_ >= 0 && !reachableByDescriptorPath(fd_)) ::close(std::exchange(fd_, -1));
  }
  if (fd_ < 0) {
    const std::string start = temporaryNameStart(target_);
    for (int attempt = 0; attempt < kNameAttempts && fd_ < 0; ++attempt) {
      temporary_ = target_.parent_path() / (start + randomLetters(kRandomLetters));
      fd_ = ::open(temporary_.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
      if (fd_ < 0 && errno != EEXIST) break;
    }
    if (fd_ < 0) {
      const int error = errno;
      const fs::path tried = std::exchange(temporary_, fs::path());
      fail(tried, "cannot be created", error);
    }
  }
  struct stat made {};
  if (::fstat(fd_, &made) != 0) fail(target_, "cannot be examined", errno);
  device_ = made.st_dev;
  inode_ = made.st_ino;
}

FileReplacement::~FileReplacement() {
  if (old_ >= 0) ::close(old_);
  if (fd_ >= 0) ::close(fd_);
  if (committed_ || temporary_.empty()) return;
  // Only the file this replacement created goes, never one put at its name since.
  struct stat now {};
  if (::lstat(temporary_.c_str(), &now) == 0 && now.st_dev == device_ && now.st_ino == inode_)
    ::unlink(temporary_.c_str());
}

std::string FileReplacement::descriptorPath() const { return pathOfDescriptor(fd_); }

void FileReplacement::nameTemporary() {
  // The file goes on being reached through its descriptor, so a name taken meanwhile is skipped.
  const std::string start = temporaryNameStart(target_);
  const std::string reached = descriptorPath();
  for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
    const fs::path name = target_.parent_path() / (start + randomLetters(kRandomLetters));
    if (::linkat(AT_FDCWD, reached.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
      temporary_ = name;
      return;
    }
    if (errno != EEXIST) break;
  }
  fail(target_, "cannot name its new contents", errno);
}

void FileReplacement::checkNamesBeforeRename() const {
  struct stat written {}, named {};
  if (::fstat(fd_, &written) != 0) fail(target_, "cannot be examined", errno);
  if (::fstatat(AT_FDCWD, temporary_.c_str(), &named, AT_SYMLINK_NOFOLLOW) != 0 || !sameFile(named, written))
    fail(target_, "its new contents were taken away from " + temporary_.string());
  struct stat now {};
  const bool present = ::lstat(target_.c_str(), &now) == 0;
  if (!present && errno != ENOENT) fail(target_, "cannot be examined", errno);
  const bool same = hadOld_ ? present && now.st_dev == oldDevice_ && now.st_ino == oldInode_ : !present;
  if (!same) fail(target_, "was replaced by something else while the new contents were written");
}

void FileReplacement::commit() {
  if (hadOld_) {
    // The old owner and group where the system allows it, then its permission bits alone.
    struct stat now {};
    if (::fstat(fd_, &now) == 0 && (now.st_uid != oldOwner_ || now.st_gid != oldGroup_) &&
        ::fchown(fd_, oldOwner_, oldGroup_) != 0)
      (void)::fchown(fd_, static_cast<uid_t>(-1), oldGroup_);
    if (::fchmod(fd_, oldMode_ & kPermissionBits) != 0) fail(target_, "cannot be given the old permissions", errno);
  }
  if (::fsync(fd_) != 0) fail(target_, "cannot be flushed to disk", errno);
  if (replacementSeam().flushed) replacementSeam().flushed(*this);
  if (temporary_.empty()) nameTemporary();
  if (replacementSeam().beforeRename) replacementSeam().beforeRename(*this);
  // What remains open is the time between this look and the rename.
  checkNamesBeforeRename();
  const int closed = ::close(std::exchange(fd_, -1));
  if (closed != 0) fail(target_, "cannot be written", errno);
  if (::rename(temporary_.c_str(), target_.c_str()) != 0) fail(target_, "cannot be replaced", errno);
  committed_ = true;
  syncFolder(target_.parent_path());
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
