// Alone in its file: Xlib's internal header defines min and max as macros.
#include "platform/input/XLostConnection.h"

#include <X11/Xlibint.h>

namespace tamblo {

void CloseLostDisplay(Display* display) {
  // Marked as failed, the connection sends nothing more: closing only frees what it holds.
  display->flags = display->flags | XlibDisplayIOError;
  XCloseDisplay(display);
}

}  // namespace tamblo
