#pragma once
// For start-up measurements (bench/process): when the environment variable TAMBLO_FIRST_FRAME_FD
// names an open file descriptor, the moment the window's first paint has been handed to the window
// system is written to it as CLOCK_MONOTONIC nanoseconds on one line, and the descriptor is closed.
// Without the variable nothing happens.

class QWidget;

namespace tamblo {

inline constexpr const char* FIRST_FRAME_FD_VARIABLE = "TAMBLO_FIRST_FRAME_FD";

void ReportFirstFrame(QWidget& window);

}  // namespace tamblo
