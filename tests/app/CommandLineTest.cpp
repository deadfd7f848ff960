// The command line: what each form asks for, and the messages of the ones that end the program.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "app/CommandLine.h"
#include "app/Version.h"

namespace tamblo {
namespace {

using Action = CommandLine::Action;

TEST(CommandLineTest, Forms) {
  struct Case {
    std::vector<std::string_view> args;
    Action action;
    bool tray;
    std::string error;
  };
  const Case cases[] = {
      {{}, Action::Run, false, ""},
      {{"--tray"}, Action::Run, true, ""},
      {{"--tray", "--tray"}, Action::Run, true, ""},
      {{"--help"}, Action::ShowHelp, false, ""},
      {{"-h"}, Action::ShowHelp, false, ""},
      {{"--version"}, Action::ShowVersion, false, ""},
      {{"--version", "--help"}, Action::ShowHelp, false, ""},
      {{"--tray", "--version"}, Action::ShowVersion, true, ""},
      {{"--bogus"}, Action::Fail, false, "unknown option --bogus"},
      {{"--help", "--bogus"}, Action::Fail, false, "unknown option --bogus"},
      {{"-t"}, Action::Fail, false, "unknown option -t"},
      {{"file.ini"}, Action::Fail, false, "unexpected argument file.ini"},
      {{"--tray=yes"}, Action::Fail, false, "option --tray takes no value"},
      {{"--trayx"}, Action::Fail, false, "unknown option --trayx"},
      {{"-"}, Action::Fail, false, "unknown option -"},
  };
  for (const Case& c : cases) {
    std::string joined;
    for (std::string_view a : c.args) joined += std::string(a) + " ";
    SCOPED_TRACE(joined);
    const CommandLine line = ParseCommandLine(c.args);
    EXPECT_EQ(line.action, c.action);
    if (c.action != Action::Fail) {
      EXPECT_EQ(line.startInTray, c.tray);
    }
    EXPECT_EQ(line.error, c.error);
  }
}

TEST(CommandLineTest, HelpListsEveryOptionAndVersionIsTheProjects) {
  const std::string help = HelpText("tamblo");
  EXPECT_EQ(help.rfind("Usage: tamblo [OPTION]...\n", 0), 0u);
  for (const KnownOption& known : OPTIONS) {
    EXPECT_NE(help.find("  " + std::string(known.name) + " "), std::string::npos) << known.name;
  }
  EXPECT_EQ(VersionText("tamblo"), std::string("tamblo ") + TAMBLO_VERSION + "\n");
  EXPECT_NE(std::string(TAMBLO_VERSION), "");
}

TEST(CommandLineTest, OnlyRunGoesOnToTheGui) {
  CommandLine run;
  EXPECT_EQ(AnswerWithoutGui(run, "tamblo"), -1);
  CommandLine fail;
  fail.action = Action::Fail;
  fail.error = "unknown option --x";
  testing::internal::CaptureStderr();
  EXPECT_EQ(AnswerWithoutGui(fail, "tamblo"), EXIT_USAGE);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "tamblo: unknown option --x\nTry 'tamblo --help' for more information.\n");
}

}  // namespace
}  // namespace tamblo
