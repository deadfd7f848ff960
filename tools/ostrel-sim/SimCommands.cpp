#include "SimCommands.h"

#include <algorithm>
#include <charconv>

#include "platform/hid/SimProtocol.h"
#include "settings/MouseSettings.h"

namespace tamblo::sim {

namespace {

std::vector<std::string_view> Words(std::string_view line) {
  std::vector<std::string_view> words;
  std::size_t pos = 0;
  while (pos < line.size()) {
    const auto start = line.find_first_not_of(" \t\r", pos);
    if (start == std::string_view::npos) break;
    const auto end = std::min(line.find_first_of(" \t\r", start), line.size());
    words.push_back(line.substr(start, end - start));
    pos = end;
  }
  return words;
}

Command Invalid(std::string message) {
  Command command;
  command.kind = Command::Kind::Invalid;
  command.error = std::move(message);
  return command;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

Command ParseCommand(std::string_view line) {
  const auto words = Words(line);
  if (words.empty()) return {};
  const std::string_view verb = words[0];
  const std::size_t arguments = words.size() - 1;
  auto simple = [&](Command::Kind kind) {
    if (arguments != 0) return Invalid(std::string(verb) + " takes no arguments");
    Command command;
    command.kind = kind;
    return command;
  };

  if (verb == "press") {
    int button = 0;
    const auto word = arguments == 1 ? words[1] : std::string_view{};
    const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), button);
    if (arguments != 1 || ec != std::errc() || end != word.data() + word.size() || button < 1 ||
        button > BUTTON_COUNT) {
      return Invalid("press needs a button number from 1 to 6");
    }
    Command command;
    command.kind = Command::Kind::Press;
    command.button = button;
    return command;
  }
  if (verb == "raw") {
    Command command;
    command.kind = Command::Kind::Raw;
    for (std::size_t i = 1; i < words.size(); ++i) {
      const auto word = words[i];
      if (word.size() % 2 != 0)
        return Invalid("raw takes bytes as two hex digits each: " + std::string(word));
      for (std::size_t j = 0; j < word.size(); j += 2) {
        const int high = HexDigit(word[j]), low = HexDigit(word[j + 1]);
        if (high < 0 || low < 0)
          return Invalid("raw takes bytes as two hex digits each: " + std::string(word));
        command.bytes.push_back(static_cast<uint8_t>(high << 4 | low));
      }
    }
    if (command.bytes.empty()) return Invalid("raw needs at least one byte");
    if (command.bytes.size() > MAX_REPORT_LENGTH) return Invalid("raw report longer than 4096 bytes");
    return command;
  }
  if (verb == "release") return simple(Command::Kind::Release);
  if (verb == "unplug") return simple(Command::Kind::Unplug);
  if (verb == "plug") return simple(Command::Kind::Plug);
  if (verb == "quit") return simple(Command::Kind::Quit);
  return Invalid("unknown command: " + std::string(verb));
}

}  // namespace tamblo::sim
