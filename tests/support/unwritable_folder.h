// A folder that refuses new entries for as long as the guard lives, for tests of writes that
// must fail.
#pragma once

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <system_error>

// Makes a folder refuse new entries for as long as it lives: read-only permissions, and the
// immutable attribute too when permissions do not bind (running as root). enforced() is false
// when neither works here.
class UnwritableFolder {
 public:
  explicit UnwritableFolder(const std::filesystem::path& folder) : folder_(folder) {
    std::filesystem::permissions(folder_, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    if (canCreateEntry()) setImmutable(true);
    enforced_ = !canCreateEntry();
  }
  ~UnwritableFolder() {
    if (immutable_) setImmutable(false);
    std::filesystem::permissions(folder_, std::filesystem::perms::owner_all);
  }
  bool enforced() const { return enforced_; }

 private:
  bool canCreateEntry() {
    const std::filesystem::path probe = folder_ / "probe";
    bool created = std::ofstream(probe).good();
    std::error_code ec;
    std::filesystem::remove(probe, ec);
    return created;
  }
  void setImmutable(bool on) {
    int fd = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    int flags = 0;
    if (::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
      flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
      if (::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0) immutable_ = on;
    }
    ::close(fd);
  }
  std::filesystem::path folder_;
  bool immutable_ = false;
  bool enforced_ = false;
};

