#pragma once
// Cuts a byte stream into lines without ever holding more than one line's worth: a line longer
// than the limit marks the stream as overlong and everything after is ignored (the caller closes
// the connection).

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tamblo {

class LineReader {
 public:
  explicit LineReader(std::size_t maxLineBytes) : max_(maxLineBytes) {}

  // The complete lines in bytes (without their newline, a trailing '\r' removed).
  std::vector<std::string> feed(std::string_view bytes);
  bool overlong() const { return overlong_; }

 private:
  std::size_t max_;
  std::string partial_;
  bool overlong_ = false;
};

}  // namespace tamblo
