// The codes of REACTION keywords: pointers, continuation records, free text, and every REACTION
// of the real entries and corpus.
#include "reactions/reaction_keyword.h"

#include <gtest/gtest.h>

#include <map>

#include "core/memory_lines.h"
#include "core/text_file.h"
#include "shared_data.h"

namespace quillet {
namespace {

// records are the keyword's lines. Each expected code gives its pointer, the code with breaks and
// free text removed, the index of the record where it starts, and an error text that is empty when
// there is none.
struct RecordsCase {
  const char* name;
  std::vector<std::string> records;
  std::vector<ReactionCodeText> codes;
};

class ReactionCodesOfRecordsTest : public ::testing::TestWithParam<RecordsCase> {};

TEST_P(ReactionCodesOfRecordsTest, FindsPointersAndCodes) {
  const RecordsCase& c = GetParam();
  // The "OneCodeWithFreeText" case shows that a record with blank pointer and code columns
  // continues the code before it and adds no new one.
  const std::vector<ReactionCodeText> codes = ReactionCodesOfRecords(c.records);
  ASSERT_EQ(codes.size(), c.codes.size());
  for (std::size_t i = 0; i < codes.size(); ++i) {
    EXPECT_EQ(codes[i].Pointer, c.codes[i].Pointer) << i;
    EXPECT_EQ(codes[i].Code, c.codes[i].Code) << i;
    EXPECT_EQ(codes[i].Record, c.codes[i].Record) << i;
    EXPECT_EQ(codes[i].Error, c.codes[i].Error) << i;
  }
}

// The expected errors show the layout: the pointer sits just before column 12 and the code starts
// in column 12. Blanks around a record break vanish, and text after the closing bracket is
// dropped.
INSTANTIATE_TEST_SUITE_P(
    Keywords, ReactionCodesOfRecordsTest,
    ::testing::Values(RecordsCase{"OneCodeWithFreeText",
                                  {"REACTION   (64-GD-158(N,G)64-GD-159,,RI)",
                                   "            Resonance integral (including the 1/V-contribution)."},
                                  {{"", "(64-GD-158(N,G)64-GD-159,,RI)", 0, ""}}},
                      RecordsCase{"TextOnTheSameRecord",
                                  {"REACTION   (60-ND-143(N,G)60-ND-144,,MLT/DE,,SPA) Averaged",
                                   "                              over neutron energy interval"},
                                  {{"", "(60-ND-143(N,G)60-ND-144,,MLT/DE,,SPA)", 0, ""}}},
                      RecordsCase{"ContinuedCombinationWithBlanksAfterTheSeparator",
                                  {"REACTION   (((93-NP-237(N,F)ELEM/MASS,CUM,FY,,FST)/   ",
                                   "           (93-NP-237(N,F)42-MO-99,CUM,FY,,FST))//",
                                   "           ((92-U-235(N,F)ELEM/MASS,CUM,FY,,MXW)/",
                                   "           (92-U-235(N,F)42-MO-99,CUM,FY,,MXW)))   Fission yield ratio"},
                                  {{"",
                                    "(((93-NP-237(N,F)ELEM/MASS,CUM,FY,,FST)/(93-NP-237(N,F)42-MO-99,CUM,FY,,FST))//"
                                    "((92-U-235(N,F)ELEM/MASS,CUM,FY,,MXW)/(92-U-235(N,F)42-MO-99,CUM,FY,,MXW)))",
                                    0, ""}}},
                      RecordsCase{"Pointers",
                                  {"REACTION  M(73-TA-181(P,X)21-SC-44-M,IND,SIG)",
                                   "          R(73-TA-181(P,X)21-SC-44-M/G,,SIG/RAT)        Isomeric ratio",
                                   "           (text that follows the second code)"},
                                  {{"M", "(73-TA-181(P,X)21-SC-44-M,IND,SIG)", 0, ""},
                                   {"R", "(73-TA-181(P,X)21-SC-44-M/G,,SIG/RAT)", 1, ""}}},
                      RecordsCase{"RecordIdentificationIgnored",
                                  {"REACTION   (92-U-235(N,F),,SIG)                                    12345002  3"},
                                  {{"", "(92-U-235(N,F),,SIG)", 0, ""}}},
                      RecordsCase{"CodeNeverClosed",
                                  {"REACTION  1((92-U-235(N,F),,SIG)/", "          2(94-PU-239(N,F),,SIG)"},
                                  {{"1", "((92-U-235(N,F),,SIG)/", 0, "unbalanced parentheses: the code is not closed"},
                                   {"2", "(94-PU-239(N,F),,SIG)", 1, ""}}},
                      RecordsCase{"NoCode",
                                  {"REACTION   Cross section of fission", "          1 text for pointer 1"},
                                  {{"", "", 0, "no reaction code in column 12"},
                                   {"1", "", 1, "no reaction code after pointer 1"}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ReadFileReactionsTest, GivesSubentryLineAndParsedCode) {
  const MemoryLines page({"ENTRY            12345   20260101",
                          "SUBENT        12345001   20260101",
                          "BIB",
                          "REACTION   (1-H-1(N,EL),,SIG)",
                          "ENDBIB",
                          "ENDSUBENT",
                          "SUBENT        12345002   20260101",
                          "BIB",
                          "TITLE      x",
                          "REACTION  1(92-U-235(N,F),,SIG)",
                          "          2((92-U-235(N,F),,SIG)/",
                          "           (94-PU-239(N,F),,SIG))",
                          "           free text",
                          "ENDBIB",
                          "NOCOMMON",
                          "DATA                 1          1",
                          "REACTION   (not a keyword here)",
                          "ENDDATA",
                          "ENDSUBENT",
                          "ENDENTRY"});
  // Only REACTION records inside BIB count, so the one in the DATA section is skipped.
  const std::vector<FileReaction> reactions = ReadFileReactions(page);
  ASSERT_EQ(reactions.size(), 3u);
  EXPECT_EQ(reactions[0].Subentry, "12345001");
  // Line is the 1-based page line of the record where a code begins: the first code is on the
  // fourth line.
  EXPECT_EQ(reactions[0].Line, 4);
  EXPECT_EQ(reactions[1].Subentry, "12345002");
  EXPECT_EQ(reactions[1].Text.Pointer, "1");
  EXPECT_EQ(reactions[1].Line, 10);
  EXPECT_EQ(reactions[2].Text.Pointer, "2");
  EXPECT_EQ(reactions[2].Line, 11);
  // The second pointed code spans two records and reads as a ratio of two reactions.
  EXPECT_EQ(reactions[2].Parsed.Combination, "((1)/(2))");
  EXPECT_EQ(reactions[2].Parsed.Reactions.size(), 2u);
}

// Every REACTION of the real files is read, and writing its subfields back gives the code as it
// stands in the file.
TEST(RealReactionsTest, EveryCodeOfTheEntriesAndCorpusIsRead) {
  std::size_t codes = 0;
  std::size_t combinations = 0;
  // Keyed by file name and line, so the failures print in sorted order.
  std::map<std::string, std::string> failures;  // file:line -> error
  for (const char* folder : {"entries", "corpus"}) {
    for (const auto& path : testing_support::EntryFiles(folder)) {
      const TextFileResult file = ReadTextFile(path.string());
      ASSERT_TRUE(file.ok) << path;
      for (const FileReaction& reaction : ReadFileReactions(MemoryLines::FromText(file.bytes))) {
        ++codes;
        if (!reaction.Parsed.Combination.empty()) ++combinations;
        if (reaction.Parsed.Ok()) {
          // Every readable code must write back exactly as it stands in the file once the breaks
          // are joined.
          EXPECT_EQ(WriteReactionCode(reaction.Parsed), reaction.Text.Code) << path;
        }
        if (!reaction.Parsed.Ok())
          failures[path.filename().string() + ":" + std::to_string(reaction.Line)] =
              reaction.Text.Code + " -> " + reaction.Parsed.Error;
      }
    }
  }
  EXPECT_GT(codes, 9000u);
  EXPECT_GT(combinations, 100u);
  // The unreadable codes and the totals go to standard output for the test log.
  for (const auto& [where, why] : failures) std::cout << "  unreadable " << where << ": " << why << "\n";
  std::cout << codes << " codes, " << combinations << " combinations, " << failures.size() << " unreadable\n";
  // The published entries hold no malformed REACTION code.
  EXPECT_TRUE(failures.empty());
}

}  // namespace
}  // namespace quillet
