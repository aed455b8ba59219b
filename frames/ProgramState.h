// The program-wide state of the screens (record rings, entered values, modes, screen states
// that outlive their windows) is registered here, each part under its own name with the way
// back to the values the program starts with. resetProgramState() returns all of it to its
// start: tests use it between cases.
#pragma once

#include <functional>
#include <string>

namespace frames {

// Registers (or replaces) the reset of the part `name`.
void registerProgramState(const std::string& name, std::function<void()> reset);
void resetProgramState();

}  // namespace frames
