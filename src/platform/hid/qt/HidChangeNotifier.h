#pragma once
// Hands HID device changes to the thread that owns the notifier (the window thread), as they come:
// the window's device-change handler in Qt terms. Waits on the monitor's descriptor in the event loop.

#include <functional>
#include <memory>

#include "platform/hid/HidMonitor.h"

class QObject;
class QSocketNotifier;

namespace tamblo {

class HidChangeNotifier {
 public:
  using Handler = std::function<void(const HidDeviceChange&)>;
  // Does nothing when the monitor can report nothing (fd -1). The monitor must outlive this object.
  HidChangeNotifier(HidMonitor& monitor, Handler onChange, QObject* parent = nullptr);
  ~HidChangeNotifier();
  HidChangeNotifier(const HidChangeNotifier&) = delete;
  HidChangeNotifier& operator=(const HidChangeNotifier&) = delete;

 private:
  HidMonitor& monitor_;
  Handler onChange_;
  std::unique_ptr<QSocketNotifier> notifier_;
};

}  // namespace tamblo
