#include "platform/session/PointerSpeedBackend.h"

#include "platform/session/GnomePointerSpeed.h"
#include "platform/session/KwinPointerSpeed.h"
#include "platform/session/SwayPointerSpeed.h"
#include "platform/session/XPointerSpeed.h"

namespace tamblo {
namespace {

// Bilingual, like the other messages about what this desktop does not allow.
constexpr const char* NO_POINTER_SPEED_TEXT =
    "此桌面不允许其他程序设置指针速度，驱动不会改变它；请在桌面自己的设置中调整。\n\n"
    "This desktop lets no other program set the pointer speed, so the driver leaves it alone; "
    "set it in the desktop's own settings.";

}  // namespace

PointerSpeedBackend CreatePointerSpeedBackend(const SessionEnvironment& env) {
  const PointerSpeedMethod method = ChoosePointerSpeedMethod(env);
  switch (method) {
    case PointerSpeedMethod::X11:
      return {std::make_unique<XPointerSpeed>(), method, ""};
    case PointerSpeedMethod::Gnome:
      return {std::make_unique<GnomePointerSpeed>(), method, ""};
    case PointerSpeedMethod::Kwin:
      return {std::make_unique<KwinPointerSpeed>(), method, ""};
    case PointerSpeedMethod::Sway:
      return {std::make_unique<SwayPointerSpeed>(env.swaySocket), method, ""};
    case PointerSpeedMethod::None:
      break;
  }
  return {std::make_unique<UnavailablePointerSpeed>(), method, NO_POINTER_SPEED_TEXT};
}

}  // namespace tamblo
