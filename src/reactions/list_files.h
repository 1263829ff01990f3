// The subfield list files beside the program ("allSF3.txt", "allSf7.txt", "allSF5.txt",
// "allSF6.txt", "allSF8.txt") and the search of the quantity lists.
//
// A list file is read whole, one entry a line, lines kept as they are. "allSF3.txt" is made of
// blocks, each under a header line "*-" + particle code; the other files are flat lists. A picker
// dialog loads its file when it opens and frees it when it closes.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillet {

inline constexpr std::string_view kProcessListFile = "allSF3.txt";
inline constexpr std::string_view kParticleListFile = "allSf7.txt";
inline constexpr std::string_view kBranchListFile = "allSF5.txt";
inline constexpr std::string_view kParameterListFile = "allSF6.txt";
inline constexpr std::string_view kModifierListFile = "allSF8.txt";

// The header of a block of "allSF3.txt".
inline constexpr std::string_view kBlockHeaderMark = "*-";

class ListFileStore {
 public:
  // Reads programDir + "/" + name. On any failure the list is discarded and false is returned.
  bool LoadListFile(const std::string& programDir, std::string_view name);
  // Empties and discards the list.
  void FreeListFile() { lines_.reset(); }
  bool Loaded() const { return lines_.has_value(); }
  // The lines of the loaded file; none when nothing is loaded.
  const std::vector<std::string>& Lines() const;

  // The index of the first line that is exactly "*-" + code, or -1 (lastLine then unchanged).
  // When found, lastLine is the line before the next line that contains "*-" anywhere, or the
  // last line of the file; a header with no lines after it is its own last line.
  int FindBlock(std::string_view code, int& lastLine) const;
  // The lines of the block of code, in file order; none without a block.
  std::vector<std::string> BlockLines(std::string_view code) const;

 private:
  std::optional<std::vector<std::string>> lines_;
};

// One refresh of the search of a flat list (TQntSrchDlg): the search text upper-cased (the box
// then shows it so), the lines that contain it (every line for an empty text), the first one
// selected, "Select" enabled iff there is a line. An unloaded list gives no lines and leaves the
// search text as typed.
struct ListSearchResult {
  std::string SearchText;
  std::vector<std::string> Items;
  int Selected = -1;
  bool SelectEnabled = false;
};
ListSearchResult SearchListFile(const ListFileStore& store, std::string_view findText);

// The message of "Find" when nothing was found.
inline constexpr std::string_view kNothingFoundMessage = "Nothing was found";

}  // namespace quillet
