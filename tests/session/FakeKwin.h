#pragma once
// KWin's input devices as its session-bus interface shows them, for tests on a private bus.

#include <QObject>
#include <QStringList>
#include <atomic>

namespace tamblo {

class FakeKwinDevice : public QObject {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.kde.KWin.InputDevice")
  Q_PROPERTY(bool pointer MEMBER pointer CONSTANT)
  Q_PROPERTY(bool touchpad MEMBER touchpad CONSTANT)
  Q_PROPERTY(bool supportsPointerAcceleration MEMBER supportsPointerAcceleration CONSTANT)
  Q_PROPERTY(double pointerAcceleration READ acceleration WRITE setAcceleration)

 public:
  // Written from the bus's thread, read by the test.
  double acceleration() const { return acceleration_; }
  void setAcceleration(double value) { acceleration_ = value; }

  bool pointer = true;
  bool touchpad = false;
  bool supportsPointerAcceleration = true;

 private:
  std::atomic<double> acceleration_ = 0;
};

class FakeKwinDeviceManager : public QObject {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.kde.KWin.InputDeviceManager")
  Q_PROPERTY(QStringList devicesSysNames MEMBER devicesSysNames CONSTANT)

 public:
  QStringList devicesSysNames;
};

}  // namespace tamblo
