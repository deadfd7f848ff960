#pragma once
// The program's realtime request: the kernel's call first (root, or RLIMIT_RTPRIO granted by the
// system's limits), else RealtimeKit, else nothing. Also takes away the thread's timer slack.

#include "platform/sched/RealtimeRequest.h"

namespace tamblo {

class SystemRealtime : public RealtimeRequest {
 public:
  RealtimeGrant forCurrentThread() override;
};

}  // namespace tamblo
