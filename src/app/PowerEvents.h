#pragma once
// Suspend and resume: logind announces both with PrepareForSleep on the system bus. Every such
// event re-sends the settings, so the mouse has them again after a resume. Without a system bus
// nothing happens.

#include <QObject>

namespace tamblo {

class PowerEvents : public QObject {
  Q_OBJECT

 public:
  explicit PowerEvents(QObject* parent = nullptr);
  bool listening() const { return listening_; }

 signals:
  void powerEvent();

 private slots:
  void onPrepareForSleep(bool sleeping);

 private:
  bool listening_ = false;
};

}  // namespace tamblo
