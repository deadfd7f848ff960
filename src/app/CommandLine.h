#pragma once
// The program's command line, read before any window or display is touched, so --help and
// --version work without a desktop.
//
// To add an option: a field in CommandLine, a row in OPTIONS (with its help text) and a case in
// ApplyOption. Options that take a value are written "--name VALUE" or "--name=VALUE".

#include <span>
#include <string>
#include <string_view>

namespace tamblo {

struct CommandLine {
  enum class Action { Run, ShowHelp, ShowVersion, Fail };
  Action action = Action::Run;
  bool startInTray = false;  // --tray: start hidden in the notification area
  std::string error;         // Fail: what was wrong, one line
};

struct KnownOption {
  std::string_view name;       // with the leading "--"
  std::string_view valueName;  // empty: the option takes no value
  std::string_view help;
};

inline constexpr KnownOption OPTIONS[] = {
    {"--tray", "", "start hidden in the notification area (the window shows when there is none)"},
    {"--help", "", "show this help and exit"},
    {"--version", "", "show the version and exit"},
    // Requests to the running driver (remote/RemoteCommandLine.h reads them; no window opens).
    {"--config", "N", "choose configuration N (1-5) in the running driver and apply it"},
    {"--next-config", "", "apply the running driver's next configuration"},
    {"--dpi-level", "N", "set the running driver's DPI level (1-4), saved like a DPI button's"},
    {"--status", "", "print the running driver's configuration, DPI level, LED mode, mouse"},
    {"--json", "", "with --status: one JSON object instead of key=value lines"},
};

inline constexpr int EXIT_USAGE = 2;

// args: the arguments after the program's name.
CommandLine ParseCommandLine(std::span<const std::string_view> args);
CommandLine ParseCommandLine(int argc, const char* const* argv);

std::string HelpText(std::string_view programName);
std::string VersionText(std::string_view programName);

// Prints help, version or the error (with a hint at --help) for the actions that end the program
// before it starts, and returns the exit code; -1 for Action::Run.
int AnswerWithoutGui(const CommandLine& line, std::string_view programName);

}  // namespace tamblo
