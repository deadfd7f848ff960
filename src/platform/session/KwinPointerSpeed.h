#pragma once
// The pointer speed of a KDE Plasma (KWin) Wayland session: the pointerAcceleration (-1..1,
// libinput's scale) of every mouse KWin lists on its session-bus interface org.kde.KWin.InputDevice
// (touchpads keep theirs). KWin applies the change at once without storing it in the user's
// settings; restore() still puts back each mouse's value found before the first change, so the
// session ends as it began.

#include <QDBusConnection>
#include <QString>
#include <map>
#include <optional>
#include <vector>

#include "platform/PointerSpeed.h"

namespace tamblo {

inline constexpr const char* KWIN_SERVICE = "org.kde.KWin";
inline constexpr const char* KWIN_INPUT_PATH = "/org/kde/KWin/InputDevice";
inline constexpr const char* KWIN_DEVICE_MANAGER = "org.kde.KWin.InputDeviceManager";
inline constexpr const char* KWIN_INPUT_DEVICE = "org.kde.KWin.InputDevice";

class KwinPointerSpeed : public PointerSpeed {
 public:
  explicit KwinPointerSpeed(QDBusConnection bus = QDBusConnection::sessionBus());

  std::optional<int> get() override;
  void set(int speed) override;
  void restore() override;

 private:
  struct Mouse {
    QString path;
    double acceleration = 0;
  };
  std::vector<Mouse> mice();
  void write(const QString& path, double acceleration);

  QDBusConnection bus_;
  std::map<QString, double> original_;  // by device path, as first found
};

}  // namespace tamblo
