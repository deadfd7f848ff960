#include "Preview.h"

#include <QFontMetrics>
#include <QPainter>
#include <array>
#include <vector>

#include "skin/SkinFiles.h"
#include "skin/SkinImage.h"
#include "skin/WindowShape.h"

namespace skingen {

namespace {

using tamblo::LayoutRegion;

const QColor WHITE(255, 255, 255);
const QColor YELLOW(255, 255, 0);
const QColor RED(255, 0, 0);

QFont LabelFont() {
  QFont font(QStringLiteral("宋体"));
  font.setPointSize(10);
  return font;
}

void Copy(QPainter& p, const QImage& from, const LayoutRegion& r) {
  const QRect rect(r.x, r.y, r.width, r.height);
  p.drawImage(rect.topLeft(), from, rect);
}

// Text drawn as the program does: measured, then placed by its top-left corner.
void TextAt(QPainter& p, int x, int y, const QString& text, const QColor& color) {
  const QFontMetrics fm(p.font());
  p.setPen(color);
  p.drawText(QPoint(x, y + fm.ascent()), text);
}

void Centred(QPainter& p, const LayoutRegion& r, const std::string& label, const QColor& color) {
  const QString text = QString::fromStdString(label);
  const QFontMetrics fm(p.font());
  TextAt(p, r.x + (r.width - fm.horizontalAdvance(text)) / 2, r.y + (r.height - fm.height()) / 2, text,
         color);
}

// Outside the window's shape: a checker pattern, as on a desktop behind a shaped window.
QImage Shaped(const QImage& picture, const QRegion& shape) {
  QImage out(picture.size(), QImage::Format_RGB32);
  QPainter p(&out);
  for (int y = 0; y < out.height(); y += 8) {
    for (int x = 0; x < out.width(); x += 8) {
      p.fillRect(x, y, 8, 8, ((x + y) / 8) % 2 ? QColor(0x60, 0x60, 0x60) : QColor(0x80, 0x80, 0x80));
    }
  }
  p.setClipRegion(shape);
  p.drawImage(0, 0, picture);
  return out;
}

bool Save(const QImage& image, const std::string& previewDir, const char* name) {
  return image.save(QString::fromStdString(previewDir + "/" + name), "PNG");
}

void DrawFrameTexts(QPainter& p, const SkinDesign& d, const QString& prompt) {
  for (int i = 0; i < 17; ++i) {
    if (i == 1) {
      Centred(p, d.layout.mainRegions[1], prompt.toStdString(), YELLOW);
    } else {
      Centred(p, d.layout.mainRegions[i], d.layout.mainRegions[i].label, WHITE);
    }
  }
}

}  // namespace

bool WritePreviews(const SkinDesign& d, const std::string& skinDir, const std::string& previewDir) {
  const auto& main = d.layout.mainRegions;
  const tamblo::WindowShape shape = tamblo::RegionFromMask(skinDir, tamblo::MAIN_MASK);
  const QString prompt = QStringLiteral("配置完成，请点击鼠标第[3]键运行驱动");
  bool ok = true;

  {  // Main page: built-in defaults, slot 2 hovered, button 3 waiting for the run click.
    QImage page = tamblo::LoadSkinImage(skinDir, tamblo::MAIN_NORMAL);
    const QImage over = tamblo::LoadSkinImage(skinDir, tamblo::MAIN_OVER);
    const QImage down = tamblo::LoadSkinImage(skinDir, tamblo::MAIN_DOWN);
    const QImage knob = tamblo::LoadSkinImage(skinDir, tamblo::DPI_SLIDER);
    QPainter p(&page);
    Copy(p, over, main[18]);
    Copy(p, down, main[65]);
    const std::array<int, 4> stops = {46, 52, 59, 60};
    for (int level = 0; level < 4; ++level) {
      const LayoutRegion& r = main[stops[level]];
      p.drawImage(QPoint(r.x, r.y), knob, QRect(0, 0, r.width, r.height));
      Copy(p, down, main[27 + level]);
    }
    Copy(p, down, main[32]);
    Copy(p, over, main[71]);
    Copy(p, down, main[4]);
    Copy(p, down, main[9]);
    p.setFont(LabelFont());
    DrawFrameTexts(p, d, prompt);
    const std::array<int, 6> functions = {1, 2, 3, 5, 4, 6};
    for (int i = 17; i <= 36; ++i) {
      const LayoutRegion& r = main[i];
      if (i <= 22) {
        const QString name = QString::fromStdString(d.layout.functionNames[functions[i - 17]]);
        TextAt(p, r.x + 5, r.y + (r.height - QFontMetrics(p.font()).height()) / 2, name,
               i == 18 ? RED : WHITE);
      } else {
        Centred(p, r, r.label, WHITE);
      }
    }
    p.end();
    ok &= Save(Shaped(page, shape.region), previewDir, "main.png");
  }
  {  // Colour page: breathing mode, the preview lit pink, "快闪" hovered.
    QImage page = tamblo::LoadSkinImage(skinDir, tamblo::COLOR_NORMAL_PINK);
    const QImage over = tamblo::LoadSkinImage(skinDir, tamblo::COLOR_OVER_RED);
    const QImage down = tamblo::LoadSkinImage(skinDir, tamblo::COLOR_DOWN_PURPLE);
    QPainter p(&page);
    Copy(p, over, d.layout.colorRegions[1]);
    Copy(p, down, d.layout.colorRegions[0]);
    Copy(p, down, main[4]);
    Copy(p, down, main[11]);
    p.setFont(LabelFont());
    DrawFrameTexts(p, d, QStringLiteral("驱动运行中..."));
    for (int k = 0; k <= 10; ++k) {
      Centred(p, d.layout.colorRegions[k], k == 9 ? std::string("1200") : d.layout.colorRegions[k].label,
              WHITE);
    }
    p.end();
    ok &= Save(Shaped(page, shape.region), previewDir, "color.png");
    // The preview region in each of its five looks, side by side.
    const LayoutRegion& led = d.layout.colorRegions[11];
    const std::array<std::string_view, 5> looks = {tamblo::COLOR_OVER_BLUE, tamblo::COLOR_NORMAL_PINK,
                                                   tamblo::COLOR_OVER_RED, tamblo::COLOR_DOWN_PURPLE,
                                                   tamblo::COLOR_NORMAL_GRAY};
    QImage strip(led.width * 5, led.height, QImage::Format_RGB32);
    QPainter s(&strip);
    for (int i = 0; i < 5; ++i) {
      s.drawImage(QPoint(i * led.width, 0), tamblo::LoadSkinImage(skinDir, looks[i]),
                  QRect(led.x, led.y, led.width, led.height));
    }
    s.end();
    ok &= Save(strip, previewDir, "led.png");
  }
  {  // Advanced page: pointer speed "快", "新建" hovered, child controls as black fields.
    QImage page = tamblo::LoadSkinImage(skinDir, tamblo::ADVANCED_NORMAL);
    const QImage over = tamblo::LoadSkinImage(skinDir, tamblo::ADVANCED_OVER);
    const QImage down = tamblo::LoadSkinImage(skinDir, tamblo::ADVANCED_DOWN);
    QPainter p(&page);
    const auto& adv = d.layout.advancedRegions;
    Copy(p, over, adv[2]);
    Copy(p, down, adv[10]);
    Copy(p, down, main[4]);
    Copy(p, down, main[10]);
    p.setFont(LabelFont());
    for (const auto& c : d.layout.childControlRects) {
      p.fillRect(QRect(QPoint(c.left, c.top), QPoint(c.right - 1, c.bottom - 1)), Qt::black);
    }
    DrawFrameTexts(p, d, QStringLiteral("驱动运行中..."));
    for (int k = 0; k < 20; ++k) {
      Centred(p, adv[k], adv[k].label, k == 2 ? RED : WHITE);
    }
    p.end();
    ok &= Save(Shaped(page, shape.region), previewDir, "advanced.png");
  }
  {  // Function menu with row 3 hovered, and the shortcut sub-menu with row 2 pressed.
    auto menu = [&](std::string_view normalName, std::string_view stateName, int rows, int maskRows, int row,
                    int firstName) {
      QImage image = tamblo::LoadSkinImage(skinDir, normalName);
      const QImage state = tamblo::LoadSkinImage(skinDir, stateName);
      const int rowHeight = image.height() / maskRows;
      image = image.copy(0, 0, image.width(), rows * rowHeight + 1);
      QPainter p(&image);
      p.drawImage(QPoint(0, (row - 1) * rowHeight), state,
                  QRect(0, (row - 1) * rowHeight, image.width(), rowHeight));
      p.setFont(LabelFont());
      for (int i = 1; i <= rows; ++i) {
        const LayoutRegion r{0, (i - 1) * rowHeight, image.width(), rowHeight,
                             d.layout.functionNames[firstName + i - 1]};
        Centred(p, r, r.label, i == row ? RED : WHITE);
      }
      return image;
    };
    const QImage functionMenu = menu(tamblo::MENU_NORMAL, tamblo::MENU_OVER, 10, 10, 3, 1);
    const QImage subMenu = menu(tamblo::SUB_MENU_NORMAL, tamblo::SUB_MENU_DOWN, 10, 12, 2, 31);
    QImage both(functionMenu.width() + subMenu.width(), std::max(functionMenu.height(), subMenu.height()),
                QImage::Format_RGB32);
    both.fill(QColor(0x30, 0x30, 0x30));
    QPainter p(&both);
    p.drawImage(0, 0, functionMenu);
    p.drawImage(functionMenu.width(), 0, subMenu);
    p.end();
    ok &= Save(both, previewDir, "menus.png");
  }
  {  // Warning dialog with the first button hovered.
    const tamblo::WindowShape warningShape = tamblo::RegionFromMask(skinDir, tamblo::WARNING_MASK);
    QImage page = tamblo::LoadSkinImage(skinDir, tamblo::WARNING_NORMAL);
    const QImage over = tamblo::LoadSkinImage(skinDir, tamblo::WARNING_OVER);
    QPainter p(&page);
    Copy(p, over, d.layout.warningRegions[0]);
    p.setFont(LabelFont());
    for (const auto& r : d.layout.warningRegions) {
      Centred(p, r, r.label, RED);
    }
    p.end();
    ok &= Save(Shaped(page, warningShape.region), previewDir, "warning.png");
  }
  return ok;
}

}  // namespace skingen
