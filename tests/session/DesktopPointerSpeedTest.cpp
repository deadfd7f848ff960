// The Wayland desktops' pointer-speed settings, each reached for real where this machine allows:
// GNOME's gsettings on a private keyfile settings backend, KWin's input devices served on a private
// session bus, sway's IPC protocol served on a private socket.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "common/QtTsanSuppressions.h"
#include "platform/session/DecimalFormat.h"
#include "platform/session/GnomePointerSpeed.h"
#include "platform/session/KwinPointerSpeed.h"
#include "platform/session/SwayIpc.h"
#include "platform/session/SwayPointerSpeed.h"
#include "platform/session/ToolRun.h"
#include "session/FakeKwin.h"

TAMBLO_QT_TSAN_DEFAULT_SUPPRESSIONS

namespace tamblo {
namespace {

QCoreApplication& App() {
  static int argc = 1;
  static char name[] = "desktop_pointer_speed_tests";
  static char* argv[] = {name, nullptr};
  static QCoreApplication app(argc, argv);
  return app;
}

// ---- GNOME ----------------------------------------------------------------------------------

std::string GnomeValue() {
  std::optional<std::string> out = RunTool("gsettings", {"get", GNOME_MOUSE_SCHEMA, GNOME_SPEED_KEY});
  return out ? *out : "";
}

TEST(GnomePointerSpeed, SetsTheDesktopsMouseSpeedAndGivesBackTheUsersOwnOnRestore) {
  App();
  if (QStandardPaths::findExecutable("gsettings").isEmpty()) GTEST_SKIP() << "no gsettings";
  QTemporaryDir config;
  ASSERT_TRUE(config.isValid());
  // The settings live in a file of our own, never in the desktop's database.
  setenv("GSETTINGS_BACKEND", "keyfile", 1);
  setenv("XDG_CONFIG_HOME", config.path().toLocal8Bit().constData(), 1);
  if (!RunTool("gsettings", {"set", GNOME_MOUSE_SCHEMA, GNOME_SPEED_KEY, "0.2"}))
    GTEST_SKIP() << "the GNOME desktop schemas are not installed";
  const std::string usersOwn = GnomeValue();

  GnomePointerSpeed speed;
  EXPECT_EQ(speed.get(), 12);
  speed.set(7);
  EXPECT_EQ(ParseSetting(GnomeValue()), -0.3);
  EXPECT_EQ(speed.get(), 7);
  speed.set(20);
  EXPECT_EQ(ParseSetting(GnomeValue()), 1.0);
  speed.restore();
  EXPECT_EQ(GnomeValue(), usersOwn);

  GnomePointerSpeed untouched;
  untouched.restore();  // never changed: nothing written
  EXPECT_EQ(GnomeValue(), usersOwn);

  GnomePointerSpeed missing("/nonexistent/gsettings");
  EXPECT_FALSE(missing.get());
  missing.set(7);
  missing.restore();
  EXPECT_EQ(GnomeValue(), usersOwn);
  unsetenv("GSETTINGS_BACKEND");
  unsetenv("XDG_CONFIG_HOME");
}

// ---- KDE Plasma (KWin) ----------------------------------------------------------------------

class PrivateSessionBus {
 public:
  PrivateSessionBus() {
    const QString daemon = QStandardPaths::findExecutable("dbus-daemon");
    if (daemon.isEmpty()) return;
    daemon_.start(daemon, {"--session", "--nofork", "--print-address"});
    if (!daemon_.waitForStarted() || !daemon_.waitForReadyRead(5000)) return;
    address_ = QString::fromUtf8(daemon_.readLine()).trimmed();
  }
  ~PrivateSessionBus() {
    daemon_.kill();
    daemon_.waitForFinished();
  }
  const QString& address() const { return address_; }

 private:
  QProcess daemon_;
  QString address_;
};

// KWin's side: its objects answer from a thread of their own while the test's calls block.
struct FakeKwin {
  QThread thread;
  FakeKwinDeviceManager manager;
  FakeKwinDevice mouse, touchpad, trackball, keyboard;

