#include "remote/LineReader.h"

namespace tamblo {

std::vector<std::string> LineReader::feed(std::string_view bytes) {
  std::vector<std::string> lines;
  while (!overlong_ && !bytes.empty()) {
    const std::size_t newline = bytes.find('\n');
    const std::string_view piece = bytes.substr(0, newline);
    // The limit counts the newline: a line of max - 1 bytes fits with it.
    if (partial_.size() + piece.size() + (newline == std::string_view::npos ? 0 : 1) > max_) {
      overlong_ = true;
      partial_.clear();
      partial_.shrink_to_fit();
      break;
    }
    partial_ += piece;
    if (newline == std::string_view::npos) break;
    if (!partial_.empty() && partial_.back() == '\r') partial_.pop_back();
    lines.push_back(std::move(partial_));
    partial_.clear();
    bytes.remove_prefix(newline + 1);
  }
  return lines;
}

}  // namespace tamblo
