// A 1000-step macro with 5 ms delays played by the executor on the real clock: how far each step's
// interval strays from 5 ms, and how far the last event lands from where 999 × 5 ms puts it.
// Absolute deadlines (the executor's sleeper) against relative sleeps after each event.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>
#include <vector>

#include "engine/ActionExecutor.h"
#include "BenchDoubles.h"

namespace tamblo {
namespace {

using bench::NoHost;
using bench::NoSession;
using bench::Percentile;

using Clock = std::chrono::steady_clock;
constexpr int STEPS = 1000;
constexpr int DELAY_MS = 5;

class StampingSynth : public InputSynth {
 public:
  StampingSynth() { stamps.reserve(STEPS); }
  void key(uint8_t, uint8_t, uint32_t) override { stamps.push_back(Clock::now()); }
  void mouseButton(uint32_t) override { stamps.push_back(Clock::now()); }
  std::vector<Clock::time_point> stamps;
};

// Waits each step's own delay from whenever it is called, as Sleep(delay) does: of the deadline
// the executor asks for, only its distance from the previous one is used. (The executor reads the
// clock once, when the macro starts.)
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


void MacroTiming(benchmark::State& state) {
  const bool relative = state.range(0) == 1;
  MacroStore macros;
  {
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
  for (auto _ : state) {
    StampingSynth synth;
    NoSession session;
    NoHost host;
    SettingsStore settings;
    HandOff handOff;
    MonotonicSleeper absolute;
    RelativeSleeper relativeSleeper;
    Sleeper& sleeper = relative ? static_cast<Sleeper&>(relativeSleeper) : absolute;
    ActionExecutor executor({synth, session, host, settings, macros, handOff, sleeper});
    executor.playMacro(0);

    std::vector<double> stepErrorsUs;
    const auto& t = synth.stamps;
    for (size_t k = 1; k < t.size(); ++k) {
      double interval = std::chrono::duration<double, std::micro>(t[k] - t[k - 1]).count();
      stepErrorsUs.push_back(std::abs(interval - DELAY_MS * 1000.0));
    }
    double drift = std::chrono::duration<double, std::milli>(t.back() - t.front()).count() -
                   static_cast<double>((t.size() - 1) * DELAY_MS);
    state.counters["steps"] = static_cast<double>(t.size());
    state.counters["step_err_median_us"] = Percentile(stepErrorsUs, 0.5);
    state.counters["step_err_p99_us"] = Percentile(stepErrorsUs, 0.99);
    state.counters["drift_ms"] = drift;
  }
  state.SetLabel(relative ? "relative sleeps" : "absolute deadlines");
}
BENCHMARK(MacroTiming)->ArgName("relative")->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tamblo
