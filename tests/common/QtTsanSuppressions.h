#pragma once
// ThreadSanitizer and Qt: Qt is not instrumented, and its own threads (the image thread pool,
// D-Bus, the xcb reader) synchronise through futexes TSan cannot see, so the allocations and
// copies those libraries make look racy. Calls the libraries make are ignored; our code stays
// fully checked.

namespace tamblo::test {

inline constexpr const char* QT_TSAN_SUPPRESSIONS =
    "called_from_lib:libQt6Core.so.6\n"
    "called_from_lib:libQt6Gui.so.6\n"
    "called_from_lib:libQt6Widgets.so.6\n"
    "called_from_lib:libQt6XcbQpa.so.6\n"
    "called_from_lib:libQt6WaylandClient.so.6\n"
    "called_from_lib:libwayland-client.so.0\n"
    "called_from_lib:libQt6DBus.so.6\n"
    "called_from_lib:libQt6Network.so.6\n"
    "called_from_lib:libdbus-1.so.3\n"
    "deadlock:libdbus-1.so.3\n"  // its connection and bus locks, taken in either order by design
    "called_from_lib:libglib-2.0.so.0\n"
    "called_from_lib:libxcb.so.1\n"
    "mutex:libX11.so.6\n"  // a display closed at exit with its lock still held
    // glibc's cache of thread stacks: a new thread frees the dynamic TLS left by the finished
    // thread whose stack it takes over, under glibc's own lock, which TSan does not see.
    "race:_dl_deallocate_tls\n";

}  // namespace tamblo::test

// Read by the ThreadSanitizer runtime at start-up; unused in other builds.
#define TAMBLO_QT_TSAN_DEFAULT_SUPPRESSIONS \
  extern "C" const char* __tsan_default_suppressions() { return tamblo::test::QT_TSAN_SUPPRESSIONS; }
