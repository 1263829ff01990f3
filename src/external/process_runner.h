// Starting the outside checking and converting programs. A program is started from its path and an
// argument list, never through a shell, so that a file name with blanks or shell characters is one
// argument and runs nothing. The caller waits until the program ends; while it waits, a callback
// runs every few milliseconds (the main window repaints there). Tests stand small scripts in for
// the programs.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace quillet {

struct ProcessCommand {
  std::string program;
  std::vector<std::string> arguments;
};

class ProcessRunner {
 public:
  virtual ~ProcessRunner() = default;
  // Starts the program with its arguments and waits without a time limit until it has ended,
  // calling whileWaiting (when given) in between. False when the program could not be started.
  virtual bool RunAndWait(const ProcessCommand& command, const std::function<void()>& whileWaiting) = 0;
};

// The system's runner: posix_spawn of the program itself (a script needs its "#!" line and the
// executable bit), in the editor's current folder with its environment, standard input from
// /dev/null and no other open file of the editor.
ProcessRunner& SystemProcessRunner();

}  // namespace quillet
