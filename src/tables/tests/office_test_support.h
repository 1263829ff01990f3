// What the tests of the spreadsheet and document files share: the fixtures made by LibreOffice,
// a private folder for written files, and the comparison of cell blocks.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "tables/office_files.h"

namespace quillet::office_test {

inline std::filesystem::path Fixture(const std::string& name) {
  return std::filesystem::path(QUILLET_OFFICE_FIXTURES) / name;
}

inline std::string Bytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// A new empty folder, removed with everything in it at the end of the test.
class TempFolder {
 public:
  TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "quillet-office-XXXXXX").string();
    path_ = mkdtemp(pattern.data()) != nullptr ? pattern : std::string();
  }
  ~TempFolder() {
    std::error_code ec;
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  std::string File(const std::string& name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
};

// The cell at (r, c), empty outside the block.
inline const std::string& CellAt(const CellBlock& block, std::size_t r, std::size_t c) {
  static const std::string empty;
  return r < block.size() && c < block[r].size() ? block[r][c] : empty;
}

// Whether both blocks hold the same texts, a missing cell counting as an empty one.
inline bool SameCells(const CellBlock& a, const CellBlock& b) {
  const std::size_t rows = std::max(a.size(), b.size());
  for (std::size_t r = 0; r < rows; ++r) {
    const std::size_t columns = std::max(r < a.size() ? a[r].size() : 0, r < b.size() ? b[r].size() : 0);
    for (std::size_t c = 0; c < columns; ++c)
      if (CellAt(a, r, c) != CellAt(b, r, c)) return false;
  }
  return true;
}

}  // namespace quillet::office_test
