#pragma once
// What the executor asks of the rest of the program besides the window (Ui). The app wires
// these to the device link and the settings file; tests record them.

namespace tamblo {

class ExecutorHost {
 public:
  virtual ~ExecutorHost() = default;
  // SendDpiReport: the DPI report of level, built from the applied DPI steps and LED mode.
  virtual void sendDpiReport(int level) = 0;
  // SaveDpiLevel: dpiLevel into configuration config of config.ini.
  virtual void saveDpiLevel(int config) = 0;
  // NextConfig: the next configuration loaded, applied to the mouse and shown.
  virtual void nextConfig() = 0;
};

}  // namespace tamblo
