// Where one print goes once the printer dialog has been answered: a printer, or a PDF file. A
// file is never written in place: the document goes to a temporary file beside it (see
// kinrido::FileReplacement: unnamed while it is written, or hidden under a temporary name of its
// own where the file system has no unnamed files, and open to its owner alone while it replaces
// an older file), is checked whole (its size, its cross-reference table and its "%%EOF" end,
// since Qt's PDF engine goes on writing after a failed write), flushed to disk, and only then
// renamed over the file. A print that fails or is cancelled leaves the older file of that name
// exactly as it was; so does a print that is killed, but for the hidden partial file it may
// leave beside it where the file system has no unnamed files. The one failure after the rename
// is the flush of the folder: the new document is then in place but may not survive a power cut,
// which the error says.
#pragma once

#include <QString>
#include <exception>
#include <memory>
#include <string>

#include "core/replacement.h"

class QPrinter;

namespace platform {

// A printer that did not take a job: run-time error 482, with what is known in what().
class PrinterError : public kinrido::RuntimeError {
 public:
  explicit PrinterError(std::string detail);
  const char* what() const noexcept override { return detail_.c_str(); }

 private:
  std::string detail_;
};

class PrintOutput {
 public:
  // Run-time error numbers of a failed print.
  static constexpr int kOutOfMemory = 7;
  static constexpr int kFileAccessError = kinrido::FileAccessError::kFileAccessError;
  static constexpr int kPrinterError = 482;

  // Where a job goes as the user chose it: the file's path, or the printer's name.
  static QString destination(const QPrinter& printer);

  // Says on standard error that the print to `destination` ended with `error`, with the error's
  // number and what it says (a file's path and the system's reason), and returns the number of
  // its error box: a run-time error's own (75 for a file), 7 out of memory, 482 for anything
  // else.
  static int reportFailure(const std::exception_ptr& error, const QString& destination);

  // Points a printer that prints to a file at the temporary file. Throws kinrido::FileAccessError
  // (75) when the file cannot be written: a folder, a device, a named pipe or a socket in its
  // place, a read-only file, a folder that is missing or takes no files, no /proc mounted (Qt
  // opens the temporary file through /proc/self/fd). Nothing is opened but the temporary file,
  // so nothing waits.
  explicit PrintOutput(QPrinter& printer);
  // Discards the temporary file of a print that did not finish.
  ~PrintOutput();
  PrintOutput(const PrintOutput&) = delete;
  PrintOutput& operator=(const PrintOutput&) = delete;

  // A painter that could not begin, start a page or end: throws kinrido::FileAccessError (75)
  // for a file, with the system's reason where it can be found, or PrinterError (482).
  [[noreturn]] void fail() const;

  // After the painter has ended: puts the checked document in place of the file, or checks that
  // the printer took the job. Throws as fail() does when not (a file's error after its rename
  // included: see kinrido::FileReplacement::commit).
  void finish();

 private:
  [[noreturn]] void failWriting(const std::string& what) const;
  int writeError() const;

  QPrinter& printer_;
  QString fileName_;
  std::unique_ptr<kinrido::FileReplacement> file_;
};

// Whether the PDF document in the open file `fd` is whole: not empty, ending in "%%EOF" after a
// "startxref" whose offset holds the cross-reference table. `why` says what is wrong.
bool wholePdf(int fd, QString* why = nullptr);

}  // namespace platform
