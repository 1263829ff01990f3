// Every DATA and COMMON table of the real entries read and written back in place: the tables
// reload with the same cells, every line outside them stays as it was, and the tables whose text
// changes are counted by the reason why.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <iostream>

#include "core/memory_lines.h"
#include "core/records.h"
#include "core/structure.h"
#include "core/text_file.h"
#include "shared_data.h"
#include "tables/cell_value.h"
#include "tables/common_section.h"
#include "tables/data_section.h"
#include "tables/table_rewrite.h"

namespace quillet {
namespace {

using testing_support::EntryFiles;

// Why a written section differs from the file's, from the least to the most: a table counts
// under the largest reason of its records.
enum class Change {
  Same,             // the records come out as the file holds them
  Identification,   // only columns 67-80 (the record identification) or trailing blanks differ
  SectionNumbers,   // the numbers on the DATA/COMMON record differ, or ENDDATA/ENDCOMMON lose theirs
  Placement,        // the same field texts, placed otherwise (left-justified values, spacing)
  ValueRules,       // a value got its decimal point or lost its exponent blank
  RecordCount,      // the section has other records (a short last row, a counted heading line)
  Other,
};
constexpr std::array<const char*, 7> kChangeNames = {"same",        "identification", "section-numbers", "placement",
                                                     "value-rules", "record-count",   "other"};

struct Range {
  int first = 0;
  int last = -1;
};

struct Sections {
  std::vector<Range> ranges;  // COMMON and DATA sections that were written back, in file order
  std::vector<TDataSheet> sheets;
  std::vector<std::vector<TCmnRec>> commons;
};

Sections Collect(const MemoryLines& page) {
  Sections out;
  for (const TSubent& s : ParseStructure(page, KeywordCodes())) {
    if (s.IsNoSubent || s.ScanStopped) continue;
    if (s.HasCommon && s.EndCommonLine > s.CommonLine) {
      TCommonTable table;
      if (ReadCommonSection(page, s, table)) {
        out.ranges.push_back({s.CommonLine, s.EndCommonLine});
        out.commons.emplace_back(table.Columns.begin(), table.Columns.begin() + table.Count);
      }
    }
    if (s.HasData) {
      TDataSheet sheet;
      LoadDataTable(page, s, sheet);
      if (!sheet.Empty()) {
        out.ranges.push_back({s.DataLine, s.EndDataLine});
        out.sheets.push_back(sheet);
      }
    }
  }
  return out;
}

std::vector<std::string> Outside(const MemoryLines& page, const std::vector<Range>& ranges) {
  std::vector<std::string> out;
  std::size_t r = 0;
  for (int n = 1; n <= page.LineCount(); ++n) {
    while (r < ranges.size() && n > ranges[r].last) ++r;
    if (r < ranges.size() && n >= ranges[r].first) continue;
    out.push_back(page.Line(n));
  }
  return out;
}

std::string Columns1To66(const std::string& line) { return TrimRight(line.substr(0, std::min<std::size_t>(line.size(), 66))); }

// The first record pair that differs in columns 1-66, for the failure message.
std::string FirstDifference(const MemoryLines& before, Range a, const MemoryLines& after, Range b) {
  for (int i = 0; i <= std::min(a.last - a.first, b.last - b.first); ++i)
    if (Columns1To66(before.Line(a.first + i)) != Columns1To66(after.Line(b.first + i)))
      return "\n  file:    [" + before.Line(a.first + i) + "]\n  written: [" + after.Line(b.first + i) + "]";
  return {};
}

Change ClassifyRecord(const std::string& x, const std::string& y, bool sectionRecord) {
  if (x == y) return Change::Same;
  if (Columns1To66(x) == Columns1To66(y)) return Change::Identification;
  if (sectionRecord) return LineKey(x) == LineKey(y) ? Change::SectionNumbers : Change::Other;
  Change change = Change::Placement;
  for (int f = 1; f <= 6; ++f) {
    const std::string fx = TableField(x, f);
    const std::string fy = TableField(y, f);
    if (fx == fy) continue;
    if (fy != DecimalPointRule(ExponentBlankRule(fx))) return Change::Other;
    change = Change::ValueRules;
  }
  return change;
}

Change Classify(const MemoryLines& before, Range a, const MemoryLines& after, Range b) {
  if (a.last - a.first != b.last - b.first) return Change::RecordCount;
  Change change = Change::Same;
  for (int i = 0; i <= a.last - a.first; ++i) {
    const bool sectionRecord = i == 0 || i == a.last - a.first;
    change = std::max(change, ClassifyRecord(before.Line(a.first + i), after.Line(b.first + i), sectionRecord));
  }
  return change;
}

struct Totals {
  std::array<int, kChangeNames.size()> data{};
  std::array<int, kChangeNames.size()> common{};
  int files = 0;
  int skipped = 0;
};

void CheckFile(const std::filesystem::path& path, Totals& totals) {
  SCOPED_TRACE(path.filename().string());
  const TextFileResult file = ReadTextFile(path.string());
  ASSERT_TRUE(file.ok) << file.error;
  const MemoryLines original = MemoryLines::FromText(file.bytes);
  MemoryLines written = original;
  const RewriteCounts counts = RewriteTables(written);
  const Sections before = Collect(original);
  const Sections after = Collect(written);
  ASSERT_EQ(counts.DataTables, static_cast<int>(before.sheets.size()));
  ASSERT_EQ(counts.CommonTables, static_cast<int>(before.commons.size()));
  ASSERT_EQ(after.ranges.size(), before.ranges.size());
  EXPECT_EQ(after.sheets, before.sheets);
  EXPECT_EQ(after.commons, before.commons);
  EXPECT_EQ(Outside(written, after.ranges), Outside(original, before.ranges));
  for (std::size_t i = 0; i < before.ranges.size(); ++i) {
    const Change change = Classify(original, before.ranges[i], written, after.ranges[i]);
    const bool isData = LineKey(original.Line(before.ranges[i].first)) == "DATA";
    (isData ? totals.data : totals.common)[static_cast<std::size_t>(change)]++;
    if (change == Change::Other)
      ADD_FAILURE() << "table at line " << before.ranges[i].first << " written with other text"
                    << FirstDifference(original, before.ranges[i], written, after.ranges[i]);
  }
  totals.skipped += counts.Skipped;
  ++totals.files;
}

void Report(const std::string& folder, const Totals& totals) {
  std::cout << folder << ": " << totals.files << " files, " << totals.skipped << " sections skipped\n";
  for (std::size_t k = 0; k < kChangeNames.size(); ++k)
    std::cout << "  " << kChangeNames[k] << ": DATA " << totals.data[k] << ", COMMON " << totals.common[k] << "\n";
}

TEST(RealTablesTest, EntriesKeepEveryCellAndEveryLineOutsideTheTables) {
  Totals totals;
  for (const auto& path : EntryFiles("entries")) CheckFile(path, totals);
  Report("entries", totals);
  EXPECT_GT(totals.files, 0);
}

// Every fourth file of the corpus keeps the run short; QUILLET_FULL_CORPUS=1 takes all of it.
TEST(RealTablesTest, CorpusKeepsEveryCellAndEveryLineOutsideTheTables) {
  const auto all = EntryFiles("corpus");
  const bool full = std::getenv("QUILLET_FULL_CORPUS") != nullptr;
  Totals totals;
  for (std::size_t i = 0; i < all.size(); ++i)
    if (full || i % 4 == 0) CheckFile(all[i], totals);
  Report(full ? "corpus" : "corpus sample", totals);
  EXPECT_GT(totals.files, 0);
}

}  // namespace
}  // namespace quillet
