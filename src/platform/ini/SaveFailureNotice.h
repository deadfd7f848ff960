#pragma once
// A save that fails is never silent: the first failure of each file in a run is told, naming the
// file and the reason, Chinese first, then English. Later failures of the same file are not
// repeated; the settings stay in memory and every later save tries again.

#include <functional>
#include <mutex>
#include <set>
#include <string>

#include "platform/ini/FileWriter.h"

namespace tamblo {

std::string SaveFailureText(const SaveFailure& failure);

class SaveFailureNotice {
 public:
  // Must not wait for the user: it is called on the thread that wrote.
  using Teller = std::function<void(const std::string& text)>;
  explicit SaveFailureNotice(Teller tell) : tell_(std::move(tell)) {}

  // Any thread.
  void operator()(const SaveFailure& failure);

 private:
  Teller tell_;
  std::mutex mutex_;
  std::set<std::string> told_;
};

}  // namespace tamblo
