#include "engine/ExecutorThread.h"

namespace tamblo {

ExecutorThread::ExecutorThread(const ExecutorServices& services) : services_(services), executor_(services) {}

ExecutorThread::~ExecutorThread() {
  stop();
}

void ExecutorThread::start() {
  if (!thread_.joinable() && !stopping_) thread_ = std::thread([this] { run(); });
}

void ExecutorThread::requestStop() {
  stopping_.store(true);
  HandOff& handOff = services_.handOff;
  handOff.stopRequest.store(1);
  services_.sleeper.interrupt();
  // Wake an idle wait; while busy the thread sees stopping_ when it is done.
  int idle = 0;
  handOff.pendingAction.compare_exchange_strong(idle, PENDING_STOPPING);
  handOff.pendingAction.notify_all();
}

void ExecutorThread::stop() {
  requestStop();
  if (thread_.joinable()) thread_.join();
}

void ExecutorThread::run() {
  if (realtime_) realtime_->forCurrentThread();
  HandOff& handOff = services_.handOff;
  for (;;) {
    int pending = handOff.pendingAction.load(std::memory_order_acquire);
    if (stopping_.load()) return;
    if (pending == 0) {
      // A stop request made while nothing runs is dropped by the reader when it hands over the
      // next press; clearing it here, after waking, could drop a release that came right after
      // that press. pendingAction is left alone, so a press handed over meanwhile is not lost.
      handOff.pendingAction.wait(0, std::memory_order_acquire);
      continue;
    }
    executor_.perform(handOff.pendingCode.load(std::memory_order_relaxed));
    handOff.stopRequest.store(0, std::memory_order_relaxed);
    handOff.pendingAction.store(0, std::memory_order_release);
  }
}

}  // namespace tamblo
