// The menus and toolbars of the rent versus own-home calculator and its year table.
#pragma once

#include "frames/commands.h"

namespace housing {

const frames::CommandSet& form17Commands();
const frames::CommandSet& form18Commands();

}  // namespace housing
