#pragma once
// The simulated mouse's main loop: commands from stdin, the stdout record, and the transport's own
// descriptors, all waited on together. Single-threaded.

#include <string>

#include "SimMouse.h"
#include "SimTransport.h"

namespace tamblo::sim {

// The stdout record: one line per event, written whole and at once.
class SimRecord {
 public:
  explicit SimRecord(int fd) : fd_(fd) {}
  void line(const std::string& text) const;

 private:
  int fd_;
};

struct SimIo {
  int input = 0;    // commands
  int errors = 2;   // "error: ..." lines
  int stopFd = -1;  // readable when the simulator must end (a signalfd), or -1
};

// Plugs the mouse in and serves until "quit", the end of the input or stopFd; unplugs it on the way
// out. Returns the exit status.
int RunSimulator(const SimMouse& mouse, SimTransport& transport, const SimRecord& record, SimIo io);

}  // namespace tamblo::sim
