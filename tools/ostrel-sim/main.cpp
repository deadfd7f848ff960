// ostrel-sim: a simulated Ostrel mouse. See SimCommands.h for its commands and SimLoop.h for its
// record; README.md has a session.

#include <signal.h>
#include <sys/signalfd.h>

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "SimLoop.h"
#include "SocketTransport.h"
#include "UhidTransport.h"
#include "platform/hid/SimProtocol.h"

namespace {

using namespace tamblo::sim;

constexpr const char* USAGE =
    "usage: ostrel-sim [--dir DIR | --uhid] [--input-length N] [--feature-length N]\n"
    "  --dir DIR            folder of the socket the driver connects to\n"
    "                       (default $XDG_RUNTIME_DIR/ostrel-sim; give the driver TAMBLO_SIM_DIR=DIR)\n"
    "  --uhid               be a real HID device of the kernel instead (through /dev/uhid), found\n"
    "                       by the driver through hidraw like the hardware\n"
    "  --input-length N     input report length, report ID included (default 8)\n"
    "  --feature-length N   feature report length, report ID included (default 8)\n"
    "commands on stdin: press N (1-6), release, raw HEX..., unplug, plug, quit\n";

struct SimOptions {
  std::string dir;
  bool uhid = false;
  std::size_t inputLength = DEFAULT_REPORT_LENGTH;
  std::size_t featureLength = DEFAULT_REPORT_LENGTH;
};

bool ParseLength(std::string_view text, std::size_t& length) {
  std::size_t value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || value < 1 || value > MAX_REPORT_LENGTH)
    return false;
  length = value;
  return true;
}

// Empty message: fine. Otherwise what is wrong with the command line.
std::string ParseOptions(int argc, char** argv, SimOptions& options) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view option = argv[i];
    if (option == "--help" || option == "-h") return "help";
    if (option == "--uhid") {
      options.uhid = true;
      continue;
    }
    if (i + 1 >= argc) return std::string(option) + " needs a value";
    const std::string_view value = argv[++i];
    if (option == "--dir") {
      options.dir = value;
    } else if (option == "--input-length") {
      if (!ParseLength(value, options.inputLength)) return "--input-length must be 1 to 4096";
    } else if (option == "--feature-length") {
      if (!ParseLength(value, options.featureLength)) return "--feature-length must be 1 to 4096";
    } else {
      return "unknown option " + std::string(option);
    }
  }
  if (options.dir.empty() && !options.uhid) {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (!runtime || !*runtime) return "XDG_RUNTIME_DIR is not set: pass --dir DIR";
    options.dir = std::string(runtime) + "/ostrel-sim";
  }
  return {};
}

// SIGINT, SIGTERM and SIGHUP end the simulator through its loop, so it unplugs and removes its socket.
int StopSignals() {
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGINT);
  sigaddset(&signals, SIGTERM);
  sigaddset(&signals, SIGHUP);
  sigprocmask(SIG_BLOCK, &signals, nullptr);
  return signalfd(-1, &signals, SFD_CLOEXEC);
}

}  // namespace

int main(int argc, char** argv) {
  SimOptions options;
  if (const auto problem = ParseOptions(argc, argv, options); !problem.empty()) {
    if (problem == "help") {
      std::fputs(USAGE, stdout);
      return 0;
    }
    std::fprintf(stderr, "ostrel-sim: %s\n%s", problem.c_str(), USAGE);
    return 2;
  }
  signal(SIGPIPE, SIG_IGN);

  const SimMouse mouse(options.inputLength, options.featureLength);
  const SimRecord record(STDOUT_FILENO);
  std::string error;
  const FeatureSink onFeature = [&record](std::span<const uint8_t> report) {
    record.line(FeatureLine(report));
  };
  std::unique_ptr<SimTransport> transport;
  if (options.uhid) {
    transport = UhidTransport::Create(UHID_PATH, mouse.device(), onFeature, error);
  } else {
    transport = SocketTransport::Create(options.dir, mouse.device(), onFeature, error);
  }
  if (!transport) {
    std::fprintf(stderr, "ostrel-sim: %s\n", error.c_str());
    return 1;
  }
  SimIo io;
  io.stopFd = StopSignals();
  return RunSimulator(mouse, *transport, record, io);
}
