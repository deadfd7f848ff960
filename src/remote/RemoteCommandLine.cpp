#include "remote/RemoteCommandLine.h"

#include <array>
#include <string_view>

namespace tamblo {
namespace {

struct Option {
  std::string_view name;
  RemoteCommand command;
  bool takesValue;
};
constexpr std::array<Option, 4> OPTIONS{{{"--config", RemoteCommand::SelectConfig, true},
                                         {"--next-config", RemoteCommand::NextConfig, false},
                                         {"--dpi-level", RemoteCommand::DpiLevel, true},
                                         {"--status", RemoteCommand::Status, false}}};
constexpr std::string_view JSON_OPTION = "--json";

const Option* FindOption(std::string_view arg) {
  const std::string_view name = arg.substr(0, arg.find('='));
  for (const Option& option : OPTIONS) {
    if (option.name == name) return &option;
  }
  return nullptr;
}

RemoteCommandLine Wrong(std::string text) {
  RemoteCommandLine line;
  line.error = std::move(text);
  return line;
}

}  // namespace

bool HasRemoteCommand(const std::vector<std::string>& args) {
  for (const std::string& arg : args) {
    if (FindOption(arg) || arg == JSON_OPTION) return true;
  }
  return false;
}

RemoteCommandLine ParseRemoteCommandLine(const std::vector<std::string>& args) {
  std::optional<RemoteInvocation> found;
  bool json = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    if (arg == JSON_OPTION) {
      json = true;
      continue;
    }
    const Option* option = FindOption(arg);
    if (!option) return Wrong("unknown option " + std::string(arg));
    if (found) return Wrong("give one command at a time");
    RemoteInvocation invocation;
    invocation.request.command = option->command;
    const std::size_t equals = arg.find('=');
    if (option->takesValue) {
      std::string_view value;
      if (equals != std::string_view::npos) {
        value = arg.substr(equals + 1);
      } else if (i + 1 < args.size()) {
        value = args[++i];
      } else {
        return Wrong(std::string(option->name) + " needs a number");
      }
      const auto n = ParseSmallNumber(value);
      if (!n) return Wrong(std::string(option->name) + ": not a number: " + std::string(value));
      const std::string problem =
          option->command == RemoteCommand::SelectConfig ? CheckConfigNumber(*n) : CheckDpiLevel(*n);
      if (!problem.empty()) return Wrong(problem);
      invocation.request.value = *n;
    } else if (equals != std::string_view::npos) {
      return Wrong(std::string(option->name) + " takes no value");
    }
    found = invocation;
  }
  if (!found) return Wrong("no command given");
  if (json && found->request.command != RemoteCommand::Status) return Wrong("--json goes with --status");
  found->json = json;
  RemoteCommandLine line;
  line.invocation = found;
  return line;
}

int ExitCodeForError(RemoteError error) {
  return error == RemoteError::BadValue ? EXIT_REMOTE_BAD_VALUE : EXIT_REMOTE_FAILED;
}

}  // namespace tamblo
