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

QString RunSecond(const QString& folder, const QString& activationToken = {}) {
  QProcess second;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.remove("XDG_ACTIVATION_TOKEN");
  if (!activationToken.isNull()) env.insert("XDG_ACTIVATION_TOKEN", activationToken);
  second.setProcessEnvironment(env);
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

// The token the second start was launched with reaches the first, which needs it on Wayland to
// come to the front; anything that is not a short printable word is left out.
TEST(SingleInstanceTest, TheSecondStartPassesItsActivationTokenOn) {
  QTemporaryDir folder;
  QProcess first;
  first.start(PROBE, {folder.path()});
  ASSERT_EQ(ReadLine(first), "first");
  const struct {
    QString token;
    QString shown;
  } cases[] = {
      {"sway-3_abc.def", "show sway-3_abc.def"},
      {"", "show"},
      {"two words", "show"},
      {QString(300, 'x'), "show"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(RunSecond(folder.path(), c.token), "second");
    EXPECT_EQ(ReadLine(first), c.shown) << c.token.toStdString();
  }
  first.closeWriteChannel();
  first.waitForFinished(10000);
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
