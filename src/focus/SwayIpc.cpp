#include "focus/SwayIpc.h"

#include <cstring>

namespace tamblo {
namespace {

constexpr std::string_view MAGIC = "i3-ipc";
constexpr std::size_t HEADER_SIZE = MAGIC.size() + 2 * sizeof(uint32_t);

uint32_t ReadNumber(const std::string& bytes, std::size_t at) {
  uint32_t n = 0;
  std::memcpy(&n, bytes.data() + at, sizeof n);
  return n;
}

void AppendNumber(std::string& bytes, uint32_t n) {
  char raw[sizeof n];
  std::memcpy(raw, &n, sizeof n);
  bytes.append(raw, sizeof n);
}

}  // namespace

std::string EncodeSwayMessage(uint32_t type, std::string_view payload) {
  std::string bytes(MAGIC);
  AppendNumber(bytes, static_cast<uint32_t>(payload.size()));
  AppendNumber(bytes, type);
  bytes += payload;
  return bytes;
}

std::vector<SwayMessage> SwayFrameReader::feed(std::string_view bytes) {
  std::vector<SwayMessage> messages;
  if (broken_) return messages;
  buffer_ += bytes;
  std::size_t at = 0;
  while (buffer_.size() - at >= HEADER_SIZE) {
    const uint32_t length = ReadNumber(buffer_, at + MAGIC.size());
    if (buffer_.compare(at, MAGIC.size(), MAGIC) != 0 || length > SWAY_MAX_PAYLOAD) {
      broken_ = true;
      buffer_.clear();
      return messages;
    }
    if (buffer_.size() - at - HEADER_SIZE < length) break;
    messages.push_back({ReadNumber(buffer_, at + MAGIC.size() + sizeof(uint32_t)),
                        buffer_.substr(at + HEADER_SIZE, length)});
    at += HEADER_SIZE + length;
  }
  buffer_.erase(0, at);
  return messages;
}

}  // namespace tamblo
