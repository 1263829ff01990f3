// privrun: shows its banner, waits for one key, then hands the console over to the batch file
// "a.bat" (looked for in the current folder, then along PATH), run by /bin/sh in place of this
// process. Its own command line is ignored and nothing of it reaches the batch file.
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "launcher/launcher.h"

namespace {

void Write(std::string_view text) {
  std::fwrite(text.data(), 1, text.size(), stdout);
  std::fflush(stdout);
}

// Takes exactly one byte, so that from a pipe or a file the rest is left to the batch file. At a
// terminal the rest of the typed line is dropped: only its first character counts as the answer.
void WaitForKey() {
  char key = 0;
  while (::read(STDIN_FILENO, &key, 1) < 0 && errno == EINTR) {
  }
  if (::isatty(STDIN_FILENO)) ::tcflush(STDIN_FILENO, TCIFLUSH);
}

}  // namespace

int main() {
  Write(quillet::kLauncherBanner);
  WaitForKey();
  Write("\n");

  const quillet::BatchLookup batch = quillet::FindBatchFile(quillet::kBatchFileName, std::getenv("PATH"));
  int error = batch.Error;
  if (error == 0) {
    const std::vector<std::string> arguments = quillet::BatchShellArguments(batch.Path);
    std::vector<char*> argv;
    for (const auto& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    // The batch file takes over this process: its console, environment, current folder and, in
    // the end, its exit status.
    ::execv(std::string(quillet::kBatchShell).c_str(), argv.data());
    error = errno;
  }
  Write(quillet::LauncherFaultText(error));
  return quillet::LauncherFaultStatus(error);
}
