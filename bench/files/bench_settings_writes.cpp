// P9: replacements of config.ini per operation, and the time each operation holds the window
// thread, with the program's writer thread; the reference arms are the synchronous forms that wait
// for each flush, ApplySettings' three saves made one by one.
//
// Counters: replacements per operation, through a counting file layer (each replacement flushes
// the file and its folder: two fsyncs). Targets: 应用 1, 保存 without a change 0, DPI switch 1.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <atomic>
#include <filesystem>
#include <string>

#include "device/DeviceLink.h"
#include "device/FeatureProtocol.h"
#include "platform/ini/FileWriter.h"
#include "platform/ini/IniFiles.h"
#include "settings/ConfigFile.h"

namespace tamblo {
namespace {

class CountingDisk : public FileSystem {
 public:
  FileContents read(const std::string& path) override { return disk_.read(path); }
  int replace(const std::string& path, std::string_view bytes) override {
    ++replacements;
    return disk_.replace(path, bytes);
  }
  std::atomic<int> replacements{0};

 private:
  PosixFileSystem disk_;
};

class NoMouse : public HidAccess {
 public:
  std::vector<HidInterfaceInfo> enumerate() override { return {}; }
  HidOpenResult open(const HidInterfaceInfo&, HidOpenMode) override { return {}; }
};

class QuietUi : public Ui {
 public:
  void repaint() override {}
  void message(std::string_view) override {}
  void closeProgram() override {}
  void endProgram() override {}
};

class NoPointerSpeed : public PointerSpeed {
 public:
  std::optional<int> get() override { return std::nullopt; }
  void set(int) override {}
};

std::string MakeFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "tamblo-bench-XXXXXX").string();
  return mkdtemp(pattern.data()) != nullptr ? pattern : std::string(".");
}

// One program's worth of settings machinery on a temporary config.ini.
class Rig {
 public:
  explicit Rig(FileWriter::Mode mode) : writer_(disk, mode), files_(writer_) {
    store.useFiles(files_);
    store.replace({DefaultSettings(DEFAULT_CONFIG), DEFAULT_CONFIG});
    protocol.ApplySettings();  // the file as start-up leaves it
    files_.flush();
    disk.replacements = 0;
  }
  ~Rig() {
    files_.flush();
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }
  void flush() { files_.flush(); }

 private:
  std::string folder_ = MakeFolder();

 public:
  std::string path = folder_ + "/config.ini";
  CountingDisk disk;
  SettingsStore store;

 private:
  FileWriter writer_;
  IniFiles files_;
  NoMouse access_;
  QuietUi ui_;
  NoPointerSpeed speed_;
  RunState run_;
  DeviceLink link_{access_, ui_};

 public:
  FeatureProtocol protocol{{link_, store, run_, ui_, speed_, path, [] {}}};
};

// The operation runs timed (what the window thread waits for); the writer's flush does not.
template <typename Op>
void Measure(benchmark::State& state, FileWriter::Mode mode, Op op) {
  Rig rig(mode);
  int i = 0;
  for (auto _ : state) {
    op(rig, i++);
    state.PauseTiming();
    rig.flush();
    state.ResumeTiming();
  }
  state.counters["replacements"] =
      benchmark::Counter(rig.disk.replacements.load(), benchmark::Counter::kAvgIterations);
}

// Each apply changes the LED mode, so each has something to save.
void Apply(Rig& rig, int i) {
  rig.store.lock()->settings.ledStatus = static_cast<uint8_t>((i + 1) % LED_MODE_COUNT);
  rig.protocol.ApplySettings();
}
// The three saves ApplySettings made before they became one, each a read, an edit and a flushed
// replacement on the calling thread, made whether or not the bytes changed.
void ApplyAsThreeSaves(Rig& rig, int i) {
  rig.store.lock()->settings.ledStatus = static_cast<uint8_t>((i + 1) % LED_MODE_COUNT);
  const std::string led = std::to_string((i + 1) % LED_MODE_COUNT);
  const auto save = [&](const std::string& section, const std::string& key, const std::string& value) {
    IniDocument doc = IniDocument::parse(rig.disk.read(rig.path).bytes);
    doc.set(section, key, value);
    rig.disk.replace(rig.path, doc.serialize());
  };
  save("Init", "CurConfig", "1");
  save("Config6", "LED_STATUS", led);
  save("Config1", "LED_STATUS", led);
}
void SaveUnchanged(Rig& rig, int) {
  SaveConfig(rig.store, rig.path, DEFAULT_CONFIG);
}
void SaveChanged(Rig& rig, int i) {
  rig.store.lock()->settings.wheelStatus = i % WHEEL_STATE_COUNT == 0 ? 1 : 0;
  SaveConfig(rig.store, rig.path, DEFAULT_CONFIG);
}
void DpiSwitch(Rig& rig, int i) {
  rig.store.lock()->settings.dpiLevel = (i + 1) % DPI_LEVEL_COUNT;
  SaveDpiLevel(rig.store, rig.path, DEFAULT_CONFIG);
}

constexpr auto WRITER = FileWriter::Mode::WriterThread;
constexpr auto CALLER = FileWriter::Mode::CallerThread;

void BM_P9_Apply(benchmark::State& s) {
  Measure(s, WRITER, Apply);
}
void BM_P9_Apply_ThreeSynchronousSaves(benchmark::State& s) {
  Measure(s, CALLER, ApplyAsThreeSaves);
}
void BM_P9_SaveUnchanged(benchmark::State& s) {
  Measure(s, WRITER, SaveUnchanged);
}
void BM_P9_SaveChanged(benchmark::State& s) {
  Measure(s, WRITER, SaveChanged);
}
void BM_P9_SaveChanged_Synchronous(benchmark::State& s) {
  Measure(s, CALLER, SaveChanged);
}
void BM_P9_DpiSwitch(benchmark::State& s) {
  Measure(s, WRITER, DpiSwitch);
}

BENCHMARK(BM_P9_Apply)->Unit(benchmark::kMicrosecond)->Iterations(40);
BENCHMARK(BM_P9_Apply_ThreeSynchronousSaves)->Unit(benchmark::kMicrosecond)->Iterations(40);
BENCHMARK(BM_P9_SaveUnchanged)->Unit(benchmark::kMicrosecond)->Iterations(40);
BENCHMARK(BM_P9_SaveChanged)->Unit(benchmark::kMicrosecond)->Iterations(40);
BENCHMARK(BM_P9_SaveChanged_Synchronous)->Unit(benchmark::kMicrosecond)->Iterations(40);
BENCHMARK(BM_P9_DpiSwitch)->Unit(benchmark::kMicrosecond)->Iterations(40);

}  // namespace
}  // namespace tamblo
