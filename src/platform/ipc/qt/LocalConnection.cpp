#include "platform/ipc/qt/LocalConnection.h"

#include <QPointer>
#include <QSocketNotifier>

namespace tamblo {

LocalConnection::LocalConnection(UnixSocket socket, QObject* parent)
    : QObject(parent), socket_(std::move(socket)) {
  if (!socket_.valid()) return;
  reading_ = std::make_unique<QSocketNotifier>(socket_.fd(), QSocketNotifier::Read);
  connect(reading_.get(), &QSocketNotifier::activated, this, &LocalConnection::onReadable);
  writing_ = std::make_unique<QSocketNotifier>(socket_.fd(), QSocketNotifier::Write);
  writing_->setEnabled(false);
  connect(writing_.get(), &QSocketNotifier::activated, this, &LocalConnection::onWritable);
}

LocalConnection::~LocalConnection() {
  close();
}

void LocalConnection::close() {
  // The notifiers go before the descriptor they watch.
  reading_.reset();
  writing_.reset();
  unsent_.clear();
  socket_.close();
}

bool LocalConnection::send(std::string_view data) {
  if (!socket_.valid()) return false;
  if (unsent_.empty()) {
    const IoResult result = socket_.write(data);
    if (result.status == IoStatus::Closed || result.status == IoStatus::Failed) return false;
    data.remove_prefix(result.bytes);
    if (data.empty()) return true;
  }
  if (unsent_.size() + data.size() > MAX_UNSENT_BYTES) return false;
  unsent_.append(data);
  writing_->setEnabled(true);
  return true;
}

void LocalConnection::onWritable() {
  const IoResult result = socket_.write(unsent_);
  if (result.status == IoStatus::WouldBlock) return;
  if (result.status == IoStatus::Done) {
    unsent_.erase(0, result.bytes);
  } else {
    unsent_.clear();  // the next read reports the end of the stream or the error
  }
  if (unsent_.empty()) writing_->setEnabled(false);
}

void LocalConnection::onReadable() {
  QPointer<LocalConnection> alive(this);
  reading_->setEnabled(false);
  emit readyRead();
  if (alive && reading_) reading_->setEnabled(true);
}

}  // namespace tamblo
