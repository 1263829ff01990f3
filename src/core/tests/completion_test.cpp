/*
 * Runs CompleteStructure on lines parsed by ParseStructure with the fixture keywords, and checks
 * which end records it inserts. Each table case is checked three ways: the trimmed result must
 * equal the expected lines, the untrimmed result must pass the shared only-inserts property, and
 * completing the result again must report no change and give the same lines. The helper Complete
 * also ties CompleteStructure's return value to the line store's modified flag, and requires
 * redrawing to be on afterwards. Separate tests cover a complete fixture, the exact text of
 * inserted records and a data section whose header promises more than the text holds.
 */
#include <gtest/gtest.h>

#include "core/memory_lines.h"
#include "core/records.h"
#include "core/structure.h"
#include "completion_properties.h"
#include "structure_fixtures.h"

namespace quillet {
namespace {

// Takes the text by value and moves it into the MemoryLines, so callers keep their own copy. When
// changed is given it receives CompleteStructure's result. Callers set it to true first, so a
// false reading can only come from this write.
std::vector<std::string> Complete(std::vector<std::string> text, bool* changed = nullptr) {
  MemoryLines lines(std::move(text));
  const bool result = CompleteStructure(lines, ParseStructure(lines, fixtures::Keywords()));
  if (changed) *changed = result;
  // A true result must come with a modified store and a false one with an untouched store. A
  // completion that edits lines while reporting no change, or the reverse, fails here.
  EXPECT_EQ(lines.IsModified(), result);
  // Redrawing must be on again once completion has returned.
  EXPECT_TRUE(lines.RedrawOn());
  std::vector<std::string> trimmed;
  // Trailing blanks are cut before comparing, so the expected lines are written without padding.
  // In the FromText case the input line "SUBENT   " is expected back as "SUBENT".
  for (const auto& line : lines.Lines()) trimmed.push_back(TrimRight(line));
  return trimmed;
}

using Lines = std::vector<std::string>;

// One table row: name becomes the test's name once its punctuation is replaced, before is the
// input, and after is the expected result with trailing blanks trimmed.
struct CompletionCase {
  const char* name;
  Lines before;
  Lines after;
};

class CompleteStructureTest : public ::testing::TestWithParam<CompletionCase> {};

TEST_P(CompleteStructureTest, InsertsMissingEndRecords) { EXPECT_EQ(Complete(GetParam().before), GetParam().after); }

// Works on the untrimmed lines, so every kept line of before must reappear byte for byte. In the
// three-blank-lines case the property drops the trailing "", "   " and "", and only the eight
// lines up to ENDENTRY must stand in order.
TEST_P(CompleteStructureTest, OnlyInsertsLines) {
  MemoryLines lines(GetParam().before);
  CompleteStructure(lines, ParseStructure(lines, fixtures::Keywords()));
  EXPECT_TRUE(testing_support::OnlyInsertsLines(GetParam().before, lines.Lines()));
}

// Completes the already completed lines again, once with the change flag and once without. Each
// call builds its own MemoryLines from a copy of once, so the order in which the two arguments of
// EXPECT_EQ are evaluated does not matter.
TEST_P(CompleteStructureTest, CompletingAgainChangesNothing) {
  MemoryLines lines(GetParam().before);
  CompleteStructure(lines, ParseStructure(lines, fixtures::Keywords()));
  const std::vector<std::string> once = lines.Lines();
  bool changed = true;
  EXPECT_EQ(Complete(once, &changed), Complete(once));
  EXPECT_FALSE(changed);
}

// Where before and after are equal, the case says nothing may be inserted, for example after
// ENDENTRY, ENDTRANS, a Ctrl-Z or a single line.
INSTANTIATE_TEST_SUITE_P(
    Cases, CompleteStructureTest,
    ::testing::Values(
        CompletionCase{"last subentry without ENDSUBENT and file without ENDENTRY",
                       {"ENTRY", "SUBENT        12345001", "BIB", "ENDBIB", "NOCOMMON", "NODATA"},
                       {"ENTRY", "SUBENT        12345001", "BIB", "ENDBIB", "NOCOMMON", "NODATA", "ENDSUBENT",
                        "ENDENTRY"}},
        CompletionCase{"no ENDBIB and no COMMON: ENDBIB and NOCOMMON before DATA",
                       {"ENTRY", "SUBENT        12345002", "BIB", "TITLE      x", "DATA                 1          1",
                        "EN", "MEV", "        1.0", "ENDDATA", "ENDSUBENT", "ENDENTRY"},
                       {"ENTRY", "SUBENT        12345002", "BIB", "TITLE      x", "ENDBIB", "NOCOMMON",
                        "DATA                 1          1", "EN", "MEV", "        1.0", "ENDDATA", "ENDSUBENT",
                        "ENDENTRY"}},
        CompletionCase{"no ENDBIB before COMMON",
                       {"ENTRY", "SUBENT        12345001", "BIB", "TITLE      x", "COMMON               1          3",
                        "EN", "MEV", "1.", "ENDCOMMON", "ENDSUBENT", "ENDENTRY"},
                       {"ENTRY", "SUBENT        12345001", "BIB", "TITLE      x", "ENDBIB",
                        "COMMON               1          3", "EN", "MEV", "1.", "ENDCOMMON", "ENDSUBENT", "ENDENTRY"}},
        CompletionCase{"no ENDBIB, no COMMON, no DATA: before ENDSUBENT",
                       {"ENTRY", "SUBENT        12345001", "BIB", "TITLE      x", "ENDSUBENT", "ENDENTRY"},
                       {"ENTRY", "SUBENT        12345001", "BIB", "TITLE      x", "ENDBIB", "NOCOMMON", "ENDSUBENT",
                        "ENDENTRY"}},
        CompletionCase{"middle subentry without ENDSUBENT and ENDDATA",
                       {"ENTRY", "SUBENT        12345001", "BIB", "ENDBIB", "NOCOMMON", "DATA                 1          1",
                        "EN", "MEV", "        1.0", "SUBENT        12345002", "BIB", "ENDBIB", "NOCOMMON", "NODATA",
                        "ENDSUBENT", "ENDENTRY"},
                       {"ENTRY", "SUBENT        12345001", "BIB", "ENDBIB", "NOCOMMON",
                        "DATA                 1          1", "EN", "MEV", "        1.0", "ENDDATA", "ENDSUBENT",
                        "SUBENT        12345002", "BIB", "ENDBIB", "NOCOMMON", "NODATA", "ENDSUBENT", "ENDENTRY"}},
        CompletionCase{"three blank lines at the end are removed",
                       {"ENTRY", "SUBENT        12345001", "BIB", "ENDBIB", "NOCOMMON", "NODATA", "ENDSUBENT", "ENDENTRY",
                        "", "   ", ""},
                       {"ENTRY", "SUBENT        12345001", "BIB", "ENDBIB", "NOCOMMON", "NODATA", "ENDSUBENT",
                        "ENDENTRY"}},
        CompletionCase{"a transmission file's end is a valid last line",
                       {"ENTRY", "NOSUBENT      12345001", "ENDENTRY", "ENDTRANS"},
                       {"ENTRY", "NOSUBENT      12345001", "ENDENTRY", "ENDTRANS"}},
        CompletionCase{"a single line is never completed", {"SUBENT        12345001"}, {"SUBENT        12345001"}},
        CompletionCase{"a second ENDSUBENT: the end records go before the first",
                       {"ENTRY", "SUBENT        12345001", "ENDSUBENT", "ENDSUBENT", "ENDENTRY"},
                       {"ENTRY", "SUBENT        12345001", "ENDBIB", "NOCOMMON", "ENDSUBENT", "ENDSUBENT",
                        "ENDENTRY"}},
        CompletionCase{"DATA without field count and without headings",
                       MemoryLines::FromText("Eu1\nSUBENT   \nDATA  ").Lines(),
                       {"Eu1", "SUBENT", "ENDBIB", "NOCOMMON", "DATA", "ENDDATA", "ENDSUBENT", "ENDENTRY"}},
        CompletionCase{"DATA with 0 fields and a heading line only",
                       {"ENTRY", "SUBENT        12345001", "BIB", "ENDBIB", "NOCOMMON",
                        "DATA                 0          1", "EN         DATA", "ENDSUBENT", "ENDENTRY"},
                       {"ENTRY", "SUBENT        12345001", "BIB", "ENDBIB", "NOCOMMON",
                        "DATA                 0          1", "EN         DATA", "ENDDATA", "ENDSUBENT", "ENDENTRY"}},
        CompletionCase{"a DATA record followed by a new BIB section",
                       {"ENTRY", "SUBENT        12345001", "DATA                 1          1", "BIB"},
                       {"ENTRY", "SUBENT        12345001", "ENDBIB", "NOCOMMON", "DATA                 1          1",
                        "BIB", "ENDDATA", "ENDSUBENT", "ENDENTRY"}},
        CompletionCase{"two entries: each subentry and each entry closed in its own entry",
                       {"ENTRY            12345", "SUBENT        12345001", "BIB", "ENDBIB", "NOCOMMON", "NODATA",
                        "ENTRY            12346", "SUBENT        12346001", "BIB", "ENDBIB", "NOCOMMON", "NODATA"},
                       {"ENTRY            12345", "SUBENT        12345001", "BIB", "ENDBIB", "NOCOMMON", "NODATA",
                        "ENDSUBENT", "ENDENTRY", "ENTRY            12346", "SUBENT        12346001", "BIB",
                        "ENDBIB", "NOCOMMON", "NODATA", "ENDSUBENT", "ENDENTRY"}},
        CompletionCase{"two entries: the first closed, the second without ENDENTRY",
                       {"ENTRY            12345", "NOSUBENT      12345001", "ENDENTRY", "ENTRY            12346",
                        "NOSUBENT      12346001"},
                       {"ENTRY            12345", "NOSUBENT      12345001", "ENDENTRY", "ENTRY            12346",
                        "NOSUBENT      12346001", "ENDENTRY"}},
        CompletionCase{"missing ENDCOMMON before DATA",
                       {"ENTRY", "SUBENT        12345001", "BIB", "ENDBIB", "COMMON               1          3",
                        "EN", "MEV", "1.", "NODATA", "ENDSUBENT", "ENDENTRY"},
                       {"ENTRY", "SUBENT        12345001", "BIB", "ENDBIB", "COMMON               1          3",
                        "EN", "MEV", "1.", "ENDCOMMON", "NODATA", "ENDSUBENT", "ENDENTRY"}},
        CompletionCase{"missing ENDCOMMON without DATA: before ENDSUBENT",
                       {"ENTRY", "SUBENT        12345001", "BIB", "ENDBIB", "COMMON               1          3",
                        "EN", "MEV", "1."},
                       {"ENTRY", "SUBENT        12345001", "BIB", "ENDBIB", "COMMON               1          3",
                        "EN", "MEV", "1.", "ENDCOMMON", "ENDSUBENT", "ENDENTRY"}},
        CompletionCase{"a DATA record after the next ENTRY is not the unclosed subentry's",
                       {"SUBENT", "ENTRY", "DATA"},
                       {"SUBENT", "ENDBIB", "NOCOMMON", "ENDSUBENT", "ENDENTRY", "ENTRY", "DATA", "ENDENTRY"}},
        CompletionCase{"an ENDSUBENT after ENDTRANS does not close the subentry before it",
                       {"SUBENT", "ENDTRANS", "ENDSUBENT"},
                       {"SUBENT", "ENDBIB", "NOCOMMON", "ENDSUBENT", "ENDENTRY", "ENDTRANS", "ENDSUBENT"}},
        CompletionCase{"a Ctrl-Z after ENDENTRY gets no second ENDENTRY",
                       {"ENTRY", "NOSUBENT      12345001", "ENDENTRY", "\x1a"},
                       {"ENTRY", "NOSUBENT      12345001", "ENDENTRY", "\x1a"}},
        CompletionCase{"a text line after ENDENTRY gets no second ENDENTRY",
                       {"ENTRY", "NOSUBENT      12345001", "ENDENTRY", "END OF FILE"},
                       {"ENTRY", "NOSUBENT      12345001", "ENDENTRY", "END OF FILE"}},
        CompletionCase{"an entry of a transmission file closed before ENDTRANS",
                       {"TRANS            1234", "ENTRY", "NOSUBENT      12345001", "ENDTRANS"},
                       {"TRANS            1234", "ENTRY", "NOSUBENT      12345001", "ENDENTRY", "ENDTRANS"}}),
    [](const auto& info) {
      std::string name = info.param.name;
      // Test names may hold only letters, digits and underscores, so every other character becomes
      // an underscore: "a single line is never completed" gives
      // "a_single_line_is_never_completed". The cast to unsigned char keeps std::isalnum defined
      // for bytes above 127.
      for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
      return name;
    });

// The complete fixture must come back unchanged, with no change reported. Complete trims trailing
// blanks, so this comparison also requires the fixture's lines to carry none.
TEST(CompleteStructureTest, CompleteFileIsLeftUnchanged) {
  bool changed = true;
  const auto after = Complete(fixtures::SmallEntry(), &changed);
  EXPECT_FALSE(changed);
  EXPECT_EQ(after, fixtures::SmallEntry());
}

// Indices 6 and 7 are zero-based: they are the two lines right after the six input lines. They are
// read untrimmed, so the inserted text must equal SectionWord exactly, padding included.
TEST(CompleteStructureTest, InsertedRecordsAreSectionWords) {
  MemoryLines lines(Lines{"ENTRY", "SUBENT        12345001", "BIB", "ENDBIB", "NOCOMMON", "NODATA"});
  CompleteStructure(lines, ParseStructure(lines, fixtures::Keywords()));
  EXPECT_EQ(lines.Lines()[6], SectionWord(kEndSubent));
  EXPECT_EQ(lines.Lines()[7], SectionWord(kEndEntry));
}

// The DATA record announces 300 fields in 1 row, yet only a heading, a unit and one value stand
// before ENDDATA. The whole text is still expected back unchanged, so completion must add nothing
// here.
TEST(CompleteStructureTest, SubentryWhereTheScanStoppedIsLeftAlone) {
  Lines text = {"ENTRY", "SUBENT        12345002", "BIB", "ENDBIB", "NOCOMMON", "DATA               300          1",
                "EN", "MEV", "1.", "ENDDATA", "ENDSUBENT", "ENDENTRY"};
  EXPECT_EQ(Complete(text), text);
}

}  // namespace
}  // namespace quillet
