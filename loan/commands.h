// Menus, toolbars and navigation of the loan calculator Form3, its comparison screen Form5, the
// monthly schedule Form4 and the yearly summary Form15. A screen installs its set with
// frames::installCommands and passes its own table print and copies as frames::ScreenCommands.
#pragma once

#include "frames/commands.h"

namespace loan {

const frames::CommandSet& form3Commands();
const frames::CommandSet& form4Commands();
const frames::CommandSet& form5Commands();
const frames::CommandSet& form15Commands();

}  // namespace loan
