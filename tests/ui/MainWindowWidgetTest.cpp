// The real CTambloDlg under the offscreen platform, driven with QTest.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>

#include <QFontInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPaintEvent>
#include <QTest>
#include <QThread>
#include <cstdio>
#include <thread>

#include "ui/RecordingSeams.h"
#include "ui/TestSkin.h"
#include "ui/mainwindow/CTambloDlg.h"
#include "ui/mainwindow/ChildControlStyle.h"
#include "ui/mainwindow/Fonts.h"
#include "ui/mainwindow/PaintPictures.h"
#include "ui/mainwindow/RegionIds.h"
#include "ui/mainwindow/SkinImageCache.h"

namespace tamblo {
namespace {

using ::testing::Contains;
using ::testing::StartsWith;

// Creates real child controls, as the macro editor does.
struct ChildControls : test::RecordingSeams {
  QWidget* window = nullptr;
  std::vector<QWidget*> controls;
  void createControls() override {
    test::RecordingSeams::createControls();
    for (int i = 0; i < 4; ++i) {
      QWidget* control = i < 2 ? static_cast<QWidget*>(new QLineEdit(window)) : new QListWidget(window);
      control->setGeometry(250, 300 + 25 * i, 100, 20);
      StyleChildControl(control);
      control->show();
      controls.push_back(control);
    }
  }
  void destroyControls() override {
    test::RecordingSeams::destroyControls();
    for (QWidget* c : controls) delete c;
    controls.clear();
  }
};

bool Near(QColor a, QColor b) {
  return std::abs(a.red() - b.red()) < 16 && std::abs(a.green() - b.green()) < 16 &&
         std::abs(a.blue() - b.blue()) < 16;
}

class MainWindowWidgetTest : public ::testing::Test {
 protected:
  MainWindowWidgetTest() {
    MouseSettings s;
    s.keyFunction = {1, 2, 3, 5, 4, 6};
    s.dpiSet = s.appliedDpiSet = {1, 2, 4, 0};
    s.dpiStop = {46, 52, 59, 60};
    s.dpiSetEnable = {1, 1, 1, 1};
    s.dpiSpeed = 10;
    settings.replace({s, 1});
    seams.window = &dlg;
    dlg.setFunctionMenuHost(&seams);
    dlg.setAdvancedPageHost(&seams);
    dlg.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&dlg));
  }

  QPoint Centre(const std::vector<LayoutRegion>& table, int index) {
    const LayoutRegion& r = table[static_cast<size_t>(index)];
    return {r.x + r.width / 2, r.y + r.height / 2};
  }
  QColor PixelAt(QPoint p) { return dlg.grab().toImage().pixelColor(p); }
  void Click(QPoint p) {
    QTest::mouseMove(&dlg, p);
    QTest::mouseClick(&dlg, Qt::LeftButton, {}, p);
  }

  test::TestSkin files;
  InteractionState interaction;
  SettingsStore settings;
  MacroStore macros;
  RunState run;
  ChildControls seams;
  CTambloDlg dlg{files.skin(), {interaction, settings, macros, run}, seams};
};

TEST_F(MainWindowWidgetTest, WindowBasics) {
  EXPECT_EQ(dlg.windowTitle(), QString("Ostrel游戏鼠驱动"));
  EXPECT_TRUE(dlg.windowFlags() & Qt::FramelessWindowHint);
  EXPECT_EQ(dlg.size(), QSize(test::SKIN_WIDTH, test::SKIN_HEIGHT));
}

TEST_F(MainWindowWidgetTest, SongFontCoversChinese) {
  QFontInfo info(SongFont());
  EXPECT_THAT(info.family().toStdString(), ::testing::HasSubstr("CJK")) << "fonts-noto-cjk provides the face";
  QFontMetrics metrics(SongFont());
  for (QChar c : QString("驱动运行中配置完成请点击鼠标"))
    EXPECT_TRUE(metrics.inFont(c)) << static_cast<int>(c.unicode());
}

