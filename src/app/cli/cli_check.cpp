// check [--db STORE] [--jobs N] [--format text|json] FILE|DIR...: the built-in checker over any
// number of files and folders. The store is read once and the files are checked on all cores;
// the findings come grouped by file in the order given, each in the form compilers' editors and CI
// tools read ("FILE:LINE:COLUMN: error: MESSAGE"), or one JSON object a line; then one summary.
#include <iostream>
#include <optional>
#include <thread>

#include "app/cli/cli_commands.h"
#include "app/cli/json_writer.h"
#include "checker/batch_check.h"
#include "checker/diagnostics.h"
#include "core/program_paths.h"
#include "dictionary/dictionary_store.h"

namespace quillet::cli {

namespace {

constexpr int kExitErrorsFound = 1;
constexpr const char* kUsage = "Usage: check [--db STORE] [--jobs N] [--format text|json] FILE|DIR...";

struct CheckOptions {
  std::string store;  // empty: the store of the program folder
  int jobs = 0;       // 0: one a core
  bool json = false;
  std::vector<std::string> paths;
};

std::optional<int> ReadJobs(const std::string& text) {
  if (text.empty() || text.size() > 4 || text.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
  const int jobs = std::stoi(text);
  if (jobs < 1) return std::nullopt;
  return jobs;
}

// The options, or the message of what is wrong with them.
std::optional<CheckOptions> ReadOptions(const Arguments& args, std::string& error) {
  CheckOptions options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    const bool hasValue = i + 1 < args.size();
    if (arg == "--db" && hasValue) {
      options.store = args[++i];
    } else if (arg == "--jobs" && hasValue) {
      const auto jobs = ReadJobs(args[++i]);
      if (!jobs) {
        error = "--jobs needs a number of threads from 1, not \"" + args[i] + "\".";
        return std::nullopt;
      }
      options.jobs = *jobs;
    } else if (arg == "--format" && hasValue && (args[i + 1] == "text" || args[i + 1] == "json")) {
      options.json = args[++i] == "json";
    } else if (arg.starts_with("--")) {
      error = "unexpected argument \"" + arg + "\".";
      return std::nullopt;
    } else {
      options.paths.push_back(arg);
    }
  }
  if (options.paths.empty()) {
    error = "name at least one file or folder.";
    return std::nullopt;
  }
  return options;
}

struct Totals {
  long files = 0;
  long errors = 0;
  long warnings = 0;
  long unreadable = 0;
};

void PrintText(const FileReport& report) {
  for (const Diagnostic& d : report.diagnostics)
    std::cout << report.path << ':' << d.line << ':' << d.column << ": "
              << (d.severity == Severity::Error ? "error" : "warning") << ": " << d.message << '\n';
}

// One object a line, for tools: {"file": ..., "line": ..., "column": ..., "severity": ..., "message": ...}.
void PrintJson(const FileReport& report) {
  for (const Diagnostic& d : report.diagnostics) {
    JsonWriter json(std::cout, JsonWriter::Layout::OneLine);
    json.BeginObject();
    json.Key("file");
    json.String(report.path);
    json.Key("line");
    json.Int(d.line);
    json.Key("column");
    json.Int(d.column);
    json.Key("severity");
    json.String(d.severity == Severity::Error ? "error" : "warning");
    json.Key("message");
    json.String(d.message);
    json.EndObject();
  }
}

void PrintSummary(const Totals& totals, bool asJson) {
  if (asJson) {
    JsonWriter json(std::cout, JsonWriter::Layout::OneLine);
    json.BeginObject();
    json.Key("summary");
    json.BeginObject();
    json.Key("files");
    json.Int(totals.files);
    json.Key("errors");
    json.Int(totals.errors);
    json.Key("warnings");
    json.Int(totals.warnings);
    json.Key("unreadable");
    json.Int(totals.unreadable);
    json.EndObject();
    json.EndObject();
    return;
  }
  std::cout << totals.files << (totals.files == 1 ? " file" : " files") << " checked: " << totals.errors
            << (totals.errors == 1 ? " error, " : " errors, ") << totals.warnings
            << (totals.warnings == 1 ? " warning, " : " warnings, ") << totals.unreadable << " could not be read.\n";
}

}  // namespace

int RunCheck(const Arguments& args) {
  std::string problem;
  const auto options = ReadOptions(args, problem);
  if (!options) return Fail(problem + " " + kUsage);

  // A store that cannot be read is reported, and the files are still checked without codes.
  bool failed = false;
  const std::string storePath = options->store.empty() ? BuildProgramPaths(ProgramDir()).DictionaryStore : options->store;
  std::string error;
  const auto store = DictionaryStore::OpenReadOnly(storePath, &error);
  if (!store) {
    Fail((error.empty() ? "Cannot open the dictionary store " + storePath + "." : error) +
         " Only the structure and layout are checked, not the codes.");
    failed = true;
  }

  const Checker checker(store.get());
  const int jobs = options->jobs > 0 ? options->jobs : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  Totals totals;
  CheckFiles(checker, CheckTargets(options->paths), jobs, [&](const FileReport& report) {
    ++totals.files;
    if (!report.read) {
      ++totals.unreadable;
      failed = true;
      std::cout.flush();
      Fail(report.error);
      return;
    }
    for (const Diagnostic& d : report.diagnostics) (d.severity == Severity::Error ? totals.errors : totals.warnings) += 1;
    options->json ? PrintJson(report) : PrintText(report);
  });
  PrintSummary(totals, options->json);
  return FinishOutput(failed ? kExitBadInput : totals.errors > 0 ? kExitErrorsFound : kExitOk);
}

}  // namespace quillet::cli
