#include "core/settings.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <bit>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "support/child_process.h"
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
    replacementSeam() = ReplacementSeam{};
    settingsSeam() = SettingsSeam{};
    std::error_code ec;
    fs::permissions(folder_, fs::perms::owner_all, ec);
    fs::remove_all(folder_, ec);
  }
  // The names in `folder` (by default the settings folder).
  std::set<std::string> names(const fs::path& folder = {}) const {
    std::set<std::string> all;
    for (const auto& e : fs::directory_iterator(folder.empty() ? folder_ : folder))
      all.insert(e.path().filename().string());
    return all;
  }
  fs::path folder_;
  fs::path file_;
};

// A settings file of `record` followed by `extra` bytes of `fill`.
Bytes settingsBytes(const SettingsRecord& record, std::size_t extra, unsigned char fill) {
  const SettingsBytes bytes = encodeSettings(record);
  Bytes all(bytes.begin(), bytes.end());
  all.insert(all.end(), extra, fill);
  return all;
}

SettingsRecord withRate(double rate) {
  SettingsRecord record;
  record.CommissionRate1 = rate;
  return record;
}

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
  EXPECT_EQ(names(), std::set<std::string>{"Kinrido.dat"});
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
  EXPECT_EQ(names(), std::set<std::string>{"Kinrido.dat"});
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
  EXPECT_EQ(names(), std::set<std::string>{"Kinrido.dat"});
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
  EXPECT_EQ(names(), std::set<std::string>{"Kinrido.dat"});
  EXPECT_FALSE(fs::exists(folder_ / "relative"));
}

// A save removes no name it did not create: neither what an earlier version's save left under
// its fixed temporary name, nor anything of the temporary files' pattern, nor a link there.
TEST_F(SettingsFile, ASaveLeavesEveryNameItDidNotCreate) {
  const fs::path victim = folder_ / "victim";
  const struct {
    const char* what;
    void (*plant)(const fs::path& at, const fs::path& victim);
  } cases[] = {
      {"stale file", [](const fs::path& at, const fs::path&) { writeBytes(at, Bytes(10, 0x77)); }},
      {"link to a file", [](const fs::path& at, const fs::path& v) { fs::create_symlink(v, at); }},
      {"dangling link", [](const fs::path& at, const fs::path&) { fs::create_symlink("/nonexistent/x", at); }},
  };
  for (const char* name : {"Kinrido.dat.new", ".Kinrido.dat.aZ09bY18cX"}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(name) + ", " + c.what);
      for (const auto& e : fs::directory_iterator(folder_)) fs::remove(e.path());
      writeBytes(victim, Bytes(300, 0x11));
      writeBytes(file_, Bytes(150, 0x22));
      const fs::path planted = folder_ / name;
      c.plant(planted, victim);
      const fs::file_status before = fs::symlink_status(planted);
      const std::string pointsTo = fs::is_symlink(before) ? fs::read_symlink(planted).string() : "";
      SettingsRecord record;
      record.StartScreen = StartScreen::Pension;
      writeSettingsFile(file_, record);
      EXPECT_EQ(readBytes(victim), Bytes(300, 0x11));
      EXPECT_EQ(fs::symlink_status(planted).type(), before.type());
      if (pointsTo.empty()) {
        EXPECT_EQ(readBytes(planted), Bytes(10, 0x77));
      } else {
        EXPECT_EQ(fs::read_symlink(planted).string(), pointsTo);
      }
      EXPECT_EQ(names(), (std::set<std::string>{"Kinrido.dat", "victim", name}));
      EXPECT_FALSE(fs::is_symlink(file_));
      EXPECT_EQ(readSettingsFile(file_), record);
      EXPECT_EQ(slice(readBytes(file_), 146, 4), Bytes(4, 0x22));
    }
  }
}

