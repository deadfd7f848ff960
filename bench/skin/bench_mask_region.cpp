// Window shape of the default main window: mask -> region from horizontal runs, against the
// pixel-by-pixel exclusive-or reference, on the same decoded mask in the same run.

#include <benchmark/benchmark.h>

#include <QImage>
#include <QRegion>
#include <ctime>
#include <string>

#include "skin/PixelReference.h"
#include "skin/SkinFiles.h"
#include "skin/SkinImage.h"
#include "skin/WindowShape.h"

namespace {

const QImage& DefaultMask() {
  static const QImage mask = tamblo::LoadSkinImage(std::string(TAMBLO_BIN_DIR) + "/skins", tamblo::MAIN_MASK);
  return mask;
}

bool HaveMask(benchmark::State& state) {
  if (DefaultMask().isNull()) {
    state.SkipWithError("main_mask.jpg not found: build the skin first");
    return false;
  }
  return true;
}

// CPU time of this thread: the machine is shared, wall-clock time would measure the neighbours.
double ThreadSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

double SecondsPerRunBuild(const QImage& mask) {
  constexpr int repeats = 50;
  const double start = ThreadSeconds();
  for (int i = 0; i < repeats; ++i) benchmark::DoNotOptimize(tamblo::ShapeFromImage(mask));
  return (ThreadSeconds() - start) / repeats;
}

void BM_MaskRegionFromRuns(benchmark::State& state) {
  if (!HaveMask(state)) return;
  for (auto _ : state) {
    tamblo::WindowShape shape = tamblo::ShapeFromImage(DefaultMask());
    benchmark::DoNotOptimize(shape);
  }
  state.counters["pixels"] = DefaultMask().width() * DefaultMask().height();
}
BENCHMARK(BM_MaskRegionFromRuns)->Unit(benchmark::kMicrosecond);

// The whole decode-and-shape step as start-up runs it.
void BM_MaskRegionFromFile(benchmark::State& state) {
  if (!HaveMask(state)) return;
  const std::string skinDir = std::string(TAMBLO_BIN_DIR) + "/skins";
  for (auto _ : state) {
    tamblo::WindowShape shape = tamblo::RegionFromMask(skinDir, tamblo::MAIN_MASK);
    benchmark::DoNotOptimize(shape);
  }
}
BENCHMARK(BM_MaskRegionFromFile)->Unit(benchmark::kMicrosecond);

// The reference on the whole mask; "times_runs" is how many run-based builds fit in one reference
// build, both measured in CPU time in the same process.
void BM_MaskRegionPixelByPixel(benchmark::State& state) {
  if (!HaveMask(state)) return;
  double seconds = 0;
  for (auto _ : state) {
    const double start = ThreadSeconds();
    QRegion region = tamblo::test::PixelByPixelRegion(DefaultMask());
    seconds += ThreadSeconds() - start;
    benchmark::DoNotOptimize(region);
  }
  const double runs = SecondsPerRunBuild(DefaultMask());
  state.counters["times_runs"] = (seconds / static_cast<double>(state.iterations())) / runs;
}
BENCHMARK(BM_MaskRegionPixelByPixel)->Unit(benchmark::kMillisecond);

}  // namespace
