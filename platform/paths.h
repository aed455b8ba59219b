// The folder that plays the part of the Windows directory: $XDG_CONFIG_HOME/kinrido
// (default ~/.config/kinrido), created when missing.
#pragma once

#include <optional>
#include <string>

namespace platform {

// The folder, or nothing when it cannot be found or created.
std::optional<std::string> windowsDirectory();

}  // namespace platform
