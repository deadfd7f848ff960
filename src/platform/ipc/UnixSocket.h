#pragma once
// One end of a local stream socket (AF_UNIX) named by a path: the single-instance socket and
// sway's IPC. Always non-blocking and close-on-exec; writes never raise SIGPIPE. Plain C++; the
// event-loop side is in qt/.

#include <chrono>
#include <cstddef>
#include <string>
#include <string_view>

struct sockaddr_un;

namespace tamblo {

// What one read or write did: moved `bytes` (Done), or nothing for now (WouldBlock), or the peer
// has gone (Closed), or the socket failed otherwise (Failed).
enum class IoStatus { Done, WouldBlock, Closed, Failed };
struct IoResult {
  IoStatus status = IoStatus::Failed;
  std::size_t bytes = 0;
};

using IoDeadline = std::chrono::steady_clock::time_point;

// Fills address with path; false with a reason when the path is empty, holds a NUL byte or does
// not fit (sun_path holds 107 bytes and its terminating NUL).
bool SocketAddress(const std::string& path, sockaddr_un& address, std::string& error);

class UnixSocket {
 public:
  UnixSocket() = default;
  explicit UnixSocket(int fd) : fd_(fd) {}  // takes the descriptor over
  ~UnixSocket() { close(); }
  UnixSocket(UnixSocket&& other) noexcept : fd_(other.release()) {}
  UnixSocket& operator=(UnixSocket&& other) noexcept;
  UnixSocket(const UnixSocket&) = delete;
  UnixSocket& operator=(const UnixSocket&) = delete;

  // Connects to the listener at path, waiting up to timeout while its queue of new connections is
  // full. Not valid on failure, with the reason in *error.
  static UnixSocket Connect(const std::string& path, std::chrono::milliseconds timeout,
                            std::string* error = nullptr);

  bool valid() const { return fd_ >= 0; }
  explicit operator bool() const { return valid(); }
  int fd() const { return fd_; }

  IoResult read(char* data, std::size_t size);
  IoResult write(std::string_view data);  // may move only part of data
  // All of data, waiting for room until the deadline.
  bool writeAll(std::string_view data, IoDeadline deadline);
  // True when a read would not block (data, end of stream or an error) before the deadline.
  bool waitReadable(IoDeadline deadline);

  void close();
  int release();

 private:
  int fd_ = -1;
};

}  // namespace tamblo
