#include "platform/keysource/FocusKeySource.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <utility>

#include "platform/keysource/NativeScanCode.h"

namespace tamblo {

FocusKeySource::FocusKeySource(std::shared_ptr<KeysymSource> keysyms,
                               std::unique_ptr<ShortcutInhibitor> inhibitor, Translate translate)
    : keysyms_(std::move(keysyms)), inhibitor_(std::move(inhibitor)), translate_(std::move(translate)) {}

FocusKeySource::~FocusKeySource() {
  stop();
}

bool FocusKeySource::start(Sink sink, std::string&) {
  stop();
  sink_ = std::move(sink);
  active_ = true;
  // Ahead of every widget: a key typed while recording is a step, not text in a field.
  QCoreApplication::instance()->installEventFilter(this);
  if (inhibitor_) inhibitor_->inhibit();
  return true;
}

void FocusKeySource::stop() {
  if (!active_) return;
  active_ = false;
  sink_ = nullptr;
  if (inhibitor_) inhibitor_->release();
  if (QCoreApplication::instance()) QCoreApplication::instance()->removeEventFilter(this);
}

bool FocusKeySource::eventFilter(QObject*, QEvent* event) {
  switch (event->type()) {
    case QEvent::ShortcutOverride:
      // Taken by the recording, so no shortcut of ours acts on it either.
      event->accept();
      return true;
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
      break;
    default:
      return false;
  }
  const auto* key = static_cast<const QKeyEvent*>(event);
  // A held key is one press, as the keyboard grab gives it; the repeats are not steps.
  if (key->isAutoRepeat()) return true;
  const std::optional<uint16_t> evdev = EvdevOfNativeScanCode(key->nativeScanCode());
  if (!evdev) return true;
  // Qt read the key with the compositor's keymap for our window as it was for this very key (a
  // keymap can change between two keys); Shift or Caps Lock leave a letter that letter. Our own copy
  // of the keymap answers only for an event that carries no keysym.
  uint32_t keysym = key->nativeVirtualKey();
  if (keysym == 0 && keysyms_) keysym = keysyms_->unmodifiedKeysym(*evdev);
  const std::optional<uint8_t> vk = translate_(*evdev, keysym);
  if (vk && sink_) {
    const Sink sink = sink_;  // survives a stop() from inside the call
    sink(KeyEvent{event->type() == QEvent::KeyPress, *vk});
  }
  return true;
}

}  // namespace tamblo
