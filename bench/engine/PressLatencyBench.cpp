// From the simulated mouse sending a press report to the first synthesized event, through the
// real input reader (simulator provider over its socket) and the executor, against an executor
// that polls the hand-off every 2 ms as the original design does. Also the CPU both cost while idle.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <thread>
#include <vector>

#include "BenchDoubles.h"
#include "SimMouse.h"
#include "SocketTransport.h"
#include "device/DeviceLink.h"
#include "device/InputReader.h"
#include "engine/ExecutorThread.h"
#include "platform/hid/SimAccess.h"
#include "platform/sched/KernelScheduling.h"
#include "platform/sched/RealtimeRequest.h"

namespace tamblo {
namespace {

using bench::NoHost;
using bench::NoSession;
using bench::NoUi;
using bench::Percentile;

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

int64_t NowNs() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch()).count();
}

// Notes when the first event after arm() arrives.
class TimingSynth : public InputSynth {
 public:
  void arm() { events_.store(0); }
  void key(uint8_t, uint8_t, uint32_t) override { note(); }
  void mouseButton(uint32_t) override { note(); }
  // Waits for the first event; its time.
  int64_t waitFirst() {
    while (events_.load() == 0) events_.wait(0);
    return firstNs_.load();
  }

 private:
  void note() {
    if (events_.load() == 0) firstNs_.store(NowNs());
    events_.fetch_add(1);
    events_.notify_all();
  }
  std::atomic<int> events_{0};
  std::atomic<int64_t> firstNs_{0};
};

// The executor as the original design has it: looks at pendingAction every 2 ms.
class PollingExecutor {
 public:
  explicit PollingExecutor(const ExecutorServices& services)
      : handOff_(services.handOff), executor_(services), thread_([this] { run(); }) {}
  ~PollingExecutor() {
    stopping_ = true;
    thread_.join();
  }

 private:
  void run() {
    MinimiseTimerSlack();
    MakeCurrentThreadRealtime(REALTIME_PRIORITY);
    while (!stopping_) {
      if (handOff_.pendingAction.load(std::memory_order_acquire) != 0) {
        executor_.perform(handOff_.pendingCode.load());
        handOff_.pendingAction.store(0);
      }
      handOff_.stopRequest.store(0);
      std::this_thread::sleep_for(2ms);
    }
  }
  HandOff& handOff_;
  ActionExecutor executor_;
  std::atomic<bool> stopping_{false};
  std::thread thread_;
};

// The simulated mouse on its own thread, serving the socket and sending reports on request.
class MouseThread {
 public:
  explicit MouseThread(const std::string& dir)
      : mouse_(sim::DEFAULT_REPORT_LENGTH, sim::DEFAULT_REPORT_LENGTH) {
    if (pipe2(pipe_, O_CLOEXEC) != 0) std::abort();
    std::string error;
    transport_ = sim::SocketTransport::Create(
        dir, mouse_.device(), [](std::span<const uint8_t>) {}, error);
    if (!transport_ || !transport_->plug()) std::abort();
    thread_ = std::thread([this] { run(); });
  }
  ~MouseThread() {
    send(QUIT);
    thread_.join();
    transport_->unplug();
    close(pipe_[0]);
    close(pipe_[1]);
  }
  // Button 1 down; returns when the report has gone, with the time just before it went.
  int64_t press() {
    sentNs_.store(0);
    send(PRESS);
    while (sentNs_.load() == 0) sentNs_.wait(0);
    return sentNs_.load();
  }
  void release() { send(RELEASE); }

 private:
  enum : char { PRESS = 'p', RELEASE = 'r', QUIT = 'q' };
  void send(char command) { (void)!write(pipe_[1], &command, 1); }
  void run() {
    for (;;) {
      std::vector<pollfd> fds{{pipe_[0], POLLIN, 0}};
      for (int fd : transport_->pollFds()) fds.push_back({fd, POLLIN, 0});
      if (poll(fds.data(), fds.size(), -1) < 0) continue;
      for (size_t i = 1; i < fds.size(); ++i) {
        if (fds[i].revents) transport_->service(fds[i].fd);
      }
      if (!fds[0].revents) continue;
      char command = 0;
      if (read(pipe_[0], &command, 1) != 1) continue;
      if (command == QUIT) return;
      if (command == PRESS) {
        int64_t now = NowNs();
        transport_->sendInput(mouse_.pressReport(1));
        sentNs_.store(now);
        sentNs_.notify_all();
      } else {
        transport_->sendInput(mouse_.releaseReport());
      }
    }
  }
  sim::SimMouse mouse_;
  std::unique_ptr<sim::SocketTransport> transport_;
  int pipe_[2] = {-1, -1};  // one byte per command
  std::atomic<int64_t> sentNs_{0};
  std::thread thread_;
};

