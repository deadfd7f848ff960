#pragma once
// The programs and the lock a mouse button can ask for. Failures are silent and nothing here
// waits for the program it starts.

namespace tamblo {

class SessionActions {
 public:
  virtual ~SessionActions() = default;
  virtual void openComputerFolder() = 0;  // the file manager at the file-system root
  virtual void lockWorkstation() = 0;
  virtual void startCalculator() = 0;
  virtual void startCommandWindow() = 0;  // a terminal
};

}  // namespace tamblo
