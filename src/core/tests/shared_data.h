// Where the tests find the real EXFOR material.
#pragma once

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace quillet::testing_support {

inline std::filesystem::path SharedDir() {
  if (const char* env = std::getenv("QUILLET_SHARED_DIR"); env != nullptr && *env != '\0') return env;
#ifdef QUILLET_SHARED_DIR
  return QUILLET_SHARED_DIR;
#else
  return "../shared";
#endif
}

inline std::filesystem::path ExforDir() { return SharedDir() / "exfor"; }

inline std::filesystem::path KeywordDictionaryFile() {
  return ExforDir() / "dictionaries" / "archive-9129" / "DICT_ARC_NEW.002";
}

// The .txt entry files of a folder under exfor/, sorted by name.
inline std::vector<std::filesystem::path> EntryFiles(const std::string& folder) {
  std::vector<std::filesystem::path> files;
  std::error_code ec;
  for (const auto& item : std::filesystem::directory_iterator(ExforDir() / folder, ec))
    if (item.path().extension() == ".txt") files.push_back(item.path());
  std::sort(files.begin(), files.end());
  return files;
}

}  // namespace quillet::testing_support
