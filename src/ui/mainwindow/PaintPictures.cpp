#include "ui/mainwindow/PaintPictures.h"

#include <span>
#include <vector>

#include "skin/SkinImage.h"

#include "ui/mainwindow/InteractionState.h"

namespace tamblo {
namespace {

QRect RectOf(const CopyRect& r) {
  return {r.x, r.y, r.width, r.height};
}

// The rectangles of source's picture that plans copy.
std::vector<QRect> CopiedRects(std::span<const PaintPlan> plans, ImageSource source) {
  std::vector<QRect> rects;
  for (const PaintPlan& plan : plans) {
    for (const PaintOp& op : plan.ops) {
      const auto* copy = std::get_if<CopyOp>(&op);
      if (copy && copy->source == source) rects.push_back(RectOf(copy->from));
    }
  }
  return rects;
}

// Loads the parts of source's picture that plan copies and points those copies at them.
QImage LoadParts(PaintPlan& plan, ImageSource source, const QString& path, SkinImageCache& cache) {
  const std::vector<QRect> rects = CopiedRects({&plan, 1}, source);
  if (rects.empty()) return {};
  const SkinImageCache::Parts parts = cache.getParts(path, rects);
  for (PaintOp& op : plan.ops) {
    auto* copy = std::get_if<CopyOp>(&op);
    if (!copy || copy->source != source) continue;
    if (const QPoint* at = parts.find(RectOf(copy->from))) {
      copy->from.x = at->x();
      copy->from.y = at->y();
    }
  }
  return parts.stack;
}

}  // namespace

PaintImages PicturesForPaint(PaintPlan& plan, int page, const std::string& skinDir, SkinImageCache& cache) {
  auto path = [&skinDir](std::string_view name) {
    return QString::fromStdString(skinDir + std::string(name));
  };
  cache.keepOnly({path(plan.images.over), path(plan.images.down),
                  page == PAGE_MAIN ? path(SLIDER_IMAGE) : QString(),
                  page == PAGE_COLOR ? path(PREVIEW_BLUE_IMAGE) : QString(),
                  page == PAGE_COLOR ? path(PREVIEW_GRAY_IMAGE) : QString()});
  PaintImages pictures;
  pictures.normalRows = [picture = path(plan.images.normal)](int top, int bottom, const PictureBand& band) {
    return DecodeSkinImageRows(picture, top, bottom, band);
  };
  pictures.over = LoadParts(plan, ImageSource::Over, path(plan.images.over), cache);
  pictures.down = LoadParts(plan, ImageSource::Down, path(plan.images.down), cache);
  if (PlanUses(plan, ImageSource::Slider)) pictures.slider = cache.get(path(SLIDER_IMAGE));
  // The previews are whole pages too, of which the colour page shows a few parts.
  pictures.previewBlue = LoadParts(plan, ImageSource::PreviewBlue, path(PREVIEW_BLUE_IMAGE), cache);
  pictures.previewGray = LoadParts(plan, ImageSource::PreviewGray, path(PREVIEW_GRAY_IMAGE), cache);
  return pictures;
}

void PrefetchPartsForPaint(PaintInputs in, const std::string& skinDir, SkinImageCache& cache) {
  // Which parts of the pictures a paint copies does not hang on the widths of its texts: plans with
  // texts left unmeasured name them without loading the font.
  const TextMeasurer unmeasured = [](std::string_view) { return TextSize{}; };
  std::vector<PaintPlan> plans{PlanPaint(in, unmeasured)};
  if (RunMarkShown(in)) {
    in.promptBlinkOn = !in.promptBlinkOn;
    plans.push_back(PlanPaint(in, unmeasured));
  }
  const std::pair<ImageSource, std::string_view> sources[] = {{ImageSource::Over, plans.front().images.over},
                                                              {ImageSource::Down, plans.front().images.down},
                                                              {ImageSource::PreviewBlue, PREVIEW_BLUE_IMAGE},
                                                              {ImageSource::PreviewGray, PREVIEW_GRAY_IMAGE}};
  for (const auto& [source, name] : sources) {
    const std::vector<QRect> rects = CopiedRects(plans, source);
    if (!rects.empty()) cache.prefetchParts(QString::fromStdString(skinDir + std::string(name)), rects);
  }
}

}  // namespace tamblo
