#include "platform/sched/KernelScheduling.h"

#include <sched.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <thread>

namespace tamblo {
namespace {

constexpr unsigned long MINIMUM_TIMER_SLACK_NS = 1;

}  // namespace

bool MakeCurrentThreadRealtime(int priority) {
  rlimit limit{};
  if (getrlimit(RLIMIT_RTPRIO, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY && limit.rlim_cur > 0)
    priority = std::min(priority, static_cast<int>(limit.rlim_cur));
  sched_param param{};
  param.sched_priority = priority;
  // Process id 0 is the calling thread.
  return sched_setscheduler(0, SCHED_RR | SCHED_RESET_ON_FORK, &param) == 0;
}

void MinimiseTimerSlack() {
  prctl(PR_SET_TIMERSLACK, MINIMUM_TIMER_SLACK_NS, 0, 0, 0);
}

void LimitRealtimeCpuTime(long microseconds) {
  rlimit limit{};
  if (getrlimit(RLIMIT_RTTIME, &limit) != 0) return;
  const rlim_t wanted = static_cast<rlim_t>(microseconds);
  if (limit.rlim_max != RLIM_INFINITY && limit.rlim_max <= wanted) return;  // already as strict
  limit.rlim_cur = wanted;
  limit.rlim_max = wanted;
  setrlimit(RLIMIT_RTTIME, &limit);
}

int CpusForCurrentThread() {
  cpu_set_t cpus;
  CPU_ZERO(&cpus);
  // A set this size holds 1024 CPUs; a larger machine refuses it, and has CPUs to spare.
  if (sched_getaffinity(0, sizeof cpus, &cpus) != 0)
    return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
  return std::max(1, CPU_COUNT(&cpus));
}

long CurrentThreadId() {
  return syscall(SYS_gettid);
}

}  // namespace tamblo
