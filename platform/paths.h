// The folder that plays the part of the Windows directory: $XDG_CONFIG_HOME/kinrido
// (default ~/.config/kinrido), created when missing.
#pragma once

#include <optional>
#include <string>

namespace platform {

// The folder, an absolute path, or nothing when it cannot be found or created (no absolute
// $XDG_CONFIG_HOME and no absolute $HOME, or a plain file, a dangling link or an unwritable
// place where the folder should be); `why` then says what went wrong. A relative
// $XDG_CONFIG_HOME is ignored, as the XDG base-directory convention asks.
std::optional<std::string> windowsDirectory(std::string* why = nullptr);

}  // namespace platform
