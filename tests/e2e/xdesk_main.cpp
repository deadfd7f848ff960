// tamblo-xdesk: the X helpers of the end-to-end tests, for scripts.
//   tamblo-xdesk find TITLE            prints "X Y WIDTH HEIGHT" of the window, or exits 1
//   tamblo-xdesk click X Y [right]     clicks at a root point
//   tamblo-xdesk move X Y              moves the pointer
#include <cstdio>
#include <cstdlib>
#include <string>

#include "e2e/XDesk.h"

int main(int argc, char** argv) {
  using namespace tamblo::e2e;
  const std::string command = argc > 1 ? argv[1] : "";
  if (command == "find" && argc == 3) {
    auto window = FindWindow(argv[2]);
    if (!window) return 1;
    std::printf("%d %d %d %d\n", window->x, window->y, window->width, window->height);
    return 0;
  }
  if ((command == "click" || command == "move") && argc >= 4) {
    const int x = std::atoi(argv[2]);
    const int y = std::atoi(argv[3]);
    if (command == "move") {
      MoveTo(x, y);
    } else {
      Click(x, y, argc > 4 && std::string(argv[4]) == "right" ? 3 : 1);
    }
    return 0;
  }
  std::fprintf(stderr, "usage: tamblo-xdesk find TITLE | click X Y [right] | move X Y\n");
  return 2;
}
