#include "checker/diagnostics.h"

#include <mutex>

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

struct Checker::Tables {
  std::once_flag loaded;
  KeywordCodes keywords;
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
    if (tables_->keywords.Size() == 0) tables_->keywords = BuiltInKeywords();
  });
  const RecordRange range(lines, firstLine, lastLine);
  Findings findings(range);
  const std::vector<TSubent> subentries = ParseStructure(range, tables_->keywords);
  const RecordMap map = MapRecords(range, subentries);

  OrderContext context;
  context.wholeFile = firstLine <= 1 && lastLine >= static_cast<int>(lines.size());
  if (!context.wholeFile) context.entryNumber = EntryNumberBefore(lines, firstLine);
  CheckRecordOrder(range, map, context, findings);
  CheckSectionCounts(range, subentries, findings);
  CheckTableValues(range, subentries, findings);
  CheckRecordLayout(range, map, subentries, tables_->keywords, findings);
  return findings.Take();
}

}  // namespace quillet
