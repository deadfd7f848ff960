#include "platform/session/PointerSpeedMethod.h"

#include <gtest/gtest.h>

#include "platform/session/DecimalFormat.h"

namespace tamblo {
namespace {

TEST(PointerSpeedMethod, TheRunningDesktopDecides) {
  using M = PointerSpeedMethod;
  struct Case {
    SessionEnvironment env;  // desktop, session type, WAYLAND_DISPLAY, SWAYSOCK, DISPLAY
    M method;
  };
  const Case cases[] = {
      {{"", "", "", "", ":0"}, M::X11},
      {{"GNOME", "x11", "", "", ":0"}, M::X11},                 // GNOME on Xorg: the X server's devices
      {{"GNOME", "wayland", "wayland-0", "", ":0"}, M::Gnome},  // :0 is Xwayland there
      {{"ubuntu:GNOME", "wayland", "wayland-0", "", ""}, M::Gnome},
      {{"gnome", "", "wayland-0", "", ""}, M::Gnome},
      {{"KDE", "wayland", "wayland-0", "", ":1"}, M::Kwin},
      {{"sway", "wayland", "wayland-1", "/run/user/1000/sway-ipc.sock", ""}, M::Sway},
      {{"", "", "wayland-1", "/tmp/sway.sock", ""}, M::Sway},  // SWAYSOCK is enough
      {{"Hyprland", "wayland", "wayland-1", "", ""}, M::None},
      {{"GNOME-Flashback:GNOMEX", "wayland", "wayland-0", "", ""}, M::None},  // entries match whole
      {{"", "wayland", "", "", ""}, M::None},
      {{"", "", "", "", ""}, M::None},  // a console, or no display at all
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ChoosePointerSpeedMethod(c.env), c.method)
        << c.env.xdgCurrentDesktop << " / " << c.env.xdgSessionType << " / " << c.env.waylandDisplay;
  }
}

// The pointer speed maps both to None; what tells the application in front says which it was.
TEST(SessionDesktop, AnotherWaylandDesktopIsToldApartFromNoDesktop) {
  EXPECT_EQ(DetectDesktop({"Hyprland", "wayland", "wayland-1", "", ":0"}), DesktopKind::OtherWayland);
  EXPECT_EQ(DetectDesktop({"", "wayland", "", "", ""}), DesktopKind::OtherWayland);
  EXPECT_EQ(DetectDesktop({"", "", "", "", ""}), DesktopKind::None);
  EXPECT_EQ(DetectDesktop({"KDE", "x11", "", "", ":0"}), DesktopKind::X11);
}

TEST(DecimalFormat, SettingsAreWrittenAndReadInTheCLocale) {
  EXPECT_EQ(FormatSetting(-0.3f), "-0.300");
  EXPECT_EQ(FormatSetting(1.0), "1.000");
  EXPECT_EQ(ParseSetting("-0.29999999999999999\n"), -0.3);
  EXPECT_EQ(ParseSetting(" 0.5"), 0.5);
  EXPECT_FALSE(ParseSetting("nan"));
  EXPECT_FALSE(ParseSetting("'speed'"));
}

}  // namespace
}  // namespace tamblo
