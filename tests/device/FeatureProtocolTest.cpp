#include "device/FeatureProtocol.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "device/DeviceDoubles.h"
#include "hid/SimProcess.h"
#include "settings/SettingsDefaults.h"

namespace tamblo {
namespace {

using test::FakeHidAccess;
using test::FakePointerSpeed;
using test::MouseCollection;
using test::OpenOutcome;
using test::RecordingUi;
using Reports = std::vector<std::vector<uint8_t>>;

std::vector<uint8_t> Padded(std::vector<uint8_t> bytes, std::size_t length = 8) {
  bytes.resize(length, 0);
  return bytes;
}

TEST(FeatureReports, ByteForByte) {
  struct Case {
    const char* name;
    FeatureCommand command;
    FeatureCommand expected;
  };
  const Case cases[] = {
      {"button 4 is the mouse's 5", ButtonReport(hardwareButtonId[3], 0x05), {0x07, 0x10, 0x05, 0x05}},
      {"wheel", WheelReport(1), {0x07, 0x11, 0x01, 0x00}},
      {"wheel, low 8 bits", WheelReport(0x102), {0x07, 0x11, 0x02, 0x00}},
      {"DPI step 3 at level 2, LED 2", DpiReport(2, 3, 2), {0x07, 0x09, 0x02, 0xB2}},
      {"DPI step 0 at level 0, LED 0", DpiReport(0, 0, 0), {0x07, 0x09, 0x00, 0x80}},
      {"DPI byte 3 wraps modulo 256", DpiReport(3, 8, 1), {0x07, 0x09, 0x03, 0x01}},
      {"close", CloseReport(), {0x07, 0x20, 0x00, 0x00}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.command, c.expected);
  }
  EXPECT_EQ(PadFeatureReport(CloseReport(), 8), Padded({0x07, 0x20, 0x00, 0x00}));
  EXPECT_TRUE(PadFeatureReport(CloseReport(), 3).empty());  // too short to hold the command
}

TEST(FeatureReports, HardwareFunctionCodes) {
  const std::optional<uint8_t> none;
  const std::vector<std::pair<int, std::optional<uint8_t>>> cases = {
      {0, 0},     {1, 1},     {5, 5},     {6, 0x1F},  {7, none},  {10, none}, {11, 7},
      {16, 12},   {17, 0x1F}, {18, 0x1F}, {20, none}, {21, 13},   {25, 17},   {26, 0x1F},
      {27, 0x1F}, {40, 0x1F}, {41, 0x1F}, {52, 0x1F}, {53, none}, {-1, none}, {1000, none},
  };
  for (const auto& [code, expected] : cases) {
    SCOPED_TRACE(code);
    EXPECT_EQ(HardwareFunctionCode(code), expected);
  }
}

class ApplySettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    access_.interfaces = {MouseCollection("/dev/hidraw1#0", READ_USAGE_PAGE),
                          MouseCollection("/dev/hidraw1#1", WRITE_USAGE_PAGE, 8, featureLength_)};
    store_.replace({DefaultSettings(1), 1});
  }
  void open() { ASSERT_TRUE(link_.OpenMouse()); }
  Reports sent() const {
    const auto device = access_.last(HidOpenMode::Write);
    return device ? device->features() : Reports{};
  }
  void setKeys(std::array<int32_t, BUTTON_COUNT> keys) { store_.lock()->settings.keyFunction = keys; }
  std::string configText() const {
    std::ifstream file(configPath_);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
  }

  test::TempDir dir_;
  std::string configPath_ = dir_.path() + "/config.ini";
  std::size_t featureLength_ = 8;
  FakeHidAccess access_;
  RecordingUi ui_;
  FakePointerSpeed speed_;
  SettingsStore store_;
  RunState run_;
  int blinkStarts_ = 0;
  DeviceLink link_{access_, ui_};
  FeatureProtocol protocol_{{link_, store_, run_, ui_, speed_, configPath_, [this] { ++blinkStarts_; }}};
};

TEST_F(ApplySettingsTest, BuiltInDefaultsSendTheEightReportsInOrder) {
  open();
  protocol_.ApplySettings();
  const Reports expected = {
      Padded({0x07, 0x10, 0x01, 0x01}), Padded({0x07, 0x10, 0x02, 0x02}), Padded({0x07, 0x10, 0x03, 0x03}),
      Padded({0x07, 0x10, 0x05, 0x05}), Padded({0x07, 0x10, 0x04, 0x04}), Padded({0x07, 0x10, 0x06, 0x1F}),
      Padded({0x07, 0x11, 0x00, 0x00}), Padded({0x07, 0x09, 0x00, 0x90}),
  };
  EXPECT_EQ(sent(), expected);
  // Button 6 is handed back: the run prompt waits for the run click.
  EXPECT_EQ(run_.driverRunning.load(), 0);
  EXPECT_EQ(run_.promptButton.load(), 6);
  EXPECT_EQ(run_.promptBlinkOn.load(), 1);
  EXPECT_EQ(run_.promptBlinkStarted.load(), 1);
  EXPECT_EQ(run_.blinkThreadRunning.load(), 1);
  EXPECT_EQ(blinkStarts_, 1);
  EXPECT_EQ(ui_.repaints.load(), 1);
  EXPECT_EQ(speed_.sets, std::vector<int>{10});
  const auto settings = store_.snapshot().settings;
  EXPECT_EQ(settings.appliedDpiSet, settings.dpiSet);
  EXPECT_EQ(settings.dpiStep, (std::array<int32_t, BUTTON_COUNT>{0, 0, 0, 0, 0, 2}));  // 6 cycles DPI
  EXPECT_EQ(store_.snapshot().appliedConfig, 1);
  EXPECT_EQ(store_.snapshot().appliedDpiLevel, 0);
  // Saved: the current number, the applied snapshot and the configuration itself.
  const auto text = configText();
  EXPECT_NE(text.find("CurConfig=1"), std::string::npos);
  EXPECT_NE(text.find("[Config6]"), std::string::npos);
  EXPECT_NE(text.find("[Config1]"), std::string::npos);
}

