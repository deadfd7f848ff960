#pragma once
// Before its first frame the window thread takes about 2 MB more from the heap (the Chinese face's
// tables, about 1.1 MB, are most of it), nearly all on pages the heap takes fresh from the system.
// The first write to each such page is a page fault: about 20 µs a page where a hypervisor shadows
// the page tables, a few milliseconds in all. A thread of its own takes that much from the heap at
// start, while the application object connects to the display, faults its pages in and gives it
// back to the heap, whose next allocations then land on pages already in memory.
//
// The pages serve the other threads only where all threads share one heap (M_ARENA_MAX 1, as main
// sets it before starting this).

#include <cstddef>
#include <thread>

namespace tamblo {

class HeapWarmup {
 public:
  // What the window thread allocates between the application object and its first frame, with
  // room to spare.
  static constexpr std::size_t FIRST_FRAME_BYTES = 2 * 1024 * 1024;

  // From now on the heap keeps up to twice BYTES free at its top instead of handing it back to the
  // system at once: the warmed pages are freed before they are used.
  explicit HeapWarmup(std::size_t bytes = FIRST_FRAME_BYTES);
  ~HeapWarmup();  // waits
  HeapWarmup(const HeapWarmup&) = delete;
  HeapWarmup& operator=(const HeapWarmup&) = delete;

 private:
  std::thread thread_;
};

}  // namespace tamblo
