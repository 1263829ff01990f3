/*
 * Checks that the structure scanner and the position analysis agree on where a line sits in an
 * entry. A fixture entry is parsed into subentry records by ParseStructure. AnalysePosition is
 * then asked about single lines and returns a description string, the index of the current
 * subentry and a set of cursor flags. Small hand-written entries cover a DATA section with no
 * units or ENDDATA, and a COMMON section closed by ENDCOMMON. CheckSubent,
 * ConfirmEditDespiteErrors and the reporting mode of AnalysePosition run against a
 * ScriptedPrompter, which holds queued answers and records every message shown.
 */
#include "core/position.h"

#include <gtest/gtest.h>

#include "core/memory_lines.h"
#include "structure_fixtures.h"

namespace quillet {
namespace {

class PositionTest : public ::testing::Test {
 protected:
  // gtest builds a fresh fixture object for each test, so the entry is parsed anew every time. The
  // keyword table has to be passed along with the lines.
  std::vector<TSubent> subs_ = ParseStructure(MemoryLines(fixtures::SmallEntry()), fixtures::Keywords());
};

// One table row: the 1-based line to ask about, the expected description and subentry index, then
// the eight expected flags in the same order as the CursorContext members checked below.
struct PositionCase {
  int line;
  std::string description;
  int current;
  bool inSubent, onBounds, inBib, onBib, onEndBib, inCommon, onNoCommon, inData;
};

// Joins the parsed fixture to a parameter, so every PositionCase runs against the same list of
// four subentries.
class PositionTableTest : public PositionTest, public ::testing::WithParamInterface<PositionCase> {};

TEST_P(PositionTableTest, DescribesTheLine) {
  const PositionCase& c = GetParam();
  // Passing false and nullptr asks for no report on faulty subentries, so no prompter is needed.
  const PositionAnalysis a = AnalysePosition(subs_, c.line, false, nullptr);
  EXPECT_EQ(a.Description, c.description);
  EXPECT_EQ(a.CurrentSubent, c.current);
  const CursorContext& x = a.Context;
  EXPECT_EQ(x.InSubent, c.inSubent);
  EXPECT_EQ(x.OnSubentBounds, c.onBounds);
  EXPECT_EQ(x.InBib, c.inBib);
  EXPECT_EQ(x.OnBibLine, c.onBib);
  EXPECT_EQ(x.OnEndBibLine, c.onEndBib);
  EXPECT_EQ(x.InCommon, c.inCommon);
  EXPECT_EQ(x.OnNoCommon, c.onNoCommon);
  EXPECT_EQ(x.InData, c.inData);
}

// Lines of the small fixture entry: 2-14 subentry 001 (BIB 3-8, COMMON 9-13), 15-37 subentry 002
// (BIB 16-21, NOCOMMON 22, DATA 23-32), 38 NOSUBENT, 39-45 subentry 005 (NODATA 44).
INSTANTIATE_TEST_SUITE_P(
    Cases, PositionTableTest,
    ::testing::Values(
        PositionCase{1, "", 3, false, false, false, false, false, false, false, false},
        PositionCase{2, "SUBENTRY 12345001", 0, true, true, false, false, false, false, false, false},
        PositionCase{3, "SUBENTRY 12345001  BIB section", 0, true, false, true, true, false, false, false, false},
        PositionCase{8, "SUBENTRY 12345001  BIB section", 0, true, false, true, false, true, false, false, false},
        // Subentry 001 without DATA: COMMON down to the line before ENDSUBENT.
        PositionCase{9, "SUBENTRY 12345001  COMMON section", 0, true, false, false, false, false, true, false, false},
        PositionCase{13, "SUBENTRY 12345001  COMMON section", 0, true, false, false, false, false, true, false, false},
        PositionCase{14, "SUBENTRY 12345001", 0, true, true, false, false, false, false, false, false},
        PositionCase{22, "SUBENTRY 12345002   No COMMON section", 1, true, false, false, false, false, false, true,
                     false},
        PositionCase{23, "SUBENTRY 12345002  DATA section", 1, true, false, false, false, false, false, false, true},
        PositionCase{31, "SUBENTRY 12345002  DATA section", 1, true, false, false, false, false, false, false, true},
        PositionCase{32, "SUBENTRY 12345002  DATA section", 1, true, false, false, false, false, false, false, true},
        PositionCase{33, "SUBENTRY 12345002", 1, true, false, false, false, false, false, false, false},
        PositionCase{38, "SUBENTRY 12345004", 2, true, true, false, false, false, false, false, false},
        PositionCase{44, "SUBENTRY 12345005  NODATA", 3, true, false, false, false, false, false, false, true},
        PositionCase{46, "", 3, false, false, false, false, false, false, false, false}));

TEST(PositionDataTest, DataRecordAndTheLineAfterItBeforeTheTableIsKnown) {
  // A DATA section still being typed: no units yet, no ENDDATA.
  const std::vector<TSubent> subs = ParseStructure(
      MemoryLines({"SUBENT        12345002", "BIB", "ENDBIB", "NOCOMMON", "DATA                 3          1",
                   "EN         DATA       ERR-T", "ENDSUBENT"}),
      fixtures::Keywords());
  ASSERT_EQ(subs.size(), 1u);
  // A FirstDataLine of 0 means the scanner found no first data row, which is the case under test
  // here.
  ASSERT_EQ(subs[0].FirstDataLine, 0);
  EXPECT_EQ(AnalysePosition(subs, 5, false, nullptr).Description, "SUBENTRY 12345002  DATA section");
  EXPECT_EQ(AnalysePosition(subs, 6, false, nullptr).Description, "SUBENTRY 12345002  DATA section");
  EXPECT_EQ(AnalysePosition(subs, 7, false, nullptr).Description, "SUBENTRY 12345002");
  EXPECT_EQ(AnalysePosition(subs, 4, false, nullptr).Description, "SUBENTRY 12345002   No COMMON section");
}

TEST(PositionCommonTest, CommonOfALaterSubentryEndsAtEndCommon) {
  const std::vector<TSubent> subs =
      ParseStructure(MemoryLines({"SUBENT        12345003", "BIB", "ENDBIB", "COMMON               1          3", "EN",
                                  "MEV", "1.", "ENDCOMMON", "NODATA", "ENDSUBENT"}),
                     fixtures::Keywords());
  EXPECT_EQ(AnalysePosition(subs, 8, false, nullptr).Description, "SUBENTRY 12345003  COMMON section");
  EXPECT_EQ(AnalysePosition(subs, 9, false, nullptr).Description, "SUBENTRY 12345003  NODATA");
}

// CheckSubent reports the first closing record it finds missing. With EndSubentLine unset it gives
// kNoEndSubent and the SUBEND text. Once EndSubentLine is 9, the BIBEND text follows, because
// EndBibLine is still unset. Each message starts with the subentry number and ends with a period
// and a space. A NOSUBENT record gets code 0 and an empty message, even with EndBibLine unset.
TEST(CheckSubentTest, FaultsAndMessages) {
  TSubent s;
  s.Number = "12345002";
  EXPECT_EQ(CheckSubent(s).Code, kNoEndSubent);
  EXPECT_EQ(CheckSubent(s).Message, "SUBENTRY 12345002: There is no SUBEND. ");
  s.EndSubentLine = 9;
  EXPECT_EQ(CheckSubent(s).Message, "SUBENTRY 12345002: There is no BIBEND. ");
  s.IsNoSubent = true;
  EXPECT_EQ(CheckSubent(s).Code, 0);
  EXPECT_EQ(CheckSubent(s).Message, "");
}

// When CheckSubent finds nothing, ConfirmEditDespiteErrors returns true and shows no dialog. For a
// faulty subentry it asks once per call, with a question added to CheckSubent's message, and
// returns the answer: Yes gives true and No gives false.
TEST(CheckSubentTest, ConfirmEditAsksOnlyForFaultySubentries) {
  TSubent good;
  good.EndSubentLine = 5;
  good.EndBibLine = 4;
  ScriptedPrompter prompter;
  EXPECT_TRUE(ConfirmEditDespiteErrors(good, prompter));
  EXPECT_TRUE(prompter.Messages().empty());

  TSubent bad;
  bad.Number = "12345002";
  // Answers are used in the order queued: the first call gets Yes, the second gets No.
  prompter.Answer(DialogResult::Yes);
  prompter.Answer(DialogResult::No);
  EXPECT_TRUE(ConfirmEditDespiteErrors(bad, prompter));
  EXPECT_FALSE(ConfirmEditDespiteErrors(bad, prompter));
  ASSERT_EQ(prompter.Messages().size(), 2u);
  EXPECT_EQ(prompter.Messages()[0].text,
            "SUBENTRY 12345002: There is no SUBEND. There may be mistakes after editing. Continue edit?");
  // The question offers only Yes and No, with no Cancel button.
  EXPECT_FALSE(prompter.Messages()[0].withCancel);
}

TEST(AnalysePositionTest, ReportShowsEachFaultySubentryOnTheWay) {
  const std::vector<TSubent> subs = ParseStructure(
      MemoryLines({"SUBENT        12345001", "BIB", "TITLE      x", "ENDSUBENT", "SUBENT        12345002", "BIB", "ENDBIB",
                   "ENDSUBENT"}),
      fixtures::Keywords());
  ScriptedPrompter prompter;
  const PositionAnalysis a = AnalysePosition(subs, 6, true, &prompter);
  EXPECT_EQ(a.Description, "SUBENTRY 12345002  BIB section");
  ASSERT_EQ(prompter.Messages().size(), 1u);
  EXPECT_EQ(prompter.Messages()[0].kind, ScriptedPrompter::Kind::Error);
  EXPECT_EQ(prompter.Messages()[0].text, "ATTENTION! SUBENTRY 12345001: There is no BIBEND. ");
}

}  // namespace
}  // namespace quillet
