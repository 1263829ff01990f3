// Running a helper program and taking its output: the legacy document reader (antiword) prints a
// document as text, which the table import reads. The program is started from its name (looked up
// on PATH when it holds no "/") and an argument list, never through a shell, with standard input
// from /dev/null; its standard output and error are captured up to a limit. A program that runs
// longer than the time allowed, or prints more than the limit, is stopped.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace quillet {

struct ProgramOutput {
  bool started = false;   // false when the program could not be started (missing, not executable)
  bool finished = false;  // it ended by itself within the time and output limits
  int exitCode = -1;      // its exit status when it finished
  std::string output;     // standard output
  std::string errors;     // standard error (at most a few kilobytes)
};

ProgramOutput RunForOutput(const std::string& program, const std::vector<std::string>& arguments,
                           std::size_t maxOutput, int timeoutSeconds);

}  // namespace quillet
