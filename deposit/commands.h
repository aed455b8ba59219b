// Menus, toolbars and navigation of the deposit calculator Form1 and its comparison screen Form2.
#pragma once

#include "frames/commands.h"

namespace deposit {

const frames::CommandSet& form1Commands();
const frames::CommandSet& form2Commands();

}  // namespace deposit
