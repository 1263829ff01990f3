/*
 * Runs an external program by its path with the given arguments. In the child, standard input
 * comes from /dev/null and every descriptor from 3 up is closed. The call then waits for the child
 * to end: with a whileWaiting callback it polls every 15 ms and calls the callback between polls,
 * and without one it blocks. A single static runner serves all callers. False is returned only
 * when the spawn cannot be set up or started, and the exit status is not reported.
 */
#include "external/process_runner.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/types.h>
#include <sys/wait.h>

#include <cerrno>
#include <chrono>
#include <thread>

extern char** environ;

namespace quillet {

namespace {

class PosixRunner : public ProcessRunner {
 public:
  bool RunAndWait(const ProcessCommand& command, const std::function<void()>& whileWaiting) override {
    std::vector<std::string> words;
    words.reserve(command.arguments.size() + 1);
    words.push_back(command.program);
    words.insert(words.end(), command.arguments.begin(), command.arguments.end());
    std::vector<char*> argv;
    // argv points into words, which stays alive until posix_spawn has copied the arguments.
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    if (posix_spawn_file_actions_init(&actions) != 0) return false;
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addclosefrom_np(&actions, 3);
    pid_t child = 0;
    const int started = posix_spawn(&child, command.program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (started != 0) return false;

    for (;;) {
      int status = 0;
      const pid_t done = waitpid(child, &status, whileWaiting ? WNOHANG : 0);
      if (done == child) return true;
      if (done < 0 && errno != EINTR) return true;
      if (done == 0) {
        whileWaiting();
        std::this_thread::sleep_for(std::chrono::milliseconds(15));
      }
    }
  }
};

}  // namespace

ProcessRunner& SystemProcessRunner() {
  static PosixRunner runner;
  return runner;
}

}  // namespace quillet
