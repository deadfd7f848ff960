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
    const uchar* bits = image->constBits();
    const auto bytes = static_cast<std::size_t>(image->sizeInBytes());
    if (bits && bytes > 0) thread_ = std::thread([bits, bytes] { (void)PrefaultForWriting(bits, bytes); });
  }
  store->endPaint();
}

void WindowBufferWarmup::wait() {
  if (thread_.joinable()) thread_.join();
}

bool PrefaultForWriting(const void* data, std::size_t bytes) {
#ifdef MADV_POPULATE_WRITE
  if (bytes == 0) return true;
  const auto page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
  const auto begin = reinterpret_cast<std::uintptr_t>(data);
  const std::uintptr_t first = begin & ~(page - 1);
  return ::madvise(reinterpret_cast<void*>(first), begin + bytes - first, MADV_POPULATE_WRITE) == 0;
#else
  (void)data;
  (void)bytes;
  return false;
#endif
}

}  // namespace tamblo
