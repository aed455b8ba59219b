// Prints of the real program (the scenario driver, in a child process) that meet a file-size
// limit in the middle of their writing, or are killed while they write: the file of the chosen
// name is always the older one or a whole new one, and nothing else is left beside it.
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <cerrno>

#include "support/child_process.h"
#include "support/driver_process.h"
#include "support/older_kernel.h"
#include "support/open_files.h"
#include "support/ui_fixture.h"

namespace {

const QByteArray kOlder = "older file";
const QString kFileError = QStringLiteral("msgbox \"エラーメッセージ\" \"エラー発生　番号＝75\" exclamation -> OK");

// A loan of 3,000,000 yen at 2 % over `years` years, its monthly schedule open.
QString schedule(int years) {
  return QStringLiteral(
             "start\ntype 2\ntype 3000000\nkey Return\nkey Return\ntype 2\nkey Return\ntype %1\nkey Return\n"
             "select Form3.MSFlexGrid1 1 1 1 1\nclick Form3.Command21\n")
      .arg(years);
}

// The yearly summary of a loan (always one page).
const QString kSummary = QStringLiteral(
    "start\ntype 2\ntype 1000000\nkey Return\ntype 200000\nkey Return\ntype 3\nkey Return\nclick Form3.xCmdBtn8\n"
    "type 2\nkey Return\nselect Form3.MSFlexGrid1 1 1 1 1\nclick Form3.Command22\n");

// The instalment table of a 10,000 yen monthly savings plan at 2 % for a year (one page).
const QString kSavings = QStringLiteral(
    "start\ntype 5\ntype 10000\nkey Return\ntype 2\nkey Return\ntype 1\nkey Return\nkey F6\n");

// The year table of the rent versus own comparison over 30 years (one page).
const QString kRentVersusOwn = QStringLiteral(
    "start\nkey 6\ntype 5000000\nkey Return\ntype 2\nkey Return\ntype 30\nkey Return\ntype 1\nkey Return\n"
    "type 1200000\nkey Return\ntype 1\nkey Return\ntype 30000000\nkey Return\ntype 3\nkey Return\ntype 30\n"
    "key Return\nclick Form17.Command17\n");

class PrintFaults : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(work.isValid());
    QDir(work.path()).mkdir(QStringLiteral("config"));
    QDir(work.path()).mkdir(QStringLiteral("out"));
    QFile older(target());
    ASSERT_TRUE(older.open(QIODevice::WriteOnly));
    older.write(kOlder);
  }
  QString target() const { return work.filePath(QStringLiteral("out/print.pdf")); }
  QByteArray targetBytes() const {
    QFile f(target());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(none)");
  }
  QStringList outNames() const {
    return QDir(work.filePath(QStringLiteral("out")))
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
  }
  QTemporaryDir work;
};

