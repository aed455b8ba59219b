// How many files this process holds open, for tests that a refusal leaves none behind.
#pragma once

#include <filesystem>
#include <iterator>

inline long openDescriptorCount() {
  namespace fs = std::filesystem;
  return static_cast<long>(std::distance(fs::directory_iterator("/proc/self/fd"), fs::directory_iterator()));
}
