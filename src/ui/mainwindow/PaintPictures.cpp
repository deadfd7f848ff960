#include "ui/mainwindow/PaintPictures.h"

#include <vector>

#include "ui/mainwindow/InteractionState.h"

namespace tamblo {
namespace {

QRect RectOf(const CopyRect& r) {
  return {r.x, r.y, r.width, r.height};
}

// Loads the parts of source's picture that plan copies and points those copies at them.
QImage LoadParts(PaintPlan& plan, ImageSource source, const QString& path, SkinImageCache& cache) {
  std::vector<QRect> rects;
  for (const PaintOp& op : plan.ops) {
    const auto* copy = std::get_if<CopyOp>(&op);
    if (copy && copy->source == source) rects.push_back(RectOf(copy->from));
  }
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
  cache.keepOnly({path(plan.images.normal), path(plan.images.over), path(plan.images.down),
                  page == PAGE_MAIN ? path(SLIDER_IMAGE) : QString(),
                  page == PAGE_COLOR ? path(PREVIEW_BLUE_IMAGE) : QString(),
                  page == PAGE_COLOR ? path(PREVIEW_GRAY_IMAGE) : QString()});
  PaintImages pictures;
  pictures.normal = cache.get(path(plan.images.normal));
  pictures.over = LoadParts(plan, ImageSource::Over, path(plan.images.over), cache);
  pictures.down = LoadParts(plan, ImageSource::Down, path(plan.images.down), cache);
  if (PlanUses(plan, ImageSource::Slider)) pictures.slider = cache.get(path(SLIDER_IMAGE));
  if (PlanUses(plan, ImageSource::PreviewBlue)) pictures.previewBlue = cache.get(path(PREVIEW_BLUE_IMAGE));
  if (PlanUses(plan, ImageSource::PreviewGray)) pictures.previewGray = cache.get(path(PREVIEW_GRAY_IMAGE));
  return pictures;
}

}  // namespace tamblo
