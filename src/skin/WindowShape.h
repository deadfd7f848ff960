#pragma once
// Window regions from mask pictures, and the main window's repaint region: the Qt edge of
// MaskShape.h.

#include <QRegion>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "skin/MaskShape.h"
#include "skin/SkinLayout.h"

namespace tamblo {

struct WindowShape {
  bool loaded = false;  // false: the mask was missing or undecodable; size 0 x 0, no shape to set
  int32_t width = 0;
  int32_t height = 0;
  QRegion region;  // the mask's non-light pixels within (0, 0, width, height)
};

// The main window's two regions and its size, which is also the area each paint covers.
struct MainWindowShape {
  bool loaded = false;  // false: the mask was missing or undecodable
  int32_t width = 0;
  int32_t height = 0;
  QRegion windowRegion;
  QRegion repaintRegion;  // windowRegion with three child-control rectangles toggled
};

QRegion ToQRegion(const std::vector<PixelRect>& rects);

// The shape of a decoded mask picture (any format); a null image gives an unloaded shape.
WindowShape ShapeFromImage(const QImage& mask);

// Loads skinDir + name and shapes it, a JPEG a band of rows at a time.
WindowShape RegionFromMask(const std::string& skinDir, std::string_view name);

// A window keeps its picture's size whatever its mask's, and the mask cuts within it: where a
// smaller mask does not reach the window stays, what a larger one holds beyond the picture is not
// shown. A null picture leaves the mask's own size.
WindowShape FitShapeToPicture(const WindowShape& mask, const QImage& picture);
// The same with the picture's size only (invalid: no picture).
WindowShape FitShapeToPicture(const WindowShape& mask, QSize picture);

// The window region with the macro-name field, then the step list, then the macro list toggled by
// exclusive-or: inside the shape they become holes, outside it they are added. The repeat-count
// field stays as it is.
QRegion MakeRepaintRegion(const QRegion& windowRegion,
                          const std::array<ChildControlRect, CHILD_CONTROL_COUNT>& childControlRects);

// main_mask.jpg fitted to main_normal.jpg: the size, windowRegion and repaintRegion.
MainWindowShape ShapeMainWindow(const std::string& skinDir,
                                const std::array<ChildControlRect, CHILD_CONTROL_COUNT>& childControlRects);

}  // namespace tamblo
