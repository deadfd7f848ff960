#pragma once
// Asks for realtime scheduling for the calling thread, so that macro steps and button presses are
// timed well on a loaded machine. Refusal is silent: the thread then runs as before.

namespace tamblo {

enum class RealtimeGrant { None, Kernel, RealtimeKit };

class RealtimeRequest {
 public:
  virtual ~RealtimeRequest() = default;
  virtual RealtimeGrant forCurrentThread() = 0;
};

// Low: above every ordinary thread, below audio servers and the kernel's own realtime threads.
inline constexpr int REALTIME_PRIORITY = 5;

}  // namespace tamblo
