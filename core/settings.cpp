#include "core/settings.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <system_error>
#include <thread>
#include <vector>

#include "core/descriptor.h"
#include "core/replacement.h"

namespace kinrido {

namespace fs = std::filesystem;

namespace {

// The eighteen numbers in record order, from offset 1 in steps of 8.
constexpr double SettingsRecord::* kNumberFields[] = {
    &SettingsRecord::CommissionRate1,       &SettingsRecord::CommissionFixed1,
    &SettingsRecord::CommissionRate2,       &SettingsRecord::CommissionFixed2,
    &SettingsRecord::CommissionRate3,       &SettingsRecord::CommissionFixed3,
    &SettingsRecord::CommissionRate4,       &SettingsRecord::CommissionFixed4,
    &SettingsRecord::CommissionRate5,       &SettingsRecord::CommissionFixed5,
    &SettingsRecord::CommissionRate6,       &SettingsRecord::CommissionFixed6,
    &SettingsRecord::ConsumptionTaxRateOld, &SettingsRecord::ConsumptionTaxRateNew,
    &SettingsRecord::WithholdingTaxRate,    &SettingsRecord::CapitalGainsTaxRate,
    &SettingsRecord::DividendTaxRate,       &SettingsRecord::SecuritiesTransactionTaxRate,
};
static_assert(1 + 8 * std::size(kNumberFields) + 1 == kSettingsRecordLength);

// The bytes beyond the record are copied through a buffer of this size.
constexpr std::size_t kCopyBlock = 64 * 1024;

std::string describe(const fs::path& path, const std::string& what) {
  return "settings file " + path.string() + ": " + what;
}

std::string describe(const fs::path& path, const std::string& what, int error) {
  return describe(path, what + " (" + std::strerror(error) + ")");
}

[[noreturn]] void fail(const fs::path& path, const std::string& what, int error) {
  throw SettingsFileError(describe(path, what, error));
}

void requireAbsolute(const fs::path& path) {
  if (!path.is_absolute()) throw SettingsFileError(describe(path, "is not in a settings folder"));
}

// The settings folder, held open and locked, so that the saves of all running copies of the
// program take turns and a start never clears away what a running save is writing. The lock
// goes with the descriptor: a copy that is killed leaves none behind. A save waits for it a
// bounded time in short tries, so a stopped copy or a hung disk never freezes the program; a
// folder that cannot be opened or locked at all leaves the saves unordered, and each still
// replaces the file whole.
class FolderLock {
 public:
  FolderLock(const fs::path& folder, std::chrono::milliseconds wait)
      : folder_(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (!folder_.valid()) return;
    constexpr std::chrono::milliseconds kTry{10};
    const auto until = std::chrono::steady_clock::now() + wait;
    for (bool told = false;;) {
      if (::flock(folder_.get(), LOCK_EX | LOCK_NB) == 0) {
        held_ = true;
        return;
      }
      if (errno == EINTR) continue;
      if (errno != EWOULDBLOCK) return;
      if (std::chrono::steady_clock::now() >= until) {
        busy_ = true;
        return;
      }
      if (!told && settingsSeam().lockWaiting) settingsSeam().lockWaiting();
      told = true;
      std::this_thread::sleep_for(kTry);
    }
  }
  bool held() const { return held_; }
  // Whether another holder kept the lock for the whole wait.
  bool busy() const { return busy_; }

 private:
  Descriptor folder_;
  bool held_ = false;
  bool busy_ = false;
};

// Opens a settings file for reading. It must be a regular file (or a link to one); a FIFO or a
// device never blocks the open.
Descriptor openForReading(const fs::path& file, int extraFlags, struct stat& info) {
  Descriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY | extraFlags));
  if (!fd.valid()) fail(file, "cannot be opened for reading", errno);
  if (::fstat(fd.get(), &info) != 0) fail(file, "cannot be examined", errno);
  if (!S_ISREG(info.st_mode)) throw SettingsFileError(describe(file, "is not a regular file"));
  return fd;
}

// Reads up to `count` bytes at `offset`; fewer only at the end of the file.
std::size_t readAt(int fd, const fs::path& file, char* buffer, std::size_t count, off_t offset) {
  std::size_t done = 0;
  while (done < count) {
    const ssize_t got = ::pread(fd, buffer + done, count - done, offset + static_cast<off_t>(done));
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) fail(file, "cannot be read", errno);
    if (got == 0) break;
    done += static_cast<std::size_t>(got);
  }
  return done;
}

void writeAt(int fd, const fs::path& file, const char* buffer, std::size_t count, off_t offset) {
  std::size_t done = 0;
  while (done < count) {
    const ssize_t put = ::pwrite(fd, buffer + done, count - done, offset + static_cast<off_t>(done));
    if (put < 0 && errno == EINTR) continue;
    if (put < 0) fail(file, "cannot be written", errno);
    done += static_cast<std::size_t>(put);
  }
}

