#include "app/ProcessLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tamblo {
namespace {

constexpr mode_t LOCK_FILE_MODE = 0600;
// Each retry means the file was removed and created again between our open and our lock.
constexpr int LOCK_ATTEMPTS = 3;

bool SameFile(int fd, const std::string& path) {
  struct stat held {
  }, named{};
  return ::fstat(fd, &held) == 0 && ::stat(path.c_str(), &named) == 0 && held.st_dev == named.st_dev &&
         held.st_ino == named.st_ino;
}

}  // namespace

bool ProcessLock::tryLock() {
  if (fd_ >= 0) return true;
  for (int attempt = 0; attempt < LOCK_ATTEMPTS; ++attempt) {
    const int fd = ::open(path_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, LOCK_FILE_MODE);
    if (fd < 0) return false;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
      ::close(fd);
      return false;
    }
    // The holder before us removes the file as it lets go: a lock on a file no longer under this
    // name would not exclude the next start, so it is taken again on the file that is.
    if (SameFile(fd, path_)) {
      fd_ = fd;
      return true;
    }
    ::close(fd);
  }
  return false;
}

void ProcessLock::unlock() {
  if (fd_ < 0) return;
  // Removed while still held, so nobody locks the old file after we let go.
  ::unlink(path_.c_str());
  ::close(fd_);
  fd_ = -1;
}

}  // namespace tamblo
