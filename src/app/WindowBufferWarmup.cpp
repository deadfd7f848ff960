#include "app/WindowBufferWarmup.h"

#include <sys/mman.h>
#include <unistd.h>

#include <QBackingStore>
#include <QImage>
#include <QRegion>
#include <QWidget>
#include <cstdint>

namespace tamblo {

WindowBufferWarmup::~WindowBufferWarmup() {
  wait();
}

void WindowBufferWarmup::start(QWidget& window) {
  wait();
  QBackingStore* store = window.backingStore();
  if (!store || !window.isVisible()) return;
  // The repaint manager sizes the buffer the same way at the first paint, and leaves a buffer of
  // the right size as it is.
  store->resize(window.size());
  // The buffer is reachable between these two calls only; an empty region paints nothing.
  store->beginPaint(QRegion());
  QPaintDevice* device = store->paintDevice();
  if (device && device->devType() == QInternal::Image) {
    const auto* image = static_cast<const QImage*>(device);
    // Not bits(): it may detach into a copy, and the pages wanted are the buffer's own.
    auto* bits = const_cast<uchar*>(image->constBits());
    const auto bytes = static_cast<std::size_t>(image->sizeInBytes());
    if (bits && bytes > 0) thread_ = std::thread([bits, bytes] { PrefaultForWriting(bits, bytes); });
  }
  store->endPaint();
}

void WindowBufferWarmup::wait() {
  if (thread_.joinable()) thread_.join();
}

void PrefaultForWriting(void* data, std::size_t bytes) {
  if (bytes == 0) return;
  const auto page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
  const auto begin = reinterpret_cast<std::uintptr_t>(data);
  const std::uintptr_t end = begin + bytes;
  const std::uintptr_t first = begin & ~(page - 1);
#ifdef MADV_POPULATE_WRITE
  // All page faults in one call; a kernel without it leaves them to the writes below.
  (void)::madvise(reinterpret_cast<void*>(first), end - first, MADV_POPULATE_WRITE);
#endif
  // Mapped is not yet written: under a hypervisor that shadows the page tables the first write to
  // each page still traps (about 2 ms for a 800×600 buffer where this was measured). One byte of
  // each page is written back as it was, and never one outside the range: other data may share its
  // first and last pages.
  for (std::uintptr_t at = begin; at < end; at = (at & ~(page - 1)) + page) {
    volatile auto* byte = reinterpret_cast<volatile unsigned char*>(at);
    *byte = *byte;
  }
}

}  // namespace tamblo