// Copies bytes [from, size) of `in` to the same offsets of `out` in blocks of bounded size.
// Holes are skipped and all-zero blocks left unwritten, so a sparse file stays sparse; the
// caller sets the final size.
void copyRange(int in, const fs::path& inName, int out, const fs::path& outName, off_t from, off_t size) {
  std::vector<char> buffer(kCopyBlock);
  off_t offset = from;
  while (offset < size) {
    off_t dataStart = ::lseek(in, offset, SEEK_DATA);
    if (dataStart < 0) {
      if (errno == ENXIO) return;  // nothing but a hole up to the end
      dataStart = offset;          // no hole support: copy everything
    }
    if (dataStart >= size) return;
    off_t dataEnd = ::lseek(in, dataStart, SEEK_HOLE);
    if (dataEnd < 0 || dataEnd > size) dataEnd = size;
    for (off_t at = dataStart; at < dataEnd;) {
      const auto want = static_cast<std::size_t>(std::min<off_t>(static_cast<off_t>(buffer.size()), dataEnd - at));
      const std::size_t got = readAt(in, inName, buffer.data(), want, at);
      if (got == 0) return;  // the file shrank meanwhile
      const bool zeros = std::all_of(buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(got),
                                     [](char c) { return c == 0; });
      if (!zeros) writeAt(out, outName, buffer.data(), got, at);
      at += static_cast<off_t>(got);
    }
    offset = dataEnd;
  }
}

}  // namespace

SettingsSeam& settingsSeam() {
  static SettingsSeam seam;
  return seam;
}

SettingsBytes encodeSettings(const SettingsRecord& record) {
  SettingsBytes bytes{};
  bytes[0] = static_cast<unsigned char>(record.StartScreen);
  std::size_t offset = 1;
  for (auto field : kNumberFields) {
    const auto bits = std::bit_cast<std::uint64_t>(record.*field);
    for (int b = 0; b < 8; ++b) bytes[offset++] = static_cast<unsigned char>(bits >> (8 * b));
  }
  bytes[kSettingsRecordLength - 1] = static_cast<unsigned char>(record.StockEra);
  return bytes;
}

SettingsRecord decodeSettings(const SettingsBytes& bytes) {
  SettingsRecord record;
  record.StartScreen = static_cast<StartScreen>(bytes[0]);
  std::size_t offset = 1;
  for (auto field : kNumberFields) {
    std::uint64_t bits = 0;
    for (int b = 0; b < 8; ++b) bits |= std::uint64_t{bytes[offset++]} << (8 * b);
    record.*field = std::bit_cast<double>(bits);
  }
  record.StockEra = static_cast<StockEra>(bytes[kSettingsRecordLength - 1]);
  return record;
}

fs::path settingsFilePath(const fs::path& folder) { return folder / kSettingsFileName; }

bool settingsFileExists(const fs::path& folder) {
  // Scan the folder rather than ask for the path, so that the letter case must match exactly.
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code typeError;
    if (it->path().filename() == kSettingsFileName && it->is_regular_file(typeError)) return true;
  }
  return false;
}

SettingsRecord readSettingsFile(const fs::path& file) {
  requireAbsolute(file);
  struct stat info {};
  const Descriptor fd = openForReading(file, 0, info);
  SettingsBytes bytes{};  // a short file leaves the rest as zero bytes
  readAt(fd.get(), file, reinterpret_cast<char*>(bytes.data()), bytes.size(), 0);
  return decodeSettings(bytes);
}

void writeSettingsFile(const fs::path& file, const SettingsRecord& record) {
  requireAbsolute(file);
  try {
    // A link at the file's place is written through to the file it names: the saves take turns
    // on the folder of the file replaced, where the temporary file is made.
    const fs::path target = replacedFile(file, "settings file");
    const FolderLock lock(target.parent_path(), settingsSeam().lockWait);
    if (lock.busy())
      throw SettingsFileError(describe(target, "cannot be saved: another program has held the lock on its folder for " +
                                                   std::to_string(settingsSeam().lockWait.count()) + " ms"));
    FileReplacement replacement(target, "settings file");
    if (replacement.target() != target)
      throw SettingsFileError(describe(file, "was linked elsewhere while it was saved"));

    // The old file, when there is one: its bytes beyond the record are kept.
    struct stat oldInfo {};
    const Descriptor old = replacement.replacesOld() ? openForReading(target, O_NOFOLLOW, oldInfo) : Descriptor();

    const int out = replacement.descriptor();
    const SettingsBytes bytes = encodeSettings(record);
    writeAt(out, target, reinterpret_cast<const char*>(bytes.data()), bytes.size(), 0);
    const off_t size = std::max<off_t>(static_cast<off_t>(kSettingsRecordLength), old.valid() ? oldInfo.st_size : 0);
    if (old.valid()) copyRange(old.get(), target, out, target, static_cast<off_t>(kSettingsRecordLength), size);
    if (::ftruncate(out, size) != 0) fail(target, "cannot be written", errno);
    replacement.commit();
  } catch (const FileAccessError& e) {
    throw SettingsFileError(e.what(), e.newContentsInPlace());
  }
}

bool removeSettingsLeftover(const fs::path& folder) {
  if (!folder.is_absolute()) return false;
  // A save of another running copy holds the lock: its temporary file is not a leftover.
  const FolderLock lock(folder, std::chrono::milliseconds{0});
  if (!lock.held()) return false;
  const fs::path file = settingsFilePath(folder);
  const std::string olderTemporary = file.filename().string() + ".new";  // the name earlier versions used
  bool removed = false;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (name == olderTemporary || isTemporaryName(name, file)) removed = removeLeftover(it->path()) || removed;
  }
  return removed;
}

bool createSettingsFileIfMissing(const fs::path& folder) {
  requireAbsolute(folder);
  if (settingsFileExists(folder)) return false;
  writeSettingsFile(settingsFilePath(folder), SettingsRecord{});
  return true;
}

}  // namespace kinrido
