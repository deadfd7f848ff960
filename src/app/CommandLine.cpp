#include "app/CommandLine.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "app/Version.h"

namespace tamblo {
namespace {

const KnownOption* FindOption(std::string_view name) {
  for (const KnownOption& known : OPTIONS) {
    if (known.name == name) return &known;
  }
  return nullptr;
}

// Sets what one recognised option asks for; false with line.error set when it cannot be used.
bool ApplyOption(CommandLine& line, std::string_view name, std::string_view /*value*/) {
  if (name == "--tray") {
    line.startInTray = true;
  } else if (name == "--help") {
    line.action = CommandLine::Action::ShowHelp;
  } else if (name == "--version") {
    // --help wins when both are given, whatever the order.
    if (line.action != CommandLine::Action::ShowHelp) line.action = CommandLine::Action::ShowVersion;
  }
  return true;
}

CommandLine Failure(std::string message) {
  CommandLine line;
  line.action = CommandLine::Action::Fail;
  line.error = std::move(message);
  return line;
}

}  // namespace

CommandLine ParseCommandLine(std::span<const std::string_view> args) {
  CommandLine line;
  for (size_t i = 0; i < args.size(); ++i) {
    std::string_view arg = args[i];
    std::string_view name = arg;
    std::string_view value;
    bool inlineValue = false;
    if (const size_t eq = arg.find('='); arg.starts_with("--") && eq != std::string_view::npos) {
      name = arg.substr(0, eq);
      value = arg.substr(eq + 1);
      inlineValue = true;
    }
    const KnownOption* known = FindOption(name);
    if (!known) {
      if (arg == "-h") {  // the short form everyone tries first
        known = FindOption("--help");
      } else if (arg.starts_with("-")) {
        return Failure("unknown option " + std::string(arg));
      } else {
        return Failure("unexpected argument " + std::string(arg));
      }
    }
    if (known->valueName.empty()) {
      if (inlineValue) return Failure("option " + std::string(name) + " takes no value");
    } else if (!inlineValue) {
      if (i + 1 >= args.size()) {
        return Failure("option " + std::string(name) + " needs a value (" + std::string(known->valueName) +
                       ")");
      }
      value = args[++i];
    }
    if (!ApplyOption(line, known->name, value)) return line;
  }
  return line;
}

CommandLine ParseCommandLine(int argc, const char* const* argv) {
  std::vector<std::string_view> args;
  for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
  return ParseCommandLine(args);
}

std::string HelpText(std::string_view programName) {
  std::string text = "Usage: " + std::string(programName) + " [OPTION]...\n";
  text += "The driver of the Ostrel USB gaming mouse: sets its buttons, DPI levels, LED and macros,\n";
  text += "then stays in the notification area and performs the functions the mouse hands back.\n\n";
  size_t width = 0;
  for (const KnownOption& known : OPTIONS) {
    width = std::max(width, known.name.size() + (known.valueName.empty() ? 0 : known.valueName.size() + 1));
  }
  for (const KnownOption& known : OPTIONS) {
    std::string left = std::string(known.name);
    if (!known.valueName.empty()) left += " " + std::string(known.valueName);
    left.resize(width, ' ');
    text += "  " + left + "  " + std::string(known.help) + "\n";
  }
  return text;
}

std::string VersionText(std::string_view programName) {
  return std::string(programName) + " " + TAMBLO_VERSION + "\n";
}

int AnswerWithoutGui(const CommandLine& line, std::string_view programName) {
  switch (line.action) {
    case CommandLine::Action::ShowHelp:
      std::fputs(HelpText(programName).c_str(), stdout);
      return 0;
    case CommandLine::Action::ShowVersion:
      std::fputs(VersionText(programName).c_str(), stdout);
      return 0;
    case CommandLine::Action::Fail: {
      const std::string name(programName);
      std::fprintf(stderr, "%s: %s\nTry '%s --help' for more information.\n", name.c_str(),
                   line.error.c_str(), name.c_str());
      return EXIT_USAGE;
    }
    case CommandLine::Action::Run:
      break;
  }
  return -1;
}

}  // namespace tamblo
