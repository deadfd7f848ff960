#include "SimLoop.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>

#include "SimCommands.h"

namespace tamblo::sim {

namespace {

void WriteAll(int fd, const std::string& text) {
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    done += static_cast<std::size_t>(n);
  }
}

class Session {
 public:
  Session(const SimMouse& mouse, SimTransport& transport, const SimRecord& record, int errors)
      : mouse_(mouse), transport_(transport), record_(record), errors_(errors) {}

  bool plugIn() {
    if (!transport_.plug()) return false;
    plugged_ = true;
    record_.line("attached");
    return true;
  }

  void pullOut() {
    transport_.unplug();
    plugged_ = false;
    record_.line("detached");
  }

  // False once the simulator is to end.
  bool execute(const Command& command) {
    using Kind = Command::Kind;
    switch (command.kind) {
      case Kind::None:
        return true;
      case Kind::Invalid:
        return fail(command.error);
      case Kind::Quit:
        return false;
      case Kind::Plug:
        if (plugged_) return fail("the mouse is already plugged in");
        if (!plugIn()) return fail("the mouse could not be plugged in");
        return true;
      case Kind::Unplug:
        if (!plugged_) return fail("the mouse is already unplugged");
        pullOut();
        return true;
      case Kind::Press:
        return send(mouse_.pressReport(command.button));
      case Kind::Release:
        return send(mouse_.releaseReport());
      case Kind::Raw:
        return send(command.bytes);
    }
    return true;
  }

  void finish() {
    if (plugged_) pullOut();
  }

 private:
  bool send(const std::vector<uint8_t>& report) {
    if (!plugged_) return fail("the mouse is unplugged");
    if (!transport_.sendInput(report)) return fail("the report could not be sent");
    return true;
  }

  bool fail(const std::string& message) {
    WriteAll(errors_, "error: " + message + "\n");
    return true;
  }

  const SimMouse& mouse_;
  SimTransport& transport_;
  const SimRecord& record_;
  int errors_;
  bool plugged_ = false;
};

}  // namespace

void SimRecord::line(const std::string& text) const {
  WriteAll(fd_, text + "\n");
}

int RunSimulator(const SimMouse& mouse, SimTransport& transport, const SimRecord& record, SimIo io) {
  Session session(mouse, transport, record, io.errors);
  if (!session.plugIn()) {
    WriteAll(io.errors, "error: the mouse could not be plugged in\n");
    return 1;
  }
  std::string pending;  // input after the last complete line
  bool running = true;
  while (running) {
    std::vector<pollfd> fds{{io.input, POLLIN, 0}, {io.stopFd, POLLIN, 0}};
    for (int fd : transport.pollFds()) fds.push_back({fd, POLLIN, 0});
    if (poll(fds.data(), fds.size(), -1) < 0) {
      if (errno == EINTR) continue;
      break;
    }
    if (fds[1].revents != 0) break;
    for (std::size_t i = 2; i < fds.size(); ++i) {
      if (fds[i].revents != 0) transport.service(fds[i].fd);
    }
    if (fds[0].revents == 0) continue;
    char chunk[4096];
    const ssize_t n = read(io.input, chunk, sizeof chunk);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;  // the end of the commands ends the simulator, as "quit" does
    pending.append(chunk, static_cast<std::size_t>(n));
    for (auto newline = pending.find('\n'); running && newline != std::string::npos;
         newline = pending.find('\n')) {
      running = session.execute(ParseCommand(std::string_view(pending).substr(0, newline)));
      pending.erase(0, newline + 1);
    }
  }
  session.finish();
  return 0;
}

}  // namespace tamblo::sim