  FakeKwin() {
    manager.devicesSysNames = {"event3", "event4", "event5", "event6"};
    mouse.setAcceleration(0.5);
    touchpad.touchpad = true;
    touchpad.setAcceleration(0.1);
    trackball.setAcceleration(-0.2);
    keyboard.pointer = false;
    for (QObject* object :
         std::initializer_list<QObject*>{&manager, &mouse, &touchpad, &trackball, &keyboard})
      object->moveToThread(&thread);
    thread.start();
  }
  ~FakeKwin() {
    // The objects go with the ended thread; nothing of theirs runs any more.
    thread.quit();
    thread.wait();
  }
  bool serve(QDBusConnection& bus) {
    const auto flags = QDBusConnection::ExportAllProperties;
    return bus.registerService(KWIN_SERVICE) && bus.registerObject(KWIN_INPUT_PATH, &manager, flags) &&
           bus.registerObject("/org/kde/KWin/InputDevice/event3", &mouse, flags) &&
           bus.registerObject("/org/kde/KWin/InputDevice/event4", &touchpad, flags) &&
           bus.registerObject("/org/kde/KWin/InputDevice/event5", &trackball, flags) &&
           bus.registerObject("/org/kde/KWin/InputDevice/event6", &keyboard, flags);
  }
};

TEST(KwinPointerSpeed, SetsEveryMouseButNotTouchpadsAndRestoresEachOnesOwnSpeed) {
  App();
  PrivateSessionBus bus;
  if (bus.address().isEmpty()) GTEST_SKIP() << "no dbus-daemon to run a private bus";
  {
    FakeKwin kwin;
    QDBusConnection service = QDBusConnection::connectToBus(bus.address(), "fake-kwin");
    ASSERT_TRUE(kwin.serve(service));
    KwinPointerSpeed speed(QDBusConnection::connectToBus(bus.address(), "tamblo"));

    EXPECT_EQ(speed.get(), 15);  // the first mouse's 0.5
    speed.set(7);
    EXPECT_DOUBLE_EQ(kwin.mouse.acceleration(), -0.3);
    EXPECT_DOUBLE_EQ(kwin.trackball.acceleration(), -0.3);
    EXPECT_DOUBLE_EQ(kwin.touchpad.acceleration(), 0.1);
    EXPECT_EQ(speed.get(), 7);
    speed.set(12);
    speed.restore();
    EXPECT_DOUBLE_EQ(kwin.mouse.acceleration(), 0.5);
    EXPECT_DOUBLE_EQ(kwin.trackball.acceleration(), -0.2);
    QDBusConnection::disconnectFromBus("fake-kwin");
  }
  // KWin not running on this bus (another desktop): nothing to read, nothing written.
  KwinPointerSpeed absent(QDBusConnection::connectToBus(bus.address(), "tamblo"));
  EXPECT_FALSE(absent.get());
  absent.set(7);
  absent.restore();
  QDBusConnection::disconnectFromBus("tamblo");
}

// ---- sway ------------------------------------------------------------------------------------

// sway's side of the IPC socket: answers get_inputs with a fixed list and keeps the commands run.
class FakeSway {
 public:
  explicit FakeSway(std::string path) : path_(std::move(path)) {
    listener_ = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path_.c_str(), sizeof address.sun_path - 1);
    bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    listen(listener_, 4);
    thread_ = std::thread([this] { serve(); });
  }
  ~FakeSway() {
    shutdown(listener_, SHUT_RDWR);
    thread_.join();
    close(listener_);
    unlink(path_.c_str());
  }
  std::vector<std::string> commands() {
    std::lock_guard lock(mutex_);
    return commands_;
  }

  static constexpr const char* INPUTS = R"([
    {"identifier": "1133:49291:Logitech_G502", "type": "pointer", "libinput": {"accel_speed": 0.5}},
    {"identifier": "1267:12521:ELAN_Touchpad", "type": "touchpad", "libinput": {"accel_speed": 0.1}},
    {"identifier": "0:0:wlr_virtual_pointer", "type": "pointer"},
    {"identifier": "6127:24814:Trackball \"Pro\"", "type": "pointer", "libinput": {"accel_speed": -0.2}},
    {"identifier": "1:1:AT_keyboard", "type": "keyboard", "libinput": {}}])";

 private:
  void serve() {
    for (;;) {
      const int client = accept(listener_, nullptr, nullptr);
      if (client < 0) return;
      char header[14];
      if (recv(client, header, sizeof header, MSG_WAITALL) == sizeof header) {
        uint32_t length = 0, type = 0;
        std::memcpy(&length, header + 6, 4);
        std::memcpy(&type, header + 10, 4);
        std::string payload(length, '\0');
        if (length == 0 ||
            recv(client, payload.data(), length, MSG_WAITALL) == static_cast<ssize_t>(length)) {
          std::string reply = INPUTS;
          if (type == SWAY_RUN_COMMAND) {
            std::lock_guard lock(mutex_);
            commands_.push_back(payload);
            reply = R"([{"success": true}])";
          }
          const auto replyLength = static_cast<uint32_t>(reply.size());
          std::memcpy(header + 6, &replyLength, 4);
          send(client, header, sizeof header, MSG_NOSIGNAL);
          send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
        }
      }
      close(client);
    }
  }

  std::string path_;
  int listener_ = -1;
  std::thread thread_;
  std::mutex mutex_;
  std::vector<std::string> commands_;
};

TEST(SwayPointerSpeed, SetsThePointersOverIpcAndRestoresEachMouse) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const std::string path = dir.filePath("sway-ipc.sock").toStdString();
  FakeSway sway(path);
  SwayPointerSpeed speed(path);

  EXPECT_EQ(speed.get(), 15);
  speed.set(7);
  speed.restore();
  EXPECT_EQ(sway.commands(), (std::vector<std::string>{
                                 "input type:pointer pointer_accel -0.300",
                                 "input \"1133:49291:Logitech_G502\" pointer_accel 0.500; "
                                 "input \"6127:24814:Trackball \\\"Pro\\\"\" pointer_accel -0.200",
                             }));

  SwayPointerSpeed gone(dir.filePath("no-such.sock").toStdString());
  EXPECT_FALSE(gone.get());
  gone.set(7);
  gone.restore();
}

TEST(SwayPointerSpeed, RepliesAreReadWithCare) {
  EXPECT_TRUE(SwayPointerSpeed::MiceOfInputs("[]").empty());
  EXPECT_TRUE(SwayPointerSpeed::MiceOfInputs("not json").empty());
  EXPECT_TRUE(SwayPointerSpeed::MiceOfInputs(R"({"type": "pointer"})").empty());
  EXPECT_TRUE(SwayPointerSpeed::CommandsSucceeded(R"([{"success": true}, {"success": true}])"));
  EXPECT_FALSE(
      SwayPointerSpeed::CommandsSucceeded(R"([{"success": true}, {"success": false, "error": "x"}])"));
  EXPECT_FALSE(SwayPointerSpeed::CommandsSucceeded("[]"));
}

}  // namespace
}  // namespace tamblo
