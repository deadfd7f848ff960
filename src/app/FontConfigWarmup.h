#pragma once
// Fontconfig reads its configuration and font caches (about 7 ms here) the first time anyone asks
// for a font. Asked on a thread of its own while the application object connects to the display,
// that is done by the time the program chooses its font.

#include <thread>

namespace tamblo {

class FontConfigWarmup {
 public:
  FontConfigWarmup();
  ~FontConfigWarmup();  // waits
  FontConfigWarmup(const FontConfigWarmup&) = delete;
  FontConfigWarmup& operator=(const FontConfigWarmup&) = delete;

  // Before Qt asks fontconfig itself: two first loads at once would each read everything.
  void wait();

 private:
  std::thread thread_;
};

}  // namespace tamblo
