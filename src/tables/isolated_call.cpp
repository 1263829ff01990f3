/*
 * Runs work in a forked child and returns its string through a pipe. The child writes an 8-byte
 * length in host byte order, then the bytes, and exits with 0; it exits with 3 when work threw and
 * 4 when the write failed. The parent reads until end of file or the deadline, kills the child on
 * timeout and then reaps it. It accepts the answer only on exit status 0 and a length that matches
 * the bytes that arrived.
 */
#include "tables/isolated_call.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstring>

namespace quillet {

namespace {

// Writes every byte; false when the pipe is closed.
bool WriteAll(int fd, const char* data, std::size_t size) {
  while (size > 0) {
    const ssize_t n = ::write(fd, data, size);
    if (n < 0 && errno == EINTR) continue;
    // A write of zero bytes also counts as a failure, so the loop cannot spin on it.
    if (n <= 0) return false;
    data += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

[[noreturn]] void RunChild(int fd, const std::function<std::string()>& work) {
  // The answer goes out with its length in front, so that the parent can tell a whole answer
  // from one cut short by a crash.
  std::string answer;
  try {
    answer = work();
  } catch (...) {
    ::_exit(3);
  }
  const std::uint64_t size = answer.size();
  char head[8];
  std::memcpy(head, &size, sizeof head);
  // The child ends with _exit, which skips the exit handlers and static destructors it inherited
  // from the parent.
  const bool written = WriteAll(fd, head, sizeof head) && WriteAll(fd, answer.data(), answer.size());
  ::_exit(written ? 0 : 4);
}

std::string DescribeEnd(int status) {
  if (WIFSIGNALED(status)) return "the reader stopped on signal " + std::to_string(WTERMSIG(status));
  if (WIFEXITED(status) && WEXITSTATUS(status) != 0)
    return "the reader ended with status " + std::to_string(WEXITSTATUS(status));
  // Reached for a child that exited with 0 but sent fewer than 8 bytes.
  return "the reader ended without an answer";
}

}  // namespace

IsolatedResult RunIsolated(const std::function<std::string()>& work, int timeoutSeconds) {
  IsolatedResult result;
  int fds[2];
  // O_CLOEXEC keeps both pipe ends out of any program executed later.
  if (::pipe2(fds, O_CLOEXEC) != 0) {
    result.problem = std::string("no pipe for the reader: ") + std::strerror(errno);
    return result;
  }
  const pid_t pid = ::fork();
  if (pid < 0) {
    result.problem = std::string("the reader could not be started: ") + std::strerror(errno);
    ::close(fds[0]);
    ::close(fds[1]);
    return result;
  }
  if (pid == 0) {
    ::close(fds[0]);
    RunChild(fds[1], work);
  }
  ::close(fds[1]);

  // The parent's write end was closed just above; without that, read would never see end of file
  // once the child ends.
  std::string received;
  bool timedOut = false;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(timeoutSeconds);
  char buffer[65536];
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) {
      timedOut = true;
      break;
    }
    pollfd p{fds[0], POLLIN, 0};
    const int ready = ::poll(&p, 1, static_cast<int>(left.count()));
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) continue;  // the deadline is checked above
    const ssize_t n = ::read(fds[0], buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;  // the child closed its end
    received.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fds[0]);
  // After a kill, waitpid still runs, so the child is not left unreaped.
  if (timedOut) ::kill(pid, SIGKILL);
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  if (timedOut) {
    result.problem = "the reader took longer than " + std::to_string(timeoutSeconds) + " s and was stopped";
    return result;
  }
  std::uint64_t size = 0;
  // An answer "abc" arrives as 11 bytes: 8 holding 3, then the text. A non-zero exit, a signal or
  // fewer than 8 bytes is described by DescribeEnd.
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || received.size() < sizeof size) {
    result.problem = DescribeEnd(status);
    return result;
  }
  std::memcpy(&size, received.data(), sizeof size);
  if (received.size() - sizeof size != size) {
    result.problem = "the reader's answer was cut short";
    return result;
  }
  result.completed = true;
  result.answer = received.substr(sizeof size);
  return result;
}

}  // namespace quillet
