#pragma once
// Freeing an X connection whose server has gone. XCloseDisplay alone would write to it first, and
// Xlib ends the process when that fails.

struct _XDisplay;

namespace tamblo {

void CloseLostDisplay(_XDisplay* display);

}  // namespace tamblo
