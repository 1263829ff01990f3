// What OK in the COMMON editor writes: the COMMON command's targets and modes with the "COMMON
// Input Mode" answers, and the current edit (unchanged writes nothing; a changed grid replaces
// the section, also on every real entry that has one).
#include <gtest/gtest.h>

#include <iostream>

#include "core/memory_lines.h"
#include "core/text_file.h"
#include "editors/keyword_insertion.h"
#include "shared_data.h"
#include "table_pages.h"
#include "tables/common_command.h"

namespace quillet {
namespace {

using table_pages::Left;
using table_pages::Right;
using table_pages::Scan;

// Builds count COMMON columns named prefix1, prefix2 and so on, with units U1, U2 and values "1.",
// "2.", so every cell differs in read-back checks.
std::vector<TCmnRec> Columns(int count, const std::string& prefix) {
  std::vector<TCmnRec> out;
  for (int i = 1; i <= count; ++i)
    out.push_back({prefix + std::to_string(i), "U" + std::to_string(i), std::to_string(i) + "."});
  return out;
}

// Copies the page's lines, numbered from 1, into a vector for whole-page comparisons.
std::vector<std::string> Lines(const MemoryLines& page) {
  std::vector<std::string> out;
  for (int n = 1; n <= page.LineCount(); ++n) out.push_back(page.Line(n));
  return out;
}

// Subentry 001 with a one-column COMMON section, 002 with NOCOMMON, 003 with neither.
MemoryLines ThreeSubentries() {
  return MemoryLines({Left({"ENTRY", "12345"}),         Left({"SUBENT", "12345001"}), Left({"BIB"}),
                      Left({"ENDBIB"}),                 Left({"COMMON", "1", "3"}),   Left({"EN"}),
                      Left({"MEV"}),                    Right({"14."}),               Left({"ENDCOMMON"}),
                      Left({"ENDSUBENT"}),              Left({"SUBENT", "12345002"}), Left({"BIB"}),
                      Left({"ENDBIB"}),                 Left({"NOCOMMON"}),           Left({"NODATA"}),
                      Left({"ENDSUBENT"}),              Left({"SUBENT", "12345003"}), Left({"BIB"}),
                      Left({"ENDBIB"}),                 Left({"NODATA"}),             Left({"ENDSUBENT"}),
                      Left({"ENDENTRY"})});
}

// currentSubent is the subentry the editor is on, option the target (kCurrentSubentry,
// kSubentry001 or kEndOfFile), and lineCount the page length after the write.
struct CommandCase {
  const char* name;
  int currentSubent;  // index into the subentries
  int option;
  int answer;         // of "COMMON Input Mode"; -2: it must not be asked
  bool changed;
  std::vector<std::pair<int, std::string>> expected;  // line number and its text afterwards
  int lineCount;
};

class CommonCommandTest : public ::testing::TestWithParam<CommandCase> {};

TEST_P(CommonCommandTest, WritesWhereTheOptionAndTheAnswerSay) {
  const CommandCase& c = GetParam();
  MemoryLines page = ThreeSubentries();
  bool asked = false;
  // The callback plays the "COMMON Input Mode" dialog. It notes that it was called and returns the
  // case's answer, so asked checks that the dialog shows exactly when expected.
  const bool changed = WriteCommonFromCommand(page, Scan(page), c.currentSubent, c.option,
                                              {{"ANG", "ADEG", "90."}}, [&] {
                                                asked = true;
                                                return c.answer;
                                              });
  EXPECT_EQ(changed, c.changed);
  EXPECT_EQ(asked, c.answer != -2);
  EXPECT_EQ(page.LineCount(), c.lineCount);
  // Trailing blanks are trimmed on both sides, so only the record text up to its last non-blank is
  // compared.
  for (const auto& [line, text] : c.expected) EXPECT_EQ(TrimRight(page.Line(line)), TrimRight(text)) << line;
}

// Answer 0 replaces 001's section with ANG, answer 1 adds ANG after EN (one field becomes two) and
// -1 writes nothing. Without asking, NOCOMMON is replaced by a five-line section (26 lines), 003
// gets one after ENDBIB (27 lines) and kEndOfFile inserts one before ENDENTRY (27 lines).
INSTANTIATE_TEST_SUITE_P(
    Cases, CommonCommandTest,
    ::testing::Values(
        CommandCase{"ReplaceAsked", 0, kCurrentSubentry, 0, true,
                    {{5, "COMMON               1          3"}, {6, "ANG"}, {7, "ADEG"}, {8, Right({"90."})},
                     {9, "ENDCOMMON"}, {10, "ENDSUBENT"}},
                    22},
        CommandCase{"AddColumnsAsked", 0, kSubentry001, 1, true,
                    {{5, "COMMON               2          3"}, {6, "EN         ANG"}, {7, "MEV        ADEG"},
                     {8, Right({"14.", "90."})}, {9, "ENDCOMMON"}},
                    22},
        CommandCase{"CancelWritesNothing", 0, kCurrentSubentry, -1, false, {{5, Left({"COMMON", "1", "3"})}, {6, "EN"}},
                    22},
        CommandCase{"NoCommonReplacedWithoutAsking", 1, kCurrentSubentry, -2, true,
                    {{14, "COMMON               1          3"}, {15, "ANG"}, {18, "ENDCOMMON"}, {19, "NODATA"}},
                    26},
        CommandCase{"AfterEndBibWithoutAsking", 2, kCurrentSubentry, -2, true,
                    {{19, "ENDBIB"}, {20, "COMMON               1          3"}, {24, "ENDCOMMON"}, {25, "NODATA"}},
                    27},
        CommandCase{"EndOfFileWritesASecondSectionWithoutAsking", 0, kEndOfFile, -2, true,
                    {{22, "COMMON               1          3"}, {26, "ENDCOMMON"}, {27, "ENDENTRY"}}, 27},
        CommandCase{"Subentry001FromAnotherSubentry", 2, kSubentry001, 0, true,
                    {{6, "ANG"}, {19, "ENDBIB"}, {20, "NODATA"}}, 22}),
    [](const auto& info) { return std::string(info.param.name); });

// Four columns added to sixteen: the section keeps eighteen, the old sixteen and the first two new
// ones, and still ends just before ENDSUBENT.
TEST(CommonCommandTest, AddingToSixteenColumnsKeepsTheFirstEighteen) {
  TCommonTable sixteen;
  FillCommonTable(Columns(16, "H"), false, sixteen);
  std::vector<std::string> lines = {Left({"SUBENT", "12345001"}), Left({"BIB"}), Left({"ENDBIB"})};
  for (const std::string& record : CommonSectionRecords(sixteen)) lines.push_back(record);
  lines.push_back(Left({"ENDSUBENT"}));
  MemoryLines page(lines);
  // Answer 1 is the add-columns choice, as in AddColumnsAsked.
  ASSERT_TRUE(WriteCommonFromCommand(page, Scan(page), 0, kCurrentSubentry, Columns(4, "N"), [] { return 1; }));
  const auto subentries = Scan(page);
  TCommonTable read;
  ASSERT_TRUE(ReadCommonSection(page, subentries.front(), read));
  ASSERT_EQ(read.Count, 18);
  EXPECT_EQ(read.Columns[15].Heading, "H16");
  EXPECT_EQ(read.Columns[16].Heading, "N1");
  EXPECT_EQ(read.Columns[17].Heading, "N2");
  EXPECT_EQ(LineKey(page.Line(subentries.front().EndCommonLine + 1)), "ENDSUBENT");
}

TEST(CommonEditTest, UnchangedGridWritesNothing) {
  MemoryLines page = ThreeSubentries();
  page.ReplaceLine(8, Right({"14."}) + "    1234500100008");  // an identification stays as it is
  const std::vector<std::string> before = Lines(page);
  const auto subentries = Scan(page);
  const std::vector<TCmnRec> shown = CommonColumnsForEdit(page, subentries[0]);
  ASSERT_EQ(shown, (std::vector<TCmnRec>{{"EN", "MEV", "14."}}));
  // The same columns as before and after count as unchanged, so nothing is written and the page,
  // identification included, is identical.
  EXPECT_FALSE(WriteEditedCommon(page, subentries[0], shown, shown));
  EXPECT_EQ(Lines(page), before);
}

TEST(CommonEditTest, NoCommonAndEmptySectionsOpenEmptyAndAreReplaced) {
  MemoryLines page = ThreeSubentries();
  const auto subentries = Scan(page);
  EXPECT_TRUE(CommonColumnsForEdit(page, subentries[1]).empty());
  // A NOCOMMON subentry opens with no columns, and the edit turns the NOCOMMON record into a full
  // section ahead of NODATA.
  ASSERT_TRUE(WriteEditedCommon(page, subentries[1], {}, {{"ANG", "ADEG", "90."}}));
  EXPECT_EQ(TrimRight(page.Line(14)), "COMMON               1          3");
  EXPECT_EQ(TrimRight(page.Line(18)), "ENDCOMMON");
  EXPECT_EQ(TrimRight(page.Line(19)), "NODATA");

  // A section with zero fields also opens empty; writing one column turns its two records into
  // five, so the page grows from six to nine lines.
  MemoryLines empty({Left({"SUBENT", "12345001"}), Left({"BIB"}), Left({"ENDBIB"}), Left({"COMMON", "0", "3"}),
                     Left({"ENDCOMMON"}), Left({"ENDSUBENT"})});
  const auto scanned = Scan(empty);
  EXPECT_TRUE(CommonColumnsForEdit(empty, scanned[0]).empty());
  ASSERT_TRUE(WriteEditedCommon(empty, scanned[0], {}, {{"EN", "MEV", "1."}}));
  EXPECT_EQ(empty.LineCount(), 9);
  EXPECT_EQ(TrimRight(empty.Line(8)), "ENDCOMMON");
  EXPECT_EQ(TrimRight(empty.Line(9)), "ENDSUBENT");
}

// Every COMMON section of the real entries: the current edit with one value changed gives a
// section that reads back with that value and every other cell as it was, and no line outside the
// sections changes. The sections are edited from the last to the first, so that the line numbers
// of one scan stay good.
TEST(CommonEditTest, RealEntriesKeepEveryOtherCell) {
  int sections = 0;
  for (const auto& path : testing_support::EntryFiles("entries")) {
    SCOPED_TRACE(path.filename().string());
    const TextFileResult file = ReadTextFile(path.string());
    ASSERT_TRUE(file.ok) << file.error;
    MemoryLines page = MemoryLines::FromText(file.bytes);
    const std::vector<std::string> before = Lines(page);
    const auto subentries = Scan(page);
    std::vector<std::pair<std::size_t, std::vector<TCmnRec>>> edits;  // subentry index, columns written
    // k-- > 0 walks the indices from the last down to 0 without the unsigned index wrapping before
    // the test.
    for (std::size_t k = subentries.size(); k-- > 0;) {
      const TSubent& s = subentries[k];
      // Missing sections, sections with no fields and subentries where the scan stopped are not
      // edited.
      if (s.IsNoSubent || s.ScanStopped || !s.HasCommon || s.CommonFields <= 0) continue;
      const std::vector<TCmnRec> shown = CommonColumnsForEdit(page, s);
      ASSERT_EQ(static_cast<int>(shown.size()), s.CommonFields) << s.Number;
      std::vector<TCmnRec> edited = shown;
      // Only the last column's value changes, so reading back every other cell checks that the
      // write keeps them.
      edited.back().Value = "12.5";
      ASSERT_TRUE(WriteEditedCommon(page, s, shown, edited)) << s.Number;
      edits.emplace_back(k, std::move(edited));
    }
    if (edits.empty()) continue;
    const auto after = Scan(page);
    // The second scan must find as many subentries, so each index in edits names the same subentry
    // in after.
    ASSERT_EQ(after.size(), subentries.size());
    // The lines outside the sections, before and after.
    auto outside = [](const std::vector<std::string>& lines, const std::vector<TSubent>& scanned,
                      const std::vector<std::pair<std::size_t, std::vector<TCmnRec>>>& edited) {
      // One longer than the line count, so page line numbers index it directly from 1.
      std::vector<bool> inside(lines.size() + 1, false);
      for (const auto& [k, columns] : edited)
        for (int n = scanned[k].CommonLine; n <= scanned[k].EndCommonLine; ++n) inside[static_cast<std::size_t>(n)] = true;
      std::vector<std::string> out;
      for (std::size_t n = 1; n <= lines.size(); ++n)
        if (!inside[n]) out.push_back(lines[n - 1]);
      return out;
    };
    EXPECT_EQ(outside(Lines(page), after, edits), outside(before, subentries, edits));
    for (const auto& [k, columns] : edits) {
      EXPECT_EQ(CommonColumnsForEdit(page, after[k]), columns) << after[k].Number;
      ++sections;
    }
  }
  std::cout << "COMMON sections edited: " << sections << "\n";
  // More than ten edited sections must be found over all entries, so a set of entry files with few
  // sections fails instead of passing.
  EXPECT_GT(sections, 10);
}

}  // namespace
}  // namespace quillet
