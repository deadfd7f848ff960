#include "app/HeapWarmup.h"

#include <malloc.h>

#include <algorithm>
#include <array>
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

HeapWarmup::HeapWarmup(std::size_t bytes) {
  const std::size_t keep = std::min<std::size_t>(KEEP_AT_TOP_FACTOR * bytes, std::numeric_limits<int>::max());
  mallopt(M_TRIM_THRESHOLD, static_cast<int>(keep));
  thread_ = std::thread([bytes] { Warm(bytes); });
}

HeapWarmup::~HeapWarmup() {
  if (thread_.joinable()) thread_.join();
}

}  // namespace tamblo
