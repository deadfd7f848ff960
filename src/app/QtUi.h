#pragma once
// What the plain logic asks of the window, from any thread: repaints and the close procedure are
// posted to the UI thread (a repaint updates the window and then says so with repainted()); a message box
// blocks its caller until the user dismisses it (or the program is ending, so a worker never waits on a
// window that is gone).

#include <QObject>
#include <QPointer>
#include <QString>
#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <vector>

#include "platform/Ui.h"

class QWidget;

namespace tamblo {

class QtUi : public QObject, public Ui {
  Q_OBJECT

 public:
  struct Handlers {
    std::function<void()> closeProgram;
    std::function<void()> endProgram;
  };

  explicit QtUi(QString caption, QObject* parent = nullptr);

  void setHandlers(Handlers handlers) { handlers_ = std::move(handlers); }
  // The main window: what a repaint updates, and the owner of the message boxes.
  void setWindow(QWidget* window);

  void repaint() override;
  void message(std::string_view text) override;
  void closeProgram() override;
  void endProgram() override;

  // From now on messages return at once and requests are dropped; wakes waiting callers.
  void shutDown();

  // Runs f on the UI thread, later, from any thread. Requests pass through our own locked queue,
  // so the hand-over is visible to ThreadSanitizer (Qt's event queue locks are not).
  void post(std::function<void()> f);
  // Runs f on the UI thread: now when called there, else posted.
  void onUiThread(std::function<void()> f);
  // On the window thread before its event loop runs: does what other threads post, batch by batch,
  // until `done` (asked on this thread after each batch) says so.
  void servePostedUntil(const std::function<bool()>& done);

 signals:
  // UI thread, after a requested repaint: the records shown may have changed.
  void repainted();

 private:
  Q_INVOKABLE void runPosted();
  void showMessage(const QString& text);

  QString caption_;
  Handlers handlers_;
  QPointer<QWidget> window_;
  std::atomic<bool> shuttingDown_{false};
  std::mutex mutex_;
  std::condition_variable answered_;
  std::mutex postedMutex_;
  std::vector<std::function<void()>> posted_;
  std::condition_variable postedArrived_;
};

}  // namespace tamblo
