// Start-up benchmark: time from process start to the first frame of the main menu flushed to the
// screen, against a bare Qt window of the same size that draws one Japanese label in the same
// font (kinrido-bare-window, a program of its own), with the peak memory of each. Run without
// arguments (or with the number of rounds); every measured run is a fresh process, the program
// (this executable as a child) and the bare window in turn (offscreen unless QT_QPA_PLATFORM is
// set).
#include <QApplication>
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
#include "frame_watch.h"

namespace {

// The program as it starts, until its first frame.
int child() {
  FrameWatch application(*new int(1), new char*[2]{const_cast<char*>("kinrido"), nullptr});
  app::setUpApplication(application);
  app::start();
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
    // The bare window is a program of its own that links Qt Widgets only.
    if (std::strcmp(which, "main") == 0) execl(self, self, "--child", static_cast<char*>(nullptr));
    else execl(KINRIDO_BARE_WINDOW, KINRIDO_BARE_WINDOW, static_cast<char*>(nullptr));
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
  if (argc == 2 && std::strcmp(argv[1], "--child") == 0) return child();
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
