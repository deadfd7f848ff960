#include "platform/sched/SystemRealtime.h"

#include "platform/sched/KernelScheduling.h"
#include "platform/sched/RealtimeKit.h"

namespace tamblo {

RealtimeGrant SystemRealtime::forCurrentThread() {
  MinimiseTimerSlack();
  if (MakeCurrentThreadRealtime(REALTIME_PRIORITY)) return RealtimeGrant::Kernel;
  LimitRealtimeCpuTime(REALTIMEKIT_RTTIME_US);
  if (RealtimeKitMakeThreadRealtime(static_cast<uint64_t>(CurrentThreadId()), REALTIME_PRIORITY))
    return RealtimeGrant::RealtimeKit;
  return RealtimeGrant::None;
}

}  // namespace tamblo