// "Kinrido.dat" as a link to a file in another folder: a save leaves that folder's other files
// alone, and a save killed while it writes leaves nothing there.
TEST_F(SettingsFile, ASaveThroughALinkLeavesTheLinkedFilesFolderAlone) {
  const fs::path docs = folder_ / "docs";
  fs::create_directory(docs);
  writeBytes(docs / "mine", settingsBytes(SettingsRecord{}, 20, 0x33));
  writeBytes(docs / "mine.new", Bytes(7, 0x44));  // the user's own file
  fs::create_symlink(docs / "mine", file_);

  writeSettingsFile(file_, withRate(1.2));
  EXPECT_EQ(names(docs), (std::set<std::string>{"mine", "mine.new"}));
  EXPECT_EQ(readBytes(docs / "mine.new"), Bytes(7, 0x44));
  EXPECT_EQ(readBytes(docs / "mine"), settingsBytes(withRate(1.2), 20, 0x33));
  EXPECT_TRUE(fs::is_symlink(file_));

  ASSERT_TRUE(killWhenFlushed([this] { writeSettingsFile(file_, withRate(1.3)); }));
  EXPECT_EQ(names(docs), (std::set<std::string>{"mine", "mine.new"}));
  EXPECT_EQ(readBytes(docs / "mine"), settingsBytes(withRate(1.2), 20, 0x33));
}

// What the start clears away: the program's own temporary files of "Kinrido.dat" (a regular file
// or a link, the link itself), and the one earlier versions left; nothing else.
TEST_F(SettingsFile, TheStartRemovesOnlyTheProgramsOwnLeftovers) {
  writeBytes(file_, settingsBytes(SettingsRecord{}, 0, 0));
  writeBytes(folder_ / "victim", Bytes(5, 0x55));
  for (const char* name : {"Kinrido.dat.new", ".Kinrido.dat.aZ09bY18cX", ".Kinrido.dat.short", "Kinrido.dat.new.keep",
                           ".mine.aZ09bY18cX", "notes.txt"})
    writeBytes(folder_ / name, Bytes(3, 0x66));
  fs::create_symlink(folder_ / "victim", folder_ / ".Kinrido.dat.linkLINK00");
  fs::create_directory(folder_ / ".Kinrido.dat.folder0000");
  ASSERT_EQ(::mkfifo((folder_ / ".Kinrido.dat.namedPipe0").c_str(), 0600), 0);

  EXPECT_TRUE(removeSettingsLeftover(folder_));
  EXPECT_EQ(names(), (std::set<std::string>{"Kinrido.dat", "victim", ".Kinrido.dat.short", "Kinrido.dat.new.keep",
                                            ".mine.aZ09bY18cX", "notes.txt", ".Kinrido.dat.folder0000",
                                            ".Kinrido.dat.namedPipe0"}));
  EXPECT_EQ(readBytes(folder_ / "victim"), Bytes(5, 0x55));
  EXPECT_FALSE(removeSettingsLeftover(folder_));
}

// Two saves at once, and a start of another copy during a save: the second save waits until the
// first has renamed its file, and the start clears nothing away meanwhile. The file then holds
// the second save's record and the bytes beyond it.
TEST_F(SettingsFile, SavesTakeTurnsAndAStartLeavesARunningSaveAlone) {
  writeBytes(file_, settingsBytes(SettingsRecord{}, 50, 0x5A));
  std::atomic<int> calls{0};
  std::atomic<bool> secondDone{false}, secondWaiting{false};
  settingsSeam().lockWaiting = [&] { secondWaiting = true; };
  std::string secondFailure;
  std::thread second;
  bool doneDuringFirst = true;
  bool waitedDuringFirst = false;
  bool removedDuringFirst = true;
  std::set<std::string> namesDuringFirst, expectedDuringFirst;
  replacementSeam().beforeRename = [&](const FileReplacement& first) {
    if (calls++ != 0) return;
    second = std::thread([&] {
      try {
        writeSettingsFile(file_, withRate(1.3));
      } catch (const SettingsFileError& e) {
        secondFailure = e.what();
      }
      secondDone = true;
    });
    // Until the second save has found the lock taken (or has ended, which fails the test).
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!secondWaiting && !secondDone && std::chrono::steady_clock::now() < until)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    waitedDuringFirst = secondWaiting;
    removedDuringFirst = removeSettingsLeftover(folder_);
    namesDuringFirst = names();
    expectedDuringFirst = {"Kinrido.dat", first.temporary().filename().string()};
    doneDuringFirst = secondDone;
  };
  EXPECT_NO_THROW(writeSettingsFile(file_, withRate(1.2)));
  ASSERT_TRUE(second.joinable());
  second.join();
  EXPECT_EQ(secondFailure, "");
  EXPECT_TRUE(waitedDuringFirst);
  EXPECT_FALSE(doneDuringFirst);
  EXPECT_FALSE(removedDuringFirst);
  EXPECT_EQ(namesDuringFirst, expectedDuringFirst);
  EXPECT_EQ(readBytes(file_), settingsBytes(withRate(1.3), 50, 0x5A));
  EXPECT_EQ(names(), std::set<std::string>{"Kinrido.dat"});
}

