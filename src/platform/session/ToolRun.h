#pragma once
// Runs a desktop's command-line tool (argv, never a shell) and waits for it, briefly.

#include <optional>
#include <string>
#include <vector>

namespace tamblo {

// Its standard output when it ran and exited with 0; empty otherwise (missing, failed, hung).
std::optional<std::string> RunTool(const std::string& program, const std::vector<std::string>& args);

}  // namespace tamblo
