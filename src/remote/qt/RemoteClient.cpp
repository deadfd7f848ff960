#include "remote/qt/RemoteClient.h"

#include <QDeadlineTimer>
#include <QLocalSocket>
#include <cstdio>

#include "remote/LineReader.h"

namespace tamblo {
namespace {

constexpr int CONNECT_TIMEOUT_MS = 2000;
// Applying may wait for the user to dismiss a message in the driver's window; a driver from before
// these commands never answers at all.
constexpr int ANSWER_TIMEOUT_MS = 10000;
constexpr qint64 READ_CHUNK = 4096;
constexpr const char* PROGRAM = "tamblo";

RemoteOutcome Failed(int code, const std::string& text) {
  return {code, {}, std::string(PROGRAM) + ": " + text + "\n"};
}

}  // namespace

RemoteOutcome AskRunningDriver(const RemoteInvocation& invocation, const QString& socketPath) {
  QLocalSocket socket;
  socket.connectToServer(socketPath);
  if (!socket.waitForConnected(CONNECT_TIMEOUT_MS))
    return Failed(EXIT_REMOTE_NO_DRIVER, "no driver is running (start tamblo first)");

  const std::string request = FormatRequest(invocation.request);
  socket.write(request.data(), static_cast<qint64>(request.size()));

  LineReader reader(MAX_LINE_BYTES);
  std::vector<std::string> block;
  bool complete = false;
  const QDeadlineTimer deadline(ANSWER_TIMEOUT_MS);
  while (!complete && !reader.overlong()) {
    if (socket.bytesAvailable() == 0 &&
        !socket.waitForReadyRead(static_cast<int>(std::max<qint64>(deadline.remainingTime(), 0)))) {
      break;
    }
    char chunk[READ_CHUNK];
    const qint64 got = socket.read(chunk, READ_CHUNK);
    if (got <= 0) break;
    for (std::string& line : reader.feed(std::string_view(chunk, static_cast<std::size_t>(got)))) {
      if (line.empty()) {
        complete = true;
        break;
      }
      block.push_back(std::move(line));
    }
  }
  socket.disconnectFromServer();

  if (!complete) return Failed(EXIT_REMOTE_FAILED, "the driver did not answer (an older version? restart it)");
  const auto answer = ParseAnswer(block);
  if (!answer) return Failed(EXIT_REMOTE_FAILED, "the driver's answer could not be read");
  if (!answer->ok) {
    std::string text = answer->text;
    if (answer->error == RemoteError::Version || answer->error == RemoteError::UnknownCommand)
      text = "the running driver is a different version; restart it (" + text + ")";
    return Failed(ExitCodeForError(answer->error), text);
  }
  if (invocation.request.command != RemoteCommand::Status) return {};
  const auto status = StatusFromAnswer(*answer);
  if (!status) return Failed(EXIT_REMOTE_FAILED, "the driver's status could not be read");
  return {EXIT_REMOTE_DONE, invocation.json ? StatusAsJson(*status) : StatusAsKeyValues(*status), {}};
}

int RunRemoteCommandLine(const std::vector<std::string>& args, const QString& socketPath) {
  const RemoteCommandLine line = ParseRemoteCommandLine(args);
  RemoteOutcome outcome = line.invocation ? AskRunningDriver(*line.invocation, socketPath)
                                          : Failed(EXIT_REMOTE_BAD_VALUE, line.error);
  if (!line.invocation) {
    outcome.err +=
        "usage: tamblo --config N (1-5) | --next-config | --dpi-level N (1-4) | --status [--json]\n";
  }
  std::fputs(outcome.out.c_str(), stdout);
  std::fputs(outcome.err.c_str(), stderr);
  return outcome.exitCode;
}

}  // namespace tamblo
