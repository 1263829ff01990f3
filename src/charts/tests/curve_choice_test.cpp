// The column choices and the chart texts: positions kept when the lists are filled from another
// table, the list items, the derived error flags, the information lines and the axis titles.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "charts/chart_texts.h"
#include "charts/curve_choice.h"

namespace quillet {
namespace {

// One case of KeptPosition: a position remembered from the earlier list, the item count of the new
// list, and the position expected back.
struct KeptCase {
  const char* name;
  int remembered;
  int items;  // the blank included
  // The expected position is the remembered one when it is below items, otherwise 0, the blank; so
  // 5 of 5 items falls back to 0 while 4 stays 4.
  int kept;
};

class KeptPositionTest : public ::testing::TestWithParam<KeptCase> {};

TEST_P(KeptPositionTest, Position) {
  const KeptCase& c = GetParam();
  EXPECT_EQ(KeptPosition(c.remembered, c.items), c.kept);
}

INSTANTIATE_TEST_SUITE_P(Positions, KeptPositionTest,
                         ::testing::Values(KeptCase{"BlankStaysBlank", 0, 5, 0}, KeptCase{"ColumnThatExists", 3, 5, 3},
                                           KeptCase{"LastColumn", 4, 5, 4}, KeptCase{"OneTooFar", 5, 5, 0},
                                           KeptCase{"TableWithoutColumns", 1, 1, 0}, KeptCase{"NoListAtAll", 2, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// The two booleans are not list positions: ListPositions yields only the eight column numbers, and
// ChoiceFromPositions takes the booleans back from its second argument.
TEST(CurveChoice, ListPositionsRoundTripAndKeepTheTypes) {
  CurveChoice choice{1, 2, true, 3, 4, 5, false, 6, 7, 8};
  EXPECT_EQ(ListPositions(choice), (CurveListPositions{1, 2, 3, 4, 5, 6, 7, 8}));
  EXPECT_EQ(ChoiceFromPositions(ListPositions(choice), choice), choice);
  // With five items (the blank and four columns) positions 1 to 4 stay and 5 to 8 fall back to 0,
  // the rule KeptPosition applies one by one.
  const CurveListPositions kept = KeptPositions(ListPositions(choice), 5);
  EXPECT_EQ(kept, (CurveListPositions{1, 2, 3, 4, 0, 0, 0, 0}));
}

// The first item, five blanks, stands for no column, so column n of the table sits at list
// position n.
TEST(CurveChoice, ListItemsStartWithFiveBlanks) {
  EXPECT_EQ(ColumnListItems({"EN", "DATA"}), (std::vector<std::string>{"     ", "EN", "DATA"}));
  EXPECT_EQ(ColumnListItems({}), (std::vector<std::string>{"     "}));
}

struct FlagsCase {
  const char* name;
  CurveChoice choice;
  CurveFlags flags;
};

class FlagsTest : public ::testing::TestWithParam<FlagsCase> {};

TEST_P(FlagsTest, Derived) {
  // Column 5 carries blanks around PER-CENT and column 6 writes it with a space, to test which
  // spellings count as percent.
  const std::map<int, std::string> units = {{1, "MEV"}, {2, "MB"}, {3, "PER-CENT"}, {4, "MB"}, {5, " PER-CENT "}, {6, "PER CENT"}};
  // Columns missing from the map, such as 0, give empty units.
  const auto unitsOf = [&units](int column) {
    const auto found = units.find(column);
    return found == units.end() ? std::string() : found->second;
  };
  EXPECT_EQ(DeriveFlags(GetParam().choice, unitsOf), GetParam().flags);
}

// Across the cases, the first flag follows a nonzero second field and the fourth a nonzero sixth;
// the third is set when the second field's units are PER-CENT (PercentX, column 3) and the sixth
// when the sixth field's are, blanks around it allowed (column 5); "PER CENT" sets nothing, nor
// does a PER-CENT column in the fourth field.
INSTANTIATE_TEST_SUITE_P(
    Flags, FlagsTest,
    ::testing::Values(FlagsCase{"NoErrors", {1, 0, true, 0, 2, 0, true, 0, 0, 0}, {false, true, false, false, true, false}},
                      FlagsCase{"PlainErrors", {1, 4, false, 0, 2, 4, false, 0, 0, 0}, {true, false, false, true, false, false}},
                      FlagsCase{"PercentX", {1, 3, false, 0, 2, 4, false, 0, 0, 0}, {true, false, true, true, false, false}},
                      FlagsCase{"PercentYPadded", {1, 0, false, 0, 2, 5, true, 4, 0, 0}, {false, false, false, true, true, true}},
                      FlagsCase{"PercentWrittenOtherwise", {1, 0, false, 0, 2, 6, false, 0, 0, 0},
                                {false, false, false, true, false, false}},
                      FlagsCase{"MaximumColumnUnitsDoNotCount", {1, 4, true, 3, 2, 0, false, 0, 0, 0},
                                {true, true, false, false, false, false}}),
    [](const auto& info) { return std::string(info.param.name); });

struct InformationCase {
  const char* name;
  std::string reaction;
  std::string status;
  InformationLines pieces;
};

class InformationTest : public ::testing::TestWithParam<InformationCase> {};

// Both pieces are padded to the longer text plus one blank, so "(R)" grows to 29 characters to
// match the 28-character status and its blank.
TEST_P(InformationTest, PiecesStartInTheSameColumn) {
  const InformationCase& c = GetParam();
  EXPECT_EQ(InformationPieces(c.reaction, c.status), c.pieces);
  // Extending empty lines gives the pieces, and extending again appends a second copy, so both
  // lines keep their pieces starting in the same column.
  const InformationLines twice = ExtendInformation(ExtendInformation({}, c.reaction, c.status), c.reaction, c.status);
  EXPECT_EQ(twice.Reaction, c.pieces.Reaction + c.pieces.Reaction);
  EXPECT_EQ(twice.Status, c.pieces.Status + c.pieces.Status);
}

// BothEmpty shows the trailing blank is added even to empty texts.
INSTANTIATE_TEST_SUITE_P(Information, InformationTest,
                         ::testing::Values(InformationCase{"ReactionLonger", "(92-U-235(N,F),,SIG)", "(TABLE)",
                                                           {"(92-U-235(N,F),,SIG) ", "(TABLE)              "}},
                                           InformationCase{"StatusLonger", "(R)", "(TABLE) Table 3 of the paper",
                                                           {"(R)                          ", "(TABLE) Table 3 of the paper "}},
                                           InformationCase{"SameLength", "(AB)", "(CD)", {"(AB) ", "(CD) "}},
                                           InformationCase{"BothEmpty", "", "", {" ", " "}}),
                         [](const auto& info) { return std::string(info.param.name); });

// A title built through ExtendAxisTitle is a run of "heading, units" pieces each followed by two
// blanks; AxisTitle alone adds none.
TEST(ChartTexts, AxisTitleGrowsOnlyByAPieceItDoesNotHold) {
  EXPECT_EQ(AxisTitle("EN", "MEV"), "EN, MEV");
  std::string title = ExtendAxisTitle("", "EN", "MEV");
  EXPECT_EQ(title, "EN, MEV  ");
  // A piece the title already holds leaves it unchanged, whether it stands first or later.
  EXPECT_EQ(ExtendAxisTitle(title, "EN", "MEV"), title);
  title = ExtendAxisTitle(title, "EN", "KEV");
  EXPECT_EQ(title, "EN, MEV  EN, KEV  ");
  EXPECT_EQ(ExtendAxisTitle(title, "EN", "MEV"), title);
  // A piece that only ends another piece is not held.
  EXPECT_EQ(ExtendAxisTitle("XEN, MEV  ", "EN", "MEV"), "XEN, MEV  EN, MEV  ");
  // Here "EN, MEV  " also stands as a whole piece after "XEN, MEV  ", so the title is left as it
  // is.
  EXPECT_EQ(ExtendAxisTitle("EN, KEV  XEN, MEV  EN, MEV  ", "EN", "MEV"), "EN, KEV  XEN, MEV  EN, MEV  ");
}

struct ShownTitleCase {
  const char* name;
  const char* title;
  const char* shown;
};

class ShownAxisTitleTest : public ::testing::TestWithParam<ShownTitleCase> {};

TEST_P(ShownAxisTitleTest, HeadingWithItsUnitsInParentheses) {
  EXPECT_EQ(ShownAxisTitle(GetParam().title), GetParam().shown);
}

// Each "heading, units" piece becomes "heading (units)", pieces are joined by ", ", empty units
// drop the parentheses, blanks alone give an empty text and a title without a comma is shown as
// typed.
INSTANTIATE_TEST_SUITE_P(Titles, ShownAxisTitleTest,
                         ::testing::Values(ShownTitleCase{"SheetTitle", "EN, MEV", "EN (MEV)"},
                                           ShownTitleCase{"OnePiece", "DATA, B  ", "DATA (B)"},
                                           ShownTitleCase{"TwoPieces", "DATA, B  DATA, MB  ", "DATA (B), DATA (MB)"},
                                           ShownTitleCase{"NoUnits", "EN, ", "EN"},
                                           ShownTitleCase{"NoHeading", ", MEV", "(MEV)"},
                                           ShownTitleCase{"Empty", "", ""},
                                           ShownTitleCase{"Blanks", "  ", ""},
                                           ShownTitleCase{"TypedWithoutComma", "Energy", "Energy"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The table name, parameter text and ordinate heading given to CurveLegend, and the legend
// expected.
struct LegendCase {
  const char* name;
  const char* table;
  const char* parameters;
  const char* yHeading;
  const char* legend;
};

class CurveLegendTest : public ::testing::TestWithParam<LegendCase> {};

TEST_P(CurveLegendTest, NamesTheTableAndTheParameters) {
  const LegendCase& c = GetParam();
  EXPECT_EQ(CurveLegend(c.table, c.parameters, c.yHeading), c.legend);
}

// Without a table name the legend is the parameters, or the ordinate heading when there are none;
// with one it is the name, followed by ", " and the parameters when present.
INSTANTIATE_TEST_SUITE_P(
    Legends, CurveLegendTest,
    ::testing::Values(LegendCase{"SheetWithoutParameters", "", "", "DATA", "DATA"},
                      LegendCase{"SheetByEnergy", "", "EN: 4.5", "DATA", "EN: 4.5"},
                      LegendCase{"SubentryWithoutParameters", "SUBENTRY 002", "", "DATA", "SUBENTRY 002"},
                      LegendCase{"SubentryByTwoParameters", "SUBENTRY 003", "EN: 4.5; ANG: 30.", "DATA",
                                 "SUBENTRY 003, EN: 4.5; ANG: 30."}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quillet
