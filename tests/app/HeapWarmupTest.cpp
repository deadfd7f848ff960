#include "app/HeapWarmup.h"

#include <gtest/gtest.h>
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

namespace tamblo {
namespace {

constexpr std::size_t WARMED_BYTES = 1024 * 1024;
// Below glibc's smallest threshold for a mapping of a block's own, as the face's tables are.
constexpr std::size_t BLOCK_BYTES = 64 * 1024;

// The pages that lie wholly inside [data, data + bytes), and how many of them are in memory. The
// heap writes its own bookkeeping next to each block, on the pages at either end.
std::pair<std::size_t, std::size_t> InnerPagesResident(void* data, std::size_t bytes) {
  const auto page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
  const auto begin = (reinterpret_cast<std::uintptr_t>(data) + page - 1) & ~(page - 1);
  const auto end = (reinterpret_cast<std::uintptr_t>(data) + bytes) & ~(page - 1);
  if (end <= begin) return {0, 0};
  std::vector<unsigned char> in((end - begin) / page);
  EXPECT_EQ(::mincore(reinterpret_cast<void*>(begin), end - begin, in.data()), 0);
  std::size_t resident = 0;
  for (unsigned char p : in) resident += p & 1;
  return {in.size(), resident};
}

TEST(HeapWarmup, TheAllocationsAfterItLandOnPagesAlreadyInMemory) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
  GTEST_SKIP() << "the sanitizer's allocator keeps a heap of its own";
#endif
  mallopt(M_ARENA_MAX, 1);  // as the program runs: one heap for all threads
  malloc_trim(0);           // no free page of the heap is left in memory
  {
    HeapWarmup warmup(WARMED_BYTES, HeapWarmup::DEAR_PAGE_MICROSECONDS);
    EXPECT_TRUE(warmup.started());
  }
  std::vector<void*> blocks;
  std::size_t pages = 0;
  std::size_t resident = 0;
  for (std::size_t taken = 0; taken < WARMED_BYTES; taken += BLOCK_BYTES) {
    blocks.push_back(std::malloc(BLOCK_BYTES));
    ASSERT_NE(blocks.back(), nullptr);
    const auto [inner, in] = InnerPagesResident(blocks.back(), BLOCK_BYTES);
    pages += inner;
    resident += in;
  }
  for (void* block : blocks) std::free(block);
  ASSERT_GT(pages, 0u);
  EXPECT_EQ(resident, pages);
}

// Where the first write to a page costs about a microsecond the warm-up would only leave free heap
// in memory.
TEST(HeapWarmup, RunsOnlyWhereFreshPagesAreDear) {
  const struct {
    double microseconds;
    bool started;
  } cases[] = {{0, false}, {1, false}, {HeapWarmup::DEAR_PAGE_MICROSECONDS, true}, {20, true}};
  for (const auto& c : cases) {
    EXPECT_EQ(HeapWarmup(BLOCK_BYTES, c.microseconds).started(), c.started) << c.microseconds << " µs a page";
  }
}

}  // namespace
}  // namespace tamblo
