// The single-instance lock: exclusive while held, its file gone with its holder.
#include "app/ProcessLock.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QTemporaryDir>

namespace tamblo {
namespace {

bool Exists(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0;
}

TEST(ProcessLockTest, OneHolderAtATimeAndNothingLeftBehind) {
  QTemporaryDir folder;
  const std::string path = folder.path().toStdString() + "/app.lock";
  ProcessLock first(path), second(path);
  ASSERT_TRUE(first.tryLock());
  EXPECT_FALSE(second.tryLock()) << "flock excludes another open file, also in the same process";
  first.unlock();
  EXPECT_FALSE(Exists(path));
  EXPECT_TRUE(second.tryLock());
  EXPECT_TRUE(Exists(path));
  {
    ProcessLock third(path);
    EXPECT_FALSE(third.tryLock());
  }
  EXPECT_TRUE(Exists(path)) << "a start that did not get the lock leaves the holder's file alone";
}

}  // namespace
}  // namespace tamblo
