#pragma once
// Starting programs from a resident program: found through a search path, started with an
// argument vector (never through a shell), in a session of their own, never left as zombies,
// never waited for.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tamblo {

using CommandLine = std::vector<std::string>;  // element 0: the program's full path

// The first directory of searchPath (colon-separated) holding an executable file called name.
// Empty directories in the path are skipped rather than read as the current one.
std::optional<std::string> FindProgram(std::string_view name, std::string_view searchPath);

// Starts the command and returns at once. Its standard streams are /dev/null, its working
// directory is home (when given) and it inherits no other descriptor. False only when no
// process could be made.
bool StartDetached(const CommandLine& command, const std::string& home);

// Runs the commands one after another in the background, until one exits with status 0.
// Returns at once.
bool StartDetachedUntilOneSucceeds(const std::vector<CommandLine>& commands, const std::string& home);

}  // namespace tamblo