TEST_F(ApplySettingsTest, ThePromptNamesTheLowestHandedBackButtonAndEveryButtonGetsItsDpiStep) {
  open();
  setKeys({1, 17, 3, 41, 18, 6});
  run_.promptBlinkStarted = 1;  // the blink already runs: it is not started twice
  protocol_.ApplySettings();
  EXPECT_EQ(run_.promptButton.load(), 2);
  EXPECT_EQ(blinkStarts_, 0);
  EXPECT_EQ(store_.snapshot().settings.dpiStep, (std::array<int32_t, BUTTON_COUNT>{0, 1, 0, 0, -1, 2}));
  const auto reports = sent();
  ASSERT_EQ(reports.size(), 8u);
  EXPECT_EQ(reports[1], Padded({0x07, 0x10, 0x02, 0x1F}));
  EXPECT_EQ(reports[3], Padded({0x07, 0x10, 0x05, 0x1F}));
  EXPECT_EQ(reports[4], Padded({0x07, 0x10, 0x04, 0x1F}));
}

TEST_F(ApplySettingsTest, NoButtonHandedBackLeavesTheDriverRunning) {
  open();
  setKeys({1, 2, 3, 4, 5, 11});
  protocol_.ApplySettings();
  EXPECT_EQ(run_.driverRunning.load(), 1);
  EXPECT_EQ(blinkStarts_, 0);
}

TEST_F(ApplySettingsTest, ColourPickIsRefusedPerButtonAndSavedAsTwelve) {
  open();
  setKeys({1, 19, 3, 4, 19, 6});
  protocol_.ApplySettings();
  EXPECT_EQ(ui_.messages(), (std::vector<std::string>{COLOUR_PICK_MESSAGE, COLOUR_PICK_MESSAGE}));
  const auto reports = sent();
  ASSERT_EQ(reports.size(), 8u);
  EXPECT_EQ(reports[1], Padded({0x07, 0x10, 0x02, 0x08}));
  EXPECT_EQ(reports[4], Padded({0x07, 0x10, 0x04, 0x08}));
  EXPECT_EQ(store_.snapshot().settings.keyFunction[1], 12);
  EXPECT_NE(configText().find("K2=12"), std::string::npos);
}

TEST_F(ApplySettingsTest, CodesWithoutHardwareTranslationSendNoButtonReport) {
  open();
  setKeys({1, 7, 3, 20, 4, 53});
  protocol_.ApplySettings();
  const Reports expected = {
      Padded({0x07, 0x10, 0x01, 0x01}), Padded({0x07, 0x10, 0x03, 0x03}), Padded({0x07, 0x10, 0x04, 0x04}),
      Padded({0x07, 0x11, 0x00, 0x00}), Padded({0x07, 0x09, 0x00, 0x90}),
  };
  EXPECT_EQ(sent(), expected);
}

TEST_F(ApplySettingsTest, PointerSpeedChoices) {
  open();
  for (const auto& [choice, speed] : std::vector<std::pair<uint8_t, int>>{{8, 7}, {9, 9}, {10, 10}, {3, 3}}) {
    store_.lock()->settings.dpiSpeed = choice;
    speed_.sets.clear();
    protocol_.ApplySettings();
    EXPECT_EQ(speed_.sets, std::vector<int>{speed}) << int(choice);
  }
  speed_.sets.clear();
  protocol_.ApplySettings(FeatureProtocol::PointerSpeedUse::Leave);  // the program is closing
  EXPECT_TRUE(speed_.sets.empty());
  speed_.current.reset();  // unreadable: left alone
  protocol_.ApplySettings();
  EXPECT_TRUE(speed_.sets.empty());
}

TEST_F(ApplySettingsTest, WithoutAMouseNothingIsSentButEverythingElseHappens) {
  access_.outcomes["/dev/hidraw1#1"] = OpenOutcome::Fails;
  open();
  protocol_.ApplySettings();
  EXPECT_TRUE(sent().empty());
  EXPECT_EQ(run_.driverRunning.load(), 0);  // the prompt is armed whether or not the report went out
  EXPECT_EQ(speed_.sets, std::vector<int>{10});
  EXPECT_NE(configText().find("[Config1]"), std::string::npos);
}

TEST_F(ApplySettingsTest, AFeatureLengthTooShortForTheCommandSendsNothing) {
  featureLength_ = 3;
  SetUp();
  open();
  protocol_.ApplySettings();
  EXPECT_TRUE(sent().empty());
}

TEST_F(ApplySettingsTest, DpiReportUsesTheAppliedCopiesAndKnownLevelsOnly) {
  open();
  {
    auto state = store_.lock();
    state->settings.appliedDpiSet = {0, 1, 3, 4};
    state->settings.appliedLedStatus = 2;
    state->settings.dpiSet = {4, 4, 4, 4};  // edited, not applied
  }
  protocol_.SendDpiReport(2);
  protocol_.SendDpiReport(4);
  protocol_.SendDpiReport(-1);
  protocol_.SendCloseReport();
  EXPECT_EQ(sent(), (Reports{Padded({0x07, 0x09, 0x02, 0xB2}), Padded({0x07, 0x20, 0x00, 0x00})}));
  EXPECT_EQ(store_.snapshot().appliedDpiLevel, 2) << "the level the mouse holds";
}

}  // namespace
}  // namespace tamblo
