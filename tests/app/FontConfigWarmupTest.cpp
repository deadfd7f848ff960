#include "app/FontConfigWarmup.h"

#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>
#include <sched.h>

#include <thread>

namespace tamblo {
namespace {

TEST(FontConfigWarmup, StartsOnlyWithACpuToSpare) {
  const struct {
    int cpus;
    bool started;
  } cases[] = {{1, false}, {2, false}, {3, true}, {16, true}};
  for (const auto& c : cases) {
    FontConfigWarmup warmup(c.cpus);
    EXPECT_EQ(warmup.started(), c.started) << c.cpus << " CPUs";
    warmup.wait();
  }
  FcFini();  // what the application object does in the program
}

// taskset and a container's cpuset narrow what the program may use below the machine's count.
TEST(FontConfigWarmup, CountsTheCpusTheThreadMayRunOn) {
  int counted = 0;
  bool started = true;
  std::thread held([&] {
    cpu_set_t mine;
    CPU_ZERO(&mine);
    ASSERT_EQ(sched_getaffinity(0, sizeof mine, &mine), 0);
    int first = 0;
    while (!CPU_ISSET(first, &mine)) ++first;
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(first, &one);
    ASSERT_EQ(sched_setaffinity(0, sizeof one, &one), 0);
    counted = CpusForCurrentThread();
    started = FontConfigWarmup().started();
  });
  held.join();
  EXPECT_EQ(counted, 1);
  EXPECT_FALSE(started);
  EXPECT_GE(CpusForCurrentThread(), 1);
}

}  // namespace
}  // namespace tamblo