TEST_F(MainWindowWidgetTest, HoverAndPressShowStatePictures) {
  const LayoutRegion& r = files.layout.mainRegions[23];  // drawn only when hovered or pressed
  const QPoint plain(r.x + 1, r.y + 1);                  // above its label
  EXPECT_TRUE(Near(PixelAt(plain), test::NORMAL_COLOR));
  QTest::mouseMove(&dlg, plain);
  EXPECT_TRUE(Near(PixelAt(plain), test::OVER_COLOR));
  QTest::mousePress(&dlg, Qt::LeftButton, {}, plain);
  EXPECT_TRUE(interaction.pressedVisual);
  EXPECT_TRUE(Near(PixelAt(plain), test::DOWN_COLOR));
  QTest::mouseRelease(&dlg, Qt::LeftButton, {}, plain);
  EXPECT_TRUE(Near(PixelAt(plain), test::OVER_COLOR));

  // A slider stop moves level 2's knob there.
  const QColor knob(200, 200, 0);
  const QPoint oldStop = Centre(files.layout.mainRegions, 52);
  const QPoint newStop = Centre(files.layout.mainRegions, 50);
  EXPECT_TRUE(Near(PixelAt(oldStop), knob));
  Click(newStop);
  EXPECT_EQ(settings.snapshot().settings.dpiStop[1], 50);
  EXPECT_TRUE(Near(PixelAt(newStop), knob));
  EXPECT_TRUE(Near(PixelAt(oldStop), test::NORMAL_COLOR));
}

TEST_F(MainWindowWidgetTest, HoverRepaintsOnlyWhenAnIndexChanges) {
  const QPoint a = Centre(files.layout.mainRegions, 30);
  QTest::mouseMove(&dlg, a);
  QApplication::processEvents();
  int before = dlg.paintCount();
  QTest::mouseMove(&dlg, a + QPoint(1, 1));
  QApplication::processEvents();
  EXPECT_EQ(dlg.paintCount(), before) << "moving inside one region repaints nothing";
  QTest::mouseMove(&dlg, Centre(files.layout.mainRegions, 31));
  EXPECT_EQ(dlg.paintCount(), before + 1);
}

TEST_F(MainWindowWidgetTest, PageSwitchesCreateAndDestroyChildControls) {
  Click(Centre(files.layout.mainRegions, REGION_TAB_ADVANCED));
  EXPECT_EQ(interaction.currentPage, PAGE_ADVANCED);
  auto edits = dlg.findChildren<QLineEdit*>();
  ASSERT_EQ(edits.size(), 2);
  EXPECT_EQ(dlg.findChildren<QListWidget*>().size(), 2);
  EXPECT_EQ(edits[0]->palette().color(QPalette::Base), QColor(Qt::black));
  EXPECT_EQ(edits[0]->palette().color(QPalette::Text), QColor(Qt::white));
  EXPECT_EQ(QFontInfo(edits[0]->font()).pointSize(), SONG_FONT_POINTS);
  edits[0]->setText("宏");
  edits[0]->setEnabled(false);
  QImage shot = dlg.grab().toImage();
  for (QWidget* c : std::vector<QWidget*>{edits[0], edits[1]}) {
    const QColor corner = shot.pixelColor(c->geometry().topLeft() + QPoint(4, 4));
    EXPECT_LT(corner.lightness(), 60)
        << "child controls are drawn on black, not " << corner.name().toStdString();
  }

  Click(Centre(files.layout.mainRegions, REGION_TAB_COLOR));
  EXPECT_EQ(interaction.currentPage, PAGE_COLOR);
  EXPECT_TRUE(dlg.findChildren<QLineEdit*>().isEmpty());
  Click(Centre(files.layout.mainRegions, REGION_TAB_ADVANCED));
  EXPECT_EQ(dlg.findChildren<QLineEdit*>().size(), 2);
  Click(Centre(files.layout.mainRegions, REGION_TAB_MAIN));
  EXPECT_EQ(interaction.currentPage, PAGE_MAIN);
  EXPECT_TRUE(dlg.findChildren<QLineEdit*>().isEmpty());
  EXPECT_TRUE(dlg.findChildren<QListWidget*>().isEmpty());
}

