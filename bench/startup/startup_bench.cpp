// Start-up benchmark: time from process start to the first paint of the main menu, against a
// bare Qt window built the same way, with the peak memory of each. Run without arguments; it
// starts itself as a child for every measured run (offscreen unless QT_QPA_PLATFORM is set).
#include <QApplication>
#include <QMainWindow>
#include <QPaintEvent>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "app/application.h"
#include "platform/forms.h"
#include "platform/window.h"

namespace {

// Quits the child at the first paint of the watched window and reports it on stdout.
class FirstPaint : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && watched->isWidgetType() && !done_) {
      done_ = true;
      std::puts("painted");
      std::fflush(stdout);
      QMetaObject::invokeMethod(qApp, [] { std::_Exit(0); }, Qt::QueuedConnection);
    }
    return false;
  }

 private:
  bool done_ = false;
};

int child(const char* which) {
  QApplication application(*new int(1), new char*[2]{const_cast<char*>("kinrido"), nullptr});
  FirstPaint watcher;
  application.installEventFilter(&watcher);
  if (std::strcmp(which, "main") == 0) {
    app::setUpApplication(application);
    app::start();
  } else {
    application.setFont(QFont(QStringLiteral("IPAGothic"), 9));
    auto* window = new QMainWindow;
    window->setWindowTitle(QStringLiteral("Kinrido"));
    window->setFixedSize(625, 440);
    window->show();
  }
  return application.exec();
}

struct Run {
  double millis;
  long peakKb;
};

Run measure(const char* self, const char* which) {
  int pipeFd[2];
  if (pipe(pipeFd) != 0) std::exit(1);
  const auto begin = std::chrono::steady_clock::now();
  pid_t pid = fork();
  if (pid == 0) {
    dup2(pipeFd[1], 1);
    close(pipeFd[0]);
    execl(self, self, "--child", which, static_cast<char*>(nullptr));
    std::_Exit(127);
  }
  close(pipeFd[1]);
  char buf[16] = {};
  ssize_t n = read(pipeFd[0], buf, sizeof buf - 1);
  const auto painted = std::chrono::steady_clock::now();
  close(pipeFd[0]);
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  if (n <= 0 || std::strncmp(buf, "painted", 7) != 0) {
    std::fprintf(stderr, "child %s did not paint\n", which);
    std::exit(1);
  }
  return {std::chrono::duration<double, std::milli>(painted - begin).count(), usage.ru_maxrss};
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], "--child") == 0) return child(argv[2]);
  if (!getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QTemporaryDir config;  // a fresh settings folder, as on a first start
  setenv("XDG_CONFIG_HOME", config.path().toUtf8().constData(), 1);
  const int runs = argc > 1 ? std::max(3, std::atoi(argv[1])) : 15;
  std::vector<double> mainTimes, bareTimes;
  long mainPeak = 0, barePeak = 0;
  measure(argv[0], "main");  // warm-up
  measure(argv[0], "bare");
  for (int i = 0; i < runs; ++i) {
    Run m = measure(argv[0], "main");
    Run b = measure(argv[0], "bare");
    mainTimes.push_back(m.millis);
    bareTimes.push_back(b.millis);
    mainPeak = std::max(mainPeak, m.peakKb);
    barePeak = std::max(barePeak, b.peakKb);
  }
  const double mainMedian = median(mainTimes), bareMedian = median(bareTimes);
  std::printf("platform %s, %d runs each (median)\n", getenv("QT_QPA_PLATFORM"), runs);
  std::printf("start to first paint, main menu:  %.1f ms\n", mainMedian);
  std::printf("start to first paint, bare window: %.1f ms\n", bareMedian);
  std::printf("ratio main menu / bare window:     %.2f\n", mainMedian / bareMedian);
  std::printf("peak memory, main menu:            %.1f MB\n", mainPeak / 1024.0);
  std::printf("peak memory, bare window:          %.1f MB\n", barePeak / 1024.0);
  return 0;
}
