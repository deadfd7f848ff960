#include "app/AfterFirstPaint.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <utility>

namespace tamblo {
namespace {

class FirstPaintWatch : public QObject {
 public:
  FirstPaintWatch(QWidget& window, std::function<void()> action)
      : QObject(&window), action_(std::move(action)) {}

  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint && !seen_) {
      seen_ = true;
      // The paint is copied to the window once the paint event returns: act after that.
      QTimer::singleShot(0, this, [this] {
        action_();
        parent()->removeEventFilter(this);
        deleteLater();
      });
    }
    return false;
  }

 private:
  std::function<void()> action_;
  bool seen_ = false;
};

}  // namespace

void AfterFirstPaint(QWidget& window, std::function<void()> action) {
  window.installEventFilter(new FirstPaintWatch(window, std::move(action)));
}

}  // namespace tamblo
