#pragma once
// The kernel's side of thread timing, for the calling thread.

namespace tamblo {

// Round-robin realtime at priority (lowered to RLIMIT_RTPRIO when that is smaller and the user has
// no CAP_SYS_NICE); children started from the thread get ordinary scheduling. False when refused.
bool MakeCurrentThreadRealtime(int priority);
// Timers of the calling thread fire at their time instead of being gathered (50 µs by default).
void MinimiseTimerSlack();
// Realtime threads that run too long without blocking are stopped by the kernel after this much
// CPU time: RealtimeKit grants realtime only to processes that set it.
void LimitRealtimeCpuTime(long microseconds);
// How many CPUs the calling thread may run on: its affinity, which taskset or a container's cpuset
// may narrow below the machine's count. At least 1.
int CpusForCurrentThread();
// The calling thread's id as the kernel counts threads.
long CurrentThreadId();

}  // namespace tamblo
