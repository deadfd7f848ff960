#pragma once
// Stands in for /dev/uinput: records what each opened descriptor is told, and can fail on demand.

#include <linux/input.h>
#include <linux/uinput.h>

#include <cerrno>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/input/FdIo.h"

namespace tamblo::test {

struct UinputDeviceRecord {
  std::string path;
  int flags = 0;
  std::set<int> eventTypes;
  std::set<int> keys;
  std::set<int> relativeAxes;
  uinput_setup setup{};
  bool created = false;
  bool destroyed = false;
  bool closed = false;
  std::vector<input_event> written;
};

class RecordingFdIo : public FdIo {
 public:
  int openErrno = 0;          // non-zero: every open fails with it
  int failCreateOfOpen = -1;  // the n-th open (from 0) fails at UI_DEV_CREATE with EINVAL
  std::map<int, UinputDeviceRecord> devices;
  std::vector<std::string> log;  // "open 3", "create 3", "write 3", "destroy 3", "close 3"

  int open(const char* path, int flags) override {
    if (openErrno != 0) {
      errno = openErrno;
      return -1;
    }
    int fd = nextFd_++;
    devices[fd].path = path;
    devices[fd].flags = flags;
    log.push_back("open " + std::to_string(fd));
    return fd;
  }

  int ioctlValue(int fd, unsigned long request, unsigned long value) override {
    UinputDeviceRecord& device = devices.at(fd);
    if (request == UI_SET_EVBIT) {
      device.eventTypes.insert(static_cast<int>(value));
    } else if (request == UI_SET_KEYBIT) {
      device.keys.insert(static_cast<int>(value));
    } else if (request == UI_SET_RELBIT) {
      device.relativeAxes.insert(static_cast<int>(value));
    } else if (request == UI_DEV_CREATE) {
      if (fd - FIRST_FD == failCreateOfOpen) {
        errno = EINVAL;
        return -1;
      }
      device.created = true;
      log.push_back("create " + std::to_string(fd));
    } else if (request == UI_DEV_DESTROY) {
      device.destroyed = true;
      log.push_back("destroy " + std::to_string(fd));
    } else {
      errno = ENOTTY;
      return -1;
    }
    return 0;
  }

  int ioctlData(int fd, unsigned long request, const void* data) override {
    if (request != UI_DEV_SETUP) {
      errno = ENOTTY;
      return -1;
    }
    std::memcpy(&devices.at(fd).setup, data, sizeof(uinput_setup));
    return 0;
  }

  ssize_t write(int fd, const void* data, size_t size) override {
    UinputDeviceRecord& device = devices.at(fd);
    const auto* events = static_cast<const input_event*>(data);
    device.written.insert(device.written.end(), events, events + size / sizeof(input_event));
    log.push_back("write " + std::to_string(fd));
    return static_cast<ssize_t>(size);
  }

  int close(int fd) override {
    devices.at(fd).closed = true;
    log.push_back("close " + std::to_string(fd));
    return 0;
  }

  static constexpr int FIRST_FD = 3;

 private:
  int nextFd_ = FIRST_FD;
};

}  // namespace tamblo::test
