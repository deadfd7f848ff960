#pragma once
// The wire protocol between the simulated mouse (tools/ostrel-sim) and the program's simulator
// provider (SimAccess). Both sides include this header.
//
// The simulator listens on the Unix socket <dir>/ostrel-sim.sock, type SOCK_SEQPACKET, so every
// packet is one message; its first byte is one of the Message values below, the rest its payload.
// A client opens one connection per purpose and says which in its first packet:
//
//   DESCRIBE    -> DEVICE vendor(2, LE) product(2, LE) report-descriptor...   or ABSENT; then closed
//   OPEN_READ   -> OPENED, then INPUT report... for every input report         or ABSENT; closed
//   OPEN_WRITE  -> OPENED, then each FEATURE report... is answered FEATURE_DONE  or ABSENT; closed
//   WATCH       -> WATCHING, then ATTACHED / DETACHED whenever the mouse is plugged or unplugged
//
// Reports are sent whole, report ID first. Unplugging the mouse closes every OPEN_READ and
// OPEN_WRITE connection, as a removed device fails its handles; plugging it in again needs new ones.
// The simulator ending closes every connection, which a watcher treats as a removal.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace tamblo::sim {

// When set to a folder, the program talks to the simulated mouse there instead of the system's HID.
inline constexpr const char* SIM_DIR_VARIABLE = "TAMBLO_SIM_DIR";
inline constexpr const char* SOCKET_NAME = "ostrel-sim.sock";

enum Message : uint8_t {
  DESCRIBE = 0x01,
  OPEN_READ = 0x02,
  OPEN_WRITE = 0x03,
  WATCH = 0x04,
  FEATURE = 0x05,

  DEVICE = 0x81,
  ABSENT = 0x82,
  OPENED = 0x83,
  INPUT = 0x84,
  FEATURE_DONE = 0x85,
  ATTACHED = 0x86,
  DETACHED = 0x87,
  WATCHING = 0x88,
};

// Largest report either side sends; a report descriptor fits the same bound.
inline constexpr std::size_t MAX_REPORT_LENGTH = 4096;
// Message byte + vendor + product + the longest payload.
inline constexpr std::size_t MAX_PACKET = 1 + 4 + MAX_REPORT_LENGTH;

inline std::string SocketPath(std::string_view dir) {
  std::string path(dir);
  if (path.empty() || path.back() != '/') path += '/';
  return path + SOCKET_NAME;
}

}  // namespace tamblo::sim
