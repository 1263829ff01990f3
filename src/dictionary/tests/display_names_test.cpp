/*
 * Checks the display texts a NameMaker builds under each NameRule: Name for every rule, and the
 * element-first NameElm, which is set only for N14 in these cases. Each case is a single row built
 * by OneRow from column and value pairs and read back as row 0; the last test checks the rule
 * labels.
 */
#include "dictionary/display_names.h"

#include <gtest/gtest.h>

namespace quillet {
namespace {

// A one-row set: column names and their values; a value "<NULL>" is NULL.
RowSet OneRow(const std::vector<std::pair<std::string, std::string>>& cells) {
  // Each pair adds a column; "<NULL>" marks the cell NULL and stores an empty value, so the cases
  // can tell a NULL cell from an empty string.
  std::vector<std::string> names;
  std::vector<std::string> values;
  std::vector<bool> nulls;
  for (const auto& [name, value] : cells) {
    names.push_back(name);
    nulls.push_back(value == "<NULL>");
    values.push_back(value == "<NULL>" ? "" : value);
  }
  RowSet rows(names);
  rows.AppendRow(values, nulls);
  return rows;
}

// One rule applied to one row: its cells in column order and the two texts expected from
// NameMaker.
struct NameCase {
  NameRule rule;
  std::vector<std::pair<std::string, std::string>> cells;
  std::string name;
  std::string nameElm;
};

class NameRuleTest : public ::testing::TestWithParam<NameCase> {};

// NameElm is checked for every rule, so rules without an element-first form must give an empty
// text.
TEST_P(NameRuleTest, NameOfTheRow) {
  const RowSet rows = OneRow(GetParam().cells);
  const NameMaker maker(GetParam().rule, rows);
  EXPECT_EQ(maker.Name(0), GetParam().name);
  EXPECT_EQ(maker.NameElm(0), GetParam().nameElm);
}

// The code and field texts are trimmed. A line break inside a long text becomes "; " or two blanks
// depending on the rule, and a blank, empty or NULL optional part is dropped with its separator,
// leaving the code alone as in BIB or ENDL-. N1 without an Expansion column still ends in " - ".
// N14's NameElm starts at the element, so 26-FE-56 gives FE-56, and a code without a dash stays
// whole.
INSTANTIATE_TEST_SUITE_P(
    Rules, NameRuleTest,
    ::testing::Values(
        NameCase{NameRule::None, {{"Code", "X"}}, "", ""},
        NameCase{NameRule::N1, {{"Code", "ABS"}, {"Expansion", "  Absorption  "}}, "ABS - Absorption", ""},
        NameCase{NameRule::N1, {{"Code", "ABS"}}, "ABS - ", ""},  // no Expansion column
        NameCase{NameRule::N2, {{"Code", "GELI"}, {"Expansion", "Ge(Li)"}, {"UseFlag", " GAM"}},
                 "GELI - Ge(Li) (GAM)", ""},
        NameCase{NameRule::N2, {{"Code", "GELI"}, {"Expansion", "Ge(Li)"}, {"UseFlag", "  "}}, "GELI - Ge(Li)", ""},
        NameCase{NameRule::N3, {{"Code", " 024 "}, {"Expansion", "Data headings "}}, "024 - Data headings", ""},
        NameCase{NameRule::N4, {{"Code", "CS"}, {"ShortHelp", " Cross section "}}, "CS - Cross section", ""},
        NameCase{NameRule::N5, {{"Code", "A"}, {"LongExpansion", " Altered "}}, "A - Altered", ""},
        NameCase{NameRule::N6, {{"Code", "26"}, {"ElementName", "Iron "}}, "26 - Iron", ""},
        NameCase{NameRule::N7, {{"Code", "ABS"}, {"Reaction", "N,ABS "}}, "ABS - N,ABS", ""},
        // A long expansion of two lines A and B.
        NameCase{NameRule::N8, {{"Code", "BIB"}, {"LongExpansion", "A\r\nB"}}, "BIB - A; B", ""},
        NameCase{NameRule::N8, {{"Code", "BIB"}, {"LongExpansion", " \r\n "}}, "BIB", ""},
        NameCase{NameRule::N8, {{"Code", "BIB"}, {"LongExpansion", "<NULL>"}}, "BIB", ""},
        NameCase{NameRule::N9, {{"Code", "55ANS"}, {"Expansion", "Congress"}, {"LongExpansion", "(Full\r\ntitle)"}},
                 "55ANS - Congress  ((Full  title))", ""},
        NameCase{NameRule::N9, {{"Code", "55ANS"}, {"Expansion", "Congress"}, {"LongExpansion", "<NULL>"}},
                 "55ANS - Congress", ""},
        NameCase{NameRule::N9, {{"Code", "55ANS"}, {"Expansion", "Congress"}, {"LongExpansion", "  "}},
                 "55ANS - Congress", ""},
        NameCase{NameRule::N10, {{"Code", "A"}, {"Expansion", "Alphas"}, {"LongNotes", "He-4"}}, "A - Alphas  (He-4)",
                 ""},
        NameCase{NameRule::N11, {{"Code", "ENDL-"}, {"Expansion", " Livermore "}}, "ENDL- - Livermore", ""},
        NameCase{NameRule::N11, {{"Code", "ENDL-"}, {"Expansion", "<NULL>"}}, "ENDL-", ""},
        NameCase{NameRule::N11, {{"Code", "ENDL-"}, {"Expansion", "   "}}, "ENDL-", ""},
        NameCase{NameRule::N12,
                 {{"Code", "N"}, {"Expansion", "Japan"}, {"Country", "Japan "}, {"LongNotes", "T. Nakagawa,\r\nS. Chiba"}},
                 "N - Japan (Japan) - T. Nakagawa,  S. Chiba", ""},
        NameCase{NameRule::N12, {{"Code", "$"}, {"Expansion", "NDS"}, {"Country", ""}, {"LongNotes", "<NULL>"}},
                 "$ - NDS", ""},
        NameCase{NameRule::N13,
                 {{"Code", ",SIG"}, {"ShortHelp", "Cross section"}, {"LongExpansion", " (Line one\r\nline two) "}},
                 ",SIG - Cross section((Line one  line two))", ""},
        NameCase{NameRule::N13, {{"Code", ",SIG"}, {"ShortHelp", "Cross section"}, {"LongExpansion", "<NULL>"}},
                 ",SIG - Cross section", ""},
        // The nuclide lists: code first, or element first.
        NameCase{NameRule::N14, {{"Code", "26-FE-56"}, {"Expansion", "Iron 56"}}, "26-FE-56 - Iron 56",
                 "FE-56 - Iron 56"},
        NameCase{NameRule::N14, {{"Code", "26-FE-56"}, {"Expansion", ""}}, "26-FE-56", "FE-56"},
        NameCase{NameRule::N14, {{"Code", "NOCODE"}, {"Expansion", "<NULL>"}}, "NOCODE", "NOCODE"}));

// None is labelled "none"; the numbered rules shown use their own names, N1 and N14.
TEST(NameRuleLabelTest, LabelsFollowTheRules) {
  EXPECT_STREQ(NameRuleLabel(NameRule::None), "none");
  EXPECT_STREQ(NameRuleLabel(NameRule::N1), "N1");
  EXPECT_STREQ(NameRuleLabel(NameRule::N14), "N14");
}

}  // namespace
}  // namespace quillet
