#pragma once
// Suspend and resume: logind announces both with PrepareForSleep on the system bus; a switch
// between mains and battery: UPower changes its OnBattery property. Every such event re-sends the
// settings, so the mouse has them again after a resume. Without a system bus nothing happens.

#include <QObject>
#include <QStringList>
#include <QVariantMap>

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
  void onUPowerPropertiesChanged(const QString& interfaceName, const QVariantMap& changed,
                                 const QStringList& invalidated);

 private:
  bool listening_ = false;
};

}  // namespace tamblo
