#pragma once
// The file-descriptor calls the uinput backend makes, behind a seam so its encoding can be
// checked without a kernel that has uinput. Results and errno as the system calls give them.

#include <sys/types.h>

#include <cstddef>

namespace tamblo {

class FdIo {
 public:
  virtual ~FdIo() = default;
  virtual int open(const char* path, int flags) = 0;
  // An ioctl whose argument is a number (UI_SET_EVBIT, UI_SET_KEYBIT, UI_DEV_CREATE...).
  virtual int ioctlValue(int fd, unsigned long request, unsigned long value) = 0;
  // An ioctl whose argument points at a structure (UI_DEV_SETUP).
  virtual int ioctlData(int fd, unsigned long request, const void* data) = 0;
  virtual ssize_t write(int fd, const void* data, size_t size) = 0;
  virtual int close(int fd) = 0;
};

// The real calls.
class SystemFdIo : public FdIo {
 public:
  int open(const char* path, int flags) override;
  int ioctlValue(int fd, unsigned long request, unsigned long value) override;
  int ioctlData(int fd, unsigned long request, const void* data) override;
  ssize_t write(int fd, const void* data, size_t size) override;
  int close(int fd) override;
};

}  // namespace tamblo
