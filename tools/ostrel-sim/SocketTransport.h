#pragma once
// The mouse on the Unix socket <dir>/ostrel-sim.sock, for the program's simulator provider
// (protocol in platform/hid/SimProtocol.h).

#include <memory>
#include <string>
#include <vector>

#include "SimMouse.h"
#include "SimTransport.h"

namespace tamblo::sim {

class SocketTransport : public SimTransport {
 public:
  // Creates the folder (mode 0700) when missing and listens; empty, with `error` set, when another
  // simulator already listens there or the socket cannot be made.
  static std::unique_ptr<SocketTransport> Create(const std::string& dir, SimDevice device,
                                                 FeatureSink onFeature, std::string& error);
  ~SocketTransport() override;

  bool plug() override;
  void unplug() override;
  bool sendInput(std::span<const uint8_t> report) override;
  std::vector<int> pollFds() const override;
  void service(int fd) override;

 private:
  enum class Role { New, Reader, Writer, Watcher };
  struct Client {
    int fd;
    Role role;
  };

  SocketTransport(std::string socketPath, int listenFd, SimDevice device, FeatureSink onFeature);
  void accept();
  // False when the client is to be dropped.
  bool handle(Client& client, std::span<const uint8_t> packet);
  void drop(int fd);

  std::string socketPath_;
  int listenFd_;
  SimDevice device_;
  FeatureSink onFeature_;
  bool plugged_ = false;
  std::vector<Client> clients_;
};

}  // namespace tamblo::sim
