#include "app/HeapWarmup.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <limits>

#include "app/WindowBufferWarmup.h"

namespace tamblo {
namespace {

// Well below the size from which a block gets a mapping of its own (main sets 256 kB): the pages
// must come from the heap itself.
constexpr std::size_t BLOCK_BYTES = 64 * 1024;
constexpr std::size_t MAX_BLOCKS = 64;  // 4 MB
constexpr std::size_t KEEP_AT_TOP_FACTOR = 2;
// Enough for a median that one preemption does not move; about 20 µs where pages are cheap.
constexpr std::size_t PROBE_PAGES = 16;

void Warm(std::size_t bytes) {
  std::array<void*, MAX_BLOCKS> blocks{};
  const std::size_t count = std::min(MAX_BLOCKS, (bytes + BLOCK_BYTES - 1) / BLOCK_BYTES);
  // All taken before any is written, so they lie next to each other and make one free stretch
  // again, large enough for the face's biggest tables.
  for (std::size_t i = 0; i < count; ++i) blocks[i] = std::malloc(BLOCK_BYTES);
  for (std::size_t i = 0; i < count; ++i) {
    if (blocks[i]) PrefaultForWriting(blocks[i], BLOCK_BYTES);
  }
  for (std::size_t i = 0; i < count; ++i) std::free(blocks[i]);
}

}  // namespace

double HeapWarmup::FreshPageMicroseconds() {
  using Clock = std::chrono::steady_clock;
  const auto page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
  void* area =
      ::mmap(nullptr, PROBE_PAGES * page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (area == MAP_FAILED) return 0;
  std::array<double, PROBE_PAGES> took{};
  for (std::size_t i = 0; i < PROBE_PAGES; ++i) {
    volatile auto* byte = static_cast<unsigned char*>(area) + i * page;
    const Clock::time_point start = Clock::now();
    *byte = 1;
    took[i] = std::chrono::duration<double, std::micro>(Clock::now() - start).count();
  }
  ::munmap(area, PROBE_PAGES * page);
  const auto middle = took.begin() + PROBE_PAGES / 2;
  std::nth_element(took.begin(), middle, took.end());
  return *middle;
}

HeapWarmup::HeapWarmup(std::size_t bytes, double freshPageMicroseconds) {
  if (freshPageMicroseconds < DEAR_PAGE_MICROSECONDS) return;
  const std::size_t keep = std::min<std::size_t>(KEEP_AT_TOP_FACTOR * bytes, std::numeric_limits<int>::max());
  mallopt(M_TRIM_THRESHOLD, static_cast<int>(keep));
  thread_ = std::thread([bytes] { Warm(bytes); });
}

HeapWarmup::~HeapWarmup() {
  if (thread_.joinable()) thread_.join();
}

}  // namespace tamblo
