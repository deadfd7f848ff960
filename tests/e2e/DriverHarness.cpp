#include "e2e/DriverHarness.h"

#include <QDir>
#include <QFile>
#include <QThread>
#include <chrono>

#include "common/QtTsanSuppressions.h"

namespace tamblo::e2e {
namespace {

const QString BIN_DIR = QStringLiteral(TAMBLO_BIN_DIR);
constexpr int FINISH_TIMEOUT_MS = 5000;
constexpr int POLL_MS = 100;

bool CopyTree(const QString& from, const QString& to) {
  QDir source(from);
  if (!QDir().mkpath(to)) return false;
  for (const QString& name : source.entryList(QDir::Files)) {
    if (!QFile::copy(from + "/" + name, to + "/" + name)) return false;
  }
  return true;
}

bool MakePrivateFolder(const QString& path) {
  return QDir().mkpath(path) &&
         QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

}  // namespace

const char* const TEST_CONFIG = R"([Init]
CurConfig=1

[Config1]
K1=1
K2=2
K3=3
K4=5
K5=4
K6=31
DPI_LEVEL=0
WHEEL_STATUS=0
MACRO_MODE2=0
DPI_SET1=1
DPI_SET_EN1=1
DPI_SET2=2
DPI_SET_EN2=1
DPI_SET3=4
DPI_SET_EN3=1
DPI_SET4=0
DPI_SET_EN4=1
LED_STATUS=0
DPI_SPEED=10
)";

const std::vector<std::string> START_REPORTS = {
    "feature 07 10 01 01 00 00 00 00", "feature 07 10 02 02 00 00 00 00", "feature 07 10 03 03 00 00 00 00",
    "feature 07 10 05 05 00 00 00 00", "feature 07 10 04 04 00 00 00 00", "feature 07 10 06 1f 00 00 00 00",
    "feature 07 11 00 00 00 00 00 00", "feature 07 09 00 90 00 00 00 00"};

const std::string THREE_CONFIGS = std::string(TEST_CONFIG) + R"(
[Config2]
K1=1
K2=2
K3=3
K4=5
K5=4
K6=6
DPI_LEVEL=2
WHEEL_STATUS=0
MACRO_MODE2=0
DPI_SET1=0
DPI_SET_EN1=1
DPI_SET2=1
DPI_SET_EN2=1
DPI_SET3=3
DPI_SET_EN3=1
DPI_SET4=4
DPI_SET_EN4=0
LED_STATUS=2
DPI_SPEED=10

[Config3]
K1=1
K2=2
K3=3
K4=5
K5=4
K6=31
DPI_LEVEL=1
WHEEL_STATUS=0
MACRO_MODE2=0
DPI_SET1=1
DPI_SET_EN1=1
DPI_SET2=2
DPI_SET_EN2=1
DPI_SET3=4
DPI_SET_EN3=1
DPI_SET4=0
DPI_SET_EN4=1
LED_STATUS=1
DPI_SPEED=10
)";

const std::vector<std::string> BUTTON_REPORTS(START_REPORTS.begin(), START_REPORTS.end() - 1);

std::vector<std::string> ReportsOfConfig(int n) {
  static const char* const DPI_REPORTS[] = {"feature 07 09 00 90 00 00 00 00",
                                            "feature 07 09 02 b2 00 00 00 00",
                                            "feature 07 09 01 a1 00 00 00 00"};
  std::vector<std::string> reports = BUTTON_REPORTS;
  reports.push_back(DPI_REPORTS[n - 1]);
  return reports;
}

Installation::Installation(const char* config) {
  const QString dir = root.path();
  ok = QFile::copy(BIN_DIR + "/tamblo", dir + "/tamblo") &&
       QFile::setPermissions(dir + "/tamblo", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner) &&
       CopyTree(BIN_DIR + "/skins", dir + "/skins") &&
       QFile::copy(BIN_DIR + "/skins/defMacro.dat", dir + "/Macro.dat");
  QFile file(dir + "/config.ini");
  ok = ok && file.open(QIODevice::WriteOnly) && file.write(config) > 0;
  ok = ok && MakePrivateFolder(dir + "/runtime") && QDir().mkpath(dir + "/sim");
  // A sanitizer build of the program needs the same allowances for Qt as the tests.
  QFile suppressions(dir + "/tsan.supp");
  ok = ok && suppressions.open(QIODevice::WriteOnly) && suppressions.write(test::QT_TSAN_SUPPRESSIONS) > 0;
}

