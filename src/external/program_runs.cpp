/*
 * Runs each outside program through the given ProcessRunner, then looks for its report on disk and
 * reads it. The result goes into a TextReport or CheckerRun whose error holds the message to show.
 * A report counts only when stat shows a regular file, and a report that exists but cannot be read
 * is handled like a missing one. RunChecker deletes the previous report before it starts, so a
 * report left by an earlier run cannot be taken for the new one. RunOrder falls back to the
 * built-in OrderEntryLines when no ordering program is installed.
 */
#include "external/program_runs.h"

#include <sys/stat.h>
#include <unistd.h>

#include "core/memory_lines.h"
#include "core/text_file.h"
#include "external/order_result.h"
#include "external/program_commands.h"
#include "external/record_order.h"
#include "external/truv_report.h"

namespace quillet {

namespace {

// An empty path is false without calling stat, and a folder with the report's name is false
// because of S_ISREG.
bool FileExists(const std::string& path) {
  struct stat info {};
  return !path.empty() && stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// The lines of a report file; an empty file has none.
bool ReadReportLines(const std::string& path, std::vector<std::string>& lines) {
  // When ReadTextFile reports a failure, a file that stat shows as zero bytes is still accepted as
  // a report with no lines; any other failure returns false and leaves lines as they were.
  const TextFileResult file = ReadTextFile(path);
  if (!file.ok) {
    // An empty file is a report without lines.
    struct stat info {};
    if (stat(path.c_str(), &info) == 0 && info.st_size == 0) {
      lines.clear();
      return true;
    }
    return false;
  }
  // Empty bytes give no lines directly instead of relying on what SplitLines returns for empty
  // text.
  lines = file.bytes.empty() ? std::vector<std::string>() : SplitLines(file.bytes);
  return true;
}

}  // namespace

// The result of unlink is not checked; a path that is missing or is not a regular file is left
// alone.
void RemoveReport(const std::string& path) {
  if (FileExists(path)) unlink(path.c_str());
}

TextReport RunTruv(ProcessRunner& runner, const ProgramPaths& paths, const std::string& file,
                   const std::function<void()>& whileWaiting) {
  TextReport result;
  // When the program cannot start, no ".err" file is looked at, not even one left by an earlier
  // run.
  if (!runner.RunAndWait(TruvCommand(paths, file), whileWaiting)) {
    result.error = kTruvNotLaunched;
    return result;
  }
  return ReadTruvReport(file);
}

TextReport ReadTruvReport(const std::string& file) {
  TextReport result;
  const std::string report = TruvReportPath(file);
  // Lines are cleared on this path so that a result with an error never carries report lines.
  if (!FileExists(report) || !ReadReportLines(report, result.lines)) {
    result.error = kTruvNotConfigured;
    result.lines.clear();
    return result;
  }
  FilterCheckReport(result.lines);
  return result;
}

bool TruvInstalled(const ProgramPaths& paths) { return FileExists(paths.TruvBatch); }

bool OrderInstalled(const ProgramPaths& paths) { return FileExists(paths.OrderBatch); }

CheckerRun RunChecker(ProcessRunner& runner, const ProgramPaths& paths, const std::string& file,
                      const std::string& previousReport, const std::function<void()>& whileWaiting) {
  CheckerRun result;
  // Runs before the checker starts, so CheckerReportPlaces below can only find a report this run
  // wrote.
  RemoveReport(previousReport);
  if (!runner.RunAndWait(CheckerCommand(paths, file), whileWaiting)) {
    result.error = kCheckerNotLaunched;
    return result;
  }
  // The first place that exists wins, so a report beside the file is preferred over one in the
  // program folder.
  for (const std::string& place : CheckerReportPlaces(paths, file))
    if (FileExists(place)) {
      result.reportPath = place;
      break;
    }
  if (result.reportPath.empty()) {
    result.error = kNoResultFile;
    return result;
  }
  // A file that cannot be read becomes a default CheckerReport, and its readable flag alone
  // decides whether kBadXmlFile is set.
  const TextFileResult text = ReadTextFile(result.reportPath);
  result.report = text.ok ? ReadCheckerReport(text.bytes) : CheckerReport{};
  if (!result.report.readable) result.error = kBadXmlFile;
  return result;
}

TextReport RunOrder(ProcessRunner& runner, const ProgramPaths& paths, const std::string& file,
                    const std::function<void()>& whileWaiting) {
  TextReport result;
  // In this branch, error is ReadTextFile's own message and no outside program runs.
  if (!FileExists(paths.OrderBatch)) {
    // No ordering program on this machine: the file is ordered here.
    const TextFileResult text = ReadTextFile(file);
    if (!text.ok) {
      result.error = text.error;
      return result;
    }
    result.lines = OrderEntryLines(text.bytes.empty() ? std::vector<std::string>() : SplitLines(text.bytes));
    return result;
  }
  // Whether the program started is ignored; only the presence of the ".ord" result decides
  // success.
  runner.RunAndWait(OrderCommand(paths, file), whileWaiting);
  const std::string ordered = OrderResultPath(file);
  if (!FileExists(ordered) || !ReadReportLines(ordered, result.lines)) {
    result.error = kOrderNotConfigured;
    result.lines.clear();
    return result;
  }
  // Drops the TRANS line at the start and the ENDTRANS line at the end that the program wraps
  // around its result.
  TrimOrderResult(result.lines);
  return result;
}

std::string RunConverter(ProcessRunner& runner, const ProgramPaths& paths, const std::string& file,
                         const std::function<void()>& whileWaiting) {
  // Two separate failures: the start itself, then the absence of the converted ".htm" file.
  if (!runner.RunAndWait(ConverterCommand(paths, file), whileWaiting)) return std::string(kTavexNotLaunched);
  if (!FileExists(TavexResultPath(paths, file))) return std::string(kTavexNotConfigured);
  return {};
}

std::string RunViewer(ProcessRunner& runner, const ProgramPaths& paths, const std::string& file,
                      const std::function<void()>& whileWaiting) {
  // Only the start is checked, and a failed start reports kTavexNotConfigured rather than
  // kTavexNotLaunched.
  if (!runner.RunAndWait(ViewerCommand(paths, file), whileWaiting)) return std::string(kTavexNotConfigured);
  return {};
}

}  // namespace quillet
