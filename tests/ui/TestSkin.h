#pragma once
// A small skin on disk for widget tests: each page picture a flat colour per state, a mask whose
// top-left corner is cut away, and region tables from LayoutFixture.

#include <QColor>
#include <QImage>
#include <QString>
#include <QTemporaryDir>

#include "ui/LayoutFixture.h"
#include "ui/mainwindow/CTambloDlg.h"

namespace tamblo::test {

inline const QColor NORMAL_COLOR(10, 10, 10);
inline const QColor OVER_COLOR(0, 200, 0);
inline const QColor DOWN_COLOR(0, 0, 200);
inline constexpr int SKIN_WIDTH = 400;
inline constexpr int SKIN_HEIGHT = 420;
inline constexpr int CUT_CORNER = 4;  // the mask's light top-left square

struct TestSkin {
  QTemporaryDir dir;
  LayoutFixture layout;

  TestSkin() {
    for (const char* page : {"main", "advanced"}) {
      Write(QString("/%1_normal.jpg").arg(page), NORMAL_COLOR);
      Write(QString("/%1_over.jpg").arg(page), OVER_COLOR);
      Write(QString("/%1_down.jpg").arg(page), DOWN_COLOR);
    }
    Write("/color_normal_pink.jpg", NORMAL_COLOR);
    Write("/color_over_red.jpg", OVER_COLOR);
    Write("/color_down_purple.jpg", DOWN_COLOR);
    Write("/color_over_blue.jpg", QColor(200, 0, 0));
    Write("/color_normal_gray.jpg", QColor(128, 128, 128));
    Write("/dpi_slider.jpg", QColor(200, 200, 0));
  }

  std::string path() const { return dir.path().toStdString(); }

  void Write(const QString& name, const QColor& color) const {
    QImage image(SKIN_WIDTH, SKIN_HEIGHT, QImage::Format_RGB32);
    image.fill(color);
    image.save(dir.path() + name, nullptr, 100);
  }

  MainWindowSkin skin() const {
    MainWindowSkin s;
    s.skinDir = path();
    s.tables = layout.tables();
    s.size = QSize(SKIN_WIDTH, SKIN_HEIGHT);
    s.windowRegion = QRegion(0, 0, SKIN_WIDTH, SKIN_HEIGHT) - QRegion(0, 0, CUT_CORNER, CUT_CORNER);
    s.repaintRegion = s.windowRegion;
    return s;
  }
};

}  // namespace tamblo::test
