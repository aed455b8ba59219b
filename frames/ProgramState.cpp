/*
 * Keeps a map from name to reset; resetProgramState calls each registered reset in name order.
 */
#include "frames/ProgramState.h"

#include <map>

namespace frames {

namespace {

std::map<std::string, std::function<void()>>& parts() {
  // A function-local static, created on first registration.
  static std::map<std::string, std::function<void()>> p;
  return p;
}

}  // namespace

void registerProgramState(const std::string& name, std::function<void()> reset) { parts()[name] = std::move(reset); }

void resetProgramState() {
  for (auto& [name, reset] : parts()) reset();
}

}  // namespace frames
