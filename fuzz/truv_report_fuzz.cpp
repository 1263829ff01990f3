// The TRUV report filter and the click on a report line, on any text split into lines. Properties:
// filtering only removes lines (and appends "EVERYTHING OK!" only to a report of 7 lines that tells
// of no fault, and always to such a report), keeps
// the order of what stays, leaves no blank line after the first, and every report line reads as a
// place without reading beyond the report.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/memory_lines.h"
#include "core/records.h"
#include "external/truv_report.h"
#include "fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quillet;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::vector<std::string> report = SplitLines(text);
  std::vector<std::string> filtered = report;
  FilterCheckReport(filtered);
  // Whether the filter appended "EVERYTHING OK!": told apart from such a line of the report itself
  // by filtering the report with those lines changed into another text that tells of nothing.
  std::vector<std::string> marked = report;
  for (std::string& line : marked)
    if (line == kEverythingOk) line = "x";
  FilterCheckReport(marked);
  const bool appended = !marked.empty() && marked.back() == kEverythingOk;
  if (appended) marked.pop_back();
  if (appended && (marked.size() != 7 || HoldsFinding(marked)))
    fuzz::PropertyBroken("EVERYTHING OK! only for 7 lines that tell of no fault", size);
  if (!appended && marked.size() == 7 && !HoldsFinding(marked))
    fuzz::PropertyBroken("a clean report of 7 lines gets EVERYTHING OK!", size);
  std::vector<std::string> kept = filtered;
  if (appended) kept.pop_back();
  // What stays is a subsequence of the report.
  std::size_t at = 0;
  for (const std::string& line : kept) {
    while (at < report.size() && report[at] != line) ++at;
    if (at == report.size()) fuzz::PropertyBroken("filtering only removes lines", size);
    ++at;
  }
  for (std::size_t i = 0; i < kept.size(); ++i)
    if (Trim(kept[i]).empty()) fuzz::PropertyBroken("no blank line stays", size);
  for (int i = -1; i <= static_cast<int>(filtered.size()); ++i) {
    const ReportPlace place = ReadReportPlace(filtered, i);
    if (place.subent < -99 || place.subent > 999) fuzz::PropertyBroken("a subentry of three characters at most", size);
    (void)ReportJumpTarget({}, 10, place);
  }
  return 0;
}
