#include "ui/advanced/SteadyPaletteStyle.h"

#include <QApplication>
#include <QStyleFactory>
#include <QStyleOptionSlider>

namespace tamblo {
namespace {

// The controls' palette and those after a few changes of the desktop's colours; palettes beyond
// these are drawn as they come.
constexpr size_t MAX_KEPT_PALETTES = 4;

}  // namespace

SteadyPaletteStyle::SteadyPaletteStyle(QStyle* base)
    : QProxyStyle(base ? base : QStyleFactory::create(QApplication::style()->name())) {}

void SteadyPaletteStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                            QPainter* painter, const QWidget* widget) const {
  const auto* slider = qstyleoption_cast<const QStyleOptionSlider*>(option);
  if (control != CC_ScrollBar || !slider) {
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    return;
  }
  QStyleOptionSlider steady(*slider);
  steady.palette = Steady(slider->palette);
  steady.palette.setCurrentColorGroup(slider->palette.currentColorGroup());
  QProxyStyle::drawComplexControl(control, &steady, painter, widget);
}

const QPalette& SteadyPaletteStyle::Steady(const QPalette& palette) const {
  for (const QPalette& kept : kept_) {
    if (kept == palette) return kept;
  }
  if (kept_.size() == MAX_KEPT_PALETTES) return palette;
  return kept_.emplace_back(palette);
}

}  // namespace tamblo