// The program's realtime request without its RealtimeKit fallback (the benchmark runs as root).
struct KernelRealtime : RealtimeRequest {
  RealtimeGrant forCurrentThread() override {
    MinimiseTimerSlack();
    return MakeCurrentThreadRealtime(REALTIME_PRIORITY) ? RealtimeGrant::Kernel : RealtimeGrant::None;
  }
};

// Mouse, reader and executor, wired as the program wires them.
struct Rig {
  explicit Rig(bool polling) {
    char pattern[] = "/tmp/tamblo-bench-XXXXXX";
    dir = mkdtemp(pattern);
    mouse = std::make_unique<MouseThread>(dir);
    access = std::make_unique<SimAccess>(dir);
    link = std::make_unique<DeviceLink>(*access, ui);
    if (!link->OpenMouse()) std::abort();
    settings.lock()->settings.keyFunction[0] = 26;  // volume mute: key down and up at once
    reader = std::make_unique<InputReader>(*link, settings, handOff, run, ui);
    reader->setRealtime(&realtime);
    reader->start();
    if (polling) {
      pollingExecutor = std::make_unique<PollingExecutor>(services);
    } else {
      waitingExecutor = std::make_unique<ExecutorThread>(services);
      waitingExecutor->setRealtime(&realtime);
      waitingExecutor->start();
    }
  }
  ~Rig() {
    waitingExecutor.reset();
    pollingExecutor.reset();
    reader->stop();
    link->ReleaseHandles();
    mouse.reset();
    std::filesystem::remove_all(dir);
  }

  // Nanoseconds from the press report to the first synthesized event.
  int64_t pressOnce() {
    synth.arm();
    int64_t sent = mouse->press();
    int64_t first = synth.waitFirst();
    mouse->release();
    while (handOff.pendingAction.load() != 0) std::this_thread::sleep_for(50us);
    return first - sent;
  }

  std::string dir;
  KernelRealtime realtime;
  NoUi ui;
  TimingSynth synth;
  NoSession session;
  NoHost host;
  MonotonicSleeper sleeper;
  SettingsStore settings;
  MacroStore macros;
  HandOff handOff;
  RunState run;
  ExecutorServices services{synth, session, host, ui, settings, macros, handOff, sleeper};
  std::unique_ptr<MouseThread> mouse;
  std::unique_ptr<SimAccess> access;
  std::unique_ptr<DeviceLink> link;
  std::unique_ptr<InputReader> reader;
  std::unique_ptr<ExecutorThread> waitingExecutor;
  std::unique_ptr<PollingExecutor> pollingExecutor;
};

// Both executors, interleaved in blocks so that a change of the machine's load reaches both arms.
// Reader and executor threads ask for realtime as the program's do (the polling executor too, as
// the original runs it at the highest priority it has).
void PressToFirstEvent(benchmark::State& state) {
  constexpr int BLOCKS = 8;
  constexpr int PRESSES_PER_BLOCK = 50;
  std::array<std::vector<double>, 2> micros;  // [polling]
  // Presses come at any moment of a polling period, not just after the last action ended.
  std::mt19937 random(4);
  std::uniform_int_distribution<int> pauseUs(0, 3000);
  for (auto _ : state) {
    for (int block = 0; block < BLOCKS; ++block) {
      const int polling = block % 2;
      Rig rig(polling == 1);
      for (int i = 0; i < PRESSES_PER_BLOCK; ++i) {
        std::this_thread::sleep_for(std::chrono::microseconds(pauseUs(random)));
        micros[polling].push_back(static_cast<double>(rig.pressOnce()) / 1000.0);
      }
    }
  }
  const char* names[] = {"waiting", "polling"};
  for (int arm = 0; arm < 2; ++arm) {
    state.counters[std::string(names[arm]) + "_med_us"] = Percentile(micros[arm], 0.5);
    state.counters[std::string(names[arm]) + "_p99_us"] = Percentile(micros[arm], 0.99);
  }
  state.counters["med_ratio"] = Percentile(micros[0], 0.5) / Percentile(micros[1], 0.5);
  state.counters["p99_ratio"] = Percentile(micros[0], 0.99) / Percentile(micros[1], 0.99);
  state.SetLabel("waiting executor / 2 ms polling executor");
}
BENCHMARK(PressToFirstEvent)->Iterations(1)->Unit(benchmark::kMillisecond);

// The whole process's CPU time over one idle second with mouse, reader and executor running.
void IdleCpu(benchmark::State& state) {
  Rig rig(state.range(0) == 1);
  rig.pressOnce();  // everything has run once
  for (auto _ : state) {
    timespec before{}, after{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &before);
    std::this_thread::sleep_for(1s);
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &after);
    double ms = static_cast<double>(after.tv_sec - before.tv_sec) * 1e3 +
                static_cast<double>(after.tv_nsec - before.tv_nsec) / 1e6;
    state.counters["cpu_ms_per_s"] = ms;
  }
  state.SetLabel(state.range(0) == 1 ? "2 ms polling executor" : "waiting executor");
}
BENCHMARK(IdleCpu)->ArgName("polling")->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tamblo
