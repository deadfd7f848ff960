#include "ui/mainwindow/CTambloDlg.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QWindow>

#include "macro/MacroName.h"
#include "skin/PictureParts.h"
#include "skin/SkinImage.h"
#include "ui/mainwindow/BlinkArea.h"
#include "ui/mainwindow/Fonts.h"
#include "ui/mainwindow/PaintExecutor.h"
#include "ui/mainwindow/PaintPictures.h"
#include "ui/mainwindow/RegionIds.h"

namespace tamblo {
CTambloDlg::CTambloDlg(MainWindowSkin skin, MainWindowRecords records, ProfileActions& profiles,
                       QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint),
      skin_(std::move(skin)),
      records_(records),
      blink_(records.run),
      preview_(previewState_),
      dispatch_({records.interaction, skin_.tables, records.settings, records.run, previewState_, *this,
                 profiles, menus_, advanced_}),
      images_(LoadSkinImageFile, DecodeSkinImageParts) {
  setWindowTitle(MAIN_WINDOW_TITLE);
  setFixedSize(skin_.size);
  // The offscreen platform has no window shapes (and says so on every call).
  if (!skin_.windowRegion.isEmpty() && QGuiApplication::platformName() != "offscreen")
    setMask(skin_.windowRegion);
  setMouseTracking(true);
  // Every paint covers the window with its composed picture: no background erase, no flicker.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAttribute(Qt::WA_NoSystemBackground);
  blinkAnimation_.timer.setSingleShot(true);
  previewAnimation_.timer.setSingleShot(true);
  connect(&blinkAnimation_.timer, &QTimer::timeout, this, &CTambloDlg::BlinkStep);
  connect(&previewAnimation_.timer, &QTimer::timeout, this, &CTambloDlg::PreviewStep);
}

CTambloDlg::~CTambloDlg() = default;

PaintInputs CTambloDlg::paintInputs() const {
  PaintInputs in;
  in.tables = skin_.tables;
  in.interaction = records_.interaction;
  SettingsState state = records_.settings.snapshot();
  in.settings = state.settings;
  in.curConfig = state.curConfig;
  {
    auto macros = records_.macros.lock();
    for (int i = 0; i < MAX_MACROS; ++i)
      in.macroNames[static_cast<size_t>(i)] = MacroNameUtf8(macros->macros[static_cast<size_t>(i)]);
    int current = macros->currentMacro;
    if (current >= 0 && current < MACRO_SLOTS)
      in.currentMacroRepeatMode = macros->macros[static_cast<size_t>(current)].repeatMode;
  }
  RecorderView recorder = advanced_.recorderView();
  in.recording = recorder.recording;
  in.pressRows = recorder.pressRows;
  in.releaseRows = recorder.releaseRows;
  in.driverRunning = records_.run.driverRunning.load() != 0;
  in.promptButton = records_.run.promptButton.load();
  in.promptBlinkOn = records_.run.promptBlinkOn.load() != 0;
  in.previewDark = previewState_.previewDark;
  in.previewColor = previewState_.previewColor;
  return in;
}

TextSize CTambloDlg::measureText(std::string_view text) const {
  // Every paint measures its texts (twice for some), and shaping one takes some 50 us; the sizes
  // hang on the font's resolution alone.
  if (logicalDpiY() != measuredDpi_ || textSizes_.size() >= TEXT_SIZES_KEPT) {
    textSizes_.clear();
    measuredDpi_ = logicalDpiY();
  }
  const auto [it, added] = textSizes_.try_emplace(std::string(text));
  if (added) {
    const QFontMetrics metrics(SongFont(), this);
    it->second = TextSize{
        metrics.horizontalAdvance(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()))),
        metrics.height()};
  }
  return it->second;
}

PaintPlan CTambloDlg::planPaint() const {
  return PlanPaint(paintInputs(), [this](std::string_view text) { return measureText(text); });
}

void CTambloDlg::paintEvent(QPaintEvent* event) {
  menus_.beforePaint();
  ++paintCount_;
  PaintPlan plan = planPaint();
  const PaintImages pictures =
      PicturesForPaint(plan, records_.interaction.currentPage, skin_.skinDir, images_);
  QPainter painter(this);
  ExecutePaintPlan(painter, size(), plan, pictures, SongFont(), event->rect());
}

void CTambloDlg::mouseMoveEvent(QMouseEvent* event) {
  if (manualDrag_ && (event->buttons() & Qt::LeftButton)) {
    move(event->globalPosition().toPoint() - dragOffset_);
    return;
  }
  const QPoint p = event->position().toPoint();
  dispatch_.pointerMoved(p.x(), p.y());
}

