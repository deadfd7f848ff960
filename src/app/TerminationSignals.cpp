#include "app/TerminationSignals.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>

namespace tamblo {
namespace {

constexpr std::array<int, 3> HANDLED_SIGNALS = {SIGTERM, SIGINT, SIGHUP};

// The handler's only state: where it writes. Lock-free, so reading it is async-signal-safe.
std::atomic<int> g_signalPipe{-1};
static_assert(std::atomic<int>::is_always_lock_free);

void OnSignal(int signalNumber) {
  const int savedErrno = errno;
  const int fd = g_signalPipe.load(std::memory_order_relaxed);
  if (fd >= 0) {
    const auto byte = static_cast<unsigned char>(signalNumber);
    // A full pipe already holds a wake-up; losing this one byte changes nothing.
    [[maybe_unused]] const ssize_t written = ::write(fd, &byte, 1);
  }
  errno = savedErrno;
}

}  // namespace

TerminationSignals::TerminationSignals(QObject* parent) : QObject(parent) {
  std::array<int, 2> fds{};
  if (::pipe2(fds.data(), O_CLOEXEC | O_NONBLOCK) != 0) return;
  readFd_ = fds[0];
  writeFd_ = fds[1];
  g_signalPipe.store(writeFd_);
  notifier_ = std::make_unique<QSocketNotifier>(readFd_, QSocketNotifier::Read);
  connect(notifier_.get(), &QSocketNotifier::activated, this, &TerminationSignals::onReadable);

  struct sigaction action {};
  action.sa_handler = OnSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (int signalNumber : HANDLED_SIGNALS) {
    // A hang-up or interrupt ignored by whoever started us (nohup, a background job) stays ignored.
    struct sigaction previous {};
    ::sigaction(signalNumber, nullptr, &previous);
    if (signalNumber != SIGTERM && previous.sa_handler == SIG_IGN) continue;
    ::sigaction(signalNumber, &action, nullptr);
    installed_.push_back(signalNumber);
  }
}

TerminationSignals::~TerminationSignals() {
  if (!notifier_) return;
  for (int signalNumber : installed_) std::signal(signalNumber, SIG_DFL);
  g_signalPipe.store(-1);
  notifier_.reset();
  ::close(readFd_);
  ::close(writeFd_);
}

void TerminationSignals::onReadable() {
  std::array<unsigned char, 16> bytes{};
  const ssize_t n = ::read(readFd_, bytes.data(), bytes.size());
  for (ssize_t i = 0; i < n; ++i) emit received(bytes[static_cast<size_t>(i)]);
}

}  // namespace tamblo
