// Forked children, for what a process of other rights does, or what a killed one leaves behind.
#pragma once

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

#include "core/replacement.h"

// Runs `body` in a forked child: its exit status, or 128 + the signal that ended it.
inline int runInChild(const std::function<int()>& body) {
  const pid_t pid = ::fork();
  if (pid == 0) ::_exit(body());
  int status = 0;
  ::waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// Runs `body` in a forked child and kills the child as soon as a replacement in it has flushed
// its new contents to disk, before they are named. False when the child never got there.
inline bool killWhenFlushed(const std::function<void()>& body) {
  int ends[2];
  if (::pipe(ends) != 0) return false;
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::close(ends[0]);
    kinrido::replacementSeam().flushed = [tell = ends[1]](const kinrido::FileReplacement&) {
      const char arrived = 'x';
      (void)!::write(tell, &arrived, 1);
      for (;;) ::pause();
    };
    try {
      body();
    } catch (...) {
    }
    ::_exit(0);
  }
  ::close(ends[1]);
  char arrived = 0;
  const bool reached = ::read(ends[0], &arrived, 1) == 1;
  ::close(ends[0]);
  ::kill(pid, SIGKILL);
  ::waitpid(pid, nullptr, 0);
  return reached;
}