// A file-size limit (which stands for a disk that fills while the pages are written too): the
// program lives on, whatever the limit's signal was left at, and sees the failed writes: error
// 75, the older file as it was, no temporary file left, and standard error names the file and
// the system's reason.
TEST_F(PrintFaults, FileSizeLimitWhileWritingKeepsTheOlderFileAndSaysSo) {
  const struct {
    const char* what;
    QString screen;
    const char* key;
  } cases[] = {
      {"schedule, 4 pages", schedule(20), "Ctrl+P"},
      {"yearly summary, one page", kSummary, "Ctrl+P"},
      {"savings table, one page", kSavings, "Ctrl+P"},
      {"rent versus own table, one page", kRentVersusOwn, "Ctrl+P"},
      {"screen print", kSummary, "Ctrl+H"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    QProcess driver;
    const QString script = c.screen + QStringLiteral("printer %1\nkey %2\nwindows\n").arg(target(), QLatin1String(c.key));
    startDriver(driver, work.path(), script, [] {
      const rlimit limit{4096, 4096};  // the settings file (146 bytes) fits, no PDF does
      ::setrlimit(RLIMIT_FSIZE, &limit);
      ::signal(SIGXFSZ, SIG_DFL);
    });
    ASSERT_TRUE(driver.waitForFinished(120000));
    const QString transcript = QString::fromUtf8(driver.readAllStandardOutput());
    const QString terminal = QString::fromUtf8(driver.readAllStandardError());
    EXPECT_TRUE(transcript.contains(QStringLiteral("printer \"%1\"").arg(target()))) << transcript.toStdString();
    EXPECT_EQ(targetBytes(), kOlder);
    EXPECT_FALSE(transcript.contains(QStringLiteral("error:"))) << transcript.toStdString();
    EXPECT_EQ(driver.exitStatus(), QProcess::NormalExit);
    EXPECT_TRUE(transcript.contains(kFileError)) << transcript.toStdString();
    EXPECT_EQ(outNames(), QStringList{QStringLiteral("print.pdf")});
    const QString line = QStringLiteral("Kinrido: the print to %1 failed (error 75): print file %1: ").arg(target());
    EXPECT_TRUE(terminal.contains(line)) << terminal.toStdString();
    EXPECT_TRUE(terminal.contains(QStringLiteral("(File too large)\n"))) << terminal.toStdString();
  }
}

// Hides /proc/self/fd from this process alone (a mount namespace of its own), as a system
// without /proc does; the rest of /proc stays for the sanitizers.
bool hideDescriptorNames() {
  return ::unshare(CLONE_NEWNS) == 0 && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
         ::mount("none", "/proc/self/fd", "tmpfs", 0, nullptr) == 0;
}

// Where /proc cannot reach the temporary file, Qt cannot open it: the print is refused before
// anything is written, and standard error says that /proc is needed.
TEST_F(PrintFaults, WithoutProcAPrintIsRefusedAndSaysWhy) {
  if (::geteuid() != 0 || runInChild([] { return hideDescriptorNames() ? 0 : 1; }) != 0)
    GTEST_SKIP() << "cannot hide /proc/self/fd here";
  QProcess driver;
  startDriver(driver, work.path(), kSummary + QStringLiteral("printer %1\nkey Ctrl+P\n").arg(target()),
              [] { (void)hideDescriptorNames(); });
  ASSERT_TRUE(driver.waitForFinished(120000));
  const QString transcript = QString::fromUtf8(driver.readAllStandardOutput());
  const QString terminal = QString::fromUtf8(driver.readAllStandardError());
  EXPECT_TRUE(transcript.contains(kFileError)) << transcript.toStdString();
  EXPECT_EQ(targetBytes(), kOlder);
  EXPECT_EQ(outNames(), QStringList{QStringLiteral("print.pdf")});
  const QString line = QStringLiteral("print file %1: cannot be written without /proc").arg(target());
  EXPECT_TRUE(terminal.contains(line)) << terminal.toStdString();
}

// Where the system calls added after Linux 5.4 are refused (an older kernel answers ENOSYS, a
// container's filter may answer EPERM), a print replaces the older file with the whole document.
TEST_F(PrintFaults, WhereNewerSystemCallsAreRefusedAPrintReplacesTheOlderFile) {
  if (!callsOfLinux54CanBeMet()) GTEST_SKIP() << "cannot filter system calls here";
  for (const int refusal : {ENOSYS, EPERM}) {
    SCOPED_TRACE(refusal);
    QProcess driver;
    startDriver(driver, work.path(), kSummary + QStringLiteral("printer %1\nkey Ctrl+P\n").arg(target()),
                [refusal] { (void)meetCallsOfLinux54(refusal); });
    ASSERT_TRUE(driver.waitForFinished(120000));
    const QString transcript = QString::fromUtf8(driver.readAllStandardOutput());
    EXPECT_FALSE(transcript.contains(QStringLiteral("エラー"))) << transcript.toStdString();
    EXPECT_TRUE(targetBytes().trimmed().endsWith("%%EOF"));
    EXPECT_EQ(outNames(), QStringList{QStringLiteral("print.pdf")});
    QFile older(target());
    ASSERT_TRUE(older.open(QIODevice::WriteOnly | QIODevice::Truncate));
    older.write(kOlder);
  }
}

bool readableByPdfinfo(const QString& path) {
  QProcess info;
  info.start(QStringLiteral("pdfinfo"), {path});
  if (!info.waitForStarted()) return true;  // no pdfinfo here: the document's end was checked
  return info.waitForFinished() && info.exitStatus() == QProcess::NormalExit && info.exitCode() == 0;
}

// A program killed at a random moment while it writes a 10-page schedule: afterwards the file is
// the older one or the whole new one, never anything else, and nothing is left beside it but,
// when the kill fell just before the rename, the whole new document under its temporary name. A
// first run measures how long the writing lasts (while its temporary file is open); the kills
// fall in that time.
TEST_F(PrintFaults, KilledWhileWritingLeavesTheOlderFileOrTheWholeNewOne) {
  const QString script = schedule(50) + QStringLiteral("printer %1\nkey Ctrl+P\n").arg(target());
  const QString out = work.filePath(QStringLiteral("out"));
  const auto writing = [&out](QProcess& driver) { return writesInto(driver.processId(), out); };
  // Waits until the writing has begun (or the program has ended); false when it never began.
  const auto waitForWriting = [&](QProcess& driver) {
    QElapsedTimer clock;
    clock.start();
    while (!writing(driver)) {
      if (clock.elapsed() > 60000 || driver.waitForFinished(0)) return false;
      QThread::usleep(100);
    }
    return true;
  };

  QProcess first;
  startDriver(first, work.path(), script);
  ASSERT_TRUE(waitForWriting(first));
  QElapsedTimer writingTime;
  writingTime.start();
  while (writing(first) && writingTime.elapsed() < 60000) QThread::usleep(100);
  const qint64 micros = std::max<qint64>(writingTime.nsecsElapsed() / 1000, 1000);
  ASSERT_TRUE(first.waitForFinished(60000));
  ASSERT_TRUE(targetBytes().trimmed().endsWith("%%EOF"));

  QRandomGenerator random(20261217);
  int older = 0;
  constexpr int kRuns = 6;
  for (int run = 0; run < kRuns; ++run) {
    SCOPED_TRACE(run);
    QFile::remove(target());
    {
      QFile f(target());
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
      f.write(kOlder);
    }
    QProcess driver;
    startDriver(driver, work.path(), script);
    ASSERT_TRUE(waitForWriting(driver));
    QThread::usleep(static_cast<unsigned long>(random.bounded(micros + micros / 4)));
    ::kill(static_cast<pid_t>(driver.processId()), SIGKILL);
    ASSERT_TRUE(driver.waitForFinished(30000));
    for (const QString& name : outNames()) {
      if (name == QLatin1String("print.pdf")) continue;
      QFile left(QDir(out).filePath(name));
      EXPECT_TRUE(left.open(QIODevice::ReadOnly) && left.readAll().trimmed().endsWith("%%EOF")) << name.toStdString();
      left.remove();
    }
    const QByteArray now = targetBytes();
    if (now == kOlder) {
      ++older;
      continue;
    }
    EXPECT_TRUE(now.trimmed().endsWith("%%EOF")) << now.size() << " bytes";
    EXPECT_TRUE(readableByPdfinfo(target()));
  }
  std::printf("writing took %lld us; %d of %d kills found the older file\n", static_cast<long long>(micros), older, kRuns);
}

}  // namespace
