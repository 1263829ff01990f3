// The table of open files (one slot a page, in page order) and the list of recent files.
// File names are the system's (UTF-8) bytes throughout; only file contents are Windows-1251.
#pragma once

#include <string>
#include <vector>

#include "core/file_system.h"
#include "core/program_paths.h"
#include "core/settings.h"

namespace quillet {

// Open and Reopen refuse once more files than this are open.
inline constexpr int kOpenRefusalThreshold = 48;

enum class FileKind : int {
  Empty = 0,    // made by "Empty file", never saved under a chosen name
  Opened = 1,   // opened from disk, reopened at start, or saved under a chosen name
  Created = 2,  // written by a creation dialog in this run
};

struct TOpenFlRec {
  std::string name;
  FileKind kind = FileKind::Opened;
};

class OpenFileTable {
 public:
  int Count() const { return static_cast<int>(slots_.size()); }
  bool Full() const { return Count() >= static_cast<int>(kMaxOpenFiles); }
  // Whether Open and Reopen must refuse.
  bool OverOpenThreshold() const { return Count() > kOpenRefusalThreshold; }

  // Appends a slot; false when all 50 are taken.
  bool Add(TOpenFlRec record);
  // Removes the slot of page index (0-based); later slots move one place down.
  void Remove(int page);
  // Page index of the slot holding that name, -1 when none.
  int Find(const std::string& name) const;
  // Page index of another slot (not page except) holding that name, -1 when none.
  int FindOther(const std::string& name, int except) const;

  TOpenFlRec& operator[](int page) { return slots_[static_cast<std::size_t>(page)]; }
  const TOpenFlRec& operator[](int page) const { return slots_[static_cast<std::size_t>(page)]; }
  const std::vector<TOpenFlRec>& Slots() const { return slots_; }

 private:
  std::vector<TOpenFlRec> slots_;
};

// Most recent first, at most eight, no duplicates.
class RecentFiles {
 public:
  RecentFiles() = default;
  explicit RecentFiles(std::vector<std::string> names);

  void Add(const std::string& name);
  void Remove(const std::string& name);
  const std::vector<std::string>& Names() const { return names_; }
  bool Empty() const { return names_.empty(); }

 private:
  std::vector<std::string> names_;
};

// The page (other than except) whose file is the file at path: the same name, or another name of
// the same file on disk (a symbolic or hard link). -1 when none; two pages never hold one file.
int FindOpenFile(const OpenFileTable& table, const std::string& path, int except, FileSystem& fs);

// The message that refuses to give a page the file of another page.
std::string OpenInAnotherPageMessage(const std::string& path);

// The folder part of a path, with a trailing "/".
std::string FolderOf(const std::string& path);
// The name without folder, as a page caption shows it.
std::string FileNameOf(const std::string& path);

// "NewExf" + two-digit counter in the folder, the counter moved on past names that exist, so that
// an older file is never overwritten. counter is advanced to the number after the one taken.
template <class ExistsFn>
std::string NextEmptyFileName(const std::string& folder, int& counter, ExistsFn exists) {
  for (;; ++counter) {
    std::string number = std::to_string(counter);
    if (number.size() < 2) number.insert(number.begin(), '0');
    std::string name = WithTrailingSlash(folder) + "NewExf" + number;
    if (!exists(name)) {
      ++counter;
      return name;
    }
  }
}

}  // namespace quillet
