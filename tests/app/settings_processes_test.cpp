// Two running copies of the real program (the scenario driver, in child processes) saving their
// settings into one folder, one of them killed at random moments: the settings file always
// holds one whole record with the bytes beyond it, and no save of the other copy fails. And the
// program's saves on a system that lacks the newer system calls.
#include <signal.h>

#include <cerrno>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>

#include "core/settings.h"
#include "support/driver_process.h"
#include "support/older_kernel.h"
#include "support/ui_fixture.h"

namespace {

const QString kSaved = QStringLiteral("msgbox \"環境設定登録\" \"登録しました。\" none -> OK");

// The settings screen from the deposit calculator, saving the first band's rate `rate` `saves`
// times.
QString savesOf(const char* rate, int saves) {
  QString script = QStringLiteral("start\nkey 1\nkey Ctrl+W\nset Form16.xNum7 %1\n").arg(QLatin1String(rate));
  for (int i = 0; i < saves; ++i) script += QStringLiteral("click Form16.Command2\n");
  return script;
}

QByteArray recordWithRate(double rate) {
  kinrido::SettingsRecord record;
  record.CommissionRate1 = rate;
  const kinrido::SettingsBytes bytes = kinrido::encodeSettings(record);
  return QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
}

class TwoCopies : public ::testing::Test {
 protected:
  static constexpr int kBeyond = 1 << 20;
  void SetUp() override {
    ASSERT_TRUE(work.isValid());
    ASSERT_TRUE(QDir(work.path()).mkpath(QStringLiteral("config/kinrido")));
    // Bytes beyond the record that take every save a while to copy, so that saves overlap.
    for (int i = 0; i < kBeyond; ++i) beyond.append(static_cast<char>(i * 7 % 251 + 1));
    QFile file(settingsFile());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(recordWithRate(1.15) + beyond);
  }
  QString settingsFile() const { return work.filePath(QStringLiteral("config/kinrido/Kinrido.dat")); }
  // Waits until the driver has reported its first save (or has ended); false when it never did.
  static bool waitForFirstSave(QProcess& driver, QByteArray& transcript) {
    QElapsedTimer clock;
    clock.start();
    while (!transcript.contains(kSaved.toUtf8())) {
      if (clock.elapsed() > 60000 || driver.state() == QProcess::NotRunning) return false;
      driver.waitForReadyRead(10);
      transcript += driver.readAllStandardOutput();
    }
    return true;
  }
  QTemporaryDir work;
  QByteArray beyond;
};

TEST_F(TwoCopies, SavingAtOnceAndKilledAnyTimeLeavesOneWholeRecord) {
  // The steady copy saves on while the other starts, saves and is killed.
  constexpr int kSaves = 10, kSteadySaves = 3 * kSaves;
  const QByteArray records[] = {recordWithRate(1.15), recordWithRate(1.2), recordWithRate(1.3)};
  // A first round measures how long the killed copy's saves last; the kills fall in that time.
  qint64 savingMicros = 0;
  QRandomGenerator random(20261217);
  constexpr int kRounds = 5;
  for (int round = 0; round < kRounds; ++round) {
    SCOPED_TRACE(round);
    QProcess steady, killed;
    startDriver(steady, work.path(), savesOf("1.2", kSteadySaves));
    startDriver(killed, work.path(), savesOf("1.3", kSaves));
    QByteArray killedTranscript;
    ASSERT_TRUE(waitForFirstSave(killed, killedTranscript));
    QElapsedTimer saving;
    saving.start();
    if (round == 0) {
      ASSERT_TRUE(killed.waitForFinished(60000));
      savingMicros = std::max<qint64>(saving.nsecsElapsed() / 1000, 1000);
    } else {
      QThread::usleep(static_cast<unsigned long>(random.bounded(savingMicros)));
      ::kill(static_cast<pid_t>(killed.processId()), SIGKILL);
      ASSERT_TRUE(killed.waitForFinished(30000));
    }
    ASSERT_TRUE(steady.waitForFinished(60000));
    const QString transcript = QString::fromUtf8(steady.readAllStandardOutput());
    EXPECT_EQ(transcript.count(kSaved), kSteadySaves) << transcript.toStdString();
    EXPECT_FALSE(transcript.contains(QStringLiteral("エラー"))) << transcript.toStdString();

    QFile file(settingsFile());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray now = file.readAll();
    ASSERT_EQ(now.size(), 146 + beyond.size());
    EXPECT_TRUE(std::find(std::begin(records), std::end(records), now.left(146)) != std::end(records));
    EXPECT_EQ(now.mid(146), beyond);
  }
  std::printf("the saves took %lld us\n", static_cast<long long>(savingMicros));
}

// Where the system calls added after Linux 5.4 are refused (an older kernel answers ENOSYS, a
// container's filter may answer EPERM), the settings screen saves over the file the first start
// made.
TEST(OlderSystems, TheSettingsScreenSavesOverTheFileTheFirstStartMade) {
  if (!callsOfLinux54CanBeMet()) GTEST_SKIP() << "cannot filter system calls here";
  for (const int refusal : {ENOSYS, EPERM}) {
    SCOPED_TRACE(refusal);
    QTemporaryDir work;
    ASSERT_TRUE(QDir(work.path()).mkdir(QStringLiteral("config")));
    QProcess driver;
    startDriver(driver, work.path(), savesOf("1.3", 2), [refusal] { (void)meetCallsOfLinux54(refusal); });
    ASSERT_TRUE(driver.waitForFinished(120000));
    const QString transcript = QString::fromUtf8(driver.readAllStandardOutput());
    EXPECT_EQ(transcript.count(kSaved), 2) << transcript.toStdString();
    EXPECT_FALSE(transcript.contains(QStringLiteral("エラー"))) << transcript.toStdString();
    QFile file(work.filePath(QStringLiteral("config/kinrido/Kinrido.dat")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll().toHex(), recordWithRate(1.3).toHex());
  }
}

}  // namespace
