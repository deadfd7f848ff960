#include "app/QtUi.h"

#include <QMessageBox>
#include <QThread>
#include <QWidget>
#include <memory>

namespace tamblo {

QtUi::QtUi(QString caption, QObject* parent) : QObject(parent), caption_(std::move(caption)) {}

void QtUi::setMessageOwner(QWidget* owner) {
  owner_ = owner;
}

void QtUi::onUiThread(std::function<void()> f) {
  if (QThread::currentThread() == thread()) {
    f();
  } else {
    QMetaObject::invokeMethod(this, std::move(f), Qt::QueuedConnection);
  }
}

void QtUi::repaint(bool eraseBackground) {
  if (shuttingDown_) return;
  QMetaObject::invokeMethod(
      this,
      [this, eraseBackground] {
        if (handlers_.repaint) handlers_.repaint(eraseBackground);
      },
      Qt::QueuedConnection);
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
  QMessageBox box(QMessageBox::NoIcon, caption_, text, QMessageBox::Ok, owner_.data());
  box.exec();
}

void QtUi::message(std::string_view text) {
  const QString qtext = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  if (QThread::currentThread() == thread()) {
    if (!shuttingDown_) showMessage(qtext);
    return;
  }
  auto done = std::make_shared<bool>(false);
  QMetaObject::invokeMethod(
      this,
      [this, qtext, done] {
        if (!shuttingDown_) showMessage(qtext);
        std::lock_guard lock(mutex_);
        *done = true;
        answered_.notify_all();
      },
      Qt::QueuedConnection);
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
