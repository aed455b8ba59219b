// The scenario driver (the real program) in a child process, for what only separate processes
// show: a kill at any moment, a limit set on one process, two copies at once.
#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <functional>
#include <gtest/gtest.h>
#include <utility>

// Starts the driver offscreen in `work`, with its settings under `work`/config, and hands it
// `script` whole before returning. `inChild` runs in the child before the program starts.
inline void startDriver(QProcess& driver, const QString& work, const QString& script,
                        std::function<void()> inChild = {}) {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("XDG_CONFIG_HOME"), work + QStringLiteral("/config"));
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  driver.setProcessEnvironment(env);
  driver.setWorkingDirectory(work);
  if (inChild) driver.setChildProcessModifier(std::move(inChild));
  driver.start(QStringLiteral(KINRIDO_DRIVER), {});
  ASSERT_TRUE(driver.waitForStarted());
  // The script goes into the pipe now, not when this process's events are next processed.
  driver.write(script.toUtf8());
  ASSERT_TRUE(driver.waitForBytesWritten(10000));
  driver.closeWriteChannel();
}
