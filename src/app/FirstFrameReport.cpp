#include "app/FirstFrameReport.h"

#include <fcntl.h>
#include <unistd.h>

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdlib>
#include <ctime>
#include <string>

namespace tamblo {
namespace {

class FirstPaintWatch : public QObject {
 public:
  FirstPaintWatch(QWidget& window, int fd) : QObject(&window), fd_(fd) {}

  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint && !seen_) {
      seen_ = true;
      // The paint is copied to the window once the paint event returns: write after that.
      QTimer::singleShot(0, this, [this] { Write(); });
    }
    return false;
  }

 private:
  void Write() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    const std::string line =
        std::to_string(static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec) + "\n";
    (void)!::write(fd_, line.data(), line.size());
    ::close(fd_);
    parent()->removeEventFilter(this);
    deleteLater();
  }

  int fd_;
  bool seen_ = false;
};

}  // namespace

void ReportFirstFrame(QWidget& window) {
  const char* value = std::getenv(FIRST_FRAME_FD_VARIABLE);
  if (!value || !*value) return;
  char* end = nullptr;
  const long fd = std::strtol(value, &end, 10);
  if (*end != '\0' || fd < 0 || ::fcntl(static_cast<int>(fd), F_GETFD) == -1) return;
  window.installEventFilter(new FirstPaintWatch(window, static_cast<int>(fd)));
}

}  // namespace tamblo
