#pragma once
// How the simulated mouse reaches the host. The socket transport serves the program's simulator
// provider; another transport can present the same mouse to the kernel. The loop (SimLoop.h) owns
// stdin and stdout and drives a transport through this interface.

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace tamblo::sim {

// Called with every feature report the host sends, report ID first.
using FeatureSink = std::function<void(std::span<const uint8_t> report)>;

class SimTransport {
 public:
  virtual ~SimTransport() = default;
  // The mouse appears to the host, or disappears from it (its open handles then fail).
  virtual bool plug() = 0;
  virtual void unplug() = 0;
  // One input report to the host; false when it could not be delivered.
  virtual bool sendInput(std::span<const uint8_t> report) = 0;
  // What the loop waits on besides stdin, and the work to do when one of them is ready.
  virtual std::vector<int> pollFds() const = 0;
  virtual void service(int fd) = 0;
};

}  // namespace tamblo::sim
