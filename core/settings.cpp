#include "core/settings.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <fstream>
#include <system_error>
#include <utility>
#include <vector>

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

std::string describe(const fs::path& path, const std::string& what) {
  return "settings file " + path.string() + ": " + what;
}

std::string describe(const fs::path& path, const std::string& what, const std::error_code& ec) {
  return describe(path, what + " (" + ec.message() + ")");
}

// Opens a settings file for reading; it must be a regular file (or a link to one).
std::ifstream openForReading(const fs::path& file) {
  std::error_code ec;
  if (!fs::is_regular_file(file, ec))
    throw SettingsFileError(describe(file, "is not a readable file"));
  std::ifstream in(file, std::ios::binary);
  if (!in) throw SettingsFileError(describe(file, "cannot be opened for reading"));
  return in;
}

// The whole file, or nothing when it does not exist.
std::vector<char> readWholeFile(const fs::path& file) {
  std::error_code ec;
  const fs::file_status status = fs::status(file, ec);
  if (status.type() == fs::file_type::not_found) return {};
  if (ec) throw SettingsFileError(describe(file, "cannot be examined", ec));
  std::ifstream in = openForReading(file);
  std::vector<char> content;
  char buffer[4096];
  while (in.read(buffer, sizeof buffer) || in.gcount() > 0)
    content.insert(content.end(), buffer, buffer + in.gcount());
  if (in.bad()) throw SettingsFileError(describe(file, "cannot be read"));
  return content;
}

}  // namespace

SettingsFileError::SettingsFileError(std::string detail)
    : RuntimeError(kFileAccessError), detail_(std::move(detail)) {}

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
  record.StartScreen = static_cast<char>(bytes[0]);
  std::size_t offset = 1;
  for (auto field : kNumberFields) {
    std::uint64_t bits = 0;
    for (int b = 0; b < 8; ++b) bits |= std::uint64_t{bytes[offset++]} << (8 * b);
    record.*field = std::bit_cast<double>(bits);
  }
  record.StockEra = static_cast<char>(bytes[kSettingsRecordLength - 1]);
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
  std::ifstream in = openForReading(file);
  SettingsBytes bytes{};  // a short file leaves the rest as zero bytes
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (in.bad()) throw SettingsFileError(describe(file, "cannot be read"));
  return decodeSettings(bytes);
}

void writeSettingsFile(const fs::path& file, const SettingsRecord& record) {
  std::error_code ec;
  // Write through a symbolic link to the file it names, rather than replacing the link.
  fs::path target = file;
  if (fs::is_symlink(fs::symlink_status(file, ec))) {
    target = fs::canonical(file, ec);
    if (ec) throw SettingsFileError(describe(file, "is a link that cannot be followed", ec));
  }

  std::vector<char> content = readWholeFile(target);
  if (content.size() < kSettingsRecordLength) content.resize(kSettingsRecordLength);
  const SettingsBytes bytes = encodeSettings(record);
  std::copy(bytes.begin(), bytes.end(), content.begin());

  fs::path temporary = target;
  temporary += ".new";
  auto fail = [&](const std::string& detail) {
    std::error_code ignored;
    fs::remove(temporary, ignored);
    throw SettingsFileError(detail);
  };
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!out) fail(describe(temporary, "cannot be created"));
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
    out.close();
    if (!out) fail(describe(temporary, "cannot be written"));
  }
  // Keep the old file's permissions; a failure here does not endanger the data.
  if (auto old = fs::status(target, ec); !ec && fs::exists(old))
    fs::permissions(temporary, old.permissions(), ec);
  fs::rename(temporary, target, ec);
  if (ec) fail(describe(target, "cannot be replaced", ec));
}

bool createSettingsFileIfMissing(const fs::path& folder) {
  if (settingsFileExists(folder)) return false;
  writeSettingsFile(settingsFilePath(folder), SettingsRecord{});
  return true;
}

}  // namespace kinrido
