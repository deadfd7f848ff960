// Single instance with real processes.
#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>
#include <csignal>

namespace {

const QString PROBE = QStringLiteral(TAMBLO_PROBE_PATH);

QString ReadLine(QProcess& p) {
  while (!p.canReadLine()) {
    if (!p.waitForReadyRead(10000)) return "(nothing)";
  }
  return QString::fromUtf8(p.readLine()).trimmed();
}

QString RunSecond(const QString& folder) {
  QProcess second;
  second.start(PROBE, {folder});
  EXPECT_TRUE(second.waitForFinished(15000));
  EXPECT_EQ(second.exitCode(), 0);
  return QString::fromUtf8(second.readAllStandardOutput()).trimmed();
}

TEST(SingleInstanceTest, SecondStartAsksTheFirstToShowItselfAndEnds) {
  QTemporaryDir folder;
  QProcess first;
  first.start(PROBE, {folder.path()});
  ASSERT_EQ(ReadLine(first), "first");

  EXPECT_EQ(RunSecond(folder.path()), "second");
  EXPECT_EQ(ReadLine(first), "show");
  EXPECT_EQ(RunSecond(folder.path()), "second");
  EXPECT_EQ(ReadLine(first), "show");

  first.closeWriteChannel();
  ASSERT_TRUE(first.waitForFinished(10000));
  QProcess next;
  next.start(PROBE, {folder.path()});
  EXPECT_EQ(ReadLine(next), "first") << "a cleanly ended instance leaves nothing behind";
  next.closeWriteChannel();
  next.waitForFinished(10000);
}

TEST(SingleInstanceTest, AKilledInstanceDoesNotBlockTheNextStart) {
  QTemporaryDir folder;
  QProcess first;
  first.start(PROBE, {folder.path()});
  ASSERT_EQ(ReadLine(first), "first");
  ::kill(static_cast<pid_t>(first.processId()), SIGKILL);
  first.waitForFinished(10000);

  QProcess next;
  next.start(PROBE, {folder.path()});
  EXPECT_EQ(ReadLine(next), "first");
  EXPECT_EQ(RunSecond(folder.path()), "second");
  EXPECT_EQ(ReadLine(next), "show");
  next.closeWriteChannel();
  next.waitForFinished(10000);
}

}  // namespace
