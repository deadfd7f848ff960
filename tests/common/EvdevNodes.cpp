#include "common/EvdevNodes.h"

#include <linux/input.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace tamblo::test {

std::string readTextFile(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<std::string> findInputsByName(std::string_view name) {
  std::vector<std::string> found;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator("/sys/class/input", error)) {
    const std::string sysname = entry.path().filename().string();
    if (sysname.rfind("input", 0) == 0 &&
        readTextFile(entry.path().string() + "/name") == std::string(name) + "\n")
      found.push_back(sysname);
  }
  return found;
}

std::string findInputByName(std::string_view name) {
  const std::vector<std::string> found = findInputsByName(name);
  return found.empty() ? std::string() : found.front();
}

std::string findEvdevNode(std::string_view sysname) {
  std::error_code error;
  const fs::path device = fs::path("/sys/class/input") / sysname;
  for (const auto& entry : fs::directory_iterator(device, error)) {
    const std::string name = entry.path().filename().string();
    if (name.rfind("event", 0) != 0) continue;
    const std::string node = "/dev/input/" + name;
    if (fs::exists(node, error)) return node;
  }
  return {};
}

ssize_t readWithin(int fd, void* buf, size_t size, milliseconds limit) {
  const auto deadline = Clock::now() + limit;
  for (;;) {
    const auto left = std::chrono::duration_cast<milliseconds>(deadline - Clock::now()).count();
    if (left < 0) return -1;
    pollfd p{fd, POLLIN, 0};
    const int ready = poll(&p, 1, static_cast<int>(left));
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) return -1;
    const ssize_t n = read(fd, buf, size);
    if (n < 0 && (errno == EAGAIN || errno == EINTR)) continue;
    return n;
  }
}

std::vector<KeyEvent> readKeyEvents(int evdevFd, size_t count, milliseconds limit) {
  std::vector<KeyEvent> keys;
  const auto deadline = Clock::now() + limit;
  while (keys.size() < count) {
    const auto left = std::chrono::duration_cast<milliseconds>(deadline - Clock::now());
    if (left.count() < 0) break;
    input_event event{};
    if (readWithin(evdevFd, &event, sizeof event, left) != static_cast<ssize_t>(sizeof event)) break;
    if (event.type == EV_KEY) keys.push_back({event.code, event.value});
  }
  return keys;
}

}  // namespace tamblo::test
