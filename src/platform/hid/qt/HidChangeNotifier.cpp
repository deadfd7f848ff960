#include "platform/hid/qt/HidChangeNotifier.h"

#include <QSocketNotifier>

namespace tamblo {

HidChangeNotifier::HidChangeNotifier(HidMonitor& monitor, Handler onChange, QObject* parent)
    : monitor_(monitor), onChange_(std::move(onChange)) {
  if (monitor_.fd() < 0) return;
  notifier_ = std::make_unique<QSocketNotifier>(monitor_.fd(), QSocketNotifier::Read, parent);
  QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] {
    // The handler may end the program; the changes are taken first so none is read twice.
    for (const auto& change : monitor_.takeChanges()) onChange_(change);
  });
}

HidChangeNotifier::~HidChangeNotifier() = default;

}  // namespace tamblo
