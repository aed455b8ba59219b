// The settings file "Kinrido.dat": one packed 146-byte record (little-endian doubles, one-byte
// codes) holding the start screen, the stock calculator's commission table and tax rates, and
// its era. Only record 1 (bytes 0 to 145) is read or written; bytes beyond it are kept.
#pragma once

#include <array>
#include <chrono>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>

#include "core/numbers.h"
#include "core/replacement.h"

namespace kinrido {

inline constexpr std::size_t kSettingsRecordLength = 146;
inline constexpr const char* kSettingsFileName = "Kinrido.dat";

// The window the program opens at start. The values are the file's byte codes. A byte outside
// them reads as a value with no name here: the program then opens the main menu, and a save that
// leaves the start screen alone writes the byte back unchanged.
enum class StartScreen : unsigned char {
  MainMenu = 'A',
  Deposit = 'B',
  Loan = 'C',
  Stock = 'D',
  Pension = 'E',
  Savings = 'F',
  Housing = 'G',  // rent versus own home
};

// The era in which the stock calculator reads and shows years. The values are the file's byte
// codes. A byte outside them reads as a value with no name here: no era is shown, years are
// taken as Western, the era does not cycle, and a save writes the byte back unchanged.
enum class StockEra : unsigned char {
  Heisei = 'A',   // 平成
  Western = 'B',  // 西暦
  Showa = 'C',    // 昭和
};

// Field order is the record's byte order; the initialisers are the defaults.
struct SettingsRecord {
  kinrido::StartScreen StartScreen = kinrido::StartScreen::MainMenu;
  double CommissionRate1 = 1.15;  // band rates in %, fixed parts in yen
  double CommissionFixed1 = 0;
  double CommissionRate2 = 0.9;
  double CommissionFixed2 = 2500;
  double CommissionRate3 = 0.7;
  double CommissionFixed3 = 12500;
  double CommissionRate4 = 0.575;
  double CommissionFixed4 = 25000;
  double CommissionRate5 = 0.375;
  double CommissionFixed5 = 85000;
  double CommissionRate6 = 0.225;
  double CommissionFixed6 = 272500;
  double ConsumptionTaxRateOld = 3.0;
  double ConsumptionTaxRateNew = 5.0;
  double WithholdingTaxRate = 20.0;
  double CapitalGainsTaxRate = 1.05;
  double DividendTaxRate = 20.0;
  double SecuritiesTransactionTaxRate = 0.1;
  kinrido::StockEra StockEra = kinrido::StockEra::Heisei;

  friend bool operator==(const SettingsRecord&, const SettingsRecord&) = default;
};

using SettingsBytes = std::array<unsigned char, kSettingsRecordLength>;

// Byte 0 StartScreen, bytes 1 + 8k the eighteen doubles in field order (IEEE 754,
// little-endian), byte 145 StockEra. Decoding accepts any bytes; nothing is validated, and
// encoding a decoded record gives the same bytes.
SettingsBytes encodeSettings(const SettingsRecord& record);
SettingsRecord decodeSettings(const SettingsBytes& bytes);

// A settings file that cannot be read or written: run-time error 75 (path/file access error),
// with the path and the reason in what().
class SettingsFileError : public FileAccessError {
 public:
  using FileAccessError::FileAccessError;
};

// folder / "Kinrido.dat".
std::filesystem::path settingsFilePath(const std::filesystem::path& folder);

// True when folder holds a regular file named exactly "Kinrido.dat", letter case included;
// "KINRIDO.DAT" does not count, even on a file system that ignores case.
bool settingsFileExists(const std::filesystem::path& folder);

// The file functions below work only on an absolute path: a relative one (a settings folder
// that could not be found leaves an empty folder name) throws SettingsFileError and touches no
// file.

// Reads record 1. A file shorter than a record gives what it holds followed by zero bytes.
// Throws SettingsFileError when the file cannot be opened or read, or is not a regular file.
SettingsRecord readSettingsFile(const std::filesystem::path& file);

// Writes record 1, keeping any bytes the file holds beyond it (copied in blocks of bounded size,
// holes skipped, so memory stays small whatever the file's size). A link at the file's place is
// written through to the file it names. The save is atomic and durable (a FileReplacement: the
// new file is written unnamed, or under a temporary name of its own, flushed to disk and renamed
// over the old file, which gives it the old file's access, never more). The saves of all running
// copies of the program take turns: each holds a lock on the folder of the file it replaces from
// its first look at the file to the rename, and waits for it no longer than
// settingsSeam().lockWait: a lock held longer refuses the save. A read-only file (no write
// permission for anyone, or none for this user) is refused. Throws SettingsFileError when any
// step fails; the old file is then untouched and nothing of the save is left behind, but for a
// failed flush of the folder after the rename: the file then holds the new record, which may not
// survive a power cut, and the error's newContentsInPlace() is true.
void writeSettingsFile(const std::filesystem::path& file, const SettingsRecord& record);

// Start-up: removes from folder the temporary files of saves that were cut off (the names
// FileReplacement gives those of "Kinrido.dat", and "Kinrido.dat.new" of earlier versions), when
// they are regular files or links (the link itself, never what it names). Nothing is removed
// while a save of another running copy holds the folder's lock, nor where the folder cannot be
// locked. "Kinrido.dat" is not touched. True when something was removed.
bool removeSettingsLeftover(const std::filesystem::path& folder);

// Start-up: when settingsFileExists(folder) is false, writes the default record as record 1 of
// settingsFilePath(folder) and returns true; otherwise returns false. Throws SettingsFileError.
bool createSettingsFileIfMissing(const std::filesystem::path& folder);

// What the tests change to reach the moments they check; the program leaves it as it is.
struct SettingsSeam {
  // How long a save waits for the lock on its folder, in short tries, before it is refused: a
  // few seconds, since the program waits on its user-interface thread.
  std::chrono::milliseconds lockWait{3000};
  // Run once by a save that finds the lock held and begins to wait.
  std::function<void()> lockWaiting;
};
SettingsSeam& settingsSeam();

}  // namespace kinrido
