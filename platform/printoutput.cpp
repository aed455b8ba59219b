#include "platform/printoutput.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QByteArray>
#include <QFile>
#include <QPrinter>
#include <algorithm>
#include <cerrno>
#include <new>

#include "core/replacement.h"

namespace platform {

namespace {

// The end of a document is looked for in its last bytes.
constexpr qsizetype kTailLength = 1024;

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

PrintOutput::PrintOutput(QPrinter& printer) : printer_(printer), fileName_(printer.outputFileName()) {
  if (fileName_.isEmpty()) return;
  file_ = std::make_unique<kinrido::FileReplacement>(QFile::encodeName(fileName_).toStdString(),
                                                     kinrido::FileReplacement::Naming::Unpredictable,
                                                     "print file");
  // Qt opens the file by name: the name of the open descriptor reaches the very file created,
  // whatever is put at its name meanwhile. Without a ".pdf" ending the output format is kept.
  printer_.setOutputFileName(QStringLiteral("/proc/self/fd/%1").arg(file_->descriptor()));
}

PrintOutput::~PrintOutput() = default;

int PrintOutput::failureNumber(const std::exception_ptr& error, std::string* reason) {
  try {
    std::rethrow_exception(error);
  } catch (const kinrido::RuntimeError& e) {
    if (reason) *reason = e.what();
    return e.number();
  } catch (const std::bad_alloc&) {
    return kOutOfMemory;
  } catch (...) {
    return kPrinterError;
  }
}

void PrintOutput::finish() {
  if (!file_) {
    if (printer_.printerState() == QPrinter::Error) throw kinrido::RuntimeError(kPrinterError);
    return;
  }
  if (printer_.printerState() == QPrinter::Error) file_->fail(file_->temporary(), "was not written");
  QString why;
  if (!wholePdf(file_->descriptor(), &why)) file_->fail(file_->temporary(), why.toStdString());
  file_->commit();
}

}  // namespace platform
