/*
 * Turns a trapped exception into a terminal line and an error number by rethrowing it and taking
 * the first catch that fits, so the library's run-time errors are matched before plain
 * std::exception.
 */
#include "app/failures.h"

#include <cstdio>
#include <new>

#include "core/numbers.h"
#include "core/settings.h"

namespace app {

void reportOnTerminal(const std::string& text) { std::fprintf(stderr, "Kinrido: %s\n", text.c_str()); }

int reportSettingsFailure(std::exception_ptr failure) {
  try {
    std::rethrow_exception(failure);
  } catch (const kinrido::RuntimeError& e) {
    reportOnTerminal(e.what());
    return e.number();
  } catch (const std::bad_alloc&) {
    reportOnTerminal("out of memory");
    return 7;
  } catch (const std::exception& e) {
    reportOnTerminal(e.what());
  } catch (...) {
    reportOnTerminal("unexpected failure");
  }
  // Only the last two catches reach this return.
  return kinrido::SettingsFileError::kFileAccessError;
}

}  // namespace app
