#include "app/FontConfigWarmup.h"

#include <fontconfig/fontconfig.h>

namespace tamblo {

FontConfigWarmup::FontConfigWarmup() : thread_([] { FcInit(); }) {}

FontConfigWarmup::~FontConfigWarmup() {
  wait();
}

void FontConfigWarmup::wait() {
  if (thread_.joinable()) thread_.join();
}

}  // namespace tamblo
