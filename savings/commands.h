// Menus, toolbars and navigation of the savings calculator Form13 and its instalment table Form14.
#pragma once

#include "frames/commands.h"

namespace savings {

const frames::CommandSet& form13Commands();
const frames::CommandSet& form14Commands();

}  // namespace savings
