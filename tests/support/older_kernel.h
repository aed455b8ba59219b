// A process that meets the system calls of an older Linux, for what must work on every system the
// program runs on: a filter answers every system call added after Linux 5.4 with an error, as
// such a kernel does (ENOSYS) or as a container's filter that does not know the call does
// (EPERM). The C library then falls back as it does there. The filter holds for the process and
// every program it starts, and cannot be lifted.
#pragma once

#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>

#include <cerrno>
#include <cstddef>

#include "support/child_process.h"

// The first system call Linux 5.4 does not have (close_range; faccessat2 is 439). Every
// architecture numbers the calls added since Linux 5.1 alike.
inline constexpr unsigned kFirstCallAfterLinux54 = 436;

// Installs the filter in the calling process; false when the system refuses it (or this
// architecture is not known here). Only system calls are made, so it may run between a fork and
// an exec.
inline bool meetCallsOfLinux54(int error) {
#if defined(__x86_64__) || defined(__aarch64__)
#if defined(__x86_64__)
  constexpr unsigned kThisArchitecture = AUDIT_ARCH_X86_64;
#else
  constexpr unsigned kThisArchitecture = AUDIT_ARCH_AARCH64;
#endif
  sock_filter program[] = {
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, kThisArchitecture, 1, 0),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
      BPF_JUMP(BPF_JMP | BPF_JGE | BPF_K, kFirstCallAfterLinux54, 0, 1),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | (static_cast<unsigned>(error) & SECCOMP_RET_DATA)),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
  };
  const sock_fprog filter{static_cast<unsigned short>(sizeof program / sizeof program[0]), program};
  return ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 && ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &filter, 0, 0) == 0;
#else
  (void)error;
  return false;
#endif
}

// Whether the filter can be installed here (tried in a forked child).
inline bool callsOfLinux54CanBeMet() {
  return runInChild([] { return meetCallsOfLinux54(ENOSYS) ? 0 : 1; }) == 0;
}
