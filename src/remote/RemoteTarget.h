#pragma once
// What a request from outside (the command line, D-Bus) may do to the running program. The app
// implements it on the UI thread with the window's own operations.

#include <string>

#include "remote/RemoteProtocol.h"

namespace tamblo {

class RemoteTarget {
 public:
  virtual ~RemoteTarget() = default;
  // Each answers ok, or why not (the program is ending, the level is switched off, ...).
  // Configuration n (1..5) chosen and applied, as in the window followed by 应用.
  virtual RemoteAnswer selectAndApplyConfig(int n) = 0;
  // As a mouse button with the next-configuration function.
  virtual RemoteAnswer nextConfig() = 0;
  // As a DPI button landing on level (1..4): the DPI report, then the level saved.
  virtual RemoteAnswer setDpiLevel(int level) = 0;
  virtual RemoteStatus status() = 0;
};

RemoteAnswer Done();
RemoteAnswer Refused(RemoteError kind, std::string text);

// Runs one request line against the target and gives the answer block to send back.
std::string AnswerRequestLine(std::string_view line, RemoteTarget& target);

}  // namespace tamblo