QByteArray Installation::read(const QString& name) const {
  QFile file(path(name));
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QProcessEnvironment Installation::environment() const {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("TAMBLO_SIM_DIR", path("sim"));
  env.insert("XDG_RUNTIME_DIR", path("runtime"));
  env.insert("TSAN_OPTIONS", env.value("TSAN_OPTIONS") + " suppressions=" + path("tsan.supp"));
  return env;
}

Simulator::Simulator(const Installation& install) {
  process.setProcessEnvironment(install.environment());
  process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  process.start(BIN_DIR + "/ostrel-sim", {"--dir", install.path("sim")});
}

Simulator::~Simulator() {
  if (process.state() == QProcess::NotRunning) return;
  send("quit");
  if (!process.waitForFinished(FINISH_TIMEOUT_MS)) process.kill();
}

void Simulator::send(const std::string& command) {
  process.write((command + "\n").c_str());
  process.waitForBytesWritten(FINISH_TIMEOUT_MS);
}

std::string Simulator::line(int timeoutMs) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  while (!process.canReadLine()) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0 || !process.waitForReadyRead(static_cast<int>(left.count()))) return "";
  }
  return QString::fromUtf8(process.readLine()).trimmed().toStdString();
}

std::vector<std::string> Simulator::lines(int waitMs) {
  std::vector<std::string> all;
  for (std::string l = line(waitMs); !l.empty(); l = line(waitMs)) all.push_back(l);
  return all;
}

Driver::Driver(const Installation& install, const QStringList& args) {
  process.setProcessEnvironment(install.environment());
  process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  process.start(install.path("tamblo"), args);
}

Driver::~Driver() {
  if (process.state() == QProcess::NotRunning) return;
  process.kill();
  process.waitForFinished(FINISH_TIMEOUT_MS);
}

RunResult RunTamblo(const Installation& install, const QStringList& args) {
  QProcess process;
  process.setProcessEnvironment(install.environment());
  process.start(install.path("tamblo"), args);
  RunResult run;
  if (!process.waitForFinished(STARTUP_TIMEOUT_MS)) {
    process.kill();
    process.waitForFinished(FINISH_TIMEOUT_MS);
    run.err = "(did not end)";
    return run;
  }
  run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
  run.out = process.readAllStandardOutput().toStdString();
  run.err = process.readAllStandardError().toStdString();
  return run;
}

bool WaitForStartupSave(const Installation& install, int timeoutMs) {
  return WaitUntil([&install] { return install.read("config.ini").contains("[Config6]"); }, timeoutMs);
}

bool WaitUntil(const std::function<bool()>& done, int timeoutMs) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  while (!done()) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    QThread::msleep(POLL_MS);
  }
  return true;
}

std::optional<WindowGeometry> WaitForWindow(const std::string& title, int timeoutMs) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  while (std::chrono::steady_clock::now() < deadline) {
    if (auto window = FindWindow(title)) return window;
    QThread::msleep(POLL_MS);
  }
  return std::nullopt;
}

std::string StartBoth(const Installation& install, std::unique_ptr<Simulator>& sim,
                      std::unique_ptr<Driver>& driver) {
  sim = std::make_unique<Simulator>(install);
  if (!sim->process.waitForStarted(FINISH_TIMEOUT_MS)) return "the simulator did not start";
  driver = std::make_unique<Driver>(install);
  if (sim->line() != "attached") return "the simulator did not attach";
  for (const std::string& expected : START_REPORTS) {
    const std::string got = sim->line();
    if (got != expected) return "start-up sent " + got + " for " + expected;
  }
  if (!WaitForWindow(WINDOW_TITLE)) return "no window";
  return {};
}

std::string IniValue(const QByteArray& text, const std::string& section, const std::string& key) {
  bool inSection = false;
  for (const QByteArray& raw : text.split('\n')) {
    const std::string line = raw.trimmed().toStdString();
    if (!line.empty() && line.front() == '[') {
      inSection = line == "[" + section + "]";
    } else if (inSection && line.rfind(key + "=", 0) == 0) {
      return line.substr(key.size() + 1);
    }
  }
  return "";
}

long ResidentKib(qint64 pid) {
  QFile status(QString("/proc/%1/status").arg(pid));
  if (!status.open(QIODevice::ReadOnly)) return 0;
  for (const QByteArray& line : status.readAll().split('\n')) {
    if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').front().toLong();
  }
  return 0;
}

}  // namespace tamblo::e2e
