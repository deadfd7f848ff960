#include "platform/input/FdIo.h"

#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>

namespace tamblo {

int SystemFdIo::open(const char* path, int flags) {
  int fd;
  do {
    fd = ::open(path, flags);
  } while (fd < 0 && errno == EINTR);
  return fd;
}

int SystemFdIo::ioctlValue(int fd, unsigned long request, unsigned long value) {
  return ::ioctl(fd, request, value);
}

int SystemFdIo::ioctlData(int fd, unsigned long request, const void* data) {
  return ::ioctl(fd, request, data);
}

ssize_t SystemFdIo::write(int fd, const void* data, size_t size) {
  ssize_t written;
  do {
    written = ::write(fd, data, size);
  } while (written < 0 && errno == EINTR);
  return written;
}

int SystemFdIo::close(int fd) {
  return ::close(fd);
}

}  // namespace tamblo
