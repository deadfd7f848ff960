// The hidraw service without a hidraw node: interfaces from sysfs facts, and the handle's reading
// and filtering over a socket pair that delivers one report per read, as a node does.

#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <array>
#include <future>
#include <thread>

#include "hid/DescriptorFixtures.h"
#include "platform/hid/HidrawAccess.h"
#include "platform/hid/HidrawHandle.h"
#include "platform/hid/HidrawInterfaces.h"

namespace tamblo {
namespace {

TEST(HidId, Parsing) {
  struct Case {
    const char* text;
    std::optional<std::array<uint16_t, 3>> expected;
  };
  const Case cases[] = {
      {"0003:000018F8:00000F99", {{0x0003, 0x18F8, 0x0F99}}},
      {"0005:0000046D:0000B01A", {{0x0005, 0x046D, 0xB01A}}},
      {"0003:000118F8:00000F99", std::nullopt},  // vendor does not fit 16 bits
      {"0003:000018F8", std::nullopt},
      {"0003:000018F8:00000F99:1", std::nullopt},
      {"0003::00000F99", std::nullopt},
      {"", std::nullopt},
      {"zz03:000018F8:00000F99", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const auto id = ParseHidId(c.text);
    ASSERT_EQ(id.has_value(), c.expected.has_value());
    if (!id) continue;
    EXPECT_EQ(id->bus, (*c.expected)[0]);
    EXPECT_EQ(id->vendorId, (*c.expected)[1]);
    EXPECT_EQ(id->productId, (*c.expected)[2]);
  }
}

TEST(HidrawInterfaces, OneInterfacePerCollectionNamedByNodeAndIndex) {
  const std::vector<HidrawNode> nodes = {
      {"/dev/hidraw0", "0003:0000046D:0000C077", test::BOOT_MOUSE},
      {"/dev/hidraw1", "0003:000018F8:00000F99", test::OSTREL_BOTH},
      {"/dev/hidraw2", "not an id", test::BOOT_MOUSE},           // left out
      {"/dev/hidraw3", "0003:000018F8:00000F99", std::nullopt},  // descriptor unreadable
      {"/dev/hidraw4", "0003:000018F8:00000F99", test::OSTREL_FEATURE_ONLY},
  };
  const auto interfaces = InterfacesOfNodes(nodes);
  ASSERT_EQ(interfaces.size(), 5u);

  EXPECT_EQ(interfaces[0].path, "/dev/hidraw0#0");
  EXPECT_EQ(interfaces[0].vendorId, 0x046D);
  EXPECT_FALSE(interfaces[0].inputFilter.numberedReports);

  EXPECT_EQ(interfaces[1].path, "/dev/hidraw1#0");
  EXPECT_EQ(interfaces[1].vendorId, 0x18F8);
  EXPECT_EQ(interfaces[1].productId, 0x0F99);
  EXPECT_EQ(interfaces[1].caps, (HidCaps{0xFF00, 1, 8, 0, 0}));
  EXPECT_EQ(interfaces[1].inputFilter, (HidInputFilter{true, {6}}));
  EXPECT_EQ(interfaces[2].path, "/dev/hidraw1#1");
  EXPECT_EQ(interfaces[2].caps, (HidCaps{0xFF01, 1, 0, 0, 8}));

  EXPECT_EQ(interfaces[3].path, "/dev/hidraw3#0");
  EXPECT_EQ(interfaces[3].productId, 0x0F99);
  EXPECT_EQ(interfaces[3].caps, HidCaps{});

  EXPECT_EQ(interfaces[4].path, "/dev/hidraw4#0");
  EXPECT_EQ(interfaces[4].caps.featureReportByteLength, 8);
}

TEST(HidrawAccess, EnumeratesThisMachineAndOpensNothingThatIsNotThere) {
  HidrawAccess access;
  for (const auto& interface : access.enumerate()) EXPECT_FALSE(interface.path.empty());
  HidInterfaceInfo missing;
  missing.path = "/dev/hidraw-that-does-not-exist#0";
  const auto opened = access.open(missing, HidOpenMode::Read);
  EXPECT_FALSE(opened.handle);
  EXPECT_FALSE(opened.permissionDenied);
}

// A socket pair standing in for a hidraw node: the test writes "device" reports into one end.
struct FakeNode {
  int device = -1;
  int host = -1;
  FakeNode() {
    int fds[2];
    if (socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, fds) == 0) {
      device = fds[0];
      host = fds[1];
    }
  }
  ~FakeNode() {
    if (device >= 0) close(device);
  }
  void report(std::vector<uint8_t> bytes) const {
    ASSERT_EQ(write(device, bytes.data(), bytes.size()), ssize_t(bytes.size()));
  }
  void unplug() {
    close(device);
    device = -1;
  }
};

std::vector<uint8_t> ReadOnce(HidHandle& handle, std::size_t length) {
  std::vector<uint8_t> buffer(length, 0xEE);
  const auto n = handle.read(buffer);
  if (!n) return {};
  buffer.resize(*n);
  return buffer;
}

TEST(HidrawHandle, KeepsOnlyTheReportsOfItsCollection) {
  FakeNode node;
  HidrawHandle handle(node.host, HidInputFilter{true, {6}});
  node.report({0x01, 0xAA, 0xBB});  // another collection's report on the same node
  node.report({0x06, 0xF6, 0x00, 0x00});
  EXPECT_EQ(ReadOnce(handle, 8), (std::vector<uint8_t>{0x06, 0xF6, 0x00, 0x00}));
}

TEST(HidrawHandle, UnnumberedReportsGetIdZeroInFront) {
  FakeNode node;
  HidrawHandle handle(node.host, HidInputFilter{false, {}});
  node.report({0x01, 0x05, 0xFB});
  EXPECT_EQ(ReadOnce(handle, 4), (std::vector<uint8_t>{0x00, 0x01, 0x05, 0xFB}));
}

TEST(HidrawHandle, ReadFailsOnceTheDeviceIsGone) {
  FakeNode node;
  HidrawHandle handle(node.host, HidInputFilter{true, {6}});
  node.unplug();
  EXPECT_TRUE(ReadOnce(handle, 8).empty());
}

TEST(HidrawHandle, CancelEndsABlockedReadAndEveryLaterOne) {
  FakeNode node;
  HidrawHandle handle(node.host, HidInputFilter{true, {6}});
  auto blocked = std::async(std::launch::async, [&] { return ReadOnce(handle, 8); });
  EXPECT_EQ(blocked.wait_for(std::chrono::milliseconds(50)), std::future_status::timeout);
  handle.cancel();
  EXPECT_TRUE(blocked.get().empty());
  node.report({0x06, 0xF1});
  EXPECT_TRUE(ReadOnce(handle, 8).empty());
}

TEST(HidrawHandle, FeatureReportNeedsARealNode) {
  FakeNode node;
  HidrawHandle handle(node.host, HidInputFilter{});
  const std::vector<uint8_t> report = {0x07, 0x20, 0x00, 0x00};
  EXPECT_FALSE(handle.sendFeature(report));  // the ioctl fails on anything but hidraw
  EXPECT_FALSE(handle.sendFeature({}));
}

}  // namespace
}  // namespace tamblo
