#pragma once
// Waiting on the monotonic clock, behind a seam so tests run macros without real time passing.

#include <atomic>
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
// pthread_cond_clockwait), so waits do not add up errors the way relative sleeps do. The timer
// wakes the thread a little before the deadline and the rest is waited on the clock itself: a
// wake-up that comes late by less than that margin (the kernel finishing what it was doing on
// that core, timer slack) then still ends on time. The margin is a few per cent of a core while
// a macro with short steps plays, and nothing otherwise.
inline constexpr std::chrono::microseconds SPIN_BEFORE_DEADLINE{200};

class MonotonicSleeper : public Sleeper {
 public:
  SteadyClock::time_point now() override { return SteadyClock::now(); }

  void sleepUntil(SteadyClock::time_point deadline) override {
    // Closer than the margin, the whole wait is on the timer: every wait before a deadline still
    // blocks, which a realtime thread must do now and then (RLIMIT_RTTIME).
    SteadyClock::time_point wakeAt = deadline - SPIN_BEFORE_DEADLINE;
    if (SteadyClock::now() >= wakeAt) wakeAt = deadline;
    {
      std::unique_lock lock(mutex_);
      wake_.wait_until(lock, wakeAt, [this] { return interrupted_.load(); });
    }
    while (!interrupted_.load(std::memory_order_relaxed) && SteadyClock::now() < deadline) {
    }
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
  std::atomic<bool> interrupted_{false};
};

}  // namespace tamblo
