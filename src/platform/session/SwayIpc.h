#pragma once
// A client of sway's IPC socket (SWAYSOCK): one connection per request, as swaymsg does.
// The message frame: "i3-ipc", payload length and type (32 bits each, host order), payload.

#include <cstdint>
#include <optional>
#include <string>

namespace tamblo {

inline constexpr uint32_t SWAY_RUN_COMMAND = 0;
inline constexpr uint32_t SWAY_GET_INPUTS = 100;

// The reply's payload (JSON); empty when the socket cannot be reached or the reply is broken.
std::optional<std::string> SwayRequest(const std::string& socketPath, uint32_t type,
                                       const std::string& payload);

}  // namespace tamblo
