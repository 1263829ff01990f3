/*
 * Turns named paths into check targets and runs one Checker over them, handing back reports in
 * target order. CheckTargets expands folders with AddFolder into sorted EXFOR files and keeps
 * missing or unreadable paths as targets that carry an error. With one job CheckFiles calls
 * CheckOneFile in a loop on the calling thread. With more jobs a Pipeline starts: workers claim
 * indices under one mutex and store reports in a map, while the calling thread's Deliver takes
 * them out in index order. Claims may run at most 4 × workers ahead of delivery.
 */
#include "checker/batch_check.h"

#include <algorithm>
#include <cctype>
#include <condition_variable>
#include <exception>
#include <filesystem>
#include <map>
#include <mutex>
#include <system_error>
#include <thread>

#include "core/memory_lines.h"
#include "core/text_file.h"

namespace quillet {

namespace {

namespace fs = std::filesystem;

bool IsExforFileName(const fs::path& path) {
  std::string extension = path.extension().string();
  // Lowercasing lets ".EXF" match; a name without an extension gives an empty string that matches
  // nothing.
  for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (const char* wanted : kCheckedExtensions)
    if (extension == wanted) return true;
  return false;
}

void AddFolder(const std::string& folder, std::vector<CheckTarget>& targets) {
  std::error_code error;
  std::vector<std::string> found;
  // Unreadable subfolders are skipped; a folder that cannot be opened at all becomes a single
  // error target.
  fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, error);
  if (error) {
    targets.push_back({folder, "Cannot read the folder " + folder + ": " + error.message() + "."});
    return;
  }
  // increment(error) reports a failure instead of throwing; the walk then ends with an error
  // target, and the files already found still follow it, sorted.
  for (; it != fs::recursive_directory_iterator(); it.increment(error)) {
    if (error) {
      targets.push_back({folder, "Cannot read the folder " + folder + ": " + error.message() + "."});
      break;
    }
    std::error_code typeError;
    // An entry whose type cannot be read counts as not a regular file and is skipped.
    if (it->is_regular_file(typeError) && IsExforFileName(it->path())) found.push_back(it->path().string());
  }
  std::sort(found.begin(), found.end());
  for (std::string& path : found) targets.push_back({std::move(path), ""});
}

// Hands out the targets to the workers and their reports back in order, with at most `window`
// reports waiting ahead of the next one to deliver.
class Pipeline {
 public:
  Pipeline(const Checker& checker, const std::vector<CheckTarget>& targets, std::size_t window)
      : checker_(checker), targets_(targets), window_(window) {}

  void Work() {
    for (;;) {
      std::size_t index = 0;
      {
        std::unique_lock lock(mutex_);
        // Worked: with 2 workers the window is 8, so indices 0 to 7 can be claimed while nothing
        // is delivered, and index 8 waits for report 0.
        room_.wait(lock, [this] { return stopped_ || next_ >= targets_.size() || next_ < delivered_ + window_; });
        if (stopped_ || next_ >= targets_.size()) return;
        index = next_++;
      }
      // The check runs outside the lock so workers check files in parallel.
      FileReport report = CheckGuarded(targets_[index]);
      {
        std::lock_guard lock(mutex_);
        done_.emplace(index, std::move(report));
      }
      // notify_all is used because Deliver waits for one particular index.
      ready_.notify_all();
    }
  }

  // Ends the work early (the caller could not take a report): the workers stop at their next file.
  void Stop() {
    {
      std::lock_guard lock(mutex_);
      stopped_ = true;
    }
    room_.notify_all();
  }

  // Takes reports strictly in index order, calls deliver without holding the lock, then widens the
  // window.
  void Deliver(const std::function<void(const FileReport&)>& deliver) {
    for (std::size_t index = 0; index < targets_.size(); ++index) {
      FileReport report;
      {
        std::unique_lock lock(mutex_);
        ready_.wait(lock, [this, index] { return done_.count(index) != 0; });
        auto found = done_.find(index);
        report = std::move(found->second);
        done_.erase(found);
      }
      deliver(report);
      {
        std::lock_guard lock(mutex_);
        // A report counts as delivered only once deliver returns; a throwing deliver leaves the
        // window where it was.
        delivered_ = index + 1;
      }
      room_.notify_all();
    }
  }

 private:
  const Checker& checker_;
  const std::vector<CheckTarget>& targets_;
  const std::size_t window_;
  std::mutex mutex_;
  std::condition_variable room_;
  std::condition_variable ready_;
  std::size_t next_ = 0;
  std::size_t delivered_ = 0;
  bool stopped_ = false;
  // Reports finished out of order wait here by target index; erasing on delivery keeps at most a
  // window of them.
  std::map<std::size_t, FileReport> done_;

  // A fault of the checker on one file is that file's failure, never the end of the run.
  FileReport CheckGuarded(const CheckTarget& target) {
    try {
      return CheckOneFile(checker_, target);
    } catch (const std::exception& e) {
      FileReport report;
      report.path = target.path;
      report.error = "The checker failed on " + target.path + ": " + e.what();
      return report;
    }
  }
};

}  // namespace

// The error_code overloads do not throw; a path whose check fails gets the no-such-file target.
std::vector<CheckTarget> CheckTargets(const std::vector<std::string>& paths) {
  std::vector<CheckTarget> targets;
  for (const std::string& path : paths) {
    std::error_code error;
    if (fs::is_directory(path, error))
      AddFolder(path, targets);
    else if (fs::exists(path, error))
      targets.push_back({path, ""});
    else
      targets.push_back({path, "Cannot read " + path + ": no such file or folder."});
  }
  return targets;
}

// An error target or a failed read gives a report with read left false; otherwise the file's lines
// are checked.
FileReport CheckOneFile(const Checker& checker, const CheckTarget& target) {
  FileReport report;
  report.path = target.path;
  if (!target.error.empty()) {
    report.error = target.error;
    return report;
  }
  const TextFileResult file = ReadTextFile(target.path);
  if (!file.ok) {
    report.error = file.error;
    return report;
  }
  report.read = true;
  report.diagnostics = checker.CheckFile(SplitLines(file.bytes));
  return report;
}

void CheckFiles(const Checker& checker, const std::vector<CheckTarget>& targets, int jobs,
                const std::function<void(const FileReport&)>& deliver) {
  // A jobs value of zero or less runs as one worker, inline, without threads.
  const std::size_t workers = static_cast<std::size_t>(std::max(1, jobs));
  if (workers == 1) {
    for (const CheckTarget& target : targets) deliver(CheckOneFile(checker, target));
    return;
  }
  Pipeline pipeline(checker, targets, 4 * workers);
  std::vector<std::thread> threads;
  threads.reserve(workers);
  for (std::size_t i = 0; i < workers; ++i) threads.emplace_back([&pipeline] { pipeline.Work(); });
  try {
    pipeline.Deliver(deliver);
  } catch (...) {
    pipeline.Stop();
    for (std::thread& thread : threads) thread.join();
    throw;
  }
  for (std::thread& thread : threads) thread.join();
}

}  // namespace quillet
