#pragma once
// The pictures one paint of the main window needs: the page's normal picture, never kept nor
// decoded whole (each paint reads the rows it covers, a band at a time: 1.4 MB less while the
// window shows, and no such buffer to fault in before the first frame); from the cache, of the
// hover, pressed and preview pictures only the rectangles the paint copies (the plan's copies are
// pointed at where those lie), and the slider when used. The pictures of other pages are let go.

#include <string>

#include "ui/mainwindow/PaintExecutor.h"
#include "ui/mainwindow/PaintPlan.h"
#include "ui/mainwindow/SkinImageCache.h"

namespace tamblo {

PaintImages PicturesForPaint(PaintPlan& plan, int page, const std::string& skinDir, SkinImageCache& cache);
// Starts decoding the parts of the hover, pressed and preview pictures that the next paint of in
// copies, for that paint (SkinImageCache::prefetchParts). With the run prompt armed, the parts of
// both its blink phases: the blink's first step may come before the paint.
void PrefetchPartsForPaint(PaintInputs in, const std::string& skinDir, SkinImageCache& cache);

}  // namespace tamblo
