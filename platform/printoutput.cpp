#include "platform/printoutput.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QByteArray>
#include <QFile>
#include <QPrinter>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <new>
#include <utility>
#include <vector>

#include "core/descriptor.h"
#include "core/replacement.h"

namespace platform {

namespace {

// The end of a document is looked for in its last bytes.
constexpr qsizetype kTailLength = 1024;

// A failed writing is done again with at most this many blocks of this size.
constexpr std::size_t kProbeBlock = 64 * 1024;
constexpr int kProbeBlocks = 16;

bool readAt(int fd, char* buffer, qsizetype count, off_t offset) {
  qsizetype done = 0;
  while (done < count) {
    const ssize_t got = ::pread(fd, buffer + done, static_cast<std::size_t>(count - done), offset + done);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return false;
    done += got;
  }
  return true;
}

bool refuse(QString* why, const QString& reason) {
  if (why) *why = reason;
  return false;
}

}  // namespace

bool wholePdf(int fd, QString* why) {
  struct stat info {};
  if (::fstat(fd, &info) != 0) return refuse(why, QStringLiteral("cannot be examined"));
  if (info.st_size <= 0) return refuse(why, QStringLiteral("is empty"));
  const qsizetype tailLength = static_cast<qsizetype>(std::min<off_t>(info.st_size, kTailLength));
  QByteArray tail(tailLength, '\0');
  if (!readAt(fd, tail.data(), tailLength, info.st_size - tailLength))
    return refuse(why, QStringLiteral("cannot be read back"));
  const QByteArray end = tail.trimmed();
  if (!end.endsWith("%%EOF")) return refuse(why, QStringLiteral("has no end"));
  const qsizetype at = end.lastIndexOf("startxref");
  if (at < 0) return refuse(why, QStringLiteral("has no startxref"));
  bool ok = false;
  const qlonglong xref = end.mid(at + 9, end.size() - 5 - at - 9).trimmed().toLongLong(&ok);
  if (!ok || xref < 0 || xref + 4 > info.st_size) return refuse(why, QStringLiteral("has a broken startxref"));
  // A write lost in the middle moves the table away from where the document says it is.
  char table[4];
  if (!readAt(fd, table, 4, static_cast<off_t>(xref)) || QByteArray(table, 4) != "xref")
    return refuse(why, QStringLiteral("has its cross-reference table out of place"));
  return true;
}

PrinterError::PrinterError(std::string detail)
    : kinrido::RuntimeError(PrintOutput::kPrinterError), detail_(std::move(detail)) {}

QString PrintOutput::destination(const QPrinter& printer) {
  return printer.outputFileName().isEmpty() ? printer.printerName() : printer.outputFileName();
}

int PrintOutput::reportFailure(const std::exception_ptr& error, const QString& destination) {
  int number = kPrinterError;
  std::string reason;
  try {
    std::rethrow_exception(error);
  } catch (const kinrido::RuntimeError& e) {
    number = e.number();
    reason = e.what();
  } catch (const std::bad_alloc&) {
    number = kOutOfMemory;
    reason = "out of memory";
  } catch (const std::exception& e) {
    reason = e.what();
  } catch (...) {
    reason = "unexpected failure";
  }
  std::fprintf(stderr, "Kinrido: the print to %s failed (error %d): %s\n", destination.toLocal8Bit().constData(),
               number, reason.c_str());
  return number;
}

PrintOutput::PrintOutput(QPrinter& printer) : printer_(printer), fileName_(printer.outputFileName()) {
  if (fileName_.isEmpty()) return;
  file_ = std::make_unique<kinrido::FileReplacement>(QFile::encodeName(fileName_).toStdString(), "print file");
  // Qt opens the file by name: the name of the open descriptor reaches the very file created,
  // unnamed or not, whatever is put at its name meanwhile (without /proc there is no such name,
  // and the print is refused). Without a ".pdf" ending the output format is kept.
  printer_.setOutputFileName(QString::fromStdString(file_->descriptorPath()));
}

PrintOutput::~PrintOutput() = default;

// Qt does not tell why its writing failed: doing again what it did finds the system's reason.
// The temporary file is opened by the name Qt opened it by, then written beyond its end (it is
// discarded anyway). 0 when both work now.
int PrintOutput::writeError() const {
  {
    const kinrido::Descriptor reopened(::open(file_->descriptorPath().c_str(), O_WRONLY | O_CLOEXEC));
    if (!reopened.valid()) return errno;
  }
  struct stat info {};
  if (::fstat(file_->descriptor(), &info) != 0) return errno;
  const std::vector<char> zeros(kProbeBlock, 0);
  off_t at = info.st_size;
  for (int block = 0; block < kProbeBlocks; ++block) {
    const ssize_t put = ::pwrite(file_->descriptor(), zeros.data(), zeros.size(), at);
    if (put < 0 && errno == EINTR) continue;
    if (put < 0) return errno;
    at += put;
  }
  return 0;
}

void PrintOutput::failWriting(const std::string& what) const {
  const int error = writeError();
  if (error != 0) file_->fail(file_->target(), what, error);
  file_->fail(file_->target(), what);
}

void PrintOutput::fail() const {
  if (!file_) throw PrinterError("the printer " + printer_.printerName().toStdString() + " did not take the job");
  failWriting("was not written");
}

void PrintOutput::finish() {
  if (printer_.printerState() == QPrinter::Error) fail();
  if (!file_) return;
  QString why;
  if (!wholePdf(file_->descriptor(), &why)) failWriting("the document written " + why.toStdString());
  file_->commit();
}

}  // namespace platform
