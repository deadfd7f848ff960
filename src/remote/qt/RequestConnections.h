#pragma once
// The server side of the single-instance socket: takes the listening server's connections, cuts
// what they send into lines and hands each line over, within bounds: a line longer than
// MAX_LINE_BYTES closes its connection, at most MAX_HELD_CONNECTIONS are held at once (more are
// closed at once), and a connection that sends no complete line for IDLE_TIMEOUT_MS is closed.

#include <QObject>
#include <chrono>
#include <optional>
#include <string>

class QLocalServer;
class QLocalSocket;

namespace tamblo {

inline constexpr int MAX_HELD_CONNECTIONS = 8;
inline constexpr std::chrono::milliseconds IDLE_TIMEOUT{10000};

class LineHandler {
 public:
  virtual ~LineHandler() = default;
  // One line, without its newline. The bytes to send back, if any.
  virtual std::optional<std::string> onLine(const std::string& line) = 0;
};

class RequestConnections : public QObject {
  Q_OBJECT

 public:
  RequestConnections(QLocalServer& server, LineHandler& handler, QObject* parent = nullptr);

 private:
  void onNewConnection();
  void adopt(QLocalSocket* socket);

  QLocalServer& server_;
  LineHandler& handler_;
  int held_ = 0;
};

}  // namespace tamblo
