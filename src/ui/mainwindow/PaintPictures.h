#pragma once
// The pictures one paint of the main window needs, from the cache: the page's normal picture whole,
// of the hover and pressed pictures only the rectangles the paint copies (the plan's copies are
// pointed at where those lie), and the slider or preview pictures when used. The pictures of other
// pages are let go.

#include <string>

#include "ui/mainwindow/PaintExecutor.h"
#include "ui/mainwindow/PaintPlan.h"
#include "ui/mainwindow/SkinImageCache.h"

namespace tamblo {

PaintImages PicturesForPaint(PaintPlan& plan, int page, const std::string& skinDir, SkinImageCache& cache);

}  // namespace tamblo
