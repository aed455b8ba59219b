// Writing a file whole or not at all: the new contents go to a temporary file beside the old one,
// created exclusively and never through a link, and take the old file's name only once they are
// complete and flushed to disk. Until then, and after any failure, the old file stays as it was.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>

#include "core/numbers.h"

namespace kinrido {

// A file that cannot be written, replaced or examined: run-time error 75 (path/file access
// error), with the path and the reason in what().
class FileAccessError : public RuntimeError {
 public:
  static constexpr int kFileAccessError = 75;
  explicit FileAccessError(std::string detail);
  const char* what() const noexcept override { return detail_.c_str(); }

 private:
  std::string detail_;
};

// One replacement of a file. The constructor examines the file without opening it and creates
// the temporary file; the destructor removes the temporary file unless `commit` has put it in
// place. Every step that fails throws FileAccessError, and nothing but the temporary file this
// object created is ever removed.
//
// The file may be absent or a regular file with write permission; anything else (a folder, a
// device, a named pipe, a socket, a read-only file) is refused before anything is written. A
// symbolic link is followed to the regular file it names, which is replaced while the link
// stays; a link to nothing is refused.
class FileReplacement {
 public:
  enum class Naming {
    // file + ".new": a fixed name, so a file left there by an interrupted run is found (and
    // removed first, a link there unlinked and never followed).
    Fixed,
    // "." + the file's name + "." + random letters: a name nobody can plant a link at in advance.
    Unpredictable,
  };

  // `what` names the kind of file in messages ("settings file").
  FileReplacement(const std::filesystem::path& file, Naming naming, std::string what);
  ~FileReplacement();
  FileReplacement(const FileReplacement&) = delete;
  FileReplacement& operator=(const FileReplacement&) = delete;

  // The file replaced: the given path made absolute, or the file a link there names.
  const std::filesystem::path& target() const { return target_; }
  const std::filesystem::path& temporary() const { return temporary_; }
  // The temporary file, open for reading and writing.
  int descriptor() const { return fd_; }
  // Whether the target existed when the replacement began.
  bool replacesOld() const { return hadOld_; }

  // Throws FileAccessError "<what> <path>: <reason> (<strerror(error)>)".
  [[noreturn]] void fail(const std::filesystem::path& path, const std::string& reason, int error) const;
  [[noreturn]] void fail(const std::filesystem::path& path, const std::string& reason) const;

  // Flushes the temporary file to disk, closes it, renames it over the target and flushes the
  // folder. Throws FileAccessError when any step fails; the target is then untouched.
  void commit();

 private:
  std::string what_;
  std::filesystem::path target_;
  std::filesystem::path temporary_;
  int fd_ = -1;
  dev_t device_ = 0;  // the temporary file's identity, so only it is ever removed
  ino_t inode_ = 0;
  bool hadOld_ = false;
  bool committed_ = false;
};

// Removes what an interrupted run left at `path`: a regular file, or a link (the link itself;
// what it names is never touched). Anything else stays. True when something was removed.
bool removeLeftover(const std::filesystem::path& path);

}  // namespace kinrido
