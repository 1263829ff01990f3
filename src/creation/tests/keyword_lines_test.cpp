// The keyword records of the wizard and the dummy: a table of the texts a compiler types into a
// wizard frame and the records each writer gives for them.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "core/records.h"
#include "creation/keyword_lines.h"

namespace quillet {
namespace {

using Lines = std::vector<std::string>;

struct KeywordCase {
  const char* name;
  std::string keyword;
  Lines lines;
  Lines wizard;  // WriteKeywordLines
  Lines dummy;   // WriteDummyKeywordLines
};

std::ostream& operator<<(std::ostream& out, const KeywordCase& c) { return out << c.name; }

class KeywordLinesTest : public ::testing::TestWithParam<KeywordCase> {};

TEST_P(KeywordLinesTest, WizardAndDummyRecords) {
  const KeywordCase& c = GetParam();
  EXPECT_EQ(WriteKeywordLines(c.keyword, c.lines, false), c.wizard);
  EXPECT_EQ(WriteDummyKeywordLines(c.keyword, c.lines, false), c.dummy);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, KeywordLinesTest,
    ::testing::Values(
        KeywordCase{"NoLines", "TITLE", {}, {}, {"TITLE      "}},
        KeywordCase{"OnlyBlankLines", "REACTION", {"", "   "}, {}, {"REACTION   "}},
        KeywordCase{"EmptiedStatus", "STATUS", {}, {}, {"STATUS     "}},
        KeywordCase{"DummyStatusDefault", "STATUS", {"(UNOBT)"}, {"STATUS     (UNOBT)"}, {"STATUS     (UNOBT)"}},
        KeywordCase{"OneLine", "TITLE", {"Fission cross sections"}, {"TITLE      Fission cross sections"},
                    {"TITLE      Fission cross sections"}},
        KeywordCase{"TwoCodeLinesTwoRecords", "REACTION",
                    {"(92-U-235(N,F),,SIG)", "(94-PU-239(N,F),,SIG)"},
                    {"REACTION   (92-U-235(N,F),,SIG)", "           (94-PU-239(N,F),,SIG)"},
                    {"REACTION   (92-U-235(N,F),,SIG)", "           (94-PU-239(N,F),,SIG)"}},
        KeywordCase{"ApostropheKept", "TITLE", {"The neutron's capture"}, {"TITLE      The neutron's capture"},
                    {"TITLE      The neutron's capture"}},
        KeywordCase{"LastLineEmpty", "COMMENT", {"Data taken from", "the figure", ""},
                    {"COMMENT    Data taken from the figure"}, {"COMMENT    Data taken from the figure"}},
        KeywordCase{"FreeTextJoinsLines", "SAMPLE", {"Metallic foil", "of natural composition"},
                    {"SAMPLE     Metallic foil of natural composition"},
                    {"SAMPLE     Metallic foil of natural composition"}},
        // A code standing alone is a code not expanded: text after it starts a record of its own.
        KeywordCase{"CodeAloneKeepsItsRecord", "INSTITUTE", {"(4RUSFEI)", "Obninsk"},
                    {"INSTITUTE  (4RUSFEI)", "           Obninsk"}, {"INSTITUTE  (4RUSFEI)", "           Obninsk"}},
        KeywordCase{"CodeWithTextContinues", "METHOD", {"(TOF) Time-of-flight", "with a 20 m path"},
                    {"METHOD     (TOF) Time-of-flight with a 20 m path"},
                    {"METHOD     (TOF) Time-of-flight with a 20 m path"}},
        KeywordCase{"AuthorListGetsParentheses", "AUTHOR", {"J.Smith, A.Jones"}, {"AUTHOR     (J.Smith,A.Jones)"},
                    {"AUTHOR     (J.Smith,A.Jones)"}},
        KeywordCase{"PointerInColumn11", "REACTION",
                    {"1(92-U-235(N,F),,SIG)", "2(92-U-238(N,F),,SIG)"},
                    {"REACTION  1(92-U-235(N,F),,SIG)", "          2(92-U-238(N,F),,SIG)"},
                    {"REACTION  1(92-U-235(N,F),,SIG)", "          2(92-U-238(N,F),,SIG)"}}),
    [](const ::testing::TestParamInfo<KeywordCase>& info) { return std::string(info.param.name); });

// The words of the records' information columns, in order.
std::vector<std::string> Words(const Lines& records) {
  std::vector<std::string> words;
  for (const std::string& record : records) {
    std::istringstream in(record.size() > 11 ? record.substr(11) : std::string());
    for (std::string w; in >> w;) words.push_back(w);
  }
  return words;
}

// A TITLE of 150 characters typed as one line: records that end by column 66, broken at blanks,
// continuations with columns 1-11 blank, every word kept in its order.
TEST(KeywordLinesLongText, WrappedAtBlanksWithinColumn66) {
  std::string title;
  while (title.size() < 150) title += title.empty() ? "Measurement" : " of neutron induced reactions";
  title.resize(150);
  while (title.back() == ' ') title.pop_back();
  for (const bool dummy : {false, true}) {
    const Lines records = dummy ? WriteDummyKeywordLines("TITLE", {title}, false) : WriteKeywordLines("TITLE", {title}, false);
    ASSERT_GE(records.size(), 3U);
    EXPECT_EQ(records.front().substr(0, 11), "TITLE      ");
    for (std::size_t i = 0; i < records.size(); ++i) {
      EXPECT_LE(records[i].size(), static_cast<std::size_t>(kInformationLastColumn)) << records[i];
      if (i > 0) {
        EXPECT_EQ(records[i].substr(0, 11), std::string(11, ' ')) << records[i];
      }
      EXPECT_NE(records[i].back(), ' ');
    }
    std::istringstream in(title);
    std::vector<std::string> typed;
    for (std::string w; in >> w;) typed.push_back(w);
    EXPECT_EQ(Words(records), typed);
  }
}

// A long author list wraps after commas only: no name is split over two records.
TEST(KeywordLinesLongText, AuthorListWrapsAtCommas) {
  const Lines records = WriteKeywordLines(
      "AUTHOR", {"A.B.Firstauthor, C.D.Secondauthor, E.F.Thirdauthor, G.H.Fourthauthor, I.J.Fifthauthor"}, false);
  ASSERT_EQ(records.size(), 2U);
  EXPECT_EQ(records[0].substr(0, 12), "AUTHOR     (");
  EXPECT_EQ(records[0].back(), ',');
  EXPECT_EQ(records[1].substr(0, 11), std::string(11, ' '));
  EXPECT_EQ(records[1].back(), ')');
}

}  // namespace
}  // namespace quillet
