#pragma once
// The style of the advanced page's scroll bars. Qt's styles keep the scroll bar parts they draw in
// the pixmap cache, keyed by the palette's cache key, and the page's controls are made anew at each
// visit with palettes of their own: each visit would add entries that nothing looks up again. This
// style draws with one palette per set of colours, so a visit finds what the last one drew.

#include <QPalette>
#include <QProxyStyle>
#include <vector>

namespace tamblo {

class SteadyPaletteStyle : public QProxyStyle {
 public:
  // Over the application's style, or over the given one (which it then owns).
  explicit SteadyPaletteStyle(QStyle* base = nullptr);

  void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                          const QWidget* widget = nullptr) const override;

 private:
  // The kept palette with the same colours, kept now if there is room.
  const QPalette& Steady(const QPalette& palette) const;

  mutable std::vector<QPalette> kept_;
};

}  // namespace tamblo
