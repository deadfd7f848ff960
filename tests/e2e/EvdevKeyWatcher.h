#pragma once
// The keys the program types through uinput, read from its virtual keyboard's evdev node. A private
// X server never sees them, so they are named here as that server would name them (X keycode =
// evdev code + 8) and one expectation serves both ways of typing.

#include <memory>
#include <string>
#include <vector>

struct _XDisplay;

namespace tamblo::e2e {

class EvdevKeyWatcher {
 public:
  // Opens the evdev nodes of the input devices named `name` that are not among `before` (those that
  // existed before the program started), waiting up to limitMs for one to appear. Null with the
  // reason in `failure` when none appears or a node cannot be read.
  static std::unique_ptr<EvdevKeyWatcher> open(const std::string& name,
                                               const std::vector<std::string>& before, int limitMs,
                                               std::string& failure);
  // Reads the key events of descriptors already open (an evdev node, or a pipe standing in for one);
  // takes them over.
  static std::unique_ptr<EvdevKeyWatcher> reading(std::vector<int> fds);
  ~EvdevKeyWatcher();
  EvdevKeyWatcher(const EvdevKeyWatcher&) = delete;
  EvdevKeyWatcher& operator=(const EvdevKeyWatcher&) = delete;

  // The key events that arrive within waitMs, as "down <keysym name>" / "up <keysym name>".
  std::vector<std::string> take(int waitMs);

 private:
  EvdevKeyWatcher() = default;
  std::string nameOf(unsigned evdevCode) const;

  std::vector<int> fds_;
  ::_XDisplay* display_ = nullptr;  // for the keysym names; null: "code N"
};

}  // namespace tamblo::e2e
