#pragma once
// The line protocol spoken over the single-instance socket by `tamblo --config N` and friends.
//
// A request is one line: "tamblo/<version> <command> [<value>]". The running program answers each
// request with "ok" or "error <kind> <text>", then any "key=value" lines, then an empty line. The
// bare line "show" (what a second start sends) stays outside this grammar and is answered with
// nothing. Lines longer than MAX_LINE_BYTES close the connection.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tamblo {

inline constexpr int REMOTE_PROTOCOL_VERSION = 1;
inline constexpr std::string_view REMOTE_PREFIX = "tamblo/";
// Requests are a few dozen bytes; this leaves room for later arguments and nothing more.
inline constexpr std::size_t MAX_LINE_BYTES = 4096;

inline constexpr int FIRST_REMOTE_CONFIG = 1;
inline constexpr int LAST_REMOTE_CONFIG = 5;
inline constexpr int FIRST_REMOTE_DPI_LEVEL = 1;  // the owner counts DPI levels from 1
inline constexpr int LAST_REMOTE_DPI_LEVEL = 4;

enum class RemoteCommand { SelectConfig, NextConfig, DpiLevel, Status };

struct RemoteRequest {
  RemoteCommand command = RemoteCommand::Status;
  int value = 0;  // configuration 1..5 or DPI level 1..4

  friend bool operator==(const RemoteRequest&, const RemoteRequest&) = default;
};

// The kinds of error an answer can carry; the command line turns them into exit codes.
enum class RemoteError { BadValue, UnknownCommand, Version, Unavailable };

struct RemoteStatus {
  int config = 0;                 // 1..5
  int dpiLevel = 0;               // 1..4
  std::array<int, 4> dpiSteps{};  // per level, as the mouse has them
  int ledMode = 0;
  bool mouseAttached = false;

  friend bool operator==(const RemoteStatus&, const RemoteStatus&) = default;
};

struct RemoteAnswer {
  bool ok = false;
  RemoteError error = RemoteError::BadValue;                // when !ok
  std::string text;                                         // when !ok: what went wrong, for the user
  std::vector<std::pair<std::string, std::string>> fields;  // key=value lines

  friend bool operator==(const RemoteAnswer&, const RemoteAnswer&) = default;
};

// The request line, newline included.
std::string FormatRequest(const RemoteRequest& request);

// A request line without its newline. On failure the answer to send back.
struct ParsedRequest {
  std::optional<RemoteRequest> request;
  RemoteAnswer failure;
};
ParsedRequest ParseRequest(std::string_view line);

// The answer block, ending in its empty line.
std::string FormatAnswer(const RemoteAnswer& answer);
// The lines of one answer block, without newlines and without the closing empty line.
std::optional<RemoteAnswer> ParseAnswer(const std::vector<std::string>& lines);

RemoteAnswer StatusAnswer(const RemoteStatus& status);
std::optional<RemoteStatus> StatusFromAnswer(const RemoteAnswer& answer);
// The status for people and scripts: key=value lines, or one JSON object.
std::string StatusAsKeyValues(const RemoteStatus& status);
std::string StatusAsJson(const RemoteStatus& status);

// "bad-value", "unknown-command", ... and back.
std::string_view RemoteErrorName(RemoteError error);
std::optional<RemoteError> RemoteErrorFromName(std::string_view name);

// The range checks shared by the command line and the running program: empty when fine.
std::string CheckConfigNumber(int n);
std::string CheckDpiLevel(int n);
// A decimal number as the user typed it: digits only, no sign, no spaces.
std::optional<int> ParseSmallNumber(std::string_view text);

}  // namespace tamblo
