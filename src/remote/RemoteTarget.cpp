#include "remote/RemoteTarget.h"

namespace tamblo {

RemoteAnswer Done() {
  RemoteAnswer answer;
  answer.ok = true;
  return answer;
}

RemoteAnswer Refused(RemoteError kind, std::string text) {
  RemoteAnswer answer;
  answer.error = kind;
  answer.text = std::move(text);
  return answer;
}

std::string AnswerRequestLine(std::string_view line, RemoteTarget& target) {
  const ParsedRequest parsed = ParseRequest(line);
  if (!parsed.request) return FormatAnswer(parsed.failure);
  const RemoteRequest& request = *parsed.request;
  switch (request.command) {
    case RemoteCommand::SelectConfig:
      return FormatAnswer(target.selectAndApplyConfig(request.value));
    case RemoteCommand::NextConfig:
      return FormatAnswer(target.nextConfig());
    case RemoteCommand::DpiLevel:
      return FormatAnswer(target.setDpiLevel(request.value));
    case RemoteCommand::Status:
      return FormatAnswer(StatusAnswer(target.status()));
  }
  return FormatAnswer(Refused(RemoteError::UnknownCommand, "unknown request"));
}

}  // namespace tamblo
