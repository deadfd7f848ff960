#include "platform/session/KwinPointerSpeed.h"

#include <QDBusMessage>
#include <QDBusReply>
#include <QDBusVariant>
#include <QStringList>

#include "platform/session/DecimalFormat.h"
#include "platform/session/PointerSpeedMapping.h"

namespace tamblo {
namespace {

constexpr const char* PROPERTIES = "org.freedesktop.DBus.Properties";
// KWin answers at once; a session bus without it must not hold up the window.
constexpr int CALL_TIMEOUT_MS = 2000;

std::optional<QVariant> Property(QDBusConnection& bus, const QString& path, const char* interface,
                                 const char* name) {
  QDBusMessage call = QDBusMessage::createMethodCall(KWIN_SERVICE, path, PROPERTIES, "Get");
  call << QString(interface) << QString(name);
  const QDBusMessage reply = bus.call(call, QDBus::Block, CALL_TIMEOUT_MS);
  if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) return std::nullopt;
  return reply.arguments().first().value<QDBusVariant>().variant();
}

bool Flag(QDBusConnection& bus, const QString& path, const char* name) {
  const std::optional<QVariant> value = Property(bus, path, KWIN_INPUT_DEVICE, name);
  return value && value->toBool();
}

}  // namespace

KwinPointerSpeed::KwinPointerSpeed(QDBusConnection bus) : bus_(std::move(bus)) {}

std::vector<KwinPointerSpeed::Mouse> KwinPointerSpeed::mice() {
  std::vector<Mouse> found;
  const std::optional<QVariant> names =
      Property(bus_, KWIN_INPUT_PATH, KWIN_DEVICE_MANAGER, "devicesSysNames");
  if (!names) return found;
  for (const QString& sysName : names->toStringList()) {
    const QString path = QString(KWIN_INPUT_PATH) + "/" + sysName;
    if (!Flag(bus_, path, "pointer") || Flag(bus_, path, "touchpad") ||
        !Flag(bus_, path, "supportsPointerAcceleration")) {
      continue;
    }
    const std::optional<QVariant> acceleration =
        Property(bus_, path, KWIN_INPUT_DEVICE, "pointerAcceleration");
    bool ok = false;
    const double value = acceleration ? acceleration->toDouble(&ok) : 0;
    if (ok) found.push_back({path, value});
  }
  return found;
}

void KwinPointerSpeed::write(const QString& path, double acceleration) {
  QDBusMessage call = QDBusMessage::createMethodCall(KWIN_SERVICE, path, PROPERTIES, "Set");
  call << QString(KWIN_INPUT_DEVICE) << QString("pointerAcceleration")
       << QVariant::fromValue(QDBusVariant(acceleration));
  bus_.call(call, QDBus::Block, CALL_TIMEOUT_MS);
}

std::optional<int> KwinPointerSpeed::get() {
  const std::vector<Mouse> found = mice();
  if (found.empty()) return std::nullopt;
  return SpeedForLibinputAccel(static_cast<float>(found.front().acceleration));
}

void KwinPointerSpeed::set(int speed) {
  // The settings' own decimals (-0.3, not the float's -0.30000001).
  const double acceleration = ParseSetting(FormatSetting(LibinputAccelForSpeed(speed))).value_or(0);
  for (const Mouse& mouse : mice()) {
    original_.try_emplace(mouse.path, mouse.acceleration);  // a mouse plugged in later: its own value
    write(mouse.path, acceleration);
  }
}

void KwinPointerSpeed::restore() {
  for (const auto& [path, acceleration] : original_) write(path, acceleration);
}

}  // namespace tamblo
