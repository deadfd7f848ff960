#include "app/DesktopServices.h"

#include <QGuiApplication>

#include "platform/keysource/FocusKeySource.h"
#include "platform/keysource/X11KeyboardGrab.h"
#include "platform/wayland/QtWayland.h"
#include "platform/wayland/WaylandKeyboard.h"

namespace tamblo {
namespace {

// The synthesizers own their layout; the recorder reads the same keymap.
class SharedKeyLayout : public KeyLayout {
 public:
  explicit SharedKeyLayout(std::shared_ptr<KeyLayout> layout) : layout_(std::move(layout)) {}
  std::optional<uint16_t> letterKey(char letter) override { return layout_->letterKey(letter); }

 private:
  std::shared_ptr<KeyLayout> layout_;
};

}  // namespace

DesktopServices::DesktopServices()
    : wayland_(QGuiApplication::platformName() == QLatin1String("wayland")),
      waylandKeyboard_(wayland_ ? WaylandKeyboard::create(QtWaylandDisplay()) : nullptr),
      pointer_(CreatePointerSpeedBackend()) {}

DesktopServices::~DesktopServices() = default;

std::unique_ptr<KeySource> DesktopServices::createKeySource() {
  if (!wayland_) return std::make_unique<X11KeyboardGrab>();
  std::unique_ptr<ShortcutInhibitor> inhibitor;
  if (waylandKeyboard_ && waylandKeyboard_->canInhibitShortcuts())
    inhibitor = std::make_unique<WaylandShortcutInhibitor>(waylandKeyboard_);
  return std::make_unique<FocusKeySource>(waylandKeyboard_, std::move(inhibitor));
}

InputBackendOptions DesktopServices::inputOptions() {
  InputBackendOptions options;
  if (wayland_) {
    options.openLayout = [keyboard = waylandKeyboard_]() -> std::unique_ptr<KeyLayout> {
      if (!keyboard) return nullptr;
      return std::make_unique<SharedKeyLayout>(keyboard);
    };
  }
  return options;
}

std::string DesktopServices::takePointerSpeedNotice() {
  if (pointer_.unavailableMessage.empty() || pointerNoticeShown_.exchange(true)) return {};
  return pointer_.unavailableMessage;
}

}  // namespace tamblo
