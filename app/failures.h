// What the settings steps do with a failure they trap.
#pragma once

#include <exception>
#include <string>

namespace app {

// Writes "Kinrido: TEXT" to standard error, for a user who started the program from a terminal.
void reportOnTerminal(const std::string& text);

// Reports a trapped failure of a settings step on the terminal (a file error names the path and
// the system's reason) and returns the number its error box shows: a run-time error's own, 7 for
// a failed allocation, 75 (path/file access error) for anything else.
int reportSettingsFailure(std::exception_ptr failure);

}  // namespace app
