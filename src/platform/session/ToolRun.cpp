#include "platform/session/ToolRun.h"

#include <QProcess>
#include <QStringList>

namespace tamblo {
namespace {

// A settings tool answers in milliseconds; one that hangs must not freeze the window for long.
constexpr int TOOL_START_MS = 2000;
constexpr int TOOL_FINISH_MS = 3000;

}  // namespace

std::optional<std::string> RunTool(const std::string& program, const std::vector<std::string>& args) {
  QStringList arguments;
  for (const std::string& arg : args) arguments << QString::fromStdString(arg);
  QProcess process;
  process.setProcessChannelMode(QProcess::SeparateChannels);
  process.start(QString::fromStdString(program), arguments);
  if (!process.waitForStarted(TOOL_START_MS)) return std::nullopt;
  process.closeWriteChannel();
  if (!process.waitForFinished(TOOL_FINISH_MS)) {
    process.kill();
    process.waitForFinished();
    return std::nullopt;
  }
  if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) return std::nullopt;
  return process.readAllStandardOutput().toStdString();
}

}  // namespace tamblo