TEST_F(MainWindowWidgetTest, WarningBeforeTheOnlyLeftClickSlot) {
  seams.take();
  seams.warningAnswer = WARNING_CANCEL;
  Click(Centre(files.layout.mainRegions, REGION_FIRST_SLOT));  // button 1 holds the only code 1
  auto log = seams.take();
  EXPECT_THAT(log, Contains(StartsWith("warning at ")));
  EXPECT_THAT(log, ::testing::Not(Contains(StartsWith("menu "))));

  Click(Centre(files.layout.mainRegions, REGION_FIRST_SLOT + 1));
  log = seams.take();
  EXPECT_THAT(log, ::testing::Not(Contains(StartsWith("warning at "))));
  const LayoutRegion& r = files.layout.mainRegions[REGION_FIRST_SLOT + 1];
  const QPoint anchor = dlg.mapToGlobal(QPoint(r.x, r.y + r.height));
  EXPECT_THAT(log, Contains("menu 18 at " + std::to_string(anchor.x()) + "," + std::to_string(anchor.y())));
}

TEST_F(MainWindowWidgetTest, ReleaseOverApplyAppliesWhereverThePressBegan) {
  seams.take();
  const QPoint elsewhere = Centre(files.layout.mainRegions, 23);
  const QPoint apply = Centre(files.layout.mainRegions, REGION_APPLY);
  QTest::mouseMove(&dlg, elsewhere);
  QTest::mousePress(&dlg, Qt::LeftButton, {}, elsewhere);
  EXPECT_THAT(seams.take(), ::testing::Not(Contains("apply")));
  QTest::mouseMove(&dlg, apply);
  QTest::mouseRelease(&dlg, Qt::LeftButton, {}, apply);
  EXPECT_THAT(seams.take(), Contains("apply"));
}

TEST_F(MainWindowWidgetTest, RunPromptTextIsDrawnInYellow) {
  files.layout.mainRegions[REGION_RUN_PROMPT] = {10, 380, 380, 30, ""};
  CTambloDlg wide{files.skin(), {interaction, settings, macros, run}, seams};
  wide.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&wide));
  QImage shot = wide.grab().toImage();
  int yellow = 0;
  for (int y = 380; y < 410; ++y)
    for (int x = 10; x < 390; ++x) {
      QColor c = shot.pixelColor(x, y);
      yellow += c.red() > 200 && c.green() > 200 && c.blue() < 80;
    }
  EXPECT_GT(yellow, 40) << "the prompt \"驱动运行中...\" is drawn";
}

TEST_F(MainWindowWidgetTest, PromptBlinksWhileWaitingForTheRunClick) {
  run.driverRunning = 0;
  run.promptButton = 6;
  run.promptBlinkOn = 1;
  run.blinkThreadRunning = 1;
  dlg.startPromptBlink();
  EXPECT_TRUE(QTest::qWaitFor([&] { return run.promptBlinkOn.load() == 0; }, 5000));
  EXPECT_TRUE(QTest::qWaitFor([&] { return run.promptBlinkOn.load() == 1; }, 5000));
  EXPECT_EQ(run.blinkThreadRunning.load(), 1);
  // The run click: the blink ends after its batch, with the number shown.
  run.driverRunning = 1;
  EXPECT_TRUE(QTest::qWaitFor([&] { return run.blinkThreadRunning.load() == 0; }, 10000));
  EXPECT_EQ(run.promptBlinkOn.load(), 1);
}

