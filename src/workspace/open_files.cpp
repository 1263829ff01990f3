/*
 * Keeps the page-ordered table of open file names, the recent-file list and small path helpers
 * that split on the last "/". FindOpenFile compares names first and only then asks the file system
 * whether another slot names the same file on disk, so two names of one file are caught.
 */
#include "workspace/open_files.h"

#include <algorithm>

#include "core/windows1251.h"

namespace quillet {

bool OpenFileTable::Add(TOpenFlRec record) {
  // When the table is full, the record is dropped and false is returned.
  if (Full()) return false;
  slots_.push_back(std::move(record));
  return true;
}

void OpenFileTable::Remove(int page) {
  if (page < 0 || page >= Count()) return;
  slots_.erase(slots_.begin() + page);
}

int OpenFileTable::Find(const std::string& name) const { return FindOther(name, -1); }

int OpenFileTable::FindOther(const std::string& name, int except) const {
  for (int i = 0; i < Count(); ++i)
    if (i != except && slots_[static_cast<std::size_t>(i)].name == name) return i;
  return -1;
}

RecentFiles::RecentFiles(std::vector<std::string> names) {
  // Names are cut to kMaxRecentFiles before duplicates are removed, so duplicates among the first
  // names leave fewer entries than the maximum.
  if (names.size() > kMaxRecentFiles) names.resize(kMaxRecentFiles);
  for (auto& name : names)
    if (std::find(names_.begin(), names_.end(), name) == names_.end()) names_.push_back(std::move(name));
}

void RecentFiles::Add(const std::string& name) {
  names_.insert(names_.begin(), name);
  // Truncation comes before deduplication: with eight names, re-adding the fifth one makes nine,
  // the cut drops the last, and the dedup loop then drops the old fifth, leaving seven.
  if (names_.size() > kMaxRecentFiles) names_.resize(kMaxRecentFiles);
  // Every later duplicate of any name goes; later names move up.
  std::vector<std::string> unique;
  for (auto& n : names_)
    if (std::find(unique.begin(), unique.end(), n) == unique.end()) unique.push_back(std::move(n));
  names_ = std::move(unique);
}

void RecentFiles::Remove(const std::string& name) { std::erase(names_, name); }

int FindOpenFile(const OpenFileTable& table, const std::string& path, int except, FileSystem& fs) {
  const int byName = table.FindOther(path, except);
  if (byName >= 0) return byName;
  const FileStatus wanted = fs.Status(path);
  // A path missing from disk can match only by name, so no status comparison is tried.
  if (!wanted.exists) return -1;
  for (int page = 0; page < table.Count(); ++page)
    if (page != except && fs.Status(table[page].name).SameFileAs(wanted)) return page;
  return -1;
}

std::string OpenInAnotherPageMessage(const std::string& path) {
  return "File " + PathInMessage(path) + " is open in another page. Close that page first.";
}

std::string FolderOf(const std::string& path) {
  const auto slash = path.find_last_of('/');
  if (slash == std::string::npos) return "./";
  return path.substr(0, slash + 1);
}

std::string FileNameOf(const std::string& path) {
  const auto slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace quillet
