#include "remote/RemoteProtocol.h"

#include <charconv>

namespace tamblo {
namespace {

constexpr std::string_view OK_LINE = "ok";
constexpr std::string_view ERROR_WORD = "error";
constexpr std::size_t MAX_NUMBER_DIGITS = 6;  // nothing the protocol counts comes near this

struct CommandName {
  RemoteCommand command;
  std::string_view word;
  bool takesValue;
};
constexpr std::array<CommandName, 4> COMMANDS{{{RemoteCommand::SelectConfig, "config", true},
                                               {RemoteCommand::NextConfig, "next-config", false},
                                               {RemoteCommand::DpiLevel, "dpi-level", true},
                                               {RemoteCommand::Status, "status", false}}};

struct ErrorName {
  RemoteError error;
  std::string_view name;
};
constexpr std::array<ErrorName, 4> ERRORS{{{RemoteError::BadValue, "bad-value"},
                                           {RemoteError::UnknownCommand, "unknown-command"},
                                           {RemoteError::Version, "version"},
                                           {RemoteError::Unavailable, "unavailable"}}};

constexpr std::string_view KEY_CONFIG = "config";
constexpr std::string_view KEY_DPI_LEVEL = "dpi_level";
constexpr std::string_view KEY_DPI_STEPS = "dpi_steps";
constexpr std::string_view KEY_LED_MODE = "led_mode";
constexpr std::string_view KEY_MOUSE = "mouse_attached";

RemoteAnswer Failure(RemoteError error, std::string text) {
  RemoteAnswer answer;
  answer.error = error;
  answer.text = std::move(text);
  return answer;
}

// Splits at single spaces; empty words (two spaces) are kept so that they fail parsing.
std::vector<std::string_view> Words(std::string_view line) {
  std::vector<std::string_view> words;
  std::size_t start = 0;
  while (true) {
    const std::size_t space = line.find(' ', start);
    words.push_back(line.substr(start, space == std::string_view::npos ? space : space - start));
    if (space == std::string_view::npos) return words;
    start = space + 1;
  }
}

std::string JoinSteps(const std::array<int, 4>& steps) {
  std::string text;
  for (std::size_t i = 0; i < steps.size(); ++i) {
    if (i > 0) text += ',';
    text += std::to_string(steps[i]);
  }
  return text;
}

}  // namespace

std::optional<int> ParseSmallNumber(std::string_view text) {
  if (text.empty() || text.size() > MAX_NUMBER_DIGITS) return std::nullopt;
  int value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || text.front() == '-') return std::nullopt;
  return value;
}

std::string CheckConfigNumber(int n) {
  if (n >= FIRST_REMOTE_CONFIG && n <= LAST_REMOTE_CONFIG) return {};
  return "there is no configuration " + std::to_string(n) + " (configurations are 1 to 5)";
}

std::string CheckDpiLevel(int n) {
  if (n >= FIRST_REMOTE_DPI_LEVEL && n <= LAST_REMOTE_DPI_LEVEL) return {};
  return "there is no DPI level " + std::to_string(n) + " (DPI levels are 1 to 4)";
}

std::string FormatRequest(const RemoteRequest& request) {
  std::string line(REMOTE_PREFIX);
  line += std::to_string(REMOTE_PROTOCOL_VERSION);
  for (const CommandName& c : COMMANDS) {
    if (c.command != request.command) continue;
    line += ' ';
    line += c.word;
    if (c.takesValue) line += ' ' + std::to_string(request.value);
  }
  return line + '\n';
}

ParsedRequest ParseRequest(std::string_view line) {
  ParsedRequest parsed;
  const auto words = Words(line);
  if (words.front().substr(0, REMOTE_PREFIX.size()) != REMOTE_PREFIX) {
    parsed.failure = Failure(RemoteError::UnknownCommand, "not a request of this program");
    return parsed;
  }
  const auto version = ParseSmallNumber(words.front().substr(REMOTE_PREFIX.size()));
  if (version != REMOTE_PROTOCOL_VERSION) {
    parsed.failure = Failure(RemoteError::Version,
                             "the running driver speaks version " + std::to_string(REMOTE_PROTOCOL_VERSION));
    return parsed;
  }
  const CommandName* command = nullptr;
  for (const CommandName& c : COMMANDS) {
    if (words.size() > 1 && words[1] == c.word) command = &c;
  }
  if (!command || words.size() != (command->takesValue ? 3u : 2u)) {
    parsed.failure = Failure(RemoteError::UnknownCommand, "unknown request");
    return parsed;
  }
  RemoteRequest request{command->command, 0};
  if (command->takesValue) {
    const auto value = ParseSmallNumber(words[2]);
    std::string problem;
    if (!value) {
      problem = "not a number: " + std::string(words[2]);
    } else {
      problem =
          command->command == RemoteCommand::SelectConfig ? CheckConfigNumber(*value) : CheckDpiLevel(*value);
    }
    if (!problem.empty()) {
      parsed.failure = Failure(RemoteError::BadValue, problem);
      return parsed;
    }
    request.value = *value;
  }
  parsed.request = request;
  return parsed;
}

