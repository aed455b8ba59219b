// Numbers are read and written the same way whatever locale the process runs under.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "core/numbers.h"

using namespace kinrido;
namespace fs = std::filesystem;

TEST(Locale, CommaDecimalLocaleChangesNothing) {
  // A private German locale, built into a temporary folder so the system needs none installed.
  const fs::path dir = fs::temp_directory_path() / ("kinrido-locale-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  const std::string build = "localedef -i de_DE -f UTF-8 '" + (dir / "de_DE.UTF-8").string() +
                            "' >/dev/null 2>&1";
  if (std::system(build.c_str()) != 0 || !fs::exists(dir / "de_DE.UTF-8")) {
    fs::remove_all(dir);
    GTEST_SKIP() << "localedef cannot build de_DE here";
  }
  ::setenv("LOCPATH", dir.c_str(), 1);
  const bool set = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
  const bool comma = set && std::string(std::localeconv()->decimal_point) == ",";
  if (comma) {
    EXPECT_EQ(numberText(12.5), " 12.5");
    EXPECT_EQ(numberText(-0.25), "-.25");
    EXPECT_EQ(numberText(1.5e20), " 150000000000000000000");
    EXPECT_EQ(plainText(107.68), "107.68");
    EXPECT_EQ(plainText(0.5), "0.5");
    EXPECT_EQ(narrowValue("１２．５"), 12.5);
    EXPECT_EQ(narrowValue("12,5"), 12);  // a comma ends the number
    EXPECT_EQ(narrowValue("1.25E3"), 1250);
    EXPECT_EQ(moneyFormat(1234567.4), "1,234,567");
  }
  std::setlocale(LC_ALL, "C");
  ::unsetenv("LOCPATH");
  fs::remove_all(dir);
  if (!comma) GTEST_SKIP() << "the de_DE locale did not take effect";
}
