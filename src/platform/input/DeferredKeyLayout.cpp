#include "platform/input/DeferredKeyLayout.h"

namespace tamblo {

DeferredKeyLayout::DeferredKeyLayout(Opener open)
    : opening_(std::async(std::launch::async, std::move(open))) {}

DeferredKeyLayout::~DeferredKeyLayout() {
  // Closed on this thread, after the opening has finished.
  if (!opened_ && opening_.valid()) layout_ = opening_.get();
}

std::optional<uint16_t> DeferredKeyLayout::letterKey(char letter) {
  if (!opened_) {
    layout_ = opening_.get();
    opened_ = true;
  }
  return layout_ ? layout_->letterKey(letter) : std::nullopt;
}

}  // namespace tamblo
