#include "core/replacement.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <random>
#include <system_error>
#include <utility>

namespace kinrido {

namespace fs = std::filesystem;

namespace {

constexpr int kCreateFlags = O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
constexpr int kNameAttempts = 100;
constexpr std::size_t kNameRoom = 200;  // of the 255 bytes a name may have

std::string randomLetters(std::size_t count) {
  static const char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  std::random_device random;
  std::uniform_int_distribution<std::size_t> pick(0, sizeof kLetters - 2);
  std::string letters;
  for (std::size_t i = 0; i < count; ++i) letters += kLetters[pick(random)];
  return letters;
}

// Flushes a folder's entries to disk, so a rename in it survives a power cut. A file system that
// cannot flush a folder has nothing more to do.
void syncFolder(const fs::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

FileAccessError::FileAccessError(std::string detail) : RuntimeError(kFileAccessError), detail_(std::move(detail)) {}

void FileReplacement::fail(const fs::path& path, const std::string& reason, int error) const {
  fail(path, reason + " (" + std::strerror(error) + ")");
}

void FileReplacement::fail(const fs::path& path, const std::string& reason) const {
  throw FileAccessError(what_ + " " + path.string() + ": " + reason);
}

FileReplacement::FileReplacement(const fs::path& file, Naming naming, std::string what) : what_(std::move(what)) {
  std::error_code ec;
  target_ = fs::absolute(file, ec);
  if (ec) fail(file, "has no place", ec.value());

  // The old file is only looked at: a named pipe or a device is never opened, so nothing waits.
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
      if (::lstat(target_.c_str(), &old) != 0) fail(target_, "cannot be examined", errno);
    }
    if (!S_ISREG(old.st_mode)) fail(target_, "is not a regular file");
    // A read-only file is not replaced, even where the folder would allow it.
    if ((old.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) fail(target_, "is read-only");
    if (::faccessat(AT_FDCWD, target_.c_str(), W_OK, AT_EACCESS) != 0) fail(target_, "cannot be written", errno);
  }

  if (naming == Naming::Fixed) {
    temporary_ = target_;
    temporary_ += ".new";
    // A file left by an interrupted run goes first; a link there is removed, never followed.
    if (::unlink(temporary_.c_str()) != 0 && errno != ENOENT) fail(temporary_, "cannot be removed", errno);
    fd_ = ::open(temporary_.c_str(), kCreateFlags, 0666);
  } else {
    // Kept short enough that the name fits where the file's own name does.
    const std::string base = "." + target_.filename().string().substr(0, kNameRoom) + ".";
    for (int attempt = 0; attempt < kNameAttempts && fd_ < 0; ++attempt) {
      temporary_ = target_.parent_path() / (base + randomLetters(10));
      fd_ = ::open(temporary_.c_str(), kCreateFlags, 0666);
      if (fd_ < 0 && errno != EEXIST) break;
    }
  }
  if (fd_ < 0) fail(temporary_, "cannot be created", errno);
  struct stat made {};
  if (::fstat(fd_, &made) == 0) {
    device_ = made.st_dev;
    inode_ = made.st_ino;
  }
  if (hadOld_) ::fchmod(fd_, old.st_mode & 07777);  // a failure here endangers no data
}

FileReplacement::~FileReplacement() {
  if (fd_ >= 0) ::close(fd_);
  if (committed_) return;
  // Only the file this replacement created goes, never one put at its name since.
  struct stat now {};
  if (::lstat(temporary_.c_str(), &now) == 0 && now.st_dev == device_ && now.st_ino == inode_)
    ::unlink(temporary_.c_str());
}

void FileReplacement::commit() {
  if (::fsync(fd_) != 0) fail(temporary_, "cannot be flushed to disk", errno);
  const int closed = ::close(std::exchange(fd_, -1));
  if (closed != 0) fail(temporary_, "cannot be written", errno);
  if (::rename(temporary_.c_str(), target_.c_str()) != 0) fail(target_, "cannot be replaced", errno);
  committed_ = true;
  syncFolder(target_.parent_path());
}

bool removeLeftover(const fs::path& path) {
  struct stat info {};
  if (::lstat(path.c_str(), &info) != 0) return false;
  if (!S_ISREG(info.st_mode) && !S_ISLNK(info.st_mode)) return false;
  return ::unlink(path.c_str()) == 0;
}

}  // namespace kinrido
