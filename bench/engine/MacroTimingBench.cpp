// A 1000-step macro with 5 ms delays played by the executor on the real clock while two busy
// threads load the machine: how far each step's interval strays from 5 ms, and how far the last
// event lands from where 999 × 5 ms puts it. Three arms, interleaved round by round: relative
// sleeps after each event (the original way), the executor's absolute deadlines, and the same
// with the realtime request the program makes for its executor thread.
//
// A stall longer than a step (the executor then starts the schedule again from the late step, so
// steps do not bunch) moves every later step: it shows whole in the drift. Each arm also reports how
// many stalls it met and its drift outside them, and the run reports the time the hypervisor took
// from this machine (steal), so that a drift can be told from the host's doing.

#include <benchmark/benchmark.h>

#include <unistd.h>
#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cmath>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "BenchDoubles.h"
#include "engine/ActionExecutor.h"
#include "platform/sched/KernelScheduling.h"
#include "platform/sched/RealtimeRequest.h"

namespace tamblo {
namespace {

using bench::NoHost;
using bench::NoSession;
using bench::NoUi;
using bench::Percentile;

using Clock = std::chrono::steady_clock;
constexpr int STEPS = 1000;
constexpr int DELAY_MS = 5;
constexpr int ROUNDS = 2;
constexpr int BUSY_THREADS = 2;

class StampingSynth : public InputSynth {
 public:
  StampingSynth() { stamps.reserve(STEPS); }
  void key(uint8_t, uint8_t, uint32_t) override { stamps.push_back(Clock::now()); }
  void mouseButton(uint32_t) override { stamps.push_back(Clock::now()); }
  std::vector<Clock::time_point> stamps;
};

// Waits each step's own delay from whenever it is called, as Sleep(delay) does: of the deadline
// the executor asks for, only its distance from the previous one is used.
class RelativeSleeper : public Sleeper {
 public:
  SteadyClock::time_point now() override { return previous_ = SteadyClock::now(); }
  void sleepUntil(SteadyClock::time_point deadline) override {
    std::this_thread::sleep_for(deadline - previous_);
    previous_ = deadline;
  }
  void interrupt() override {}

 private:
  SteadyClock::time_point previous_{};
};

// Threads that keep a core each busy at ordinary priority.
class BusyThreads {
 public:
  BusyThreads() {
    for (int i = 0; i < BUSY_THREADS; ++i) {
      threads_.emplace_back([this] {
        volatile unsigned long spin = 0;
        while (!stop_.load(std::memory_order_relaxed)) spin = spin + 1;
      });
    }
  }
  ~BusyThreads() {
    stop_ = true;
    for (auto& t : threads_) t.join();
  }

