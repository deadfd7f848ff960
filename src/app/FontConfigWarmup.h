#pragma once
// Fontconfig reads its configuration and font caches (5-7 ms) the first time anyone asks for a
// font. Asked on a thread of its own while the application object connects to the display, that
// is done by the time the program chooses its font.
//
// Only where a CPU is free for that thread: while the application object connects, the display
// server works on one CPU and the window thread on another. With two CPUs the thread takes its
// time from them, and every mapping the window thread changes (loading Qt's plugins) must then
// interrupt the thread's CPU to flush its TLB. Measured on two CPUs: the application object took
// 3 ms more CPU and the first frame came 2-3 ms later than with fontconfig read on the window
// thread when the font is chosen.

#include <thread>

#include "platform/sched/KernelScheduling.h"

namespace tamblo {

class FontConfigWarmup {
 public:
  // The display server's CPU, the window thread's and one for the warm-up.
  static constexpr int CPUS_FOR_A_WARMUP = 3;

  explicit FontConfigWarmup(int cpus = CpusForCurrentThread());
  ~FontConfigWarmup();  // waits
  FontConfigWarmup(const FontConfigWarmup&) = delete;
  FontConfigWarmup& operator=(const FontConfigWarmup&) = delete;

  // Before Qt asks fontconfig itself: two first loads at once would each read everything.
  void wait();
  // False where too few CPUs made it leave fontconfig to the first font asked for.
  bool started() const { return started_; }

 private:
  bool started_ = false;
  std::thread thread_;
};

}  // namespace tamblo
