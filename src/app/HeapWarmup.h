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
//
// Only where fresh pages are dear: where the first write to one takes a microsecond or so (bare
// metal, hypervisors that let the guest keep its own page tables) the warm-up saved the window
// thread under a millisecond, and the free heap it leaves in memory added 0.2-0.3 MB after start.
// A probe of a few fresh pages tells the two apart.

#include <cstddef>
#include <thread>

namespace tamblo {

class HeapWarmup {
 public:
  // What the window thread allocates between the application object and its first frame, with
  // room to spare.
  static constexpr std::size_t FIRST_FRAME_BYTES = 2 * 1024 * 1024;
  // From this much per fresh page on, the warm-up runs: about 1 µs where pages are cheap, about
  // 20 µs where a hypervisor shadows the page tables.
  static constexpr double DEAR_PAGE_MICROSECONDS = 5.0;

  // Where freshPageMicroseconds is dear: from now on the heap keeps up to twice BYTES free at its
  // top instead of handing it back to the system at once (the warmed pages are freed before they
  // are used), and the thread starts.
  explicit HeapWarmup(std::size_t bytes = FIRST_FRAME_BYTES,
                      double freshPageMicroseconds = FreshPageMicroseconds());
  ~HeapWarmup();  // waits
  HeapWarmup(const HeapWarmup&) = delete;
  HeapWarmup& operator=(const HeapWarmup&) = delete;

  bool started() const { return thread_.joinable(); }

  // The time the first write to a fresh page takes here: the median over a few pages, so that a
  // moment the thread was not running does not count. 0 when no pages could be had.
  static double FreshPageMicroseconds();

 private:
  std::thread thread_;
};

}  // namespace tamblo
