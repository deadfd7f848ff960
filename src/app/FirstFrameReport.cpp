#include "app/FirstFrameReport.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <string>

#include "app/AfterFirstPaint.h"

namespace tamblo {

void ReportFirstFrame(QWidget& window) {
  const char* value = std::getenv(FIRST_FRAME_FD_VARIABLE);
  if (!value || !*value) return;
  char* end = nullptr;
  const long fd = std::strtol(value, &end, 10);
  if (*end != '\0' || fd < 0 || ::fcntl(static_cast<int>(fd), F_GETFD) == -1) return;
  AfterFirstPaint(window, [fd = static_cast<int>(fd)] {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    const std::string line =
        std::to_string(static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec) + "\n";
    (void)!::write(fd, line.data(), line.size());
    ::close(fd);
  });
}

}  // namespace tamblo
