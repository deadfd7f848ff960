#pragma once
// The simulated mouse's stdin commands, one per line:
//   press N     button N (1..6 of the settings) goes down: report 06, F0 + its hardware number, zeros
//   release     report 06 00, zeros
//   raw HEX...  any input report, e.g. "raw 06 f3 00" (bytes may also be run together: "raw 06f300")
//   unplug      the mouse disappears from the host
//   plug        it comes back
//   quit        the simulator ends (so does the end of stdin)

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tamblo::sim {

struct Command {
  enum class Kind { None, Press, Release, Raw, Unplug, Plug, Quit, Invalid };
  Kind kind = Kind::None;      // None: a blank line
  int button = 0;              // Press
  std::vector<uint8_t> bytes;  // Raw
  std::string error;           // Invalid: what to say after "error: "
};

Command ParseCommand(std::string_view line);

}  // namespace tamblo::sim
