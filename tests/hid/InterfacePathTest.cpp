#include "platform/hid/InterfacePath.h"

#include <gtest/gtest.h>

namespace tamblo {
namespace {

TEST(InterfacePath, NamesNodeAndCollection) {
  EXPECT_EQ(MakeInterfacePath("/dev/hidraw3", 1), "/dev/hidraw3#1");
  EXPECT_EQ(InterfaceNode("/dev/hidraw3#1"), "/dev/hidraw3");
  EXPECT_EQ(InterfaceNode("/dev/hidraw3"), "/dev/hidraw3");
  EXPECT_EQ(InterfaceNode("/dev/odd#name"), "/dev/odd#name");
}

TEST(InterfacePath, WhichNotificationsConcernAnInterface) {
  struct Case {
    const char* notified;
    const char* interfacePath;
    bool concerns;
  };
  const Case cases[] = {
      {"/dev/hidraw3", "/dev/hidraw3#1", true},  // the node carries every collection on it
      {"/dev/hidraw3#1", "/dev/hidraw3#1", true},
      {"/DEV/HIDRAW3", "/dev/hidraw3#1", true},     // letters compare without case
      {"/dev/hidraw3#0", "/dev/hidraw3#1", false},  // another collection of the same node
      {"/dev/hidraw30", "/dev/hidraw3#1", false},
      {"/dev/hidraw4", "/dev/hidraw3#1", false},
      {"", "", false},  // nothing found yet: nothing concerns it
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.notified) + " vs " + c.interfacePath);
    EXPECT_EQ(NotificationConcerns(c.notified, c.interfacePath), c.concerns);
  }
}

}  // namespace
}  // namespace tamblo
