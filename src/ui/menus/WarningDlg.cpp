#include "ui/menus/WarningDlg.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "skin/SkinFiles.h"
#include "skin/SkinImage.h"
#include "skin/WindowShape.h"
#include "ui/menus/MenuPaint.h"
#include "ui/menus/SkinnedPaint.h"

namespace tamblo {

namespace {

// Used when neither the mask nor the normal picture decodes and the layout places nothing.
const QSize FALLBACK_WARNING_SIZE(300, 150);

// Just large enough for every warning region.
QSize SizeOfRegions(const SkinLayout& layout) {
  QRect all;
  for (const LayoutRegion& r : layout.warningRegions) all |= QRect(r.x, r.y, r.width, r.height);
  if (all.isEmpty()) return {};
  return {all.right() + 1, all.bottom() + 1};
}

}  // namespace

WarningDlg::WarningDlg(const PopupMenuServices& services, PopupMenuState& state, QPoint anchor,
                       QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), services_(services), state_(state) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAttribute(Qt::WA_NoSystemBackground);
  setMouseTracking(true);
  setModal(true);
  OnInitDialog(anchor);
}

void WarningDlg::OnInitDialog(QPoint anchor) {
  const WindowShape shape = FitShapeToPicture(RegionFromMask(services_.skinDir, WARNING_MASK),
                                              LoadSkinImage(services_.skinDir, WARNING_NORMAL));
  QSize size(shape.width, shape.height);
  // A mask that is missing, or leaves nothing of the window, would hide a modal question the
  // user could not answer: the dialog then shows unshaped.
  if (shape.loaded && !shape.region.isEmpty()) {
    setMask(shape.region);
  } else {
    const QSize regions = SizeOfRegions(services_.layout);
    size = FirstImageSize(LoadSkinImage(services_.skinDir, WARNING_NORMAL), QImage(),
                          regions.isEmpty() ? FALLBACK_WARNING_SIZE : regions);
  }
  setGeometry(QRect(anchor, size));
}

void WarningDlg::accept() {
  done(WARNING_FIRST_BUTTON);
}
void WarningDlg::reject() {
  done(WARNING_SECOND_BUTTON);
}

void WarningDlg::paintEvent(QPaintEvent*) {
  const QImage normal = LoadSkinImage(services_.skinDir, WARNING_NORMAL);
  const QImage over = LoadSkinImage(services_.skinDir, WARNING_OVER);
  const QFont font = MenuFont();
  const MenuPaintPlan plan =
      PlanWarningPaint(services_.layout.warningRegions, state_.warningHover, MeasurerFor(font));
  QPainter painter(this);
  PaintMenuPlan(painter, size(), normal, over, plan, font);
}

void WarningDlg::mouseMoveEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  state_.warningHover = WarningHoverAt(services_.layout.warningRegions, p.x(), p.y());
  if (state_.warningHover != state_.warningLastHover) {
    state_.warningLastHover = state_.warningHover;
    update();
  }
  QDialog::mouseMoveEvent(event);
}

void WarningDlg::mouseReleaseEvent(QMouseEvent* event) {
  QDialog::mouseReleaseEvent(event);
  if (event->button() != Qt::LeftButton) return;
  if (state_.warningHover == WARNING_FIRST_BUTTON || state_.warningHover == WARNING_SECOND_BUTTON)
    done(state_.warningHover);
}

void WarningDlg::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    accept();
    return;
  }
  QDialog::keyPressEvent(event);  // Escape: reject()
}

}  // namespace tamblo
