#include "app/FirstPaintCleanup.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

#include "skin/SkinPrefetch.h"

namespace tamblo {
namespace {

class FirstPaintCleanup : public QObject {
 public:
  explicit FirstPaintCleanup(QWidget& window) : QObject(&window) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !seen_) {
      seen_ = true;
      // After the paint event has returned.
      QTimer::singleShot(0, this, [this, watched] {
        ReleasePrefetchedSkinImages();
        watched->removeEventFilter(this);
        deleteLater();
      });
    }
    return false;
  }

 private:
  bool seen_ = false;
};

}  // namespace

void ReleasePrefetchAfterFirstPaint(QWidget& window) {
  window.installEventFilter(new FirstPaintCleanup(window));
}

}  // namespace tamblo
