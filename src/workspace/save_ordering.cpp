/*
 * Prepares the lines of an entry for saving. It finds records whose columns 67-80 hold text other
 * than an identification and phrases the question that lists them. It then rebuilds the lines
 * through OrderEntryLines, with identifications switched on when they are asked for or already
 * carried, keeping the tail of the records passed as keep. Only lines that changed are copied back
 * into the page.
 */
#include "workspace/save_ordering.h"

#include <algorithm>

#include "core/keyword_codes.h"
#include "core/memory_lines.h"
#include "core/records.h"
#include "core/structure.h"
#include "external/record_order.h"

namespace quillet {

namespace {

constexpr std::size_t kNamedRecords = 10;

}  // namespace

std::vector<int> RecordsToAskAbout(const std::vector<std::string>& lines, bool withIdentifications) {
  // There is nothing to ask when identifications are neither wanted nor already present in the
  // lines.
  if (!withIdentifications && !CarriesIdentifications(lines)) return {};
  return RecordsWithOtherText(lines);
}

std::string OtherTextQuestion(const std::vector<int>& records) {
  std::string list;
  // At most ten record numbers are listed; for 13 records the list holds the first ten numbers
  // followed by " and 3 more".
  for (std::size_t i = 0; i < records.size() && i < kNamedRecords; ++i)
    list += (i == 0 ? "" : ", ") + std::to_string(records[i]);
  if (records.size() > kNamedRecords) list += " and " + std::to_string(records.size() - kNamedRecords) + " more";
  return std::string(records.size() == 1 ? "Columns 67-80 of record " : "Columns 67-80 of records ") + list +
         (records.size() == 1 ? " holds" : " hold") +
         " text that is not a record identification. Write identifications over it? (No keeps the text of " +
         (records.size() == 1 ? "this record.)" : "these records.)");
}

std::vector<std::string> CountsAndIdentifications(const std::vector<std::string>& lines, bool withIdentifications,
                                                  const std::vector<int>& keep) {
  OrderOptions options;
  options.identifications = withIdentifications || CarriesIdentifications(lines);
  options.keepTail = keep;
  return OrderEntryLines(lines, options);
}

int ReplaceChangedLines(EditorLines& page, const std::vector<std::string>& ordered) {
  int replaced = 0;
  // Only the overlap is compared, so lines beyond the shorter of page and ordered are neither
  // replaced, added nor removed.
  const int count = std::min(page.LineCount(), static_cast<int>(ordered.size()));
  for (int n = 1; n <= count; ++n) {
    const std::string& line = ordered[static_cast<std::size_t>(n - 1)];
    if (page.Line(n) == line) continue;
    page.ReplaceLine(n, line);
    ++replaced;
  }
  return replaced;
}

std::vector<std::string> NewFileLines(const std::vector<std::string>& written) {
  MemoryLines lines(written);
  KeywordCodes keywords;
  // The keyword codes are built from KeywordList alone, so no page state is needed to complete the
  // structure.
  for (std::string_view keyword : KeywordList) keywords.Add(std::string(keyword));
  CompleteStructure(lines, ParseStructure(lines, keywords));
  const std::vector<std::string> complete = lines.Lines();
  // Identifications are forced on and every record with other text in columns 67-80 keeps it, so a
  // new file needs no question.
  return CountsAndIdentifications(complete, true, RecordsWithOtherText(complete));
}

}  // namespace quillet
