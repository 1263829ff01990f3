// The logic of privrun, the launcher that hands the console over to the batch file "a.bat": its
// texts, where it looks for the batch file, how the command interpreter is called, and which exit
// status a failed start gives.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quillet {

inline constexpr std::string_view kBatchFileName = "a.bat";
inline constexpr std::string_view kBatchShell = "/bin/sh";

// Everything written before the launcher waits for a key (no line break after "Pause...").
inline constexpr std::string_view kLauncherBanner =
    "\nRunning a batch file in privileged regime\n"
    "For project: Quillet\n"
    "\n\nFile \"A.BAT\" will be running!"
    "\n\nPause...";

// " Fault.", a line break and " Error code: " with the error number as four upper-case hex digits.
std::string LauncherFaultText(int errorNumber);

// 1 for a missing file (ENOENT), 2 for lack of memory (ENOMEM), -1 for anything else.
int LauncherFaultStatus(int errorNumber);

struct BatchLookup {
  std::string Path;  // the batch file to run; empty when none was found
  int Error = 0;     // errno of the failed lookup: ENOENT, or EACCES for an unreadable file
};

// Looks for the file in the current folder, then in each folder of pathVariable (":" separated,
// an empty entry standing for the current folder; null means no search path). The first readable
// regular file wins; a file that exists but cannot be read is skipped, as the system's own path
// search skips one it may not run. A hit in the current folder is named "./" + name.
BatchLookup FindBatchFile(std::string_view name, const char* pathVariable);

// The argument list that runs the batch file with the command interpreter: "sh", the batch file
// and one empty argument, which the batch file sees as its first parameter.
std::vector<std::string> BatchShellArguments(const std::string& batchPath);

}  // namespace quillet
