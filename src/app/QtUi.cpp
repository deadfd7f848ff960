#include "app/QtUi.h"

#include <QMessageBox>
#include <QThread>
#include <QWidget>
#include <memory>

namespace tamblo {

QtUi::QtUi(QString caption, QObject* parent) : QObject(parent), caption_(std::move(caption)) {}

void QtUi::setWindow(QWidget* window) {
  window_ = window;
}

void QtUi::post(std::function<void()> f) {
  bool wake = false;
  {
    std::lock_guard lock(postedMutex_);
    wake = posted_.empty();
    posted_.push_back(std::move(f));
  }
  postedArrived_.notify_one();
  // Queued by name: Qt makes the event itself, and our queue carries the request.
  if (wake) QMetaObject::invokeMethod(this, "runPosted", Qt::QueuedConnection);
}

void QtUi::runPosted() {
  std::vector<std::function<void()>> batch;
  {
    std::lock_guard lock(postedMutex_);
    batch.swap(posted_);
  }
  for (auto& f : batch) f();
}

void QtUi::servePostedUntil(const std::function<bool()>& done) {
  while (!done()) {
    {
      std::unique_lock lock(postedMutex_);
      postedArrived_.wait(lock, [this] { return !posted_.empty(); });
    }
    runPosted();
  }
}

void QtUi::onUiThread(std::function<void()> f) {
  if (QThread::currentThread() == thread()) {
    f();
  } else {
    post(std::move(f));
  }
}

void QtUi::repaint() {
  if (shuttingDown_) return;
  post([this] {
    if (window_) window_->update();
    emit repainted();
  });
}

void QtUi::closeProgram() {
  onUiThread([this] {
    if (handlers_.closeProgram) handlers_.closeProgram();
  });
}

void QtUi::endProgram() {
  onUiThread([this] {
    if (handlers_.endProgram) handlers_.endProgram();
  });
}

void QtUi::showMessage(const QString& text) {
  QMessageBox box(QMessageBox::NoIcon, caption_, text, QMessageBox::Ok, window_.data());
  box.exec();
}

void QtUi::message(std::string_view text) {
  const QString qtext = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  if (QThread::currentThread() == thread()) {
    if (!shuttingDown_) showMessage(qtext);
    return;
  }
  auto done = std::make_shared<bool>(false);
  post([this, qtext, done] {
    if (!shuttingDown_) showMessage(qtext);
    std::lock_guard lock(mutex_);
    *done = true;
    answered_.notify_all();
  });
  std::unique_lock lock(mutex_);
  answered_.wait(lock, [&] { return *done || shuttingDown_.load(); });
}

void QtUi::shutDown() {
  {
    std::lock_guard lock(mutex_);
    shuttingDown_ = true;
  }
  answered_.notify_all();
}

}  // namespace tamblo
