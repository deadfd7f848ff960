#pragma once
// Waiting on the monotonic clock, behind a seam so tests run macros without real time passing.

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace tamblo {

using SteadyClock = std::chrono::steady_clock;

class Sleeper {
 public:
  virtual ~Sleeper() = default;
  virtual SteadyClock::time_point now() = 0;
  // Returns at deadline (at once when it has passed), or earlier once interrupted.
  virtual void sleepUntil(SteadyClock::time_point deadline) = 0;
  // From any thread: this and every later sleep return at once. For shutting down.
  virtual void interrupt() = 0;
};

// Absolute deadlines on CLOCK_MONOTONIC (a condition variable on the steady clock waits with
// pthread_cond_clockwait), so waits do not add up errors the way relative sleeps do.
class MonotonicSleeper : public Sleeper {
 public:
  SteadyClock::time_point now() override { return SteadyClock::now(); }

  void sleepUntil(SteadyClock::time_point deadline) override {
    std::unique_lock lock(mutex_);
    wake_.wait_until(lock, deadline, [this] { return interrupted_; });
  }

  void interrupt() override {
    {
      std::lock_guard lock(mutex_);
      interrupted_ = true;
    }
    wake_.notify_all();
  }

 private:
  std::mutex mutex_;
  std::condition_variable wake_;
  bool interrupted_ = false;
};

}  // namespace tamblo
