#include "app/FontConfigWarmup.h"

#include <fontconfig/fontconfig.h>

namespace tamblo {

FontConfigWarmup::FontConfigWarmup(int cpus) : started_(cpus >= CPUS_FOR_A_WARMUP) {
  if (started_) thread_ = std::thread([] { FcInit(); });
}

FontConfigWarmup::~FontConfigWarmup() {
  wait();
}

void FontConfigWarmup::wait() {
  if (thread_.joinable()) thread_.join();
}

}  // namespace tamblo
