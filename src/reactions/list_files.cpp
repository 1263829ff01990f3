/*
 * Keeps one subfield list file in memory as lines, finds its "*-" blocks and filters its lines by
 * a search text. A load first discards the previous lines, so a failed load leaves nothing loaded
 * and Lines then returns a shared empty list.
 */
#include "reactions/list_files.h"

#include "core/memory_lines.h"
#include "core/text_file.h"
#include "dictionary/dictionary_text.h"

namespace quillet {

bool ListFileStore::LoadListFile(const std::string& programDir, std::string_view name) {
  lines_.reset();
  const TextFileResult file = ReadTextFile(programDir + "/" + std::string(name));
  if (!file.ok) return false;
  lines_ = SplitLines(file.bytes);
  return true;
}

const std::vector<std::string>& ListFileStore::Lines() const {
  static const std::vector<std::string> kNone;
  return lines_ ? *lines_ : kNone;
}

int ListFileStore::FindBlock(std::string_view code, int& lastLine) const {
  const std::vector<std::string>& lines = Lines();
  const std::string header = std::string(kBlockHeaderMark) + std::string(code);
  for (std::size_t first = 0; first < lines.size(); ++first) {
    if (lines[first] != header) continue;
    std::size_t next = first + 1;
    while (next < lines.size() && lines[next].find(kBlockHeaderMark) == std::string::npos) ++next;
    lastLine = static_cast<int>(next) - 1;
    return static_cast<int>(first);
  }
  return -1;
}

std::vector<std::string> ListFileStore::BlockLines(std::string_view code) const {
  int last = -1;
  const int first = FindBlock(code, last);
  if (first < 0) return {};
  const auto& lines = Lines();
  // The header line is left out; a header with nothing after it yields no lines.
  return {lines.begin() + first + 1, lines.begin() + last + 1};
}

ListSearchResult SearchListFile(const ListFileStore& store, std::string_view findText) {
  ListSearchResult result;
  result.SearchText = store.Loaded() ? UpperAscii(findText) : std::string(findText);
  for (const std::string& line : store.Lines())
    if (line.find(result.SearchText) != std::string::npos) result.Items.push_back(line);
  result.Selected = result.Items.empty() ? -1 : 0;
  result.SelectEnabled = !result.Items.empty();
  return result;
}

}  // namespace quillet