 private:
  std::atomic<bool> stop_{false};
  std::vector<std::thread> threads_;
};

enum Arm { RELATIVE, ABSOLUTE, REALTIME, ARM_COUNT };
constexpr std::array<const char*, ARM_COUNT> ARM_NAMES = {"relative", "absolute", "realtime"};

struct Timing {
  std::vector<double> stepErrorsUs;
  std::vector<double> driftsMs;
  std::vector<double> driftsOutsideStallsMs;
  int stalls = 0;  // intervals longer than two steps' delays
  bool realtimeGranted = false;
};

// The time all CPUs spent stolen by the hypervisor since boot (/proc/stat); 0 where unknown.
double HostStealMs() {
  std::ifstream stat("/proc/stat");
  std::string cpu;
  // cpu user nice system idle iowait irq softirq steal
  constexpr int FIELDS_BEFORE_STEAL = 7;
  unsigned long long value = 0;
  stat >> cpu;
  for (int i = 0; i < FIELDS_BEFORE_STEAL && stat; ++i) stat >> value;
  unsigned long long steal = 0;
  if (cpu != "cpu" || !(stat >> steal)) return 0;
  return static_cast<double>(steal) * 1000.0 / static_cast<double>(sysconf(_SC_CLK_TCK));
}

void FillMacro(MacroStore& macros) {
  auto table = macros.lock();
  table->macroCount = 1;
  MacroRecord& macro = table->macros[0];
  macro.repeatMode = 1;
  // 250 steps of 'A' down/up (the record holds at most 255), four repetitions: 1000 steps.
  for (int k = 0; k < 250; ++k) {
    macro.events[k] = {'A', static_cast<uint8_t>(k % 2 == 0 ? ACTION_PRESS : ACTION_RELEASE)};
    macro.delays[k] = DELAY_MS;
  }
  macro.stepCount = 250;
  macro.repeatCount = STEPS / 250;
}

// Plays the macro once on a thread of its own, as the executor thread would.
void PlayOnce(Arm arm, MacroStore& macros, Timing& timing) {
  StampingSynth synth;
  std::thread player([&] {
    if (arm == REALTIME) {
      MinimiseTimerSlack();
      timing.realtimeGranted = MakeCurrentThreadRealtime(REALTIME_PRIORITY);
    }
    NoSession session;
    NoHost host;
    NoUi ui;
    SettingsStore settings;
    HandOff handOff;
    MonotonicSleeper absolute;
    RelativeSleeper relative;
    Sleeper& sleeper = arm == RELATIVE ? static_cast<Sleeper&>(relative) : absolute;
    ActionExecutor executor({synth, session, host, ui, settings, macros, handOff, sleeper});
    executor.playMacro(0);
  });
  player.join();
  const auto& t = synth.stamps;
  constexpr double DELAY_US = DELAY_MS * 1000.0;
  double stallsMs = 0;
  for (size_t k = 1; k < t.size(); ++k) {
    double interval = std::chrono::duration<double, std::micro>(t[k] - t[k - 1]).count();
    timing.stepErrorsUs.push_back(std::abs(interval - DELAY_US));
    if (interval > 2 * DELAY_US) {
      ++timing.stalls;
      stallsMs += (interval - DELAY_US) / 1000.0;
    }
  }
  const double drift = std::chrono::duration<double, std::milli>(t.back() - t.front()).count() -
                       static_cast<double>((t.size() - 1) * DELAY_MS);
  timing.driftsMs.push_back(drift);
  timing.driftsOutsideStallsMs.push_back(drift - stallsMs);
}

double WorstMagnitude(const std::vector<double>& values) {
  double worst = 0;
  for (double v : values) worst = std::max(worst, std::abs(v));
  return worst;
}

void MacroTimingUnderLoad(benchmark::State& state) {
  MacroStore macros;
  FillMacro(macros);
  std::array<Timing, ARM_COUNT> timings;
  const double stealBefore = HostStealMs();
  for (auto _ : state) {
    BusyThreads load;
    for (int round = 0; round < ROUNDS; ++round) {
      for (int arm = 0; arm < ARM_COUNT; ++arm) PlayOnce(static_cast<Arm>(arm), macros, timings[arm]);
    }
  }
  for (int arm = 0; arm < ARM_COUNT; ++arm) {
    const std::string name = ARM_NAMES[arm];
    const Timing& t = timings[arm];
    state.counters[name + "_med_us"] = Percentile(t.stepErrorsUs, 0.5);
    state.counters[name + "_p99_us"] = Percentile(t.stepErrorsUs, 0.99);
    state.counters[name + "_drift_ms"] = WorstMagnitude(t.driftsMs);
    state.counters[name + "_stalls"] = t.stalls;
    state.counters[name + "_drift_outside_stalls_ms"] = WorstMagnitude(t.driftsOutsideStallsMs);
  }
  state.counters["host_steal_ms"] = HostStealMs() - stealBefore;
  state.SetLabel(timings[REALTIME].realtimeGranted ? "2 busy threads; realtime granted"
                                                   : "2 busy threads; realtime REFUSED");
}
BENCHMARK(MacroTimingUnderLoad)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace tamblo
