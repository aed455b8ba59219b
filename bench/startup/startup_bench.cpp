// Start-up benchmark: time from process start to the first frame of the main menu flushed to the
// screen, against a bare Qt window of the same size that draws one Japanese label in the same
// font, with the peak memory of each. Run without arguments (or with the number of rounds); it
// starts itself as a child for every measured run, the two kinds in turn (offscreen unless
// QT_QPA_PLATFORM is set).
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QPaintEvent>
#include <QWindow>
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

// Reports the first frame on stdout and quits. A frame is on the screen when the window event
// that painted it (an expose or an update request) returns: the backing store is flushed right
// after the widgets have painted, inside that event.
class FrameWatch : public QApplication {
 public:
  using QApplication::QApplication;
  bool notify(QObject* receiver, QEvent* event) override {
    const QEvent::Type type = event->type();
    if (type == QEvent::Paint) painted_ = true;
    const bool result = QApplication::notify(receiver, event);
    if (painted_ && !done_ && (type == QEvent::Expose || type == QEvent::UpdateRequest) &&
        qobject_cast<QWindow*>(receiver)) {
      done_ = true;
      std::puts("flushed");
      std::fflush(stdout);
      std::_Exit(0);
    }
    return result;
  }

 private:
  bool painted_ = false;
  bool done_ = false;
};

int child(const char* which) {
  FrameWatch application(*new int(1), new char*[2]{const_cast<char*>("kinrido"), nullptr});
  if (std::strcmp(which, "main") == 0) {
    app::setUpApplication(application);
    app::start();
  } else {
    application.setFont(QFont(QStringLiteral("IPAGothic"), 9));
    auto* window = new QMainWindow;
    window->setWindowTitle(QStringLiteral("Kinrido"));
    auto* label = new QLabel(QStringLiteral("利息等計算ツール"));
    label->setAlignment(Qt::AlignCenter);
    window->setCentralWidget(label);
    window->setFixedSize(625, 440);
    window->show();
  }
  return application.exec();
}

struct Run {
  double millis;
  double cpuMillis;  // the child's own processor time, user and system: steadier on a busy machine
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
  if (n <= 0 || std::strncmp(buf, "flushed", 7) != 0) {
    std::fprintf(stderr, "child %s showed no frame\n", which);
    std::exit(1);
  }
  const auto ms = [](const timeval& t) { return t.tv_sec * 1000.0 + t.tv_usec / 1000.0; };
  return {std::chrono::duration<double, std::milli>(painted - begin).count(),
          ms(usage.ru_utime) + ms(usage.ru_stime), usage.ru_maxrss};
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
  QTemporaryDir runtime;  // private to the user, as a desktop session's
  if (!getenv("XDG_RUNTIME_DIR")) setenv("XDG_RUNTIME_DIR", runtime.path().toUtf8().constData(), 1);
  const int runs = argc > 1 ? std::max(3, std::atoi(argv[1])) : 21;
  std::vector<double> mainTimes, bareTimes, mainCpu, bareCpu;
  long mainPeak = 0, barePeak = 0;
  measure(argv[0], "main");  // warm-up
  measure(argv[0], "bare");
  for (int i = 0; i < runs; ++i) {
    Run m = measure(argv[0], "main");
    Run b = measure(argv[0], "bare");
    mainTimes.push_back(m.millis);
    mainCpu.push_back(m.cpuMillis);
    bareCpu.push_back(b.cpuMillis);
    bareTimes.push_back(b.millis);
    mainPeak = std::max(mainPeak, m.peakKb);
    barePeak = std::max(barePeak, b.peakKb);
  }
  const double mainMedian = median(mainTimes), bareMedian = median(bareTimes);
  std::printf("platform %s, %d runs each (median)\n", getenv("QT_QPA_PLATFORM"), runs);
  std::printf("start to first frame, main menu:   %.1f ms\n", mainMedian);
  std::printf("start to first frame, bare window: %.1f ms\n", bareMedian);
  std::printf("ratio main menu / bare window:     %.2f\n", mainMedian / bareMedian);
  const double mainCpuMedian = median(mainCpu), bareCpuMedian = median(bareCpu);
  std::printf("processor time, main menu:         %.1f ms\n", mainCpuMedian);
  std::printf("processor time, bare window:       %.1f ms\n", bareCpuMedian);
  std::printf("ratio of processor times:          %.2f\n", mainCpuMedian / bareCpuMedian);
  std::printf("peak memory, main menu:            %.1f MB\n", mainPeak / 1024.0);
  std::printf("peak memory, bare window:          %.1f MB\n", barePeak / 1024.0);
  return 0;
}
