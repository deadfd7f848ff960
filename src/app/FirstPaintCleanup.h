#pragma once
// Once the window has painted for the first time, the start-up's prefetched pictures that paint
// did not take are let go.

class QWidget;

namespace tamblo {

void ReleasePrefetchAfterFirstPaint(QWidget& window);

}  // namespace tamblo
