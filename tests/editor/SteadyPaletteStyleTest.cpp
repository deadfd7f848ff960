// The advanced page's scroll bar style under the offscreen platform, over a base style that notes
// the palettes it is given.
#include "ui/advanced/SteadyPaletteStyle.h"

#include <gtest/gtest.h>

#include <QCommonStyle>
#include <QScrollBar>
#include <QStyleOptionComplex>
#include <vector>

namespace tamblo {
namespace {

class PaletteNotingStyle : public QCommonStyle {
 public:
  explicit PaletteNotingStyle(std::vector<QPalette>& noted) : noted_(noted) {}
  void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                          const QWidget* widget) const override {
    if (control == CC_ScrollBar) noted_.push_back(option->palette);
    QCommonStyle::drawComplexControl(control, option, painter, widget);
  }

 private:
  std::vector<QPalette>& noted_;
};

QPalette Colours(Qt::GlobalColor window, Qt::GlobalColor text) {
  QPalette palette;
  palette.setColor(QPalette::Window, window);
  palette.setColor(QPalette::Base, window);
  palette.setColor(QPalette::WindowText, text);
  return palette;
}

class SteadyScrollBars : public ::testing::Test {
 protected:
  // A scroll bar made anew, as at each visit of the page, with a palette of its own.
  QPalette DrawnWith(const QPalette& palette) {
    QScrollBar bar(Qt::Vertical);
    bar.setStyle(&style);
    bar.setRange(0, 20);
    bar.resize(16, 120);
    bar.setPalette(palette);
    noted.clear();
    bar.grab();
    EXPECT_FALSE(noted.empty());
    return noted.empty() ? QPalette() : noted.back();
  }

  std::vector<QPalette> noted;
  SteadyPaletteStyle style{new PaletteNotingStyle(noted)};
};

// The cache key is what the base style files its pictures under.
TEST_F(SteadyScrollBars, NewBarsOfTheSameColoursAreDrawnWithOneCacheKey) {
  const QPalette first = DrawnWith(Colours(Qt::black, Qt::white));
  for (int visit = 0; visit < 3; ++visit) {
    const QPalette again = DrawnWith(Colours(Qt::black, Qt::white));
    EXPECT_EQ(again.cacheKey(), first.cacheKey()) << "visit " << visit;
    EXPECT_EQ(again, Colours(Qt::black, Qt::white));
  }
}

TEST_F(SteadyScrollBars, OtherColoursAreDrawnAsTheyAre) {
  const QPalette blackOnWhite = DrawnWith(Colours(Qt::white, Qt::black));
  const QPalette whiteOnBlack = DrawnWith(Colours(Qt::black, Qt::white));
  EXPECT_EQ(blackOnWhite, Colours(Qt::white, Qt::black));
  EXPECT_EQ(whiteOnBlack, Colours(Qt::black, Qt::white));
  EXPECT_NE(blackOnWhite.cacheKey(), whiteOnBlack.cacheKey());
  // More sets of colours than are kept: each is still drawn in its own colours.
  for (Qt::GlobalColor colour : {Qt::red, Qt::green, Qt::blue, Qt::cyan, Qt::magenta, Qt::yellow}) {
    EXPECT_EQ(DrawnWith(Colours(colour, Qt::white)), Colours(colour, Qt::white));
  }
}

}  // namespace
}  // namespace tamblo