void CTambloDlg::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  // A press where no move was seen (a new window, a synthesized click) still hits what lies under it.
  const QPoint p = event->position().toPoint();
  dispatch_.pointerMoved(p.x(), p.y());
  dragOffset_ = event->globalPosition().toPoint() - pos();
  dispatch_.leftPressed();
}

void CTambloDlg::mouseReleaseEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  if (event->button() == Qt::RightButton) {
    dispatch_.rightReleased(p.x(), p.y());
    return;
  }
  if (event->button() != Qt::LeftButton) return;
  manualDrag_ = false;
  dispatch_.pointerMoved(p.x(), p.y());
  dispatch_.leftReleased();
}

void CTambloDlg::leaveEvent(QEvent*) {
  dispatch_.pointerLeft();
}

void CTambloDlg::closeEvent(QCloseEvent* event) {
  // Alt+F4 and the window system's close run the application's close procedure, which ends the
  // program itself.
  event->ignore();
  emit closeRequested();
}

void CTambloDlg::repaintNow(RepaintArea area) {
  if (area == RepaintArea::AdvancedPage && !skin_.repaintRegion.isEmpty()) {
    repaint(skin_.repaintRegion);
  } else {
    repaint();
  }
}

void CTambloDlg::startWindowMove() {
  QWindow* window = windowHandle();
  if (window && window->startSystemMove()) return;
  manualDrag_ = true;  // no window manager to move it: follow the pointer ourselves
}

ScreenPoint CTambloDlg::windowOrigin() {
  const QPoint origin = mapToGlobal(QPoint(0, 0));
  return {origin.x(), origin.y()};
}

void CTambloDlg::startPromptBlink() {
  if (Running(blinkAnimation_)) return;  // one blink at a time; it ends by itself
  blink_.start();
  Resume(blinkAnimation_);
}

void CTambloDlg::startLedPreview() {
  if (Running(previewAnimation_)) return;
  preview_.start();
  Resume(previewAnimation_);
}

void CTambloDlg::BlinkStep() {
  AnimationStep step = blink_.step(records_.interaction.currentPage);
  if (step.finished) {
    update();
    return;
  }
  // A phase changes only the prompt's number and its button's mark.
  if (step.repaint) update(PromptBlinkRegion());
  blinkAnimation_.timer.start(step.delayMs);
}

void CTambloDlg::prepareFirstPaint() {
  prefetchPartsForNextPaint();
  (void)PromptBlinkRegion();
}

void CTambloDlg::prefetchPartsForNextPaint() {
  PrefetchPartsForPaint(paintInputs(), skin_.skinDir, images_);
}

QRegion CTambloDlg::PromptBlinkRegion() const {
  QRegion region;
  const auto area = PromptBlinkArea(skin_.tables.mainRegions, records_.run.promptButton.load(),
                                    [this](std::string_view text) { return measureText(text); });
  for (const CopyRect& r : area) region += QRect(r.x, r.y, r.width, r.height);
  return region;
}

void CTambloDlg::PreviewStep() {
  SettingsState state = records_.settings.snapshot();
  AnimationStep step = preview_.step(
      {records_.interaction.currentPage, state.settings.dpiLevel, state.settings.appliedLedStatus});
  // A step changes only the preview's region.
  const LayoutRegion& preview = RegionAt(skin_.tables.colorRegions, COLOR_PREVIEW);
  if (step.repaint) update(preview.x, preview.y, preview.width, preview.height);
  if (!step.finished) previewAnimation_.timer.start(step.delayMs);
}

// No animation runs while nobody can see it: a hidden or minimised window pauses its timers, and
// showing it again goes on where they stopped. (A minimised window only gets the window system's
// hide event; isVisible() stays true.)
void CTambloDlg::hideEvent(QHideEvent* event) {
  onScreen_ = false;
  images_.keepOnly({});  // a window in the tray may stay there for days
  for (Animation* animation : {&blinkAnimation_, &previewAnimation_}) {
    if (!animation->timer.isActive()) continue;
    animation->timer.stop();
    animation->paused = true;
  }
  QWidget::hideEvent(event);
}

void CTambloDlg::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  onScreen_ = true;
  for (Animation* animation : {&blinkAnimation_, &previewAnimation_}) {
    if (animation->paused) Resume(*animation);
  }
}

bool CTambloDlg::Running(const Animation& animation) const {
  return animation.timer.isActive() || animation.paused;
}

void CTambloDlg::Resume(Animation& animation) {
  animation.paused = !onScreen_;
  if (!animation.paused) animation.timer.start(0);
}

}  // namespace tamblo
