#include "platform/session/PointerSpeedMethod.h"

namespace tamblo {

PointerSpeedMethod ChoosePointerSpeedMethod(const SessionEnvironment& env) {
  switch (DetectDesktop(env)) {
    case DesktopKind::X11:
      return PointerSpeedMethod::X11;
    case DesktopKind::Gnome:
      return PointerSpeedMethod::Gnome;
    case DesktopKind::Kde:
      return PointerSpeedMethod::Kwin;
    case DesktopKind::Sway:
      return PointerSpeedMethod::Sway;
    case DesktopKind::OtherWayland:
    case DesktopKind::None:
      break;
  }
  return PointerSpeedMethod::None;
}

}  // namespace tamblo
