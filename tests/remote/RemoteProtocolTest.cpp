// The line protocol, the bounded line reader and the command line, as plain code.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "remote/LineReader.h"
#include "remote/RemoteCommandLine.h"
#include "remote/RemoteProtocol.h"
#include "remote/RemoteTarget.h"

namespace tamblo {
namespace {

TEST(RemoteProtocolTest, RequestsRoundTripAndBadLinesGetTheirKindOfError) {
  for (const RemoteRequest& request :
       {RemoteRequest{RemoteCommand::SelectConfig, 5}, RemoteRequest{RemoteCommand::NextConfig, 0},
        RemoteRequest{RemoteCommand::DpiLevel, 1}, RemoteRequest{RemoteCommand::Status, 0}}) {
    std::string line = FormatRequest(request);
    ASSERT_EQ(line.back(), '\n');
    line.pop_back();
    EXPECT_EQ(ParseRequest(line).request, request) << line;
  }
  EXPECT_EQ(FormatRequest({RemoteCommand::SelectConfig, 3}), "tamblo/1 config 3\n");

  struct Bad {
    const char* line;
    RemoteError kind;
  };
  const Bad bad[] = {
      {"tamblo/2 status", RemoteError::Version},
      {"tamblo/x status", RemoteError::Version},
      {"tamblo/1 reboot", RemoteError::UnknownCommand},
      {"tamblo/1 status now", RemoteError::UnknownCommand},
      {"tamblo/1 config", RemoteError::UnknownCommand},
      {"tamblo/1  config 3", RemoteError::UnknownCommand},
      {"hello", RemoteError::UnknownCommand},
      {"", RemoteError::UnknownCommand},
      {"tamblo/1 config 0", RemoteError::BadValue},
      {"tamblo/1 config 6", RemoteError::BadValue},
      {"tamblo/1 config +3", RemoteError::BadValue},
      {"tamblo/1 config 99999999999", RemoteError::BadValue},
      {"tamblo/1 dpi-level 5", RemoteError::BadValue},
  };
  for (const Bad& b : bad) {
    const ParsedRequest parsed = ParseRequest(b.line);
    EXPECT_FALSE(parsed.request) << b.line;
    EXPECT_EQ(parsed.failure.error, b.kind) << b.line;
    EXPECT_FALSE(parsed.failure.text.empty()) << b.line;
  }
}

TEST(RemoteProtocolTest, AnswersRoundTripWithStatusAndErrors) {
  const RemoteStatus status{2, 3, {0, 1, 3, 4}, 2, true};
  const std::string block = FormatAnswer(StatusAnswer(status));
  EXPECT_EQ(block, "ok\nconfig=2\ndpi_level=3\ndpi_steps=0,1,3,4\nled_mode=2\nmouse_attached=yes\n\n");
  std::vector<std::string> lines = {"ok",         "config=2",           "dpi_level=3",  "dpi_steps=0,1,3,4",
                                    "led_mode=2", "mouse_attached=yes", "added_later=7"};
  const auto answer = ParseAnswer(lines);
  ASSERT_TRUE(answer);
  EXPECT_EQ(StatusFromAnswer(*answer), status) << "a field a later version adds is skipped";
  EXPECT_EQ(StatusAsJson(status),
            "{\"config\": 2, \"dpi_level\": 3, \"dpi_steps\": [0,1,3,4], \"led_mode\": 2, "
            "\"mouse_attached\": true}\n");

  lines.erase(lines.begin() + 4);
  EXPECT_FALSE(StatusFromAnswer(*ParseAnswer(lines))) << "a missing field";

  const std::string error = FormatAnswer(Refused(RemoteError::BadValue, "two\nlines"));
  EXPECT_EQ(error, "error bad-value two lines\n\n") << "a message stays on its line";
  const auto parsed = ParseAnswer({"error bad-value two lines"});
  ASSERT_TRUE(parsed);
  EXPECT_FALSE(parsed->ok);
  EXPECT_EQ(parsed->error, RemoteError::BadValue);
  EXPECT_EQ(parsed->text, "two lines");
  EXPECT_EQ(ParseAnswer({"error new-kind"})->error, RemoteError::Unavailable);
  EXPECT_FALSE(ParseAnswer({"fine"}));
  EXPECT_FALSE(ParseAnswer({"ok", "no equals sign"}));
}

TEST(LineReaderTest, LinesSplitAnywhereAreJoinedAndAnOverlongOneStopsTheStream) {
  LineReader reader(8);
  EXPECT_THAT(reader.feed("ab"), ::testing::IsEmpty());
  EXPECT_THAT(reader.feed("c\r\nde\n\nf"), ::testing::ElementsAre("abc", "de", ""));
  EXPECT_THAT(reader.feed("ghijkl\n"), ::testing::ElementsAre("fghijkl")) << "7 bytes and the newline fit";
  EXPECT_FALSE(reader.overlong());
  EXPECT_THAT(reader.feed("12345678\nok\n"), ::testing::IsEmpty());
  EXPECT_TRUE(reader.overlong());
  EXPECT_THAT(reader.feed("more\n"), ::testing::IsEmpty()) << "nothing after an overlong line";

  LineReader endless(8);
  for (int i = 0; i < 4 && !endless.overlong(); ++i) endless.feed("xxx");
  EXPECT_TRUE(endless.overlong()) << "a line without a newline is cut off too";
}

TEST(RemoteCommandLineTest, OptionsBecomeRequests) {
  using Args = std::vector<std::string>;
  EXPECT_FALSE(HasRemoteCommand(Args{}));
  EXPECT_FALSE(HasRemoteCommand(Args{"--tray"}));
  EXPECT_TRUE(HasRemoteCommand(Args{"--tray", "--status"}));

  struct Good {
    Args args;
    RemoteRequest request;
    bool json;
  };
  const Good good[] = {
      {{"--config", "4"}, {RemoteCommand::SelectConfig, 4}, false},
      {{"--config=5"}, {RemoteCommand::SelectConfig, 5}, false},
      {{"--dpi-level", "2"}, {RemoteCommand::DpiLevel, 2}, false},
      {{"--next-config"}, {RemoteCommand::NextConfig, 0}, false},
      {{"--json", "--status"}, {RemoteCommand::Status, 0}, true},
  };
  for (const Good& g : good) {
    const RemoteCommandLine line = ParseRemoteCommandLine(g.args);
    ASSERT_TRUE(line.invocation) << line.error;
    EXPECT_EQ(line.invocation->request, g.request);
    EXPECT_EQ(line.invocation->json, g.json);
  }
  EXPECT_FALSE(ParseRemoteCommandLine({"--status=yes"}).invocation);
  EXPECT_EQ(ExitCodeForError(RemoteError::BadValue), EXIT_REMOTE_BAD_VALUE);
  EXPECT_EQ(ExitCodeForError(RemoteError::Unavailable), EXIT_REMOTE_FAILED);
}

}  // namespace
}  // namespace tamblo
