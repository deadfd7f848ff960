#pragma once
// The real tamblo binary and the simulated mouse in a portable installation of their own: the
// pieces an end-to-end test puts together (each test runs on its own X server).

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "e2e/XDesk.h"

namespace tamblo::e2e {

inline constexpr int STARTUP_TIMEOUT_MS = 30000;
inline constexpr const char* WINDOW_TITLE = "Ostrel游戏鼠驱动";

// Configuration 1 of the built-in defaults, button 6 handed back (it copies).
extern const char* const TEST_CONFIG;
// What the mouse receives when TEST_CONFIG's configuration 1 is applied.
extern const std::vector<std::string> START_REPORTS;
// TEST_CONFIG and two more configurations:
// 2: button 6 cycles the DPI levels, level 3 is current, level 4 switched off, LED 2;
// 3: button 6 copies, level 2 current, LED 1.
extern const std::string THREE_CONFIGS;
// The button and wheel reports every one of the three sends, and the DPI report each ends with.
extern const std::vector<std::string> BUTTON_REPORTS;
std::vector<std::string> ReportsOfConfig(int n);

// A copy of the build's program with its skins, default macros and the config.ini given.
class Installation {
 public:
  explicit Installation(const char* config = TEST_CONFIG);
  QString path(const QString& name) const { return root.path() + "/" + name; }
  QByteArray read(const QString& name) const;
  QProcessEnvironment environment() const;  // the simulator's folder, a runtime folder of its own

  QTemporaryDir root;
  bool ok = false;
};

class Simulator {
 public:
  explicit Simulator(const Installation& install);
  ~Simulator();
  void send(const std::string& command);
  // The next line of the simulator's record, or "" after the timeout.
  std::string line(int timeoutMs = STARTUP_TIMEOUT_MS);
  // The lines arriving until none has come for waitMs.
  std::vector<std::string> lines(int waitMs);

  QProcess process;
};

class Driver {
 public:
  explicit Driver(const Installation& install, const QStringList& args = {});
  ~Driver();
  QProcess process;
};

// tamblo run once to its end with args (a command to the running driver).
struct RunResult {
  int exitCode = -1;
  std::string out, err;
};
RunResult RunTamblo(const Installation& install, const QStringList& args);

// The first window titled `title` that appears within timeoutMs.
std::optional<WindowGeometry> WaitForWindow(const std::string& title, int timeoutMs = STARTUP_TIMEOUT_MS);

// The start-up's apply saves on the program's writer thread, while the window comes up: the applied
// snapshot ([Config6]) appearing in config.ini says the save has landed. For a config.ini without one.
bool WaitForStartupSave(const Installation& install, int timeoutMs = STARTUP_TIMEOUT_MS);
// Polls done until it holds; false when it did not within the time.
bool WaitUntil(const std::function<bool()>& done, int timeoutMs = STARTUP_TIMEOUT_MS);

// Starts the simulator and the driver and waits for the start-up reports and the window.
// Empty when all went as expected, else what did not.
std::string StartBoth(const Installation& install, std::unique_ptr<Simulator>& sim,
                      std::unique_ptr<Driver>& driver);

// The value of key in the [section] of an INI text, or "" when absent.
std::string IniValue(const QByteArray& text, const std::string& section, const std::string& key);

// The resident memory of a process, in KiB (0 when unknown).
long ResidentKib(qint64 pid);

}  // namespace tamblo::e2e
