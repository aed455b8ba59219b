/*
 * Finds or makes the per-user configuration folder under XDG_CONFIG_HOME or HOME, returning its
 * path or, through why, the reason it failed. With XDG_CONFIG_HOME unset and HOME /home/u, the
 * result is /home/u/.config/kinrido.
 */
#include "platform/paths.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace platform {

std::optional<std::string> windowsDirectory(std::string* why) {
  namespace fs = std::filesystem;
  auto fail = [why](std::string reason) -> std::optional<std::string> {
    if (why) *why = std::move(reason);
    return std::nullopt;
  };
  auto absolute = [](const char* variable) {
    const char* value = std::getenv(variable);
    // An unset, empty or relative value gives an empty path, which the caller treats as absent.
    return value && fs::path(value).is_absolute() ? fs::path(value) : fs::path();
  };
  fs::path base = absolute("XDG_CONFIG_HOME");
  if (base.empty()) {
    const fs::path home = absolute("HOME");
    if (home.empty()) return fail("neither XDG_CONFIG_HOME nor HOME names an absolute folder");
    base = home / ".config";
  }
  const fs::path dir = base / "kinrido";
  std::error_code ec;
  fs::create_directories(dir, ec);
  // Success is judged by the folder existing afterwards, not by ec, so one already there passes.
  if (!fs::is_directory(dir)) {
    return fail(dir.string() + " is not a folder and cannot be made one" + (ec ? " (" + ec.message() + ")" : ""));
  }
  return dir.string();
}

}  // namespace platform
