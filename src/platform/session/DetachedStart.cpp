#include "platform/session/DetachedStart.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <climits>

extern char** environ;

namespace tamblo {
namespace {

constexpr int EXEC_FAILED = 127;

// Everything the child needs, made before fork: after fork in a threaded program only
// async-signal-safe calls are allowed, so no allocation happens there.
struct PreparedCommands {
  std::vector<std::vector<char*>> argvs;
  const char* home = nullptr;

  PreparedCommands(const std::vector<CommandLine>& commands, const std::string& homeDir) {
    for (const CommandLine& command : commands) {
      std::vector<char*> argv;
      for (const std::string& arg : command) argv.push_back(const_cast<char*>(arg.c_str()));
      argv.push_back(nullptr);
      argvs.push_back(std::move(argv));
    }
    if (!homeDir.empty()) home = homeDir.c_str();
  }
};

// In the child: a clean slate for the program.
void DetachFromUs(const char* home) {
  int devnull = open("/dev/null", O_RDWR);
  if (devnull >= 0) {
    dup2(devnull, STDIN_FILENO);
    dup2(devnull, STDOUT_FILENO);
    dup2(devnull, STDERR_FILENO);
  }
  close_range(STDERR_FILENO + 1, UINT_MAX, 0);
  struct sigaction defaults {};
  defaults.sa_handler = SIG_DFL;
  sigaction(SIGCHLD, &defaults, nullptr);
  sigaction(SIGPIPE, &defaults, nullptr);
  sigset_t none;
  sigemptyset(&none);
  sigprocmask(SIG_SETMASK, &none, nullptr);
  if (home != nullptr && chdir(home) != 0) {
    // Stays in our folder.
  }
}

[[noreturn]] void Exec(std::vector<char*>& argv) {
  execve(argv[0], argv.data(), environ);
  _exit(EXEC_FAILED);
}

// In the worker: each command in turn until one succeeds.
[[noreturn]] void RunUntilOneSucceeds(PreparedCommands& prepared) {
  for (std::vector<char*>& argv : prepared.argvs) {
    pid_t pid = fork();
    if (pid == 0) Exec(argv);
    if (pid < 0) continue;
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) _exit(0);
  }
  _exit(1);
}

// fork, new session, fork again: the worker is adopted by init (or the session's subreaper),
// so it never becomes our zombie, and the intermediate process we reap exits at once.
bool Launch(PreparedCommands& prepared, bool chain) {
  if (prepared.argvs.empty()) return true;
  pid_t intermediate = fork();
  if (intermediate < 0) return false;
  if (intermediate == 0) {
    setsid();
    pid_t worker = fork();
    if (worker != 0) _exit(worker < 0 ? 1 : 0);
    DetachFromUs(prepared.home);
    if (chain) RunUntilOneSucceeds(prepared);
    Exec(prepared.argvs.front());
  }
  int status = 0;
  while (waitpid(intermediate, &status, 0) < 0 && errno == EINTR) {
  }
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

std::optional<std::string> FindProgram(std::string_view name, std::string_view searchPath) {
  if (name.empty() || name.find('/') != std::string_view::npos) return std::nullopt;
  size_t start = 0;
  while (start <= searchPath.size()) {
    size_t end = searchPath.find(':', start);
    if (end == std::string_view::npos) end = searchPath.size();
    std::string_view dir = searchPath.substr(start, end - start);
    if (!dir.empty()) {
      std::string candidate = std::string(dir) + "/" + std::string(name);
      struct stat info {};
      if (stat(candidate.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
          access(candidate.c_str(), X_OK) == 0) {
        return candidate;
      }
    }
    start = end + 1;
  }
  return std::nullopt;
}

bool StartDetached(const CommandLine& command, const std::string& home) {
  if (command.empty()) return true;
  std::vector<CommandLine> commands = {command};  // outlives the pointers prepared into it
  PreparedCommands prepared(commands, home);
  return Launch(prepared, false);
}

bool StartDetachedUntilOneSucceeds(const std::vector<CommandLine>& commands, const std::string& home) {
  PreparedCommands prepared(commands, home);
  return Launch(prepared, true);
}

}  // namespace tamblo
