// Whether a process is writing a file into a folder, seen from the files it holds open: a
// temporary file there has no name (an unnamed file shows as "#N (deleted)"), or a hidden one.
#pragma once

#include <QDir>
#include <QString>
#include <filesystem>
#include <string>
#include <system_error>

inline bool writesInto(qint64 pid, const QString& folder) {
  namespace fs = std::filesystem;
  const std::string prefix = QDir(folder).canonicalPath().toStdString() + "/";
  std::error_code ec;
  for (fs::directory_iterator it("/proc/" + std::to_string(pid) + "/fd", ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code linkError;
    const std::string file = fs::read_symlink(it->path(), linkError).string();
    if (linkError || file.rfind(prefix, 0) != 0) continue;
    const std::string name = file.substr(prefix.size());
    const std::string deleted = " (deleted)";
    if (name.rfind('.', 0) == 0 ||
        (name.size() > deleted.size() && name.compare(name.size() - deleted.size(), deleted.size(), deleted) == 0))
      return true;
  }
  return false;
}
