// tamblo-frame-time: starts a program that reports its first frame (FirstFrameReport.h) and prints
// "MILLISECONDS PID": the time from just before exec to that frame. The program keeps running;
// whoever called this ends it. Exits 1 when the program ends or says nothing within the time limit.
//   tamblo-frame-time PROGRAM [ARGS...]
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

namespace {

constexpr int TIME_LIMIT_MS = 20000;

long long NowNs() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: tamblo-frame-time PROGRAM [ARGS...]\n");
    return 2;
  }
  int fds[2];
  if (pipe(fds) != 0) return 1;
  fcntl(fds[0], F_SETFD, FD_CLOEXEC);
  const long long start = NowNs();
  const pid_t pid = fork();
  if (pid < 0) return 1;
  if (pid == 0) {
    setenv("TAMBLO_FIRST_FRAME_FD", std::to_string(fds[1]).c_str(), 1);
    execv(argv[1], argv + 1);
    _exit(127);
  }
  close(fds[1]);
  pollfd wait{fds[0], POLLIN, 0};
  if (poll(&wait, 1, TIME_LIMIT_MS) <= 0) return 1;
  char line[64] = {};
  const ssize_t got = read(fds[0], line, sizeof line - 1);
  if (got <= 0) return 1;
  const long long frame = std::atoll(line);
  std::printf("%.2f %d\n", static_cast<double>(frame - start) / 1e6, static_cast<int>(pid));
  return 0;
}
