// Checking many files in one run, as a centre checks a transmission or the whole library after a
// dictionary update: the files and folders named are turned into a list of files in a stable
// order, and one Checker (its code tables read once) checks them on several threads. The reports
// come back one file at a time in the order of the list, and only a few files ahead of the one
// being handed out are held, so memory does not grow with the number of files.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "checker/diagnostics.h"

namespace quillet {

// The extensions of EXFOR files searched for in folders (compared without case).
inline constexpr const char* kCheckedExtensions[] = {".txt", ".exf", ".x4"};

struct CheckTarget {
  std::string path;
  std::string error;  // not empty: the named path cannot be read (it is reported, not checked)
};

// The files to check for the paths named: a file as it is, a folder by the EXFOR files beneath
// it (in every subfolder), sorted by path within the folder; a path that does not exist, or a
// folder that cannot be read, gives a target with its error.
std::vector<CheckTarget> CheckTargets(const std::vector<std::string>& paths);

struct FileReport {
  std::string path;
  bool read = false;
  std::string error;  // why the file could not be read
  std::vector<Diagnostic> diagnostics;
};

// Checks every target with `checker` on `jobs` threads (at least 1) and hands each report to
// `deliver` on the calling thread, in the order of the targets.
void CheckFiles(const Checker& checker, const std::vector<CheckTarget>& targets, int jobs,
                const std::function<void(const FileReport&)>& deliver);

// The report of one target, on the calling thread.
FileReport CheckOneFile(const Checker& checker, const CheckTarget& target);

}  // namespace quillet
