#pragma once
// Runs something once the window has painted for the first time: after the paint event has
// returned, when the frame has been handed to the window system.

#include <functional>

class QWidget;

namespace tamblo {

void AfterFirstPaint(QWidget& window, std::function<void()> action);

}  // namespace tamblo
