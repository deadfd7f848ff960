#pragma once
// Every picture of the default skin, each drawn from the skin design.

#include <QColor>
#include <QImage>

#include "Palette.h"
#include "SkinDesign.h"

namespace skingen {

// The LED preview's look in one colour-page picture.
struct LedLook {
  QColor color;
  bool lit = true;
};

// Main window pages: every region of the page and of the frame drawn in `state`.
QImage DrawMainPage(const SkinDesign& design, State state);
QImage DrawAdvancedPage(const SkinDesign& design, State state);
QImage DrawColorPage(const SkinDesign& design, State state, const LedLook& led);
// The slider knob, cut from the main page's normal picture at a stop so its background matches.
QImage DrawSliderKnob(const SkinDesign& design, const QImage& mainNormal);
// Black inside the window's outline, white outside.
QImage DrawMainMask(const SkinDesign& design);

// The function menu (10 rows, the last four open groups) and the sub-menu (12 rows).
QImage DrawFunctionMenu(const SkinDesign& design, State state);
QImage DrawSubMenu(const SkinDesign& design, State state);
// Size-only masks of the menus: all black.
QImage DrawMenuMask(const SkinDesign& design, int rows);

QImage DrawWarning(const SkinDesign& design, State state);
QImage DrawWarningMask(const SkinDesign& design);

// Draws the frame shared by the three pages: background, bars, tabs, configurations, actions.
void DrawFrame(QPainter& p, const SkinDesign& design, State state);

}  // namespace skingen
