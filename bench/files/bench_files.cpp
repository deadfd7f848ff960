// Saving and loading config.ini and Macro.dat, each against the reference form that writes one
// key per file replacement and reads one key per file read.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <random>
#include <string>

#include "macro/MacroCodec.h"
#include "macro/MacroFile.h"
#include "platform/ini/IniFile.h"
#include "settings/ConfigFile.h"

namespace tamblo {
namespace {

class Folder {
 public:
  Folder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tamblo-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
  }
  ~Folder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  std::string file(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

// A settings file as the program leaves it: the current number, seven sections, four presets.
void WriteTypicalConfig(SettingsStore& store, const std::string& path) {
  store.lock()->settings = DefaultSettings(1);
  store.lock()->curConfig = 1;
  IniFile::write(path, "Init", "CurConfig", "1");
  for (int n = 1; n <= APPLIED_CONFIG; ++n) SaveConfig(store, path, n);
  for (int n = 2; n <= CONFIG_COUNT; ++n) {
    IniFile::write(path, ConfigSectionName(n, true), "K1", "1");
  }
}

const char* const CONFIG_KEYS[] = {"K1",          "K2",          "K3",           "K4",          "K5",
                                   "K6",          "DPI_LEVEL",   "WHEEL_STATUS", "MACRO_MODE2", "DPI_SET1",
                                   "DPI_SET_EN1", "DPI_SET2",    "DPI_SET_EN2",  "DPI_SET3",    "DPI_SET_EN3",
                                   "DPI_SET4",    "DPI_SET_EN4", "LED_STATUS",   "DPI_SPEED"};

void BM_ConfigRoundTrip(benchmark::State& state) {
  Folder folder;
  const std::string path = folder.file("config.ini");
  SettingsStore store;
  WriteTypicalConfig(store, path);
  for (auto _ : state) {
    SaveConfig(store, path, 3);
    LoadConfig(store, path, 3, false);
  }
}
BENCHMARK(BM_ConfigRoundTrip)->Unit(benchmark::kMicrosecond);

void BM_ConfigRoundTrip_OneKeyPerFile(benchmark::State& state) {
  Folder folder;
  const std::string path = folder.file("config.ini");
  SettingsStore store;
  WriteTypicalConfig(store, path);
  for (auto _ : state) {
    for (const char* key : CONFIG_KEYS) IniFile::write(path, "Config3", key, "1");
    int32_t sum = 0;
    for (const char* key : CONFIG_KEYS) sum += ParseLeadingInt(IniFile::read(path, "Config3", key, 10));
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_ConfigRoundTrip_OneKeyPerFile)->Unit(benchmark::kMicrosecond);

MacroTable FullTable() {
  std::mt19937 random(7);
  MacroTable table;
  table.macroCount = MAX_MACROS;
  for (int i = 0; i < MAX_MACROS; ++i) {
    MacroBytes bytes{};
    for (uint8_t& b : bytes) b = static_cast<uint8_t>(random());
    table.macros[i] = RecordFromBytes(bytes);
    table.macros[i].stepCount = MAX_STEPS - 1;
  }
  return table;
}

void BM_SaveMacros(benchmark::State& state) {
  Folder folder;
  const std::string path = folder.file("Macro.dat");
  const MacroTable table = FullTable();
  SaveMacros(table, path);
  for (auto _ : state) SaveMacros(table, path);
}
BENCHMARK(BM_SaveMacros)->Unit(benchmark::kMicrosecond);

void BM_SaveMacros_OneKeyPerFile(benchmark::State& state) {
  Folder folder;
  const std::string path = folder.file("Macro.dat");
  const MacroTable table = FullTable();
  SaveMacros(table, path);
  for (auto _ : state) {
    IniFile::write(path, MACRO_SECTION, MACRO_COUNT_KEY, std::to_string(table.macroCount));
    for (int i = 0; i < table.macroCount; ++i) {
      IniFile::write(path, MACRO_SECTION, std::to_string(i), EncodeMacroRecord(table.macros[i]));
    }
  }
}
BENCHMARK(BM_SaveMacros_OneKeyPerFile)->Unit(benchmark::kMicrosecond);

void BM_LoadMacros(benchmark::State& state) {
  Folder folder;
  const std::string path = folder.file("Macro.dat");
  SaveMacros(FullTable(), path);
  MacroTable table;
  for (auto _ : state) {
    LoadMacros(table, path, {});
    benchmark::DoNotOptimize(table.macroCount);
  }
}
BENCHMARK(BM_LoadMacros)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tamblo
