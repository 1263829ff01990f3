/*
 * Implements Checker, which runs every check pass over a range of lines and gathers the findings.
 * On first use, under a once_flag, each Checker loads its keyword list and code tables: from the
 * dictionary store when there is one, otherwise from the built-in keyword list. CheckRange parses
 * the range's structure, maps its records, and runs the order, section-count, table-value and
 * layout checks. Only with a store does it go on to the code checks. For a range inside a file, it
 * finds the entry number and the entry's common subentry by scanning back from the first line.
 */
#include "checker/diagnostics.h"

#include <mutex>

#include "checker/code_pass.h"
#include "checker/code_tables.h"
#include "checker/keyword_presence.h"
#include "checker/record_layout.h"
#include "checker/record_map.h"
#include "checker/record_order.h"
#include "checker/record_range.h"
#include "checker/section_counts.h"
#include "checker/table_values.h"
#include "core/records.h"
#include "core/structure.h"
#include "dictionary/dictionary_store.h"
#include "dictionary/keyword_store.h"

namespace quillet {

// Filled once inside CheckRange's call_once and only read after that, so calls to CheckRange on
// one Checker share a single load.
struct Checker::Tables {
  std::once_flag loaded;
  KeywordCodes keywords;
  CodeTables codes;
  KeywordDemands demands;
};

namespace {

// The keywords the structure scan knows without a store.
KeywordCodes BuiltInKeywords() {
  KeywordCodes codes;
  for (std::string_view keyword : KeywordList) codes.Add(std::string(keyword));
  return codes;
}

// The accession number of the ENTRY record before line `before`, or empty when an ENDENTRY or the
// start of the file comes first.
std::string EntryNumberBefore(const std::vector<std::string>& lines, int before) {
  for (int n = std::min(before, static_cast<int>(lines.size()) + 1) - 1; n >= 1; --n) {
    const std::string key = LineKey(lines[static_cast<std::size_t>(n - 1)]);
    if (key == "ENTRY") return FieldText(lines[static_cast<std::size_t>(n - 1)], 12, 23);
    if (key == "ENDENTRY") break;
  }
  return {};
}

// The lines of the common subentry (001) of the entry `entry` before line `before`: SUBENT up to
// its ENDSUBENT; {0, 0} when there is none.
std::pair<int, int> CommonSubentryBefore(const std::vector<std::string>& lines, int before, const std::string& entry) {
  // The common subentry's number is the five-character entry number plus "001", for example
  // "12345" gives "12345001".
  if (entry.size() != 5) return {0, 0};
  for (int n = std::min(before, static_cast<int>(lines.size()) + 1) - 1; n >= 1; --n) {
    const std::string& line = lines[static_cast<std::size_t>(n - 1)];
    const std::string key = LineKey(line);
    if (key == "ENTRY") break;
    if (!IsSubentStartKey(key) || FieldText(line, 12, 23) != entry + "001") continue;
    int last = n;
    // The subentry ends at its ENDSUBENT, or at the last line of the file when none follows.
    while (last < static_cast<int>(lines.size()) && LineKey(lines[static_cast<std::size_t>(last - 1)]) != "ENDSUBENT")
      ++last;
    return {n, last};
  }
  return {0, 0};
}

}  // namespace

Checker::Checker(const DictionaryStore* store) : store_(store), tables_(std::make_unique<Tables>()) {}

Checker::~Checker() = default;

std::vector<Diagnostic> Checker::CheckFile(const std::vector<std::string>& lines) const {
  return CheckRange(lines, 1, static_cast<int>(lines.size()));
}

std::vector<Diagnostic> Checker::CheckRange(const std::vector<std::string>& lines, int firstLine,
                                            int lastLine) const {
  std::call_once(tables_->loaded, [this] {
    tables_->keywords = store_ != nullptr ? KeywordCodesFromStore(*store_) : BuiltInKeywords();
    // An empty keyword set from the store falls back to the built-in list, so the structure scan
    // still knows the common keywords.
    if (tables_->keywords.Size() == 0) tables_->keywords = BuiltInKeywords();
    if (store_ != nullptr) tables_->codes.Load(*store_);
    tables_->demands = KeywordDemands::FromTables(tables_->codes);
  });
  const RecordRange range(lines, firstLine, lastLine);
  Findings findings(range);
  const std::vector<TSubent> subentries = ParseStructure(range, tables_->keywords);
  const RecordMap map = MapRecords(range, subentries);

  OrderContext context;
  // A range that covers every line is checked as a whole file, and no entry context is looked up
  // before it.
  context.wholeFile = firstLine <= 1 && lastLine >= static_cast<int>(lines.size());
  if (!context.wholeFile) context.entryNumber = EntryNumberBefore(lines, firstLine);
  CheckRecordOrder(range, map, context, findings);
  CheckSectionCounts(range, subentries, findings);
  CheckTableValues(range, subentries, findings);
  // Without a store the scan knows the common keywords only: unknown ones are not judged.
  CheckRecordLayout(range, map, subentries, store_ != nullptr ? &tables_->keywords : nullptr, findings);
  if (store_ == nullptr) return findings.Take();

  CodeContext codeContext;
  codeContext.wholeFile = context.wholeFile;
  codeContext.demands = &tables_->demands;
  SubentryFacts common;
  const auto [commonFirst, commonLast] =
      context.wholeFile ? std::pair<int, int>{0, 0} : CommonSubentryBefore(lines, firstLine, context.entryNumber);
  if (commonFirst > 0) {
    const RecordRange commonRange(lines, commonFirst, commonLast);
    common = CommonSubentryFacts(commonRange, ParseStructure(commonRange, tables_->keywords));
    // `common` lives until CheckCodes returns, so the pointer stays valid for the whole pass.
    codeContext.commonOutside = &common;
  }
  CheckCodes(range, subentries, tables_->codes, codeContext, findings);
  return findings.Take();
}

}  // namespace quillet
