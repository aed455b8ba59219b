// Writing a file whole or not at all: the new contents go to a temporary file beside the old one,
// and take the old file's name only once they are complete and flushed to disk. Until then, and
// after any failure, the old file stays as it was.
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <string>

#include "core/descriptor.h"
#include "core/numbers.h"

namespace kinrido {

// A file that cannot be written, replaced or examined: run-time error 75 (path/file access
// error), with the path and the reason in what(). newContentsInPlace() is true only for a
// replacement that failed after its rename: the file then holds the new contents, which may not
// survive a power cut.
class FileAccessError : public RuntimeError {
 public:
  static constexpr int kFileAccessError = 75;
  explicit FileAccessError(std::string detail, bool newContentsInPlace = false);
  const char* what() const noexcept override { return detail_.c_str(); }
  bool newContentsInPlace() const { return newContentsInPlace_; }

 private:
  std::string detail_;
  bool newContentsInPlace_;
};

// One replacement of a file. The constructor examines the file through a descriptor that only
// holds it (never opened for reading or writing) and creates the temporary file; the destructor
// discards the temporary file unless `commit` has put it in place. Every step that fails throws
// FileAccessError; a constructor that throws leaves no descriptor open and no file behind, and
// nothing but the temporary file this object created is ever removed.
//
// The temporary file has no name while it is written (an unnamed file in the target's folder),
// so a program killed before the commit leaves nothing behind. Where the file system has no
// unnamed files, or /proc/self/fd cannot name one, it is created under a name of its own
// instead: "." + the file's name + "." + random letters, created exclusively, never through a
// link. The commit gives the unnamed file such a name and renames it over the target. While it
// is written only its owner may open it (when it replaces an older file; a new file has from the
// start the permissions it keeps).
//
// The file may be absent or a regular file with write permission; anything else (a folder, a
// device, a named pipe, a socket, a read-only file) is refused before anything is written. A
// symbolic link is followed to the regular file it names, which is replaced while the link
// stays; a link to nothing is refused.
class FileReplacement {
 public:
  // `what` names the kind of file in messages ("settings file").
  FileReplacement(const std::filesystem::path& file, std::string what);
  ~FileReplacement();
  FileReplacement(const FileReplacement&) = delete;
  FileReplacement& operator=(const FileReplacement&) = delete;

  // The file replaced: the given path made absolute, or the file a link there names.
  const std::filesystem::path& target() const { return target_; }
  // The temporary file's name; empty while it is an unnamed file.
  const std::filesystem::path& temporary() const { return name_.path; }
  // The temporary file, open for reading and writing.
  int descriptor() const { return fd_.get(); }
  // The name that reaches the open temporary file, named or not: /proc/self/fd/N. Throws
  // FileAccessError when it does not reach it (/proc not mounted).
  std::string descriptorPath() const;
  // Whether the target existed when the replacement began.
  bool replacesOld() const { return hadOld_; }

  // Throws FileAccessError "<what> <path>: <reason> (<strerror(error)>)".
  [[noreturn]] void fail(const std::filesystem::path& path, const std::string& reason, int error) const;
  [[noreturn]] void fail(const std::filesystem::path& path, const std::string& reason) const;

  // Gives the temporary file what it can of the old file's as the old file is now: its owner
  // and group where the system allows it (the group alone where the owner cannot be given), its
  // permission bits (never set-user-ID, set-group-ID or sticky) and its access list, never more
  // access than the old file gives: a group that cannot be given back gets none, and where the
  // access list cannot be copied only the owner keeps any (said on standard error). Then flushes
  // it to disk, names it when it is unnamed, looks at both names once more, closes it, renames
  // it over the target and flushes the folder. Throws FileAccessError when any step fails, or
  // when the target's name no longer holds the file it held at the start (or something has
  // appeared where there was nothing), the old file has become read-only, or the temporary name
  // no longer holds the file written; the target is then untouched. The one failure after the
  // rename is the folder's flush (on a folder that can be flushed at all): the target then holds
  // the new contents, which may not survive a power cut, and the error says so
  // (newContentsInPlace()).
  void commit();

 private:
  // A name this replacement gave its temporary file. It goes when the replacement ends without
  // putting it in place (a constructor that throws included), and only while it still holds the
  // file created.
  struct OwnName {
    OwnName() = default;
    OwnName(const OwnName&) = delete;
    OwnName& operator=(const OwnName&) = delete;
    ~OwnName();
    std::filesystem::path path;
    dev_t device = 0;
    ino_t inode = 0;
    bool placed = false;  // renamed over the target
  };

  void tell(const std::string& reason) const;
  void requireWritable(const struct stat& old) const;
  void createTemporary(mode_t mode);
  int readOldAccessList(std::string& list) const;
  std::string copyAccessList(bool groupKept) const;
  void giveOldAccess();
  void nameTemporary();
  void checkNamesBeforeRename() const;

  std::string what_;
  std::filesystem::path target_;
  bool hadOld_ = false;
  Descriptor old_;  // the old file, held by its path only, so its identity stays its own
  dev_t oldDevice_ = 0;  // the old file's identity, looked for again before the rename
  ino_t oldInode_ = 0;
  Descriptor fd_;  // the temporary file
  OwnName name_;   // declared last: its file goes before the descriptors close
};

// The file a replacement of `file` replaces: `file` made absolute, or the file a link there
// names. Throws FileAccessError ("<what> <path>: <reason>") for a link to nothing.
std::filesystem::path replacedFile(const std::filesystem::path& file, const std::string& what);

// Whether `name` is one that a replacement of `file` gives its temporary file.
bool isTemporaryName(const std::string& name, const std::filesystem::path& file);

// Removes what an interrupted run left at `path`: a regular file, or a link (the link itself;
// what it names is never touched). Anything else stays. True when something was removed.
bool removeLeftover(const std::filesystem::path& path);

// What the tests change to reach the moments and paths they check; the program leaves it as it
// is.
struct ReplacementSeam {
  // Run in every commit: once the new contents are flushed to disk, before an unnamed temporary
  // file is named; and once it is named, just before the last look at both names.
  std::function<void(const FileReplacement&)> flushed;
  std::function<void(const FileReplacement&)> beforeRename;
  // False: every replacement goes as on a file system that has no unnamed files.
  bool unnamedTemporaries = true;
  // False: every replacement goes as on a file system whose new files take no access list.
  bool accessLists = true;
  // Stands in for the flush of the folder after the rename: 0, or the error number it fails
  // with.
  std::function<int(const std::filesystem::path& folder)> flushFolder;
};
ReplacementSeam& replacementSeam();

}  // namespace kinrido
