#include "platform/sched/RealtimeKit.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QVariant>

namespace tamblo {
namespace {

constexpr int CALL_TIMEOUT_MS = 1000;

}  // namespace

bool RealtimeKitMakeThreadRealtime(uint64_t tid, uint32_t priority) {
  QDBusConnection bus = QDBusConnection::systemBus();
  if (!bus.isConnected()) return false;
  QDBusMessage call = QDBusMessage::createMethodCall(
      QStringLiteral("org.freedesktop.RealtimeKit1"), QStringLiteral("/org/freedesktop/RealtimeKit1"),
      QStringLiteral("org.freedesktop.RealtimeKit1"), QStringLiteral("MakeThreadRealtime"));
  call << QVariant::fromValue<qulonglong>(tid) << QVariant::fromValue<uint>(priority);
  const QDBusMessage reply = bus.call(call, QDBus::Block, CALL_TIMEOUT_MS);
  return reply.type() == QDBusMessage::ReplyMessage;
}

}  // namespace tamblo