std::string_view RemoteErrorName(RemoteError error) {
  for (const ErrorName& e : ERRORS) {
    if (e.error == error) return e.name;
  }
  return ERRORS.front().name;
}

std::optional<RemoteError> RemoteErrorFromName(std::string_view name) {
  for (const ErrorName& e : ERRORS) {
    if (e.name == name) return e.error;
  }
  return std::nullopt;
}

std::string FormatAnswer(const RemoteAnswer& answer) {
  std::string text;
  if (answer.ok) {
    text = OK_LINE;
  } else {
    text = std::string(ERROR_WORD) + ' ' + std::string(RemoteErrorName(answer.error)) + ' ';
    // The message is one line whatever it holds.
    for (char c : answer.text) text += (c == '\n' || c == '\r') ? ' ' : c;
  }
  text += '\n';
  for (const auto& [key, value] : answer.fields) text += key + '=' + value + '\n';
  return text + '\n';
}

std::optional<RemoteAnswer> ParseAnswer(const std::vector<std::string>& lines) {
  if (lines.empty()) return std::nullopt;
  RemoteAnswer answer;
  const std::string_view first = lines.front();
  if (first == OK_LINE) {
    answer.ok = true;
  } else {
    const auto words = Words(first);
    if (words.size() < 2 || words[0] != ERROR_WORD) return std::nullopt;
    // An error kind a later version added reads as "unavailable": the request was not done.
    answer.error = RemoteErrorFromName(words[1]).value_or(RemoteError::Unavailable);
    const std::size_t textStart = ERROR_WORD.size() + 1 + words[1].size() + 1;
    answer.text = textStart < first.size() ? std::string(first.substr(textStart)) : std::string();
  }
  for (std::size_t i = 1; i < lines.size(); ++i) {
    const std::size_t equals = lines[i].find('=');
    if (equals == std::string::npos) return std::nullopt;
    answer.fields.emplace_back(lines[i].substr(0, equals), lines[i].substr(equals + 1));
  }
  return answer;
}

RemoteAnswer StatusAnswer(const RemoteStatus& status) {
  RemoteAnswer answer;
  answer.ok = true;
  answer.fields = {{std::string(KEY_CONFIG), std::to_string(status.config)},
                   {std::string(KEY_DPI_LEVEL), std::to_string(status.dpiLevel)},
                   {std::string(KEY_DPI_STEPS), JoinSteps(status.dpiSteps)},
                   {std::string(KEY_LED_MODE), std::to_string(status.ledMode)},
                   {std::string(KEY_MOUSE), status.mouseAttached ? "yes" : "no"}};
  return answer;
}

std::optional<RemoteStatus> StatusFromAnswer(const RemoteAnswer& answer) {
  if (!answer.ok) return std::nullopt;
  RemoteStatus status;
  int seen = 0;
  constexpr int ALL_KEYS = 5;
  for (const auto& [key, value] : answer.fields) {
    if (key == KEY_MOUSE) {
      if (value != "yes" && value != "no") return std::nullopt;
      status.mouseAttached = value == "yes";
      ++seen;
    } else if (key == KEY_DPI_STEPS) {
      std::string joined = value;
      for (char& c : joined) c = c == ',' ? ' ' : c;
      const auto parts = Words(joined);
      if (parts.size() != status.dpiSteps.size()) return std::nullopt;
      for (std::size_t i = 0; i < parts.size(); ++i) {
        const auto n = ParseSmallNumber(parts[i]);
        if (!n) return std::nullopt;
        status.dpiSteps[i] = *n;
      }
      ++seen;
    } else {
      const auto n = ParseSmallNumber(value);
      int* target = key == KEY_CONFIG      ? &status.config
                    : key == KEY_DPI_LEVEL ? &status.dpiLevel
                    : key == KEY_LED_MODE  ? &status.ledMode
                                           : nullptr;
      if (!target) continue;  // a field a later version added
      if (!n) return std::nullopt;
      *target = *n;
      ++seen;
    }
  }
  if (seen != ALL_KEYS) return std::nullopt;
  return status;
}

std::string StatusAsKeyValues(const RemoteStatus& status) {
  std::string text;
  for (const auto& [key, value] : StatusAnswer(status).fields) text += key + '=' + value + '\n';
  return text;
}

std::string StatusAsJson(const RemoteStatus& status) {
  return "{\"" + std::string(KEY_CONFIG) + "\": " + std::to_string(status.config) + ", \"" +
         std::string(KEY_DPI_LEVEL) + "\": " + std::to_string(status.dpiLevel) + ", \"" +
         std::string(KEY_DPI_STEPS) + "\": [" + JoinSteps(status.dpiSteps) + "], \"" +
         std::string(KEY_LED_MODE) + "\": " + std::to_string(status.ledMode) + ", \"" +
         std::string(KEY_MOUSE) + "\": " + (status.mouseAttached ? "true" : "false") + "}\n";
}

}  // namespace tamblo
