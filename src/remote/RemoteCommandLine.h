#pragma once
// The options that talk to the running driver instead of starting one:
//   --config N | --next-config | --dpi-level N | --status [--json]
// Plain parsing; the exit codes are those the command documents.

#include <optional>
#include <string>
#include <vector>

#include "remote/RemoteProtocol.h"

namespace tamblo {

inline constexpr int EXIT_REMOTE_DONE = 0;
inline constexpr int EXIT_REMOTE_FAILED = 1;     // the driver could not do it
inline constexpr int EXIT_REMOTE_BAD_VALUE = 2;  // a value or option the command does not take
inline constexpr int EXIT_REMOTE_NO_DRIVER = 3;  // nothing runs to ask

struct RemoteInvocation {
  RemoteRequest request;
  bool json = false;  // --status as one JSON object
};

struct RemoteCommandLine {
  std::optional<RemoteInvocation> invocation;
  std::string error;  // set when the options are wrong (exit 2)
};

// True when the arguments (without the program name) hold one of the driver commands.
bool HasRemoteCommand(const std::vector<std::string>& args);
RemoteCommandLine ParseRemoteCommandLine(const std::vector<std::string>& args);

// The exit code for an answer that is not ok.
int ExitCodeForError(RemoteError error);

}  // namespace tamblo
