// Running a piece of work whose library may crash on a damaged file in a child process of its own,
// so that the editor survives it: the legacy workbook reader (FreeXL) reads outside its buffers on
// some damaged .xls files. The child is made with fork(), runs the work, hands its answer back
// through a pipe and ends; the parent waits at most the time allowed.
#pragma once

#include <functional>
#include <string>

namespace quillet {

struct IsolatedResult {
  bool completed = false;  // the child ended normally and handed back its whole answer
  std::string answer;      // the bytes the work returned, when completed
  std::string problem;     // why not, when not completed
};

// Runs work in a child process and gives back what it returned. A child that crashes, exits early
// or runs longer than timeoutSeconds (it is then killed) gives completed false with the reason.
IsolatedResult RunIsolated(const std::function<std::string()>& work, int timeoutSeconds);

}  // namespace quillet
