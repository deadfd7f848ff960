#pragma once
// The executor thread: sleeps on the hand-off until the reader raises pendingAction, performs
// the button's function, clears the flags, and sleeps again. It costs nothing while idle and wakes
// within microseconds of a press.

#include <atomic>
#include <thread>

#include "engine/ActionExecutor.h"
#include "platform/sched/RealtimeRequest.h"

namespace tamblo {

// pendingAction while the executor is shutting down: not 0, so the reader hands nothing over.
inline constexpr int PENDING_STOPPING = -1;

class ExecutorThread {
 public:
  explicit ExecutorThread(const ExecutorServices& services);
  ~ExecutorThread();  // stop()
  ExecutorThread(const ExecutorThread&) = delete;
  ExecutorThread& operator=(const ExecutorThread&) = delete;

  // Before start(): the thread asks for realtime scheduling when it begins.
  void setRealtime(RealtimeRequest* realtime) { realtime_ = realtime; }
  void start();
  // Asks the thread to end and returns: a running macro ends after its current step, whose delay
  // is cut short. Callable from any thread, more than once.
  void requestStop();
  // requestStop, then waits for the thread. The thread may be waiting for the window thread (a
  // message box of ApplySettings in NextConfig): a window thread that calls this must keep its
  // event loop running, or call requestStop first and join once the event loop has ended.
  void stop();

 private:
  void run();

  ExecutorServices services_;
  RealtimeRequest* realtime_ = nullptr;
  ActionExecutor executor_;
  std::atomic<bool> stopping_{false};
  std::thread thread_;
};

}  // namespace tamblo