// Notes the area of every paint the window receives.
struct PaintAreas : QObject {
  std::vector<QRegion> areas;
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) areas.push_back(static_cast<QPaintEvent*>(event)->region());
    return false;
  }
};

TEST_F(MainWindowWidgetTest, ABlinkPhaseRepaintsOnlyThePromptAndNothingRunsWhileHidden) {
  run.driverRunning = 0;
  run.promptButton = 2;
  run.promptBlinkOn = 1;
  run.blinkThreadRunning = 1;
  PaintAreas paints;
  dlg.installEventFilter(&paints);
  dlg.startPromptBlink();
  ASSERT_TRUE(QTest::qWaitFor([&] { return run.promptBlinkOn.load() == 0; }, 5000));
  ASSERT_TRUE(QTest::qWaitFor([&] { return !paints.areas.empty(); }, 5000));
  int paintedPixels = 0;
  for (const QRect& r : paints.areas.back()) paintedPixels += r.width() * r.height();
  EXPECT_LT(paintedPixels, dlg.width() * dlg.height() / 10) << "not the whole window";
  const LayoutRegion& mark = files.layout.mainRegions[REGION_RUN_MARK_BASE + 2];
  EXPECT_TRUE(paints.areas.back().contains(QRect(mark.x, mark.y, mark.width, mark.height)));

  // Hidden: the phase stays as it is however long it waits; shown again, the blink goes on.
  dlg.hide();
  const int phase = run.promptBlinkOn.load();
  QTest::qWait(PROMPT_BLINK_PHASE_MS * 2 + 200);
  EXPECT_EQ(run.promptBlinkOn.load(), phase);
  // A blink asked for while hidden waits for the window too.
  dlg.startPromptBlink();
  QTest::qWait(PROMPT_BLINK_PHASE_MS + 200);
  EXPECT_EQ(run.promptBlinkOn.load(), phase);
  dlg.show();
  EXPECT_TRUE(QTest::qWaitFor([&] { return run.promptBlinkOn.load() != phase; }, 5000));
  dlg.removeEventFilter(&paints);
}

TEST(SkinImageCacheTest, KeepsOnlyThePicturesItIsToldTo) {
  QTemporaryDir dir;
  const QString a = dir.path() + "/a.jpg", b = dir.path() + "/b.jpg";
  QImage red(4, 4, QImage::Format_RGB32);
  red.fill(Qt::red);
  red.save(a);
  red.save(b);
  SkinImageCache cache([](const QString& p) { return QImage(p); });
  cache.get(a);
  cache.get(b);
  cache.keepOnly({a});
  cache.get(a);
  EXPECT_EQ(cache.decodeCount(), 2) << "a is kept";
  cache.get(b);
  EXPECT_EQ(cache.decodeCount(), 3) << "b was released";
}

TEST(SkinImageCacheTest, AKeptPictureShowsTheSamePixelsInThreeQuartersOfTheMemory) {
  QTemporaryDir dir;
  const QString path = dir.path() + "/page.jpg";
  ASSERT_TRUE(QImage(2, 2, QImage::Format_RGB32).save(path));  // only its stamp is read
  constexpr int WIDTH = 8;
  const QRgb colours[] = {qRgb(10, 20, 30), qRgb(200, 100, 50), qRgb(0, 255, 1), qRgb(255, 255, 255)};
  QImage decoded(WIDTH, 2, QImage::Format_RGB32);
  for (int x = 0; x < WIDTH; ++x) {
    for (int y = 0; y < 2; ++y) decoded.setPixel(x, y, colours[(x + y) % 4]);
  }
  SkinImageCache cache([&](const QString&) { return decoded; });
  const QImage kept = cache.get(path);
  for (int x = 0; x < WIDTH; ++x) {
    for (int y = 0; y < 2; ++y) EXPECT_EQ(kept.pixel(x, y), colours[(x + y) % 4]) << x << "," << y;
  }
  EXPECT_EQ(kept.sizeInBytes() * 4, decoded.sizeInBytes() * 3);
}

