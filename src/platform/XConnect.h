#pragma once
// Connecting to the X server is not safe on two threads at once: libXau keeps the name of the
// authority file in a static buffer. The program opens each X connection of its own under this
// lock (Qt opens its connection in QApplication, before any other thread connects).

#include <mutex>

namespace tamblo {

inline std::mutex& XConnectMutex() {
  static std::mutex mutex;
  return mutex;
}

}  // namespace tamblo
