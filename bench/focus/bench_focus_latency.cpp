// Focus change -> first report: how long after the window manager names another window the mouse
// receives the first report of the configuration that goes with it. Reference, interleaved in the
// same run: the same apply asked for over the single-instance socket (`tamblo --config N`'s
// request, without the process start). Real program, simulated mouse, private X server.
#include <unistd.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLocalSocket>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "e2e/DriverHarness.h"
#include "e2e/FocusDesk.h"

using namespace tamblo::e2e;

namespace {

constexpr int SWITCHES = 100;
constexpr double PERCENTILE_99 = 0.99;

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

double P99(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[std::min(v.size() - 1, static_cast<std::size_t>(static_cast<double>(v.size()) * PERCENTILE_99))];
}

// Milliseconds until the first report arrives; the rest of the configuration's reports are read too.
// -1 when none came: the rest is not waited for then.
double TimeToFirstReport(Simulator& sim, const QElapsedTimer& clock) {
  const std::string first = sim.line();
  const double ms = static_cast<double>(clock.nsecsElapsed()) / 1e6;
  if (first.empty()) return -1;
  for (std::size_t i = 1; i < ReportsOfConfig(1).size(); ++i) sim.line();
  return ms;
}

int Fail(const char* what) {
  std::fprintf(stderr, "bench_focus_latency: %s\n", what);
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (!std::getenv("DISPLAY")) {  // a private X server of its own
    std::vector<char*> args{const_cast<char*>(TAMBLO_SOURCE_DIR "/scripts/with-xvfb.sh"), argv[0], nullptr};
    execv(args[0], args.data());
    return 1;
  }
  QCoreApplication app(argc, argv);
  Installation install(THREE_CONFIGS.c_str());
  QFile rules(install.path("apps.ini"));
  if (!install.ok || !rules.open(QIODevice::WriteOnly)) return Fail("cannot set up the installation");
  rules.write("[Apps]\nalpha=2\nbeta=3\n");
  rules.close();
  FocusDesk desk;
  const int apps[] = {desk.addApp("alpha", "Alpha"), desk.addApp("beta", "Beta")};
  std::unique_ptr<Simulator> sim;
  std::unique_ptr<Driver> driver;
  if (const std::string problem = StartBoth(install, sim, driver); !problem.empty()) {
    std::fprintf(stderr, "bench_focus_latency: %s\n", problem.c_str());
    return 1;
  }

  std::vector<double> focus, socket;
  for (int i = 0; i < SWITCHES; ++i) {
    QElapsedTimer clock;
    clock.start();
    desk.activate(apps[i % 2]);
    focus.push_back(TimeToFirstReport(*sim, clock));
    if (focus.back() < 0) return Fail("a focus change sent nothing");

    // Back to configuration 1 over the socket, so the next focus change switches again.
    QLocalSocket request;
    request.connectToServer(install.path("runtime") + "/CTambloApp");
    if (!request.waitForConnected(5000)) return Fail("the program's socket took no connection");
    clock.restart();
    request.write("tamblo/1 config 1\n");
    request.flush();
    socket.push_back(TimeToFirstReport(*sim, clock));
    if (socket.back() < 0) return Fail("a request over the socket sent nothing");
    request.waitForReadyRead(5000);
  }
  std::printf("%d switches each, interleaved; milliseconds to the first report\n", SWITCHES);
  std::printf("%-28s median %6.2f  p99 %6.2f\n", "focus change (X11)", Median(focus), P99(focus));
  std::printf("%-28s median %6.2f  p99 %6.2f\n", "socket request (reference)", Median(socket), P99(socket));
  std::printf("ratio of medians focus/socket: %.2f\n", Median(focus) / Median(socket));
  return 0;
}
