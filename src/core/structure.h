// The structure scan of a page: one TSubent per subentry with the lines of its sections and
// keywords, the REACTION and STATUS text and the DATA table layout.
#pragma once

#include <string>
#include <vector>

#include "core/bounded_list.h"
#include "core/editor_lines.h"
#include "core/keyword_codes.h"

namespace quillet {

inline constexpr int kMaxKeywords = 50;
inline constexpr int kMaxTableColumns = 18;

struct TKeyword {
  std::string Name;
  int Line = 0;
  bool operator==(const TKeyword&) const = default;
};

struct TSubent {
  int SubentLine = 0;
  int EndSubentLine = -1;
  std::string Number;
  int SeqNo = 0;
  int BibLine = -1;
  int EndBibLine = -1;
  bool IsNoSubent = false;
  int KeywordCount = 0;
  BoundedList<TKeyword, kMaxKeywords> Keywords;
  std::string ReactionText;
  std::string StatusText;
  bool HasCommon = false;
  int CommonLine = 0;
  int EndCommonLine = 0;
  int CommonFields = 0;
  // The line after the COMMON record is ENDCOMMON: an empty COMMON section.
  bool CommonIsEmpty = false;
  bool HasData = false;
  int DataLine = 0;
  int FirstDataLine = 0;
  int DataRows = 0;
  int EndDataLine = 0;
  int DataFields = 0;
  int LinesPerRow = 0;
  BoundedList<std::string, kMaxTableColumns> Headings;
  BoundedList<std::string, kMaxTableColumns> Units;
  // The scan ended inside this subentry at a malformed table: its later lines are unknown.
  bool ScanStopped = false;
};

// Records of a table of `fields` columns per row: (fields - 1) div 6 + 1, at least 1.
int LinesPerRowFor(int fields);

// Scans every line of the page. A subentry ends at its ENDSUBENT, and also (its ENDSUBENT missing)
// at an ENTRY, ENDENTRY or ENDTRANS record: lines after those never belong to it. A malformed table (more than 18 headings or units, a DATA record
// whose field count is outside -128..127) ends the scan at that line; what was built is kept.
std::vector<TSubent> ParseStructure(const EditorLines& lines, const KeywordCodes& keywords);

// Inserts the end records that the scan found missing (ENDBIB with NOCOMMON, ENDCOMMON, ENDDATA,
// ENDSUBENT, ENDENTRY) and drops trailing blank lines; it never changes or removes another line.
// A subentry without ENDSUBENT ends before the next SUBENT, ENTRY, ENDENTRY or ENDTRANS record;
// every entry (ENTRY up to the next ENTRY or ENDTRANS) gets its own ENDENTRY. Completing a
// completed text changes nothing. Linear in the number of lines.
// Returns whether anything changed. The caller scans again afterwards.
bool CompleteStructure(EditorLines& lines, const std::vector<TSubent>& subentries);

}  // namespace quillet
