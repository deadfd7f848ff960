#pragma once
// `tamblo --status` and friends: one request over the single-instance socket, the answer printed.
// Never starts a window; without a running driver it says so.

#include <QString>
#include <string>
#include <vector>

#include "remote/RemoteCommandLine.h"

namespace tamblo {

struct RemoteOutcome {
  int exitCode = EXIT_REMOTE_DONE;
  std::string out;  // for standard output
  std::string err;  // for standard error
};

// socketPath: the running driver's socket.
RemoteOutcome AskRunningDriver(const RemoteInvocation& invocation, const QString& socketPath);

// The whole command: parses the arguments (without the program name), asks, prints, and gives the
// exit code.
int RunRemoteCommandLine(const std::vector<std::string>& args, const QString& socketPath);

}  // namespace tamblo
