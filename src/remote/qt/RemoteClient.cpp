#include "remote/qt/RemoteClient.h"

#include <sys/un.h>

#include <QFile>
#include <chrono>
#include <cstdio>

#include "platform/ipc/UnixSocket.h"
#include "remote/LineReader.h"

namespace tamblo {
namespace {

constexpr std::chrono::milliseconds CONNECT_TIMEOUT{2000};
// Applying may wait for the user to dismiss a message in the driver's window; a driver from before
// these commands never answers at all.
constexpr std::chrono::milliseconds ANSWER_TIMEOUT{10000};
constexpr std::size_t READ_CHUNK = 4096;
constexpr const char* PROGRAM = "tamblo";

RemoteOutcome Failed(int code, const std::string& text) {
  return {code, {}, std::string(PROGRAM) + ": " + text + "\n"};
}

}  // namespace

RemoteOutcome AskRunningDriver(const RemoteInvocation& invocation, const QString& socketPath) {
  const std::string path = QFile::encodeName(socketPath).toStdString();
  sockaddr_un address{};
  if (std::string unusable; !SocketAddress(path, address, unusable))
    return Failed(EXIT_REMOTE_NO_DRIVER, "cannot reach the driver: " + unusable);
  UnixSocket socket = UnixSocket::Connect(path, CONNECT_TIMEOUT);
  if (!socket) return Failed(EXIT_REMOTE_NO_DRIVER, "no driver is running (start tamblo first)");

  const IoDeadline deadline = std::chrono::steady_clock::now() + ANSWER_TIMEOUT;
  LineReader reader(MAX_LINE_BYTES);
  std::vector<std::string> block;
  bool complete = false;
  if (socket.writeAll(FormatRequest(invocation.request), deadline)) {
    while (!complete && !reader.overlong() && socket.waitReadable(deadline)) {
      char chunk[READ_CHUNK];
      const IoResult got = socket.read(chunk, READ_CHUNK);
      if (got.status == IoStatus::WouldBlock) continue;
      if (got.status != IoStatus::Done) break;
      for (std::string& line : reader.feed(std::string_view(chunk, got.bytes))) {
        if (line.empty()) {
          complete = true;
          break;
        }
        block.push_back(std::move(line));
      }
    }
  }
  socket.close();

  if (!complete)
    return Failed(EXIT_REMOTE_FAILED, "the driver did not answer (an older version? restart it)");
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
