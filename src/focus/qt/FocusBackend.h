#pragma once
// The one place that decides how this desktop tells which application is in front (the desktop
// itself: platform/session/SessionDesktop).

#include <memory>
#include <string>

#include "focus/FocusSource.h"

namespace tamblo {

struct FocusBackend {
  std::unique_ptr<FocusSource> source;  // null when this desktop cannot tell
  std::string desktop;                  // "X11", "sway"
  std::string unavailable;              // why not, for the dialog and standard error
};

FocusBackend SelectFocusBackend();

}  // namespace tamblo
