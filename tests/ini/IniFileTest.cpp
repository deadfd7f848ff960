#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <thread>
#include <vector>

#include "ini/TempDir.h"
#include "platform/ini/IniFile.h"

namespace tamblo {
namespace {

using test::ReadBytes;
using test::TempDir;
using test::WriteBytes;

std::vector<std::string> FolderEntries(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    names.push_back(entry.path().filename().string());
  }
  return names;
}

TEST(IniFile, MissingFileReadsEmptyAndTheFirstWriteCreatesIt) {
  TempDir dir;
  const std::string path = dir.file("config.ini");
  EXPECT_EQ(IniFile::read(path, "Init", "CurConfig", 5), "");
  EXPECT_FALSE(IniFile::load(path).has_value());
  IniFile::write(path, "Init", "CurConfig", "1");
  EXPECT_EQ(IniFile::read(path, "init", "curconfig", 5), "1");
  EXPECT_EQ(FolderEntries(dir.path()), std::vector<std::string>{"config.ini"});
}

TEST(IniFile, AWriteIntoAMissingFolderFailsSilently) {
  TempDir dir;
  const std::string path = dir.file("gone/config.ini");
  IniFile::write(path, "S", "K", "1");
  EXPECT_FALSE(std::filesystem::exists(path));
  EXPECT_TRUE(FolderEntries(dir.path()).empty());
}

// A write that fails half way (here: the file size limit cuts the temporary file short) must leave
// the old file whole and no temporary file behind.
TEST(IniFile, AWriteThatFailsHalfWayLeavesTheOldFileIntact) {
  TempDir dir;
  const std::string path = dir.file("Macro.dat");
  const std::string old = "[Macros]\r\nmacroNum=1\r\n0=065001030000\r\n";
  WriteBytes(path, old);

  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  const auto previousHandler = signal(SIGXFSZ, SIG_IGN);
  rlimit limited = saved;
  limited.rlim_cur = 4096;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
  IniFile::write(path, "Macros", "1", std::string(10000, '7'));
  IniFile::writeBatch(
      path, std::vector<IniWrite>{{"Macros", "macroNum", "2"}, {"Macros", "1", std::string(10000, '7')}});
  setrlimit(RLIMIT_FSIZE, &saved);
  signal(SIGXFSZ, previousHandler);

  EXPECT_EQ(ReadBytes(path), old);
  EXPECT_EQ(FolderEntries(dir.path()), std::vector<std::string>{"Macro.dat"});
}

// A writer killed between creating its temporary file and the rename leaves that file behind; the next
// write removes it, but never a temporary file of a live writer nor anything else in the folder.
TEST(IniFile, AWriteRemovesTemporaryFilesOfDeadWriters) {
  TempDir dir;
  const pid_t child = fork();
  if (child == 0) _exit(0);
  ASSERT_GT(child, 0);
  ASSERT_EQ(waitpid(child, nullptr, 0), child);
  const std::string dead = ".config.ini.tmp." + std::to_string(child) + ".0";
  const std::string live = ".config.ini.tmp." + std::to_string(getppid()) + ".3";
  const std::vector<std::string> kept = {live, ".config.ini.tmp.notes", ".Macro.dat.tmp.1.0",
                                         "config.ini.tmp.1.0"};
  for (const auto& name : kept) WriteBytes(dir.file(name), "x");
  WriteBytes(dir.file(dead), "[Init]\r\nCurConfig=");

  IniFile::write(dir.file("config.ini"), "Init", "CurConfig", "2");

  std::vector<std::string> expected = kept;
  expected.push_back("config.ini");
  std::vector<std::string> entries = FolderEntries(dir.path());
  std::sort(entries.begin(), entries.end());
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(entries, expected);
}

TEST(IniFile, SomethingUnreadableAtThePathIsNeverReplaced) {
  TempDir dir;
  const std::string path = dir.file("config.ini");
  std::filesystem::create_directory(path);
  IniFile::write(path, "S", "K", "1");
  EXPECT_TRUE(std::filesystem::is_directory(path));
  EXPECT_EQ(IniFile::read(path, "S", "K", 5), "");
}

TEST(IniFile, KeepsPermissionsAndWritesThroughASymbolicLink) {
  TempDir dir;
  const std::string target = dir.file("real.ini");
  const std::string link = dir.file("config.ini");
  WriteBytes(target, "[S]\nK=1\n");
  ASSERT_EQ(chmod(target.c_str(), 0640), 0);
  std::filesystem::create_symlink(target, link);

  IniFile::write(link, "S", "K", "2");

  EXPECT_TRUE(std::filesystem::is_symlink(link));
  EXPECT_EQ(ReadBytes(target), "[S]\nK=2\n");
  struct stat info {};
  ASSERT_EQ(stat(target.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0640u);
}

// The window thread and the executor thread write the same file; neither write may be lost.
TEST(IniFile, WritesFromTwoThreadsAreAllKept) {
  TempDir dir;
  const std::string path = dir.file("config.ini");
  constexpr int WRITES = 40;
  auto writer = [&](const std::string& section) {
    for (int i = 0; i < WRITES; ++i)
      IniFile::write(path, section, "K" + std::to_string(i), std::to_string(i));
  };
  std::thread window(writer, "Config1");
  std::thread executor(writer, "Config2");
  window.join();
  executor.join();
  const auto doc = IniFile::load(path);
  ASSERT_TRUE(doc.has_value());
  for (int i = 0; i < WRITES; ++i) {
    EXPECT_EQ(doc->value("Config1", "K" + std::to_string(i)), std::to_string(i));
    EXPECT_EQ(doc->value("Config2", "K" + std::to_string(i)), std::to_string(i));
  }
}

}  // namespace
}  // namespace tamblo
