#pragma once
// A connected local socket on the event loop of the thread that owns it: says when there is
// something to read, and sends what the socket cannot take at once later, in order. While a
// readyRead handler runs (it may open a message box and so a nested event loop) no second
// readyRead of this connection starts.

#include <QObject>
#include <memory>
#include <string>
#include <string_view>

#include "platform/ipc/UnixSocket.h"

class QSocketNotifier;

namespace tamblo {

// Bytes a peer may leave unread before further sends fail: far more than any answer, and a bound
// on what a peer that never reads costs.
inline constexpr std::size_t MAX_UNSENT_BYTES = 64 * 1024;

class LocalConnection : public QObject {
  Q_OBJECT

 public:
  explicit LocalConnection(UnixSocket socket, QObject* parent = nullptr);
  ~LocalConnection() override;

  bool isOpen() const { return socket_.valid(); }
  IoResult read(char* data, std::size_t size) { return socket_.read(data, size); }
  // Queues what does not go at once. False when the connection has failed or the peer leaves
  // too much unread.
  bool send(std::string_view data);
  // Ends the connection at once; what is still unsent is dropped.
  void close();

 signals:
  // Data, the end of the stream or an error is waiting: read() tells which.
  void readyRead();

 private:
  void onReadable();
  void onWritable();

  UnixSocket socket_;
  std::unique_ptr<QSocketNotifier> reading_;
  std::unique_ptr<QSocketNotifier> writing_;
  std::string unsent_;
};

}  // namespace tamblo
