/*
 * Runs a program without a shell and collects what it writes. Two close-on-exec pipes carry its
 * standard output and error, and posix_spawnp starts it with input from /dev/null. A poll loop
 * then reads both pipes until each reaches end of file, the deadline passes or the output passes
 * maxOutput; in the last two cases the child is killed. Every started child is reaped with
 * waitpid.
 */
#include "tables/program_output.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>

extern char** environ;

namespace quillet {

namespace {

// Standard error is cut at this many bytes without stopping the program; only standard output has
// a limit that ends the run.
constexpr std::size_t kMaxErrors = 4096;

// Closes whichever ends are still open when it goes out of scope, so every early return releases
// both pipes.
struct Pipe {
  int read = -1;
  int write = -1;
  bool Open() {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) return false;
    read = fds[0];
    write = fds[1];
    return true;
  }
  void CloseRead() {
    if (read >= 0) close(read);
    read = -1;
  }
  void CloseWrite() {
    if (write >= 0) close(write);
    write = -1;
  }
  ~Pipe() {
    CloseRead();
    CloseWrite();
  }
};

}  // namespace

ProgramOutput RunForOutput(const std::string& program, const std::vector<std::string>& arguments,
                           std::size_t maxOutput, int timeoutSeconds) {
  ProgramOutput result;
  Pipe out, err;
  if (!out.Open() || !err.Open()) return result;

  // argv needs writable char pointers, so the strings are copied into words first; words is
  // complete before any data() pointer is taken, so no reallocation moves them.
  std::vector<std::string> words;
  words.push_back(program);
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  if (posix_spawn_file_actions_init(&actions) != 0) return result;
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, out.write, 1);
  posix_spawn_file_actions_adddup2(&actions, err.write, 2);
  posix_spawn_file_actions_addclosefrom_np(&actions, 3);
  pid_t child = 0;
  const int spawned = posix_spawnp(&child, program.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return result;
  result.started = true;
  // The parent drops its copies of the write ends; while it held them, read would never see end of
  // file.
  out.CloseWrite();
  err.CloseWrite();

  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(timeoutSeconds);
  bool overLimit = false;
  bool timedOut = false;
  char buffer[1 << 16];
  while (out.read >= 0 || err.read >= 0) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) {
      timedOut = true;
      break;
    }
    // A pipe already closed has fd -1, which poll ignores, so reading goes on with the other one.
    pollfd fds[2] = {{out.read, POLLIN, 0}, {err.read, POLLIN, 0}};
    const int ready = poll(fds, 2, static_cast<int>(std::min<long long>(left.count(), 1000)));
    if (ready < 0 && errno != EINTR) break;
    if (ready <= 0) continue;
    for (int i = 0; i < 2; ++i) {
      if (fds[i].fd < 0 || fds[i].revents == 0) continue;
      Pipe& pipe = i == 0 ? out : err;
      const ssize_t got = read(pipe.read, buffer, sizeof buffer);
      if (got < 0 && errno == EINTR) continue;
      if (got <= 0) {
        pipe.CloseRead();
        continue;
      }
      std::string& text = i == 0 ? result.output : result.errors;
      const std::size_t limit = i == 0 ? maxOutput : kMaxErrors;
      const std::size_t room = limit > text.size() ? limit - text.size() : 0;
      // Example: with maxOutput 10, 6 bytes kept and 8 more read, room is 4, so 4 bytes are
      // appended and overLimit stops the loop.
      text.append(buffer, std::min(room, static_cast<std::size_t>(got)));
      if (i == 0 && static_cast<std::size_t>(got) > room) overLimit = true;
    }
    if (overLimit) break;
  }
  if (overLimit || timedOut) kill(child, SIGKILL);
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  // A child killed here, or ended by a signal, reports exitCode -1.
  result.finished = !overLimit && !timedOut && WIFEXITED(status);
  result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

}  // namespace quillet
