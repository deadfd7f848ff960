#pragma once
// The framing of sway's IPC (the i3 protocol): "i3-ipc", the payload's length and the message
// type as 32-bit numbers in the machine's byte order, then the payload (JSON). Plain code; the
// socket is in qt/SwayFocus.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tamblo {

inline constexpr uint32_t SWAY_SUBSCRIBE = 2;
inline constexpr uint32_t SWAY_WINDOW_EVENT = 0x80000003;
// Window events carry one container; far below this. A longer frame ends the connection.
inline constexpr uint32_t SWAY_MAX_PAYLOAD = 1u << 20;

struct SwayMessage {
  uint32_t type = 0;
  std::string payload;
};

std::string EncodeSwayMessage(uint32_t type, std::string_view payload);

class SwayFrameReader {
 public:
  // The messages complete with these bytes.
  std::vector<SwayMessage> feed(std::string_view bytes);
  bool broken() const { return broken_; }  // a bad magic or an oversized frame

 private:
  std::string buffer_;
  bool broken_ = false;
};

}  // namespace tamblo
