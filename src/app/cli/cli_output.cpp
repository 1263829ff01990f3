#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>

#include "app/cli/cli_commands.h"

namespace quillet::cli {

int FinishOutput(int status) {
  errno = 0;
  std::cout.flush();
  if (std::cout && std::fflush(stdout) == 0 && !std::ferror(stdout)) return status;
  const int error = errno;
  return Fail(std::string("Cannot write the output") + (error != 0 ? ": " + std::string(std::strerror(error)) : "") +
              ".");
}

}  // namespace quillet::cli
