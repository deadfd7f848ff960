// One paint of each page of the main window with the default skin, as the window does it (the
// page picture's rows decoded by each paint, a band at a time; the parts the page copies from the
// other pictures kept while it is shown) against decoding every picture whole at every paint, the
// way the original works. Both arms interleaved, paint by paint.

#include <benchmark/benchmark.h>

#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "platform/Ui.h"
#include "skin/SkinImage.h"
#include "skin/SkinLayoutLoader.h"
#include "ui/mainwindow/Fonts.h"
#include "ui/mainwindow/PaintExecutor.h"
#include "ui/mainwindow/PaintPictures.h"
#include "ui/mainwindow/PaintPlan.h"
#include "ui/mainwindow/SkinImageCache.h"

namespace tamblo {
namespace {

using Clock = std::chrono::steady_clock;
constexpr int ROUNDS = 20;
constexpr int WIDTH = 800;
constexpr int HEIGHT = 600;

struct NoUi : Ui {
  void repaint() override {}
  void message(std::string_view) override {}
  void closeProgram() override {}
  void endProgram() override {}
};

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

void PagePaint(benchmark::State& state) {
  int argc = 1;
  char name[] = "bench_page_paint";
  char* argv[] = {name, nullptr};
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);
  InstallSongFont();
  const std::string skinDir = std::string(TAMBLO_BIN_DIR) + "/skins";
  SkinLayout layout;
  NoUi ui;
  SkinLayoutLoader loader(skinDir, layout, ui);
  if (!loader.readMainRegions() || !loader.readFunctionNames() || !loader.readColorRegions() ||
      !loader.readAdvancedRegions()) {
    state.SkipWithError("the default skin is not built");
    return;
  }
  const QFontMetrics metrics(SongFont());
  const TextMeasurer measure = [&metrics](std::string_view text) {
    return TextSize{
        metrics.horizontalAdvance(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()))),
        metrics.height()};
  };
  SkinImageCache cache(LoadSkinImageFile, DecodeSkinImageParts);
  QImage canvas(WIDTH, HEIGHT, QImage::Format_RGB32);

  // The window's way (PicturesForPaint), or every picture decoded afresh.
  auto paint = [&](PaintPlan plan, int page, bool decode) {
    PaintImages pictures;
    if (decode) {
      auto image = [&](std::string_view file) {
        return LoadSkinImageFile(QString::fromStdString(skinDir + std::string(file)));
      };
      pictures.normal = image(plan.images.normal);
      if (PlanUses(plan, ImageSource::Over)) pictures.over = image(plan.images.over);
      if (PlanUses(plan, ImageSource::Down)) pictures.down = image(plan.images.down);
      if (PlanUses(plan, ImageSource::Slider)) pictures.slider = image(SLIDER_IMAGE);
      if (PlanUses(plan, ImageSource::PreviewBlue)) pictures.previewBlue = image(PREVIEW_BLUE_IMAGE);
      if (PlanUses(plan, ImageSource::PreviewGray)) pictures.previewGray = image(PREVIEW_GRAY_IMAGE);
    } else {
      pictures = PicturesForPaint(plan, page, skinDir, cache);
    }
    QPainter painter(&canvas);
    ExecutePaintPlan(painter, canvas.size(), plan, pictures, SongFont());
  };

  std::vector<double> windowMs, decodedMs;
  for (auto _ : state) {
    for (int round = 0; round < ROUNDS; ++round) {
      for (int page : {PAGE_MAIN, PAGE_ADVANCED, PAGE_COLOR}) {
        PaintInputs in;
        in.tables = {layout.mainRegions, layout.colorRegions, layout.advancedRegions, layout.functionNames};
        in.interaction.currentPage = page;
        in.interaction.hoverMain = in.interaction.hoverAdvanced = in.interaction.hoverColor = 20;
        in.curConfig = 1;
        const PaintPlan plan = PlanPaint(in, measure);
        paint(plan, page, false);  // the page's parts are kept from here on, as while it is shown
        for (bool decode : {false, true}) {
          const auto start = Clock::now();
          paint(plan, page, decode);
          const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
          (decode ? decodedMs : windowMs).push_back(ms);
        }
      }
    }
  }
  state.counters["window_ms"] = Median(windowMs);
  state.counters["decoded_ms"] = Median(decodedMs);
  state.counters["ratio"] = Median(windowMs) / Median(decodedMs);
  state.SetLabel("median page paint: the window's way / every picture decoded at every paint");
}
BENCHMARK(PagePaint)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tamblo
