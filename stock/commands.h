// Menus, toolbars and navigation of the stock calculator Form6 and its detail screens.
#pragma once

#include "frames/commands.h"

namespace stock {

const frames::CommandSet& form6Commands();
const frames::CommandSet& form7Commands();
const frames::CommandSet& form8Commands();

}  // namespace stock
