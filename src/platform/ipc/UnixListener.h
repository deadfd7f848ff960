#pragma once
// The listening end of a local stream socket at a path, reachable by this user only. The socket
// file is created by Listen and removed again when the listener closes (unless another has taken
// its place meanwhile); a file already at the path is left alone and makes Listen fail, so a
// stale one from a killed process is removed by whoever knows it is stale.

#include <sys/types.h>
#include <string>

#include "platform/ipc/UnixSocket.h"

namespace tamblo {

class UnixListener {
 public:
  UnixListener() = default;
  ~UnixListener() { close(); }
  UnixListener(UnixListener&& other) noexcept;
  UnixListener& operator=(UnixListener&& other) noexcept;
  UnixListener(const UnixListener&) = delete;
  UnixListener& operator=(const UnixListener&) = delete;

  // Not listening on failure, with the reason in *error.
  static UnixListener Listen(const std::string& path, std::string* error = nullptr);

  bool listening() const { return fd_ >= 0; }
  int fd() const { return fd_; }
  const std::string& path() const { return path_; }

  // The next waiting connection (non-blocking, close-on-exec); not valid when none waits (*error
  // EAGAIN) or it cannot be taken now (*error EMFILE and the like).
  UnixSocket accept(int* error = nullptr);
  void close();

 private:
  int fd_ = -1;
  std::string path_;
  // The socket file we created, so that close removes that one and no other.
  dev_t device_ = 0;
  ino_t inode_ = 0;
};

}  // namespace tamblo
