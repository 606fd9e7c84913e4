/*
 * Starts the launcher as a child process with an empty data folder, collects what it prints in a
 * file there, and kills it at the end. The other methods ask the kernel about the child by its id.
 */
#include "bench/GameProcess.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <ctime>

namespace cookplay {
namespace {

constexpr const char* outputFile = "output";

}  // namespace

GameProcess::GameProcess() {
  // The child inherits this process's environment, so the variable must be set before the spawn.
  setenv("XDG_DATA_HOME", dataFolder.path().c_str(), 1);  // NOLINT(concurrency-mt-unsafe): there is one thread.
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files,
                                   STDOUT_FILENO,
                                   dataFolder.path(outputFile).c_str(),
                                   O_WRONLY | O_CREAT,
                                   S_IRWXU);
  // This comes after the opening of the file, so that errors go to the same file as ordinary
  // output.
  posix_spawn_file_actions_adddup2(&files, STDOUT_FILENO, STDERR_FILENO);
  std::string launcher = COOKPLAY_LAUNCHER;
  const std::array<char*, 2> arguments{launcher.data(), nullptr};
  const int error = posix_spawn(&id, launcher.c_str(), &files, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&files);
  // A throw here keeps the destructor from running, so it never kills with an id that was not set.
  if (error != 0) throw std::runtime_error("cannot start " + launcher);
}

GameProcess::~GameProcess() {
  kill(id, SIGKILL);
  // Collects the ended child, which would otherwise stay as a zombie. The folder is destroyed only
  // after this.
  waitpid(id, nullptr, 0);
}

Seconds GameProcess::processorTime() const {
  clockid_t clock = 0;
  timespec time{};
  if (!isRunning() || clock_getcpuclockid(id, &clock) != 0 || clock_gettime(clock, &time) != 0) {
    throw std::runtime_error("the game has ended:\n" + output());
  }
  return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}

bool GameProcess::isRunning() const {
  siginfo_t end{};
  // WNOHANG returns at once, with si_pid still 0 while the child runs. WNOWAIT leaves an ended
  // child to be collected later, so this can be asked repeatedly.
  return waitid(P_PID, id, &end, WEXITED | WNOHANG | WNOWAIT) == 0 && end.si_pid == 0;
}

std::string GameProcess::output() const { return dataFolder.read(outputFile); }

}  // namespace cookplay