TEST(SkinImageCacheTest, PartsOfAPictureAreHeldAndDecodedOnlyForNewOnes) {
  QTemporaryDir dir;
  const QString path = dir.path() + "/over.png";
  QImage picture(40, 30, QImage::Format_RGB32);
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 40; ++x) picture.setPixel(x, y, qRgb(x * 6, y * 8, 100));
  picture.save(path);
  SkinImageCache cache([](const QString& p) { return QImage(p); });
  // Where rect's pixel (dx, dy) lies in the parts; checks it is the picture's.
  auto expectPixel = [&](const SkinImageCache::Parts& parts, QRect rect, int dx, int dy) {
    const QPoint* at = parts.find(rect);
    ASSERT_NE(at, nullptr);
    EXPECT_EQ(parts.stack.pixel(at->x() + dx, at->y() + dy), picture.pixel(rect.x() + dx, rect.y() + dy));
  };
  const QRect a(2, 3, 5, 4), b(30, 20, 6, 6), beyond(36, 26, 8, 8);
  SkinImageCache::Parts parts = cache.getParts(path, {a});
  expectPixel(parts, a, 2, 1);
  EXPECT_LT(parts.stack.width() * parts.stack.height(), 40 * 30 / 4) << "only the parts are held";
  cache.getParts(path, {a});
  EXPECT_EQ(cache.decodeCount(), 1);
  parts = cache.getParts(path, {b, beyond});
  EXPECT_EQ(cache.decodeCount(), 2);
  expectPixel(parts, a, 4, 3);  // earlier parts stay
  expectPixel(parts, b, 5, 5);
  expectPixel(parts, beyond, 3, 3);
  const QPoint* outside = parts.find(beyond);
  EXPECT_EQ(qAlpha(parts.stack.pixel(outside->x() + 6, outside->y() + 6)), 0)
      << "beyond the picture: nothing";
  cache.getParts(path, {b, a});
  EXPECT_EQ(cache.decodeCount(), 2);
  EXPECT_TRUE(cache.getParts(dir.path() + "/missing.png", {a}).stack.isNull());
}

TEST(SkinImageCacheTest, PrefetchedPartsServeTheNextPaintUnlessTheFileChanged) {
  QTemporaryDir dir;
  const QString path = dir.path() + "/down.png";
  QImage picture(20, 20, QImage::Format_RGB32);
  picture.fill(Qt::red);
  ASSERT_TRUE(picture.save(path));
  std::atomic<int> partsDecoded{0};
  std::atomic<int> decodedByThePaint{0};
  const std::thread::id paintThread = std::this_thread::get_id();
  SkinImageCache cache([](const QString& p) { return QImage(p); },
                       [&](const QString& p, const std::vector<QRect>& rects) {
                         ++partsDecoded;
                         if (std::this_thread::get_id() == paintThread) ++decodedByThePaint;
                         return StackParts(QImage(p), rects);
                       });
  const QRect a(1, 1, 4, 4), b(10, 10, 5, 5);
  cache.prefetchParts(path, {a, b});
  SkinImageCache::Parts parts = cache.getParts(path, {a});
  ASSERT_NE(parts.find(a), nullptr);
  EXPECT_EQ(parts.stack.pixel(*parts.find(a)), qRgb(255, 0, 0));
  cache.getParts(path, {b});
  EXPECT_EQ(partsDecoded, 1) << "both came from the prefetch";

  // A second prefetch, before the paint took the first: only what neither holds is decoded.
  const QRect c(15, 0, 5, 5);
  cache.keepOnly({});
  cache.prefetchParts(path, {a});
  cache.prefetchParts(path, {a, c});
  parts = cache.getParts(path, {a, c});
  ASSERT_NE(parts.find(c), nullptr);
  EXPECT_EQ(parts.stack.pixel(*parts.find(c)), qRgb(255, 0, 0));
  EXPECT_EQ(partsDecoded, 3);
  EXPECT_EQ(decodedByThePaint, 0);
  cache.keepOnly({});

  // Replaced after the prefetch started: decoded again, the new pixels.
  cache.keepOnly({});
  cache.prefetchParts(path, {a});
  QThread::msleep(20);
  picture.fill(Qt::blue);
  ASSERT_TRUE(picture.save(dir.path() + "/new.png"));
  ASSERT_EQ(
      ::rename(QFile::encodeName(dir.path() + "/new.png").constData(), QFile::encodeName(path).constData()),
      0);
  parts = cache.getParts(path, {a});
  EXPECT_EQ(parts.stack.pixel(*parts.find(a)), qRgb(0, 0, 255));
  EXPECT_EQ(partsDecoded, 5);

  cache.prefetchParts(path, {b});
  cache.keepOnly({});  // a prefetch of a page left is let go
  cache.getParts(path, {b});
  EXPECT_EQ(partsDecoded, 7);
}

