// The runs of the outside programs as the main window's commands make them: start the program,
// wait, find its report and read it. Each returns the message to show (empty when the run
// succeeded) and what the report holds; the window only shows it. The name-length limits and
// AskSaveBeforeProcessing stay with the window, before a run starts.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/program_paths.h"
#include "external/checker_report.h"
#include "external/process_runner.h"

namespace quillet {

struct TextReport {
  std::string error;               // the message to show; empty on success
  std::vector<std::string> lines;  // the report, filtered for TRUV
};

// "Check...": TRUV on the file, then its ".err" report filtered (ReadTruvReport).
// The ".err" report of the file filtered for the panel; error kTruvNotConfigured when there is none.
TextReport ReadTruvReport(const std::string& file);
// Whether TRUV is installed in the program folder.
bool TruvInstalled(const ProgramPaths& paths);
// Whether the ordering program is installed in the program folder (else "Order..." orders here).
bool OrderInstalled(const ProgramPaths& paths);
TextReport RunTruv(ProcessRunner& runner, const ProgramPaths& paths, const std::string& file,
                   const std::function<void()>& whileWaiting);

struct CheckerRun {
  std::string error;
  std::string reportPath;  // the report read (it is deleted when the panel closes)
  CheckerReport report;
};

// "Checker": the previous report (previousReport, when it exists) is deleted first; then the
// transmission checker runs and its XML report is read from the first place where it exists.
CheckerRun RunChecker(ProcessRunner& runner, const ProgramPaths& paths, const std::string& file,
                      const std::string& previousReport, const std::function<void()>& whileWaiting);

// "Order...": the ordering program runs (whether it started is not asked: a missing result says
// it); then the ".ord" result without its TRANS lines. error is kOrderNotConfigured without a result.
// When the program folder has no ordering program, the file is ordered by OrderEntryLines and the
// result is the same as if the program had written it (error: the file could not be read).
TextReport RunOrder(ProcessRunner& runner, const ProgramPaths& paths, const std::string& file,
                    const std::function<void()>& whileWaiting);

// "Tavex Viewer...": the converter; error when it cannot start or leaves no converted file.
std::string RunConverter(ProcessRunner& runner, const ProgramPaths& paths, const std::string& file,
                         const std::function<void()>& whileWaiting);
// The viewer on the converted file; kTavexNotConfigured when it cannot start.
std::string RunViewer(ProcessRunner& runner, const ProgramPaths& paths, const std::string& file,
                      const std::function<void()>& whileWaiting);

// Deletes a report file when it exists.
void RemoveReport(const std::string& path);

}  // namespace quillet
