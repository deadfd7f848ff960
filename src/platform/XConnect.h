#pragma once
// Connecting to the X server is not safe on two threads at once: libXau keeps the name of the
// authority file in a static buffer. Nor is Xlib's setting up or closing of a connection and its
// extensions while another thread works with the input extension on a connection of its own:
// changing the pointer speed on one thread while another opened XTEST connections corrupted the
// heap within seconds. The program opens each X connection of its own under this lock, sets it up
// and closes it there too, and does the pointer speed's whole work under it (Qt opens its
// connection in QApplication, before any other thread connects).

#include <mutex>

namespace tamblo {

inline std::mutex& XConnectMutex() {
  static std::mutex mutex;
  return mutex;
}

}  // namespace tamblo