// The prefetch after the start-up apply saw the prompt's mark in one phase, and the blink's first
// step showed the other: the first paint decoded it on the window thread.
TEST(SkinImageCacheTest, ThePrefetchForAnArmedPromptServesBothBlinkPhases) {
  test::TestSkin files;
  std::atomic<int> decodedByThePaint{0};
  const std::thread::id paintThread = std::this_thread::get_id();
  SkinImageCache cache([](const QString& p) { return QImage(p); },
                       [&](const QString& p, const std::vector<QRect>& rects) {
                         if (std::this_thread::get_id() == paintThread) ++decodedByThePaint;
                         return StackParts(QImage(p), rects);
                       });
  PaintInputs in;
  in.tables = files.layout.tables();
  in.driverRunning = false;
  in.promptButton = 2;
  in.promptBlinkOn = true;
  PrefetchPartsForPaint(in, files.path(), cache);
  for (bool phase : {false, true}) {
    in.promptBlinkOn = phase;
    PaintPlan plan = PlanPaint(in, [](std::string_view text) {
      return TextSize{static_cast<int>(text.size()), 12};
    });
    const PaintImages pictures = PicturesForPaint(plan, PAGE_MAIN, files.path(), cache);
    EXPECT_FALSE((phase ? pictures.over : pictures.down).isNull()) << "the mark's picture";
  }
  EXPECT_EQ(decodedByThePaint, 0);
}

TEST(SkinImageCacheTest, DecodesAgainOnlyWhenTheFileChanged) {
  QTemporaryDir dir;
  const QString path = dir.path() + "/p.jpg";
  QImage red(4, 4, QImage::Format_RGB32);
  red.fill(Qt::red);
  red.save(path);
  SkinImageCache cache([](const QString& p) { return QImage(p); });
  EXPECT_FALSE(cache.get(path).isNull());
  EXPECT_FALSE(cache.get(path).isNull());
  EXPECT_EQ(cache.decodeCount(), 1);
  // Replaced the way installers and editors do it: a new file renamed over the old one.
  QImage blue(6, 6, QImage::Format_RGB32);
  blue.fill(Qt::blue);
  blue.save(dir.path() + "/new.jpg");
  ASSERT_EQ(
      ::rename(QFile::encodeName(dir.path() + "/new.jpg").constData(), QFile::encodeName(path).constData()),
      0);
  EXPECT_EQ(cache.get(path).width(), 6) << "a replaced file shows at the next paint";
  EXPECT_EQ(cache.decodeCount(), 2);
  // Rewritten in place.
  QThread::msleep(20);
  red.save(path);
  EXPECT_EQ(cache.get(path).width(), 4);
  EXPECT_EQ(cache.decodeCount(), 3);
  QFile::remove(path);
  EXPECT_TRUE(cache.get(path).isNull());
}

}  // namespace
}  // namespace tamblo
