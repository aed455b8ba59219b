// What a settings step's trap makes of whatever it caught: the number of its error box, and a
// line on standard error.
#include <gtest/gtest.h>

#include <new>
#include <stdexcept>

#include "app/failures.h"
#include "core/numbers.h"
#include "core/settings.h"

namespace {

TEST(SettingsFailure, EveryExceptionGivesANumberAndALine) {
  const struct {
    std::exception_ptr failure;
    int number;
    const char* line;
  } cases[] = {
      {std::make_exception_ptr(kinrido::SettingsFileError("settings file /x/Kinrido.dat: is read-only")), 75,
       "Kinrido: settings file /x/Kinrido.dat: is read-only\n"},
      {std::make_exception_ptr(kinrido::RuntimeError(9)), 9, "Kinrido: run-time error 9\n"},
      {std::make_exception_ptr(std::bad_alloc()), 7, "Kinrido: out of memory\n"},
      {std::make_exception_ptr(std::length_error("vector")), 75, "Kinrido: vector\n"},
      {std::make_exception_ptr(42), 75, "Kinrido: unexpected failure\n"},
  };
  for (const auto& c : cases) {
    testing::internal::CaptureStderr();
    EXPECT_EQ(app::reportSettingsFailure(c.failure), c.number) << c.line;
    EXPECT_EQ(testing::internal::GetCapturedStderr(), c.line);
  }
}

}  // namespace
