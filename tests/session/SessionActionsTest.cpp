#include "platform/session/DesktopSessionActions.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

#include "platform/session/DetachedStart.h"

namespace tamblo {
namespace {

namespace fs = std::filesystem;

// A folder that stands in for PATH: each stand-in program records its arguments, process and
// session ids and working folder, then (if asked) stays until the test lets it go, and exits
// with the status it was given.
class StandInPath : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/tamblo-session-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    root = pattern;
    bin = root / "bin";
    records = root / "records";
    fs::create_directories(bin);
    fs::create_directories(records);
    setenv("STANDIN_RECORDS", records.c_str(), 1);
    const char* home = std::getenv("HOME");
    savedHome = home ? home : "";
    setenv("HOME", root.c_str(), 1);
  }
  void TearDown() override {
    std::ofstream(records / "release").put('\n');
    for (const std::string& name : staying) {
      if (!record(name).empty()) waitForLine(name, "done");  // started: let it finish first
    }
    fs::remove_all(root);
    setenv("HOME", savedHome.c_str(), 1);
  }

  void install(const std::string& name, int exitStatus = 0, bool stays = false) {
    fs::path script = bin / name;
    std::ofstream out(script);
    out << "#!/bin/sh\n"
        << "out=\"$STANDIN_RECORDS/" << name << "\"\n"
        << "{ echo \"argc $#\"; for a in \"$@\"; do echo \"arg $a\"; done\n"
        << "  echo \"pid $$\"; echo \"sid $(cut -d' ' -f6 /proc/$$/stat)\"; echo \"cwd $(pwd)\"; } > "
           "\"$out.tmp\"\n"
        << "mv \"$out.tmp\" \"$out\"\n";
    if (stays) {
      out << "i=0; while [ ! -e \"$STANDIN_RECORDS/release\" ] && [ $i -lt 300 ]; do sleep 0.05; i=$((i+1)); "
             "done\n";
      staying.push_back(name);
    }
    out << "echo done >> \"$out\"\n"
        << "exit " << exitStatus << "\n";
    out.close();
    fs::permissions(script, fs::perms::owner_all);
  }

  // The stand-in's record once it has the line (a few seconds at most), else what is there.
  std::string waitForLine(const std::string& name, const std::string& line) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    std::string text;
    while (std::chrono::steady_clock::now() < deadline) {
      text = record(name);
      if (text.find(line + "\n") != std::string::npos) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return text;
  }

  std::string record(const std::string& name) {
    std::ifstream in(records / name);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  static std::string field(const std::string& text, const std::string& key) {
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
      if (line.rfind(key + " ", 0) == 0) return line.substr(key.size() + 1);
    }
    return "";
  }

  fs::path root, bin, records;
  std::string savedHome;
  std::vector<std::string> staying;
  DesktopSessionActions inStandInPath() {
    return DesktopSessionActions(std::string("/nonexistent:") + bin.string());
  }
};

// Children of this process that have ended but were not reaped.
int OurZombies() {
  int zombies = 0;
  for (const auto& entry : fs::directory_iterator("/proc")) {
    std::ifstream stat(entry.path() / "stat");
    std::string text;
    if (!std::getline(stat, text)) continue;
    size_t close = text.rfind(')');
    if (close == std::string::npos) continue;
    std::istringstream rest(text.substr(close + 2));
    char state;
    int parent;
    rest >> state >> parent;
    if (state == 'Z' && parent == getpid()) ++zombies;
  }
  return zombies;
}

TEST_F(StandInPath, CalculatorIsTheFirstInstalledOfTheListAndIsNotWaitedFor) {
  install("kcalc", 0, true);
  install("xcalc", 0, true);
  inStandInPath().startCalculator();

  // Still running when the call has returned: it waits for the release this test has not given.
  std::string text = waitForLine("kcalc", "cwd " + root.string());  // started in the home folder
  EXPECT_EQ(field(text, "argc"), "0") << text;
  EXPECT_EQ(text.find("done"), std::string::npos) << text;
  EXPECT_EQ(record("xcalc"), "");
  // A session of its own, and nothing left for us to reap.
  EXPECT_NE(field(text, "sid"), std::to_string(getsid(0)));
  EXPECT_EQ(OurZombies(), 0);
}

TEST_F(StandInPath, CommandWindowPrefersTheDebianAlternative) {
  for (const char* name : TERMINALS) install(name, 0, true);
  inStandInPath().startCommandWindow();
  EXPECT_NE(waitForLine("x-terminal-emulator", "argc 0"), "");
  EXPECT_EQ(record("xterm"), "");
}

TEST_F(StandInPath, ComputerFolderOpensTheRootWithXdgOpen) {
  install("xdg-open");
  inStandInPath().openComputerFolder();
  std::string text = waitForLine("xdg-open", "done");
  EXPECT_EQ(field(text, "argc"), "1") << text;
  EXPECT_EQ(field(text, "arg"), "/") << text;
}

TEST_F(StandInPath, LockFallsBackWhenLoginctlFails) {
  install("loginctl", 1);
  install("xdg-screensaver");
  inStandInPath().lockWorkstation();
  EXPECT_EQ(field(waitForLine("loginctl", "done"), "arg"), "lock-session");
  EXPECT_EQ(field(waitForLine("xdg-screensaver", "done"), "arg"), "lock");
}

TEST_F(StandInPath, LockStopsAtLoginctlWhenItSucceeds) {
  install("loginctl", 0);
  install("xdg-screensaver");
  inStandInPath().lockWorkstation();
  waitForLine("loginctl", "done");
  // Give a wrongly started fallback the time to show up before looking.
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  EXPECT_EQ(record("xdg-screensaver"), "");
}

TEST_F(StandInPath, LockWithoutLoginctlUsesTheScreensaver) {
  install("xdg-screensaver");
  inStandInPath().lockWorkstation();
  EXPECT_EQ(field(waitForLine("xdg-screensaver", "done"), "arg"), "lock");
}

TEST_F(StandInPath, NothingInstalledDoesNothing) {
  DesktopSessionActions none = inStandInPath();
  none.startCalculator();
  none.startCommandWindow();
  none.openComputerFolder();
  none.lockWorkstation();
  EXPECT_TRUE(fs::is_empty(records));
  EXPECT_EQ(OurZombies(), 0);
}

TEST_F(StandInPath, ArgumentsReachTheProgramUntouchedByAnyShell) {
  install("echoer");
  std::string program = bin / "echoer";
  ASSERT_TRUE(StartDetached({program, "a b", "$HOME", "; touch /tmp/x"}, ""));
  std::string text = waitForLine("echoer", "done");
  EXPECT_EQ(field(text, "argc"), "3") << text;
  EXPECT_NE(text.find("arg a b\narg $HOME\narg ; touch /tmp/x\n"), std::string::npos) << text;
}

TEST_F(StandInPath, FindProgramSkipsFoldersFilesAndEmptyEntries) {
  install("tool");
  fs::create_directories(root / "other" / "tool");  // a folder of that name is not a program
  fs::create_directories(root / "noexec");
  std::ofstream(root / "noexec" / "tool").put('x');  // not executable
  std::string path = ":" + (root / "other").string() + ":" + (root / "noexec").string() + "::" + bin.string();
  EXPECT_EQ(FindProgram("tool", path), (bin / "tool").string());
  EXPECT_EQ(FindProgram("missing", path), std::nullopt);
  EXPECT_EQ(FindProgram("", path), std::nullopt);
  EXPECT_EQ(FindProgram("../bin/tool", (root / "other").string()), std::nullopt);
}

}  // namespace
}  // namespace tamblo
