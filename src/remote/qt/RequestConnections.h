#pragma once
// The server side of the single-instance socket: takes the listener's connections, cuts what they
// send into lines and hands each line over, within bounds: a line longer than MAX_LINE_BYTES
// closes its connection, at most MAX_HELD_CONNECTIONS are held at once (more are closed at once),
// and a connection that sends no complete line for IDLE_TIMEOUT_MS is closed.

#include <QObject>
#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "platform/ipc/UnixListener.h"

class QSocketNotifier;

namespace tamblo {

class LocalConnection;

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
  // Takes the listener over; it stops listening (and its socket file goes) with this object.
  RequestConnections(UnixListener listener, LineHandler& handler, QObject* parent = nullptr);
  ~RequestConnections() override;

 private:
  void onNewConnection();
  void adopt(UnixSocket socket);

  UnixListener listener_;
  std::unique_ptr<QSocketNotifier> incoming_;
  LineHandler& handler_;
  int held_ = 0;
};

}  // namespace tamblo
