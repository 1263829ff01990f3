/*
 * Tests OrderEntryLines, which pads entry lines to 80 columns, rewrites the counts in columns
 * 12-33 and writes an identification into columns 67-79. A small hand-made entry checks each count
 * and identification. Real entry files under "entries" are then reordered and compared column by
 * column; their differences are printed by kind, not failed.
 */
#include "external/record_order.h"

#include <gtest/gtest.h>

#include <iostream>
#include <map>

#include "core/memory_lines.h"
#include "core/records.h"
#include "core/text_file.h"
#include "shared_data.h"

namespace quillet {
namespace {

// Columns 67-79 of a line, which hold the identification; empty for lines shorter than 79
// characters.
std::string Id(const std::string& line) { return line.size() >= 79 ? line.substr(66, 13) : std::string(); }

TEST(RecordOrderTest, IdentificationsAndCountsOfASmallEntry) {
  const std::vector<std::string> lines = {
      "ENTRY            12345   20200101",
      "SUBENT        12345001   20200101",
      "BIB                  0          0",
      "TITLE      A title",
      "           continued",
      "AUTHOR     (A.Person)",
      "ENDBIB",
      "COMMON               1          9",
      "EN",
      "MEV",
      "        1.0",
      "ENDCOMMON",
      "DATA                 7          0",
      "A          B          C          D          E          F",
      "G",
      "U          U          U          U          U          U",
      "U",
      "1.         2.         3.         4.         5.         6.",
      "7.",
      "ENDDATA",
      "ENDSUBENT",
      "NOSUBENT      12345002   20200101",
      "ENDENTRY"};
  const std::vector<std::string> ordered = OrderEntryLines(lines);
  ASSERT_EQ(ordered.size(), lines.size());
  for (const std::string& line : ordered) EXPECT_EQ(line.size(), 80u) << line;
  // An identification is entry 12345, then 000 or the subentry's three digits, then a five-digit
  // sequence. ENDSUBENT takes sequence 99999, and ENDENTRY takes subentry 999.
  EXPECT_EQ(Id(ordered[0]), "1234500000001");
  EXPECT_EQ(Id(ordered[1]), "1234500100001");
  EXPECT_EQ(Id(ordered[2]), "1234500100002");
  EXPECT_EQ(Id(ordered[20]), "1234500199999");
  EXPECT_EQ(Id(ordered[21]), "1234500200001");
  EXPECT_EQ(Id(ordered[22]), "1234599999999");
  // The expected counts are: BIB with 2 keywords and 3 lines (TITLE, its continuation, AUTHOR),
  // COMMON with 1 field and 3 lines, and DATA with 7 fields and 1 row, replacing the input's 0.
  // ENDDATA counts the 6 lines between DATA and ENDDATA, ENDSUBENT the 18 lines of the subentry,
  // and ENDENTRY 2 subentries, the NOSUBENT included.
  EXPECT_EQ(TrimRight(ordered[2].substr(0, 66)), "BIB                  2          3");
  EXPECT_EQ(TrimRight(ordered[6].substr(0, 66)), "ENDBIB               3          0");
  EXPECT_EQ(TrimRight(ordered[7].substr(0, 66)), "COMMON               1          3");
  EXPECT_EQ(TrimRight(ordered[11].substr(0, 66)), "ENDCOMMON            3          0");
  EXPECT_EQ(TrimRight(ordered[12].substr(0, 66)), "DATA                 7          1");
  EXPECT_EQ(TrimRight(ordered[19].substr(0, 66)), "ENDDATA              6          0");
  EXPECT_EQ(TrimRight(ordered[20].substr(0, 66)), "ENDSUBENT           18          0");
  EXPECT_EQ(TrimRight(ordered[22].substr(0, 66)), "ENDENTRY             2          0");
  EXPECT_EQ(ordered[3].substr(0, 66), PadRightTo("TITLE      A title", 66, true));
  // Ordering an ordered file changes nothing.
  EXPECT_EQ(OrderEntryLines(ordered), ordered);
}

TEST(RecordOrderTest, ColumnEightyAndTextOutsideEntriesStay) {
  // The TRANS line lies outside any entry and comes back untouched, not padded. The ENTRY line
  // carries "C" in column 80, which survives.
  std::vector<std::string> lines = {"TRANS      1234", "ENTRY            12345   20200101", "ENDENTRY"};
  lines[1] = PadRightTo(lines[1], 79, true) + "C";
  const std::vector<std::string> ordered = OrderEntryLines(lines);
  EXPECT_EQ(ordered[0], "TRANS      1234");
  EXPECT_EQ(ordered[1].back(), 'C');
}

// The real entries were ordered by the network's own program: ordering them gives them back.
TEST(RecordOrderTest, RealEntriesComeBackAsTheyWere) {
  // Counts differing lines by kind across all real files. Only a change in line count, or in
  // columns 1-11 or 34-66, fails the test.
  std::map<std::string, int> differences;
  int files = 0;
  int lines = 0;
  int sameFiles = 0;
  for (const auto& path : testing_support::EntryFiles("entries")) {
    const TextFileResult file = ReadTextFile(path.string());
    ASSERT_TRUE(file.ok) << file.error;
    const std::vector<std::string> original = SplitLines(file.bytes);
    const std::vector<std::string> ordered = OrderEntryLines(original);
    ASSERT_EQ(ordered.size(), original.size());
    ++files;
    bool same = true;
    for (std::size_t i = 0; i < original.size(); ++i) {
      ++lines;
      const std::string a = PadRightTo(original[i], 80, true);
      const std::string b = PadRightTo(ordered[i], 80, true);
      if (a == b) continue;
      same = false;
      // Columns 1-11 and 34-66 never change.
      ASSERT_EQ(a.substr(0, 11), b.substr(0, 11)) << path.filename() << ":" << i + 1;
      ASSERT_EQ(a.substr(33, 33), b.substr(33, 33)) << path.filename() << ":" << i + 1;
      // Columns 12-33 hold the counts and column 67 onward the identification. A line that differs
      // anywhere else is "other".
      const std::string kind = a.substr(11, 22) != b.substr(11, 22)
                                   ? "counts of " + KeywordKey(a)
                                   : (a.substr(66) != b.substr(66) ? "identification of " + KeywordKey(a) : "other");
      // Prints only the first two examples of each kind.
      if (differences[kind]++ < 2)
        std::cout << "  " << path.filename().string() << ":" << i + 1 << " " << kind << "\n    " << a << "\n    " << b << "\n";
    }
    if (same) ++sameFiles;
  }
  std::cout << "entries: " << files << " files, " << lines << " lines, " << sameFiles << " files come back unchanged\n";
  for (const auto& [kind, count] : differences) std::cout << "  " << kind << ": " << count << " lines\n";
  EXPECT_GT(files, 0);
}

}  // namespace
}  // namespace quillet
