#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "ini/CountingFiles.h"
#include "ini/TempDir.h"
#include "platform/ini/FileWriter.h"
#include "platform/ini/IniFiles.h"
#include "platform/ini/SaveFailureNotice.h"

namespace tamblo {
namespace {

using test::CountingFiles;
using test::ReadBytes;
using test::TempDir;
using test::WriteBytes;

class FileLayerTest : public ::testing::Test {
 protected:
  void set(const std::string& file, const std::string& key, const std::string& value) {
    files.update(file, [&](IniDocument& doc) { doc.set("S", key, value); });
  }

  TempDir dir;
  std::string path = dir.file("config.ini");
  CountingFiles disk;
  FileWriter writer{disk, FileWriter::Mode::WriterThread};
  IniFiles files{writer};
};

// Saves are handed to the writer thread: the saver does not wait for the disk, a read right after
// sees the save, and the disk holds the last one once the writer is flushed.
TEST_F(FileLayerTest, ReadsSeeSavesTheWriterHasNotWrittenYet) {
  WriteBytes(path, "[S]\nA=0\n");
  disk.hold();
  set(path, "A", "1");
  set(path, "B", "2");
  EXPECT_EQ(files.load(path)->get("S", "B", 5), "2");
  EXPECT_EQ(ReadBytes(path), "[S]\nA=0\n") << "nothing written while the writer is held";
  disk.release();
  files.flush();
  EXPECT_EQ(ReadBytes(path), "[S]\nA=1\nB=2\n");
  EXPECT_LE(disk.replacements(path), 2);
}

TEST_F(FileLayerTest, ASaveThatChangesNothingWritesNothing) {
  WriteBytes(path, "[S]\r\nA=1\r\n");
  set(path, "A", "1");
  set(path, "a", "1");
  files.flush();
  EXPECT_EQ(disk.replacements(path), 0);
  set(path, "A", "2");
  files.flush();
  EXPECT_EQ(disk.replacements(path), 1);
}

// Replacements of different files keep their order: a backup is written before the file it keeps.
TEST_F(FileLayerTest, ABackupKeepsTheBytesBeforeTheReplacementThatFollows) {
  EXPECT_FALSE(files.keepBackup(path)) << "no file, nothing to keep";
  WriteBytes(path, "[S]\nA=old\n");
  disk.hold();
  set(path, "A", "pending");
  EXPECT_TRUE(files.keepBackup(path));
  set(path, "A", "new");
  disk.release();
  files.flush();
  EXPECT_EQ(ReadBytes(path + ".bak"), "[S]\nA=pending\n");
  EXPECT_EQ(ReadBytes(path), "[S]\nA=new\n");
}

// A real failure (a folder where the file should be): told once per file, with the file and the
// reason; every later save tries again, and succeeds once the way is clear.
TEST_F(FileLayerTest, AFailedSaveIsToldOncePerFileAndTheNextSaveTriesAgain) {
  std::vector<std::string> told;
  std::vector<SaveFailure> failures;
  SaveFailureNotice notice([&](const std::string& text) { told.push_back(text); });
  writer.setFailureSink([&](const SaveFailure& failure) {
    failures.push_back(failure);
    notice(failure);
  });
  const std::string macros = dir.file("Macro.dat");
  std::filesystem::create_directory(path);
  std::filesystem::create_directory(macros);
  set(path, "A", "1");
  set(path, "A", "2");
  set(macros, "A", "1");
  files.flush();
  ASSERT_EQ(failures.size(), 3u);
  EXPECT_EQ(failures[0].path, path);
  EXPECT_EQ(failures[0].error, EISDIR);
  ASSERT_EQ(told.size(), 2u);
  EXPECT_EQ(told[0], SaveFailureText({path, EISDIR}));
  EXPECT_NE(told[0].find("无法保存 " + path + "：该位置是一个文件夹"), std::string::npos);
  EXPECT_NE(told[0].find("Could not save " + path + ": Is a directory"), std::string::npos);

  std::filesystem::remove(path);
  set(path, "A", "3");
  files.flush();
  EXPECT_EQ(ReadBytes(path), "[S]\r\nA=3\r\n");
  EXPECT_EQ(failures.size(), 3u);
}

// A file in the place of the folder: the save cannot even start, and says so.
TEST_F(FileLayerTest, ASaveIntoAFolderThatIsAFileIsReported) {
  std::vector<SaveFailure> failures;
  writer.setFailureSink([&](const SaveFailure& failure) { failures.push_back(failure); });
  WriteBytes(dir.file("plain"), "x");
  set(dir.file("plain/config.ini"), "A", "1");
  files.flush();
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_EQ(failures[0].error, ENOTDIR);
}

}  // namespace
}  // namespace tamblo
