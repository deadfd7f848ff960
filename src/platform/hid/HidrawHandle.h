#pragma once
// A handle on one collection of a hidraw node: blocking reads that keep only the collection's own
// input reports, and feature reports through HIDIOCSFEATURE. Works on any file descriptor whose
// reads return one report each (tests use a socket pair); only sendFeature needs a real node.

#include "platform/hid/HidAccess.h"

namespace tamblo {

class HidrawHandle : public HidHandle {
 public:
  // Takes ownership of fd.
  HidrawHandle(int fd, HidInputFilter filter);
  ~HidrawHandle() override;
  HidrawHandle(const HidrawHandle&) = delete;
  HidrawHandle& operator=(const HidrawHandle&) = delete;

  std::optional<std::size_t> read(std::span<uint8_t> report) override;
  bool sendFeature(std::span<const uint8_t> report) override;
  void cancel() override;

 private:
  int fd_;
  int cancelFd_;  // an eventfd: once written, it stays readable and every wait ends at once
  HidInputFilter filter_;
};

}  // namespace tamblo
