// The archive dictionary reader on any bytes. The first byte picks the dictionary layout; the rest
// is read as that dictionary's file, as the index DICT_ARC.TOP and as the keyword dictionary.
// Properties: every row has one value per column of its table, never more rows than code records,
// every reported line is a line of the text, and stored texts hold no control byte but the CR LF
// that joins comment lines.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/keyword_codes.h"
#include "dictionary/archive_import.h"
#include "fuzz_check.h"

namespace {

std::size_t LineCount(std::string_view text) {
  std::size_t count = 0;
  for (char c : text) count += c == '\n' || c == '\r';
  return count + 1;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quillet;
  if (size == 0) return 0;
  const auto& layouts = ArchiveLayouts();
  const ArchiveLayout& layout = layouts[data[0] % layouts.size()];
  const TableDef* table = FindDictionaryTable(layout.number);
  if (table == nullptr) return 0;
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
  const std::size_t lines = LineCount(text);

  std::vector<ImportProblem> problems;
  const ParsedDictionary parsed = ParseArchiveDictionary(text, ArchiveFileName(layout.number), *table, layout, problems);
  if (parsed.rows.size() > static_cast<std::size_t>(parsed.codeRecords))
    fuzz::PropertyBroken("no more rows than code records", size);
  for (const auto& row : parsed.rows) {
    if (row.size() != table->columns.size()) fuzz::PropertyBroken("one value per column", size);
    for (const auto& value : row) {
      if (!value) continue;
      for (std::size_t i = 0; i < value->size(); ++i) {
        const auto byte = static_cast<unsigned char>((*value)[i]);
        const bool lineBreak = (byte == '\r' && i + 1 < value->size() && (*value)[i + 1] == '\n') ||
                               (byte == '\n' && i > 0 && (*value)[i - 1] == '\r');
        if ((byte < 0x20 && !lineBreak) || byte == 0x7F) fuzz::PropertyBroken("no control byte in a value", size);
      }
    }
  }
  for (const auto& problem : problems)
    if (problem.line < 1 || static_cast<std::size_t>(problem.line) > lines)
      fuzz::PropertyBroken("problems name a line of the text", size);

  std::vector<ImportProblem> indexProblems;
  for (const auto& entry : ParseArchiveIndex(text, indexProblems))
    if (entry.line < 1 || static_cast<std::size_t>(entry.line) > lines)
      fuzz::PropertyBroken("index entries name a line of the text", size);

  const KeywordCodes codes = ReadArchiveDictionaryCodes(text);
  (void)codes.Size();
  return 0;
}
