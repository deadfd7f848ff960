#pragma once
// A window's buffer is new memory when the window is first shown, and each page of it costs a
// page fault when the first paint writes to it: about 5 ms for the 800×600 main window on the
// machines measured. A thread of its own faults the pages in and writes to each while the window
// thread still has other work before that paint (loading the Chinese face takes about 10 ms).

#include <cstddef>
#include <thread>

class QWidget;

namespace tamblo {

class WindowBufferWarmup {
 public:
  WindowBufferWarmup() = default;
  ~WindowBufferWarmup();  // waits
  WindowBufferWarmup(const WindowBufferWarmup&) = delete;
  WindowBufferWarmup& operator=(const WindowBufferWarmup&) = delete;

  // WINDOW has just been shown: its buffer is made at the window's size now instead of at the
  // first paint, and its pages are faulted in on the thread.
  void start(QWidget& window);
  // Before anything may resize or free the buffer, the first paint included.
  void wait();

 private:
  std::thread thread_;
};

// Faults in the pages holding [data, data + bytes) and writes to each, without changing what they
// hold, so that the next writer takes no fault. No other thread may use the range meanwhile.
void PrefaultForWriting(void* data, std::size_t bytes);

}  // namespace tamblo
