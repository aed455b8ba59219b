#include "core/settings.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <bit>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "support/unwritable_folder.h"

using namespace kinrido;
namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<unsigned char>;

Bytes readBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void writeBytes(const fs::path& file, const Bytes& bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

Bytes doubleBytes(double v) {
  Bytes b(8);
  const auto bits = std::bit_cast<std::uint64_t>(v);
  for (std::size_t i = 0; i < 8; ++i) b[i] = static_cast<unsigned char>(bits >> (8 * i));
  return b;
}

Bytes slice(const Bytes& bytes, std::size_t offset, std::size_t count) {
  return Bytes(bytes.begin() + static_cast<std::ptrdiff_t>(offset),
               bytes.begin() + static_cast<std::ptrdiff_t>(offset + count));
}

// Each test gets a folder of its own, removed afterwards.
class SettingsFile : public ::testing::Test {
 protected:
  void SetUp() override {
    static std::atomic<int> counter{0};
    folder_ = fs::temp_directory_path() /
              ("kinrido-settings-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    file_ = settingsFilePath(folder_);
  }
  void TearDown() override {
    std::error_code ec;
    fs::permissions(folder_, fs::perms::owner_all, ec);
    fs::remove_all(folder_, ec);
  }
  fs::path folder_;
  fs::path file_;
};

}  // namespace

TEST(SettingsRecordLayout, FieldsArePackedLittleEndian) {
  SettingsRecord record;
  record.StartScreen = StartScreen::Loan;
  record.StockEra = StockEra::Western;
  // Give every number a value of its own so that a swapped or shifted field shows.
  double* numbers[] = {
      &record.CommissionRate1, &record.CommissionFixed1, &record.CommissionRate2,
      &record.CommissionFixed2, &record.CommissionRate3, &record.CommissionFixed3,
      &record.CommissionRate4, &record.CommissionFixed4, &record.CommissionRate5,
      &record.CommissionFixed5, &record.CommissionRate6, &record.CommissionFixed6,
      &record.ConsumptionTaxRateOld, &record.ConsumptionTaxRateNew, &record.WithholdingTaxRate,
      &record.CapitalGainsTaxRate, &record.DividendTaxRate, &record.SecuritiesTransactionTaxRate};
  for (std::size_t k = 0; k < std::size(numbers); ++k)
    *numbers[k] = 100.25 + static_cast<double>(k);

  const SettingsBytes bytes = encodeSettings(record);
  const Bytes all(bytes.begin(), bytes.end());
  EXPECT_EQ(all[0], 'C');
  EXPECT_EQ(all[145], 'B');
  for (std::size_t k = 0; k < std::size(numbers); ++k)
    EXPECT_EQ(slice(all, 1 + 8 * k, 8), doubleBytes(100.25 + static_cast<double>(k))) << k;
  EXPECT_EQ(decodeSettings(bytes), record);
}

TEST(SettingsRecordLayout, AnyBytesRoundTrip) {
  // Nothing is validated: foreign codes and NaN patterns come back byte for byte.
  SettingsBytes bytes;
  for (std::size_t i = 0; i < bytes.size(); ++i)
    bytes[i] = static_cast<unsigned char>(i * 37 + 255);
  for (std::size_t i = 1 + 7; i < 145; i += 8) bytes[i] = 0xFF;  // exponent all ones: NaN
  EXPECT_EQ(encodeSettings(decodeSettings(bytes)), bytes);
}

TEST_F(SettingsFile, FreshFileHoldsTheDefaults) {
  ASSERT_FALSE(settingsFileExists(folder_));
  EXPECT_TRUE(createSettingsFileIfMissing(folder_));
  ASSERT_TRUE(settingsFileExists(folder_));

  const Bytes bytes = readBytes(file_);
  ASSERT_EQ(bytes.size(), 146u);
  EXPECT_EQ(bytes[0], 0x41);
  EXPECT_EQ(slice(bytes, 1, 8), doubleBytes(1.15));
  EXPECT_EQ(slice(bytes, 97, 8), (Bytes{0, 0, 0, 0, 0, 0, 0x08, 0x40}));
  EXPECT_EQ(slice(bytes, 105, 8), (Bytes{0, 0, 0, 0, 0, 0, 0x14, 0x40}));
  EXPECT_EQ(bytes[145], 0x41);
  const SettingsBytes defaults = encodeSettings(SettingsRecord{});
  EXPECT_EQ(bytes, Bytes(defaults.begin(), defaults.end()));

  const SettingsRecord read = readSettingsFile(file_);
  EXPECT_EQ(read, SettingsRecord{});
  EXPECT_EQ(read.CommissionFixed6, 272500);
  EXPECT_EQ(read.SecuritiesTransactionTaxRate, 0.1);

  // Present now: a second start leaves it alone.
  SettingsRecord changed;
  changed.StartScreen = StartScreen::Loan;
  writeSettingsFile(file_, changed);
  EXPECT_FALSE(createSettingsFileIfMissing(folder_));
  EXPECT_EQ(readSettingsFile(file_).StartScreen, StartScreen::Loan);
  EXPECT_FALSE(fs::exists(folder_ / "Kinrido.dat.new"));
}

TEST_F(SettingsFile, SaveKeepsBytesBeyondTheRecord) {
  Bytes old(200);
  for (std::size_t i = 0; i < old.size(); ++i) old[i] = static_cast<unsigned char>(i);
  writeBytes(file_, old);

  SettingsRecord record;
  record.CommissionRate1 = 1.2;
  record.StartScreen = StartScreen::Savings;
  writeSettingsFile(file_, record);

  const Bytes now = readBytes(file_);
  ASSERT_EQ(now.size(), 200u);
  EXPECT_EQ(slice(now, 146, 54), slice(old, 146, 54));
  const SettingsBytes expected = encodeSettings(record);
  EXPECT_EQ(slice(now, 0, 146), Bytes(expected.begin(), expected.end()));
  EXPECT_EQ(readSettingsFile(file_), record);
}

TEST_F(SettingsFile, ShortFileReadsAsZeroBytesBeyondItsEnd) {
  // "D", then the first five bytes of a double: the rest of the record reads as zero bytes.
  writeBytes(file_, Bytes{'D', 1, 2, 3, 4, 5});
  const SettingsRecord read = readSettingsFile(file_);
  EXPECT_EQ(read.StartScreen, StartScreen::Stock);
  EXPECT_EQ(std::bit_cast<std::uint64_t>(read.CommissionRate1), 0x0504030201u);
  EXPECT_EQ(read.CommissionFixed1, 0.0);
  EXPECT_EQ(read.SecuritiesTransactionTaxRate, 0.0);
  EXPECT_EQ(read.StockEra, StockEra{0});  // a code of no era: the caller shows none

  // An empty file reads as a record of zero bytes; a save then makes it a whole record.
  writeBytes(file_, Bytes{});
  EXPECT_EQ(readSettingsFile(file_).StartScreen, StartScreen{0});
  writeSettingsFile(file_, SettingsRecord{});
  EXPECT_EQ(readBytes(file_).size(), 146u);
}

TEST_F(SettingsFile, NameMustMatchInLetterCase) {
  const Bytes foreign(146, 'Z');
  writeBytes(folder_ / "KINRIDO.DAT", foreign);
  EXPECT_FALSE(settingsFileExists(folder_));

  EXPECT_TRUE(createSettingsFileIfMissing(folder_));
  EXPECT_TRUE(settingsFileExists(folder_));
  EXPECT_EQ(readSettingsFile(file_), SettingsRecord{});
  if (!fs::equivalent(folder_ / "KINRIDO.DAT", file_)) {  // a file system that tells case apart
    EXPECT_EQ(readBytes(folder_ / "KINRIDO.DAT"), foreign);
  }
}

TEST_F(SettingsFile, FolderOrDirectoryInsteadOfFileCountsAsMissing) {
  EXPECT_FALSE(settingsFileExists(folder_ / "no-such-folder"));
  fs::create_directory(file_);
  EXPECT_FALSE(settingsFileExists(folder_));
  try {
    createSettingsFileIfMissing(folder_);
    FAIL() << "a directory cannot be replaced by the settings file";
  } catch (const SettingsFileError& e) {
    EXPECT_EQ(e.number(), 75);
  }
  EXPECT_TRUE(fs::is_directory(file_));
  EXPECT_FALSE(fs::exists(folder_ / "Kinrido.dat.new"));
}

TEST_F(SettingsFile, MissingFileCannotBeRead) {
  EXPECT_THROW(readSettingsFile(file_), SettingsFileError);
}

TEST_F(SettingsFile, FailedSaveReportsAndKeepsTheOldFile) {
  Bytes old(200, 0x5A);
  writeBytes(file_, old);
  {
    UnwritableFolder guard(folder_);
    if (!guard.enforced()) GTEST_SKIP() << "cannot make a folder unwritable here";
    SettingsRecord record;
    record.StartScreen = StartScreen::Deposit;
    try {
      writeSettingsFile(file_, record);
      ADD_FAILURE() << "the save reported success";
    } catch (const SettingsFileError& e) {
      EXPECT_EQ(e.number(), SettingsFileError::kFileAccessError);
      EXPECT_NE(std::string(e.what()).find("Kinrido.dat"), std::string::npos) << e.what();
    }
  }
  EXPECT_EQ(readBytes(file_), old);
  EXPECT_FALSE(fs::exists(folder_ / "Kinrido.dat.new"));
}

TEST_F(SettingsFile, SaveWritesThroughASymbolicLink) {
  const fs::path real = folder_ / "real.dat";
  writeBytes(real, Bytes(150, 1));
  fs::create_symlink(real, file_);
  SettingsRecord record;
  record.StockEra = StockEra::Showa;
  writeSettingsFile(file_, record);
  EXPECT_TRUE(fs::is_symlink(file_));
  EXPECT_EQ(readSettingsFile(real).StockEra, StockEra::Showa);
  EXPECT_EQ(readBytes(real).size(), 150u);
}

TEST_F(SettingsFile, RelativePathsAreRefusedAndNothingIsWritten) {
  // Without a settings folder the path is a bare file name: no file of the working folder may
  // be touched.
  const fs::path before = fs::current_path();
  fs::current_path(folder_);
  writeBytes(folder_ / "Kinrido.dat", Bytes(200, 0x33));
  for (auto attempt : {+[] { writeSettingsFile(settingsFilePath(""), SettingsRecord{}); },
                       +[] { createSettingsFileIfMissing(""); },
                       +[] { createSettingsFileIfMissing("relative"); },
                       +[] { readSettingsFile("Kinrido.dat"); }}) {
    try {
      attempt();
      ADD_FAILURE() << "a relative path was accepted";
    } catch (const SettingsFileError& e) {
      EXPECT_EQ(e.number(), 75);
    }
  }
  fs::current_path(before);
  EXPECT_EQ(readBytes(folder_ / "Kinrido.dat"), Bytes(200, 0x33));
  EXPECT_FALSE(fs::exists(folder_ / "Kinrido.dat.new"));
  EXPECT_FALSE(fs::exists(folder_ / "relative"));
}

// Whatever an interrupted save or someone else left at the temporary name is removed, and a
// link there is never followed.
TEST_F(SettingsFile, LeftoverAtTheTemporaryNameIsRemovedNotFollowed) {
  const fs::path temporary = folder_ / "Kinrido.dat.new";
  const fs::path victim = folder_ / "victim";
  const struct {
    const char* what;
    void (*plant)(const fs::path& temporary, const fs::path& victim);
  } cases[] = {
      {"stale file", [](const fs::path& t, const fs::path&) { writeBytes(t, Bytes(10, 0x77)); }},
      {"link to a file", [](const fs::path& t, const fs::path& v) { fs::create_symlink(v, t); }},
      {"dangling link", [](const fs::path& t, const fs::path&) { fs::create_symlink("/nonexistent/x", t); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    writeBytes(victim, Bytes(300, 0x11));
    writeBytes(file_, Bytes(150, 0x22));
    c.plant(temporary, victim);
    SettingsRecord record;
    record.StartScreen = StartScreen::Pension;
    writeSettingsFile(file_, record);
    EXPECT_EQ(readBytes(victim), Bytes(300, 0x11));
    EXPECT_FALSE(fs::exists(fs::symlink_status(temporary)));
    EXPECT_FALSE(fs::is_symlink(file_));
    EXPECT_EQ(readSettingsFile(file_), record);
    EXPECT_EQ(slice(readBytes(file_), 146, 4), Bytes(4, 0x22));
  }
}

TEST_F(SettingsFile, ReadOnlyFileIsNotReplaced) {
  const Bytes old(160, 0x44);
  writeBytes(file_, old);
  fs::permissions(file_, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  try {
    writeSettingsFile(file_, SettingsRecord{});
    ADD_FAILURE() << "the save reported success";
  } catch (const SettingsFileError& e) {
    EXPECT_EQ(e.number(), 75);
    EXPECT_NE(std::string(e.what()).find(file_.string()), std::string::npos) << e.what();
  }
  EXPECT_EQ(readBytes(file_), old);
  EXPECT_EQ(fs::status(file_).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  EXPECT_FALSE(fs::exists(folder_ / "Kinrido.dat.new"));
}

TEST_F(SettingsFile, SpecialFileIsRefusedWithoutWaiting) {
  ASSERT_EQ(::mkfifo(file_.c_str(), 0600), 0);
  EXPECT_THROW(readSettingsFile(file_), SettingsFileError);
  EXPECT_THROW(writeSettingsFile(file_, SettingsRecord{}), SettingsFileError);
  EXPECT_FALSE(fs::exists(folder_ / "Kinrido.dat.new"));
}

long peakMemoryKiB() {
  struct rusage usage {};
  ::getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

// A huge sparse file: reading and saving take a small, bounded amount of memory, and the save
// keeps every byte beyond the record and the file's size.
TEST_F(SettingsFile, HugeSparseFileIsSavedInBoundedMemory) {
  constexpr off_t kSize = off_t{2} << 30;  // 2 GiB
  const struct { off_t at; unsigned char byte; } marks[] = {
      {146, 0x61}, {4096 * 3 + 5, 0x62}, {off_t{1} << 30, 0x63}, {kSize - 1, 0x64}};
  {
    const int fd = ::open(file_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(fd, 0);
    for (const auto& m : marks) ASSERT_EQ(::pwrite(fd, &m.byte, 1, m.at), 1);
    ::close(fd);
  }
  const long before = peakMemoryKiB();
  SettingsRecord record;
  record.StartScreen = StartScreen::Loan;
  EXPECT_EQ(readSettingsFile(file_).StartScreen, StartScreen{0});
  writeSettingsFile(file_, record);
  EXPECT_LT(peakMemoryKiB() - before, 64 * 1024) << "KiB more at the peak";

  EXPECT_EQ(readSettingsFile(file_), record);
  EXPECT_EQ(static_cast<off_t>(fs::file_size(file_)), kSize);
  const int fd = ::open(file_.c_str(), O_RDONLY);
  ASSERT_GE(fd, 0);
  for (const auto& m : marks) {
    unsigned char byte = 0;
    EXPECT_EQ(::pread(fd, &byte, 1, m.at), 1);
    EXPECT_EQ(byte, m.byte) << m.at;
  }
  unsigned char between = 0xFF;
  EXPECT_EQ(::pread(fd, &between, 1, (off_t{1} << 30) - 1), 1);
  EXPECT_EQ(between, 0);
  struct stat info {};
  ::fstat(fd, &info);
  ::close(fd);
  EXPECT_LT(info.st_blocks * 512, off_t{64} << 20) << "the copy filled the holes";
}