// Holds the lock on a folder, as another copy's save does, for as long as it lives.
class FolderLockHolder {
 public:
  explicit FolderLockHolder(const fs::path& folder) : fd_(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    EXPECT_EQ(::flock(fd_, LOCK_EX | LOCK_NB), 0);
  }
  ~FolderLockHolder() { ::close(fd_); }
  FolderLockHolder(const FolderLockHolder&) = delete;
  FolderLockHolder& operator=(const FolderLockHolder&) = delete;

 private:
  int fd_;
};

// A save, and the first start's creation of the file, wait a bounded time for the lock held on
// the folder of the file they replace (through a link, the linked file's folder), then are
// refused with 75 and leave the file as it was. Each runs in a child that an endless wait would
// not survive.
TEST_F(SettingsFile, ABusyFolderRefusesTheSaveAfterABoundedWait) {
  const fs::path docs = folder_ / "docs";
  fs::create_directory(docs);
  settingsSeam().lockWait = std::chrono::milliseconds(200);
  const Bytes old = settingsBytes(SettingsRecord{}, 10, 0x5A);
  const struct {
    const char* what;
    bool linked;    // "Kinrido.dat" a link to docs/Kinrido.dat
    bool missing;   // no file: the first start creates it
    fs::path busy;  // the folder locked
    int status;
  } cases[] = {
      {"its folder busy", false, false, folder_, 75},
      {"first start, its folder busy", false, true, folder_, 75},
      {"the linked file's folder busy", true, false, docs, 75},
      {"only the link's folder busy", true, false, folder_, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    for (const fs::path& f : {file_, docs / "Kinrido.dat"}) fs::remove(f);
    const fs::path real = c.linked ? docs / "Kinrido.dat" : file_;
    if (!c.missing) writeBytes(real, old);
    if (c.linked) fs::create_symlink(real, file_);
    const FolderLockHolder holder(c.busy);
    const auto began = std::chrono::steady_clock::now();
    const int status = runInChild([this, &c] {
      ::alarm(20);
      try {
        if (c.missing) {
          createSettingsFileIfMissing(folder_);
        } else {
          writeSettingsFile(file_, withRate(1.2));
        }
      } catch (const SettingsFileError& e) {
        return e.number();
      }
      return 0;
    });
    const auto waited = std::chrono::steady_clock::now() - began;
    EXPECT_EQ(status, c.status);
    if (c.status != 0) {
      EXPECT_GE(waited, std::chrono::milliseconds(200));
      EXPECT_EQ(fs::exists(real), !c.missing);
      if (!c.missing) {
        EXPECT_EQ(readBytes(real), old);
      }
    } else {
      EXPECT_EQ(readBytes(real), settingsBytes(withRate(1.2), 10, 0x5A));
    }
    EXPECT_EQ(names(docs).size(), c.linked && !c.missing ? 1u : 0u);
  }
}

// The settings file keeps its owner and group, and never becomes a set-user-ID file.
TEST_F(SettingsFile, SaveKeepsTheOwnerButNoSpecialBits) {
  if (::geteuid() != 0) GTEST_SKIP() << "giving files away needs root";
  writeBytes(file_, settingsBytes(SettingsRecord{}, 0, 0));
  ASSERT_EQ(::chown(file_.c_str(), 1234, 5678), 0);
  ASSERT_EQ(::chmod(file_.c_str(), 04755), 0);
  writeSettingsFile(file_, withRate(1.2));
  struct stat now {};
  ASSERT_EQ(::stat(file_.c_str(), &now), 0);
  EXPECT_EQ(now.st_mode & 07777, 0755u);
  EXPECT_EQ(now.st_uid, 1234u);
  EXPECT_EQ(now.st_gid, 5678u);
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
  EXPECT_EQ(names(), std::set<std::string>{"Kinrido.dat"});
}

TEST_F(SettingsFile, SpecialFileIsRefusedWithoutWaiting) {
  ASSERT_EQ(::mkfifo(file_.c_str(), 0600), 0);
  EXPECT_THROW(readSettingsFile(file_), SettingsFileError);
  EXPECT_THROW(writeSettingsFile(file_, SettingsRecord{}), SettingsFileError);
  EXPECT_EQ(names(), std::set<std::string>{"Kinrido.dat"});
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
