// Hand-off latency: from an input report arriving at the reader's device to the executor-side
// consumer seeing the press. The real reader thread reads a socket pair (one report per read, like a
// hidraw node) and publishes to a consumer that sleeps on pendingAction, against a consumer that
// polls every 2 ms, in the same run. Reports come at pseudo-random moments so the poller's phase is
// fair. Counters: median_us and p99_us; the waiting run also gives poll_median_ratio (how many times
// longer the poller's median is).

#include <benchmark/benchmark.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <random>
#include <thread>
#include <vector>

#include "device/DeviceLink.h"
#include "device/InputReader.h"
#include "device/MouseProtocol.h"
#include "platform/hid/HidrawHandle.h"

namespace tamblo {
namespace {

using Clock = std::chrono::steady_clock;
constexpr auto POLL_PERIOD = std::chrono::milliseconds(2);
constexpr int ROUNDS = 400;

// The mouse's collections; the read one is the host end of a socket pair.
class SocketPairAccess : public HidAccess {
 public:
  SocketPairAccess() {
    int fds[2];
    socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, fds);
    device = fds[0];
    host_ = fds[1];
  }
  ~SocketPairAccess() override { close(device); }
  std::vector<HidInterfaceInfo> enumerate() override {
    HidInterfaceInfo read{"bench#0", OSTREL_VENDOR_ID, OSTREL_PRODUCT_ID, {READ_USAGE_PAGE, 1, 8, 0, 0}, {}};
    read.inputFilter = {true, {INPUT_REPORT_ID}};
    HidInterfaceInfo write{
        "bench#1", OSTREL_VENDOR_ID, OSTREL_PRODUCT_ID, {WRITE_USAGE_PAGE, 1, 0, 0, 8}, {}};
    return {read, write};
  }
  HidOpenResult open(const HidInterfaceInfo& interface, HidOpenMode mode) override {
    HidOpenResult result;
    if (mode == HidOpenMode::Read)
      result.handle = std::make_unique<HidrawHandle>(dup(host_), interface.inputFilter);
    return result;
  }
  int device;

 private:
  int host_;
};

class QuietUi : public Ui {
 public:
  void repaint() override {}
  void message(std::string_view) override {}
  void closeProgram() override {}
  void endProgram() override {}
};

enum class Consumer { Waiting, Polling2ms };

double Percentile(std::vector<double> values, double fraction) {
  std::sort(values.begin(), values.end());
  return values[static_cast<std::size_t>(fraction * (values.size() - 1))];
}

double pollMedian = 0;  // from the polling run, which goes first

void BM_HandOff(benchmark::State& state) {
  const auto kind = static_cast<Consumer>(state.range(0));
  SocketPairAccess access;
  QuietUi ui;
  SettingsStore store;
  HandOff handOff;
  RunState run;
  DeviceLink link(access, ui);
  link.OpenMouse();
  InputReader reader(link, store, handOff, run, ui);
  reader.start();

  std::atomic<int64_t> sentAt{0};  // nanoseconds on the steady clock
  std::atomic<int64_t> latency{0};
  std::atomic<int> served{0};
  std::atomic<bool> quit{false};
  auto now = [] {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch()).count();
  };
  auto serve = [&] {
    latency = now() - sentAt.load();
    handOff.pendingAction.store(0, std::memory_order_release);
    served.fetch_add(1);
    served.notify_one();
  };
  std::thread consumer([&] {
    while (!quit) {
      if (kind == Consumer::Waiting) {
        handOff.pendingAction.wait(0, std::memory_order_acquire);
        if (quit) break;
        serve();
      } else if (handOff.pendingAction.load(std::memory_order_acquire) == 1) {
        serve();
      } else {
        std::this_thread::sleep_for(POLL_PERIOD);
      }
    }
  });

  std::mt19937 random(42);
  std::uniform_int_distribution<int> pauseMicros(0, 2000);
  std::vector<double> micros;
  const uint8_t press[8] = {INPUT_REPORT_ID, PRESS_CODE_BASE + 6, 0, 0, 0, 0, 0, 0};
  for (auto _ : state) {
    std::this_thread::sleep_for(std::chrono::microseconds(pauseMicros(random)));
    const int before = served.load();
    sentAt = now();
    if (write(access.device, press, sizeof press) != sizeof press) state.SkipWithError("write failed");
    served.wait(before);
    const double seconds = static_cast<double>(latency.load()) / 1e9;
    state.SetIterationTime(seconds);
    micros.push_back(seconds * 1e6);
  }

  quit = true;
  handOff.pendingAction = 1;
  handOff.pendingAction.notify_one();
  consumer.join();
  reader.stop();

  const double median = Percentile(micros, 0.5);
  state.counters["median_us"] = median;
  state.counters["p99_us"] = Percentile(micros, 0.99);
  if (kind == Consumer::Polling2ms) pollMedian = median;
  if (kind == Consumer::Waiting && pollMedian > 0) state.counters["poll_median_ratio"] = pollMedian / median;
}

BENCHMARK(BM_HandOff)
    ->ArgName("polling2ms")
    ->Arg(static_cast<int>(Consumer::Polling2ms))
    ->Iterations(ROUNDS)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HandOff)
    ->ArgName("waiting")
    ->Arg(static_cast<int>(Consumer::Waiting))
    ->Iterations(ROUNDS)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tamblo
