// Menus, toolbars and navigation of the pension calculator Form9 and its year table Form10.
#pragma once

#include "frames/commands.h"

namespace pension {

const frames::CommandSet& form9Commands();
const frames::CommandSet& form10Commands();

}  // namespace pension
