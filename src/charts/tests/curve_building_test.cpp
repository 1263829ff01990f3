// Curve building on plain tables through a recording chart view: the points and bars of a row
// (symmetric, asymmetric and percent errors, fields that are not numbers), the curves that one or
// two parameters split a table into and their titles, and what the two chart commands do around
// them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chart_pages.h"
#include "charts/chart_commands.h"
#include "charts/curve_building.h"
#include "core/prompter.h"
#include "recording_sink.h"
#include "tables/data_index.h"

namespace quillet {
namespace {

using testing_support::RecordingSink;
using testing_support::Sheet;
using testing_support::TextRows;
using Calls = std::vector<std::string>;

// Only the abscissa and ordinate columns are set, counted from 1. A zero in either means that axis
// is not selected, as ChoiceCheckTest shows.
CurveChoice XY(int x, int y) {
  CurveChoice choice;
  choice.XColumn = x;
  choice.YColumn = y;
  return choice;
}

// The calls of BuildSheetChart on a sheet that carry the given words.
Calls SheetCalls(const TDataSheet& sheet, const CurveChoice& choice, const std::vector<std::string>& words) {
  RecordingSink sink;
  ScriptedPrompter prompter;
  // A successful build must leave no message in the prompter. The sink records each call as text,
  // and CallsOf keeps those starting with the given words.
  EXPECT_TRUE(BuildSheetChart(sheet, choice, sink, prompter));
  EXPECT_TRUE(prompter.Messages().empty());
  return sink.CallsOf(words);
}

// ---- One row: the point and its bars ----

struct RowCase {
  const char* name;
  std::vector<std::string> units;  // of the columns EN, DATA, ERR1, ERR2
  std::vector<std::string> row;
  CurveChoice choice;
  Calls expected;  // point, xbar and ybar calls
};

// Abscissa is column 1 and ordinate column 2. Each maximum column is read only when its Asymmetric
// flag is set, as MaximumColumnIgnoredWhenSymmetric and UnsymmetricWithoutMaximumColumn show.
CurveChoice WithErrors(int xError, bool xAsymmetric, int xMax, int yError, bool yAsymmetric, int yMax) {
  CurveChoice choice = XY(1, 2);
  choice.XErrorColumn = xError;
  choice.XErrorAsymmetric = xAsymmetric;
  choice.XMaxErrorColumn = xMax;
  choice.YErrorColumn = yError;
  choice.YErrorAsymmetric = yAsymmetric;
  choice.YMaxErrorColumn = yMax;
  return choice;
}

class PlotRowTest : public ::testing::TestWithParam<RowCase> {};

TEST_P(PlotRowTest, PointsAndBars) {
  const RowCase& c = GetParam();
  const TDataSheet sheet = Sheet({"EN", "DATA", "ERR1", "ERR2"}, c.units, {c.row});
  EXPECT_EQ(SheetCalls(sheet, c.choice, {"point", "xbar", "ybar"}), c.expected);
}

const std::vector<std::string> kPlain = {"MEV", "MB", "MB", "MB"};
// A PER-CENT unit makes an error a percentage of the value it bars. The unit is still recognised
// with trailing blanks, while any other spelling is taken as an absolute error.
const std::vector<std::string> kPercent = {"MEV", "MB", "PER-CENT", "PER-CENT"};

INSTANTIATE_TEST_SUITE_P(
    Rows, PlotRowTest,
    ::testing::Values(
        RowCase{"PointOnly", kPlain, {"2.0", "5.", "0.5", ""}, XY(1, 2), {"point 2 5"}},
        RowCase{"SymmetricOrdinate", kPlain, {"2.0", "5.", "0.5", ""}, WithErrors(0, false, 0, 3, false, 0),
                {"point 2 5", "ybar 2 4.5 5.5"}},
        RowCase{"SymmetricAbscissa", kPlain, {"2.0", "5.", "0.5", ""}, WithErrors(3, false, 0, 0, false, 0),
                {"point 2 5", "xbar 1.5 2.5 5"}},
        RowCase{"PercentAbscissa", kPercent, {"2.0", "5.", "10.", ""}, WithErrors(3, false, 0, 0, false, 0),
                {"point 2 5", "xbar 1.8 2.2 5"}},
        RowCase{"PercentOrdinateTakenOfY", kPercent, {"2.0", "5.", "10.", ""}, WithErrors(0, false, 0, 3, false, 0),
                {"point 2 5", "ybar 2 4.5 5.5"}},
        RowCase{"PercentWithPaddedUnits", {"MEV", "MB", "PER-CENT   ", "MB"}, {"2.0", "5.", "10.", ""},
                WithErrors(0, false, 0, 3, false, 0), {"point 2 5", "ybar 2 4.5 5.5"}},
        RowCase{"OtherUnitsAreNotPercent", {"MEV", "MB", "PERCENT", "MB"}, {"2.0", "5.", "1.", ""},
                WithErrors(0, false, 0, 3, false, 0), {"point 2 5", "ybar 2 4 6"}},
        RowCase{"Unsymmetric", kPlain, {"3.", "1.", "0.1", "0.3"}, WithErrors(0, false, 0, 3, true, 4),
                {"point 3 1", "ybar 3 0.9 1.3"}},
        RowCase{"UnsymmetricAbscissa", kPlain, {"3.", "1.", "0.1", "0.3"}, WithErrors(3, true, 4, 0, false, 0),
                {"point 3 1", "xbar 2.9 3.3 1"}},
        RowCase{"UnsymmetricPercent", kPercent, {"2.", "10.", "10.", "30."}, WithErrors(0, false, 0, 3, true, 4),
                {"point 2 10", "ybar 2 9 13"}},
        RowCase{"UnsymmetricMaximumBlank", kPlain, {"3.", "1.", "0.1", ""}, WithErrors(0, false, 0, 3, true, 4),
                {"point 3 1", "ybar 3 0.9 1"}},
        RowCase{"UnsymmetricWithoutMaximumColumn", kPlain, {"3.", "1.", "0.1", "0.3"}, WithErrors(0, false, 0, 3, true, 0),
                {"point 3 1", "ybar 3 0.9 1"}},
        RowCase{"MaximumColumnIgnoredWhenSymmetric", kPlain, {"3.", "1.", "0.1", "0.3"}, WithErrors(0, false, 0, 3, false, 4),
                {"point 3 1", "ybar 3 0.9 1.1"}},
        RowCase{"ErrorZeroDrawsNoBar", kPlain, {"2.", "5.", "0.", "1."}, WithErrors(3, false, 0, 3, false, 0), {"point 2 5"}},
        RowCase{"ErrorBlankDrawsNoBar", kPlain, {"2.", "5.", "", "1."}, WithErrors(3, false, 0, 3, false, 0), {"point 2 5"}},
        RowCase{"ErrorTextDrawsNoBar", kPlain, {"2.", "5.", "abc", ""}, WithErrors(0, false, 0, 3, false, 0), {"point 2 5"}},
        RowCase{"BothBars", kPlain, {"2.", "5.", "0.5", "1."}, WithErrors(3, false, 0, 4, false, 0),
                {"point 2 5", "xbar 1.5 2.5 5", "ybar 2 4 6"}},
        RowCase{"ExponentValues", kPlain, {"1.5E+3", "2.5E-2", "1.E-3", ""}, WithErrors(0, false, 0, 3, false, 0),
                {"point 1500 0.025", "ybar 1500 0.024 0.026"}},
        RowCase{"NegativePercentBarStaysLowToHigh", kPercent, {"-2.", "5.", "10.", ""}, WithErrors(3, false, 0, 0, false, 0),
                {"point -2 5", "xbar -2.2 -1.8 5"}},
        RowCase{"XBlankAddsNothing", kPlain, {"", "5.", "0.5", ""}, WithErrors(3, false, 0, 3, false, 0), {}},
        RowCase{"YNotANumberAddsNothing", kPlain, {"2.", "n/a", "0.5", ""}, WithErrors(3, false, 0, 3, false, 0), {}},
        RowCase{"CommaIsNoDecimalSeparator", kPlain, {"2,5", "5.", "", ""}, XY(1, 2), {}},
        RowCase{"ExponentWithoutE", kPlain, {"1.5-3", "-5.+1", "", ""}, XY(1, 2), {"point 0.0015 -50"}},
        RowCase{"ExponentApartFromMantissa", kPlain, {"2.53   -08", "1.40    E-01", "", ""}, XY(1, 2), {"point 2.53e-08 0.14"}},
        RowCase{"ExponentWithoutEInAnError", kPlain, {"2.", "5.", "1.-1", ""}, WithErrors(0, false, 0, 3, false, 0),
                {"point 2 5", "ybar 2 4.9 5.1"}},
        RowCase{"BlanksInsideTheMantissaNoNumber", kPlain, {"1 2", "5.", "", ""}, XY(1, 2), {}},
        RowCase{"TwoExponentsNoNumber", kPlain, {"1.0 E-1 E2", "5.", "", ""}, XY(1, 2), {}},
        RowCase{"BlankThenTextNoNumber", kPlain, {"1.0 X", "5.", "", ""}, XY(1, 2), {}},
        RowCase{"SignAloneNoNumber", kPlain, {"-", "5.", "", ""}, XY(1, 2), {}},
        RowCase{"InfinityIsNoNumber", kPlain, {"INF", "5.", "", ""}, XY(1, 2), {}},
        RowCase{"NaNIsNoNumber", kPlain, {"2.", "nan", "", ""}, XY(1, 2), {}},
        RowCase{"NaNErrorDrawsNoBar", kPlain, {"2.", "5.", "NAN", ""}, WithErrors(0, false, 0, 3, false, 0), {"point 2 5"}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Curves: by none, one or two parameters ----

struct CurvesCase {
  const char* name;
  TextRows rows;  // columns E, ANG, DATA, ERR-S, ERR-T
  int param1;
  int param2;
  bool errors;  // ERR-S as abscissa error, ERR-T as ordinate error
  Calls expected;  // curve, xseries, yseries and point calls
};

class CurvesTest : public ::testing::TestWithParam<CurvesCase> {};

// ANG is the abscissa and DATA the ordinate, while E and ANG serve as parameters, so rows split
// into curves by their values.
TEST_P(CurvesTest, SeriesAndTitles) {
  const CurvesCase& c = GetParam();
  const TDataSheet sheet = Sheet({"E", "ANG", "DATA", "ERR-S", "ERR-T"}, {"MEV", "ADEG", "MB/SR", "ADEG", "MB/SR"}, c.rows);
  CurveChoice choice = XY(2, 3);
  choice.Param1Column = c.param1;
  choice.Param2Column = c.param2;
  if (c.errors) {
    choice.XErrorColumn = 4;
    choice.YErrorColumn = 5;
  }
  EXPECT_EQ(SheetCalls(sheet, choice, {"curve", "xseries", "yseries", "point"}), c.expected);
}

// E runs 10, 10, 20, 10, and the final 10 after 20 starts a third curve instead of joining the
// first.
const TextRows kAngles = {{"10.", "30.", "1."}, {"10.", "60.", "2."}, {"20.", "30.", "3."}, {"10.", "90.", "4."}};

// A curve starts whenever a parameter's number differs from the last row that had one. Its title
// is "E: " followed by the cell text of that first row, or both parameters joined by "; ". Rows
// whose parameter is no number are skipped without splitting, and "1.0E+1" joins the curve of
// "10.". A row without a point still starts its curve. Error series titles take the ordinate
// heading, or the parameter texts separated by ";". With no rows, a choice without parameters
// gives one empty curve and a choice with a parameter gives none.
INSTANTIATE_TEST_SUITE_P(
    Parameters, CurvesTest,
    ::testing::Values(
        CurvesCase{"NoParameterOneCurve", kAngles, 0, 0, false,
                   {"curve DATA", "point 30 1", "point 60 2", "point 30 3", "point 90 4"}},
        CurvesCase{"NoParameterErrorTitles", {{"10.", "30.", "1.", "2.", "0.1"}}, 0, 0, true,
                   {"curve DATA", "xseries ERR-S(DATA)", "yseries ERR-T(DATA)", "point 30 1"}},
        CurvesCase{"ValueComingBackStartsAnotherCurve", kAngles, 1, 0, false,
                   {"curve E: 10.", "point 30 1", "point 60 2", "curve E: 20.", "point 30 3", "curve E: 10.", "point 90 4"}},
        CurvesCase{"SecondListAlone", kAngles, 0, 1, false,
                   {"curve E: 10.", "point 30 1", "point 60 2", "curve E: 20.", "point 30 3", "curve E: 10.", "point 90 4"}},
        CurvesCase{"ParameterErrorTitles", {{"10.", "30.", "1.", "2.", "0.1"}, {"20.", "30.", "1.", "2.", "0.1"}}, 1, 0, true,
                   {"curve E: 10.", "xseries ERR-S(10.)", "yseries ERR-T(10.)", "point 30 1", "curve E: 20.",
                    "xseries ERR-S(20.)", "yseries ERR-T(20.)", "point 30 1"}},
        CurvesCase{"MinusOneStartsACurve", {{"-1.", "30.", "1."}, {"-1.", "60.", "2."}}, 1, 0, false,
                   {"curve E: -1.", "point 30 1", "point 60 2"}},
        CurvesCase{"ZeroStartsACurve", {{"0.", "30.", "1."}}, 1, 0, false, {"curve E: 0.", "point 30 1"}},
        CurvesCase{"SameNumberOtherTextSameCurve", {{"10.", "30.", "1."}, {"1.0E+1", "60.", "2."}}, 1, 0, false,
                   {"curve E: 10.", "point 30 1", "point 60 2"}},
        CurvesCase{"ParameterNotANumberSkipsTheRow", {{"", "30.", "1."}, {"abc", "40.", "1."}, {"10.", "60.", "2."}}, 1, 0, false,
                   {"curve E: 10.", "point 60 2"}},
        CurvesCase{"SkippedRowDoesNotSplit", {{"10.", "30.", "1."}, {"", "40.", "1."}, {"10.", "60.", "2."}}, 1, 0, false,
                   {"curve E: 10.", "point 30 1", "point 60 2"}},
        CurvesCase{"RowWithoutPointStillStartsItsCurve", {{"10.", "", "1."}, {"20.", "60.", "2."}}, 1, 0, false,
                   {"curve E: 10.", "curve E: 20.", "point 60 2"}},
        CurvesCase{"TwoParameters", {{"10.", "30.", "1."}, {"10.", "30.", "2."}, {"10.", "60.", "3."}, {"20.", "60.", "4."}}, 1, 2, false,
                   {"curve E: 10.; ANG: 30.", "point 30 1", "point 30 2", "curve E: 10.; ANG: 60.", "point 60 3",
                    "curve E: 20.; ANG: 60.", "point 60 4"}},
        CurvesCase{"TwoParametersErrorTitles", {{"10.", "30.", "1.", "2.", "0.1"}}, 1, 2, true,
                   {"curve E: 10.; ANG: 30.", "xseries ERR-S(10.;30.)", "yseries ERR-T(10.;30.)", "point 30 1"}},
        CurvesCase{"TwoParametersFirstBlankNotPlotted", {{"", "30.", "1."}, {"10.", "30.", "2."}}, 1, 2, false,
                   {"curve E: 10.; ANG: 30.", "point 30 2"}},
        CurvesCase{"TwoParametersSecondBlankNotPlotted", {{"10.", "30.", "1."}, {"10.", "", "2."}, {"10.", "30.", "3."}}, 1, 2, false,
                   {"curve E: 10.; ANG: 30.", "point 30 1", "point 30 3"}},
        CurvesCase{"NoRowsNoParameterOneEmptyCurve", {}, 0, 0, false, {"curve DATA"}},
        CurvesCase{"NoRowsWithParameterNoCurve", {}, 1, 0, false, {}},
        CurvesCase{"NoUsableParameterNoCurve", {{"", "30.", "1."}}, 1, 0, false, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CurveBuilder, EveryCurveTakesTheNextColourBeforeItsSeries) {
  const TDataSheet sheet = Sheet({"E", "ANG", "DATA", "ERR"}, {"MEV", "ADEG", "MB/SR", "MB/SR"}, kAngles);
  CurveChoice choice = XY(2, 3);
  choice.Param1Column = 1;
  choice.YErrorColumn = 4;
  const Calls calls = SheetCalls(sheet, choice, {"colour", "curve", "xseries", "yseries"});
  // A colour call comes before every curve and its error series. The third curve, E: 10. again,
  // takes colour 3, not the first curve's colour.
  EXPECT_EQ(calls, (Calls{"colour 1", "curve E: 10.", "yseries ERR(10.)", "colour 2", "curve E: 20.", "yseries ERR(20.)",
                          "colour 3", "curve E: 10.", "yseries ERR(10.)"}));
}

TEST(CurveBuilder, ErrorLengthsOfAPercentAsymmetricError) {
  const TDataSheet sheet = Sheet({"DATA", "-ERR", "+ERR"}, {"MB", "PER-CENT", "PER-CENT"}, {{"20.", "5.", "10."}});
  const SheetCurveSource source(sheet);
  // Row 3 is the first value row, since Sheet puts headings in row 1 and units in row 2. Both
  // error columns are PER-CENT, so on the value 20 the lengths are 5% = 1 below and 10% = 2 above.
  const auto lengths = ErrorLengths(source, 3, {2, true, 3, true}, 20.0);
  ASSERT_TRUE(lengths.has_value());
  EXPECT_DOUBLE_EQ(lengths->first, 1.0);
  EXPECT_DOUBLE_EQ(lengths->second, 2.0);
  // With no error column named, ErrorLengths returns no value, so no bar is drawn.
  EXPECT_FALSE(ErrorLengths(source, 3, {0, false, 0, false}, 20.0).has_value());  // no column: no bar
}

// ---- The chart commands ----

struct ChoiceCase {
  const char* name;
  CurveChoice choice;
  std::string message;
};

class ChoiceCheckTest : public ::testing::TestWithParam<ChoiceCase> {};

// Each missing axis adds its own sentence, with a trailing blank, to one error message. Both
// commands fail before touching the sink, so nothing is recorded, the left axis title stays "kept"
// and no reaction text is set.
TEST_P(ChoiceCheckTest, NothingIsDrawnWithoutBothAxes) {
  const ChoiceCase& c = GetParam();
  EXPECT_EQ(ChoiceMessage(c.choice), c.message);
  const TDataSheet sheet = Sheet({"EN", "DATA"}, {"MEV", "MB"}, {{"1.", "2."}});
  {
    RecordingSink sink;
    sink.SetLeftAxisTitle("kept");
    ScriptedPrompter prompter;
    EXPECT_FALSE(BuildSheetChart(sheet, c.choice, sink, prompter));
    ASSERT_EQ(prompter.Messages().size(), 1u);
    EXPECT_EQ(prompter.Messages()[0].kind, ScriptedPrompter::Kind::Error);
    EXPECT_EQ(prompter.Messages()[0].text, c.message);
    EXPECT_TRUE(sink.Calls().empty());
    EXPECT_EQ(sink.LeftAxisTitle(), "kept");
  }
  const MemoryLines page = testing_support::Page({testing_support::SubentryLines("002", "(R)", "", {"EN", "DATA"}, {"MEV", "MB"}, {{"1.", "2."}})});
  const DataIndex index = BuildDataIndex(page);
  ASSERT_EQ(index.size(), 1u);
  RecordingSink sink;
  ScriptedPrompter prompter;
  EXPECT_FALSE(AddCurvesFromSubentry(page, index[0], c.choice, sink, prompter));
  ASSERT_EQ(prompter.Messages().size(), 1u);
  EXPECT_EQ(prompter.Messages()[0].text, c.message);
  EXPECT_TRUE(sink.Calls().empty());
  EXPECT_TRUE(sink.ReactionText().empty());
}

INSTANTIATE_TEST_SUITE_P(Choices, ChoiceCheckTest,
                         ::testing::Values(ChoiceCase{"NoX", XY(0, 2), "X axis is not selected. "},
                                           ChoiceCase{"NoY", XY(1, 0), "Y axis is not selected. "},
                                           ChoiceCase{"Neither", XY(0, 0), "X axis is not selected. Y axis is not selected. "}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BuildSheetChart, ReplacesCurvesAndTitlesAndKeepsTheInformation) {
  const TDataSheet sheet = Sheet({"EN", "DATA", "ERR"}, {"MEV", "MB", "MB"}, {{"1.", "2.", "0.1"}, {"2.", "3.", ""}});
  RecordingSink sink;
  sink.SetReactionText("(92-U-235(N,F),,SIG)");
  sink.SetStatusText("(TABLE)");
  sink.SetLeftAxisTitle("old");
  sink.SetBottomAxisTitle("old");
  ScriptedPrompter prompter;
  CurveChoice choice = XY(1, 2);
  choice.YErrorColumn = 3;
  ASSERT_TRUE(BuildSheetChart(sheet, choice, sink, prompter));
  // BuildSheetChart first resets the bookkeeping, returns to a single axis and removes every
  // series. It then adds each curve with its colour, point and bar calls and finishes once at the
  // end. The 0.1 error on 2 gives a bar from 1.9 to 2.1, and the second row's blank error gives no
  // bar.
  EXPECT_EQ(sink.Calls(), (Calls{"reset", "single", "remove", "colour 1", "curve DATA", "yseries ERR(DATA)", "point 1 2",
                                 "ybar 1 1.9 2.1", "point 2 3", "finish -y"}));
  // Titles from a sheet are heading, comma and unit. They replace the old titles, while the
  // reaction and status texts are left as they were.
  EXPECT_EQ(sink.LeftAxisTitle(), "DATA, MB");
  EXPECT_EQ(sink.BottomAxisTitle(), "EN, MEV");
  EXPECT_EQ(sink.ReactionText(), "(92-U-235(N,F),,SIG)");
  EXPECT_EQ(sink.StatusText(), "(TABLE)");
  // Built again: the same titles, not doubled.
  ASSERT_TRUE(BuildSheetChart(sheet, choice, sink, prompter));
  EXPECT_EQ(sink.LeftAxisTitle(), "DATA, MB");
}

TEST(AddCurvesFromSubentry, SameSubentryTwice) {
  using testing_support::SubentryLines;
  const MemoryLines page = testing_support::Page(
      {SubentryLines("002", "(92-U-235(N,F),,SIG)", "(TABLE) Table 2", {"EN", "DATA", "ERR-T"}, {"MEV", "B", "PER-CENT"},
                     {{"1.", "2.", "10."}, {"2.", "4.", "5."}})});
  const DataIndex index = BuildDataIndex(page);
  ASSERT_EQ(index.size(), 1u);
  RecordingSink sink;
  ScriptedPrompter prompter;
  CurveChoice choice = XY(1, 2);
  choice.YErrorColumn = 3;
  ASSERT_TRUE(AddCurvesFromSubentry(page, index[0], choice, sink, prompter));
  // Adding from a subentry neither resets nor removes series. PER-CENT errors of 10% on 2 and 5%
  // on 4 both give lengths of 0.2.
  EXPECT_EQ(sink.Calls(), (Calls{"single", "colour 1", "curve DATA", "yseries ERR-T(DATA)", "point 1 2", "ybar 1 1.8 2.2",
                                 "point 2 4", "ybar 2 3.8 4.2", "finish -y"}));
  const std::string reaction = sink.ReactionText();
  const std::string status = sink.StatusText();
  // Reaction and status are padded to a common width, one more than the longer of the two: the
  // 20-character reaction and the 15-character status both become 21 wide.
  EXPECT_EQ(reaction, "(92-U-235(N,F),,SIG) ");
  EXPECT_EQ(status, "(TABLE) Table 2      ");
  EXPECT_EQ(sink.LeftAxisTitle(), "DATA, B  ");
  EXPECT_EQ(sink.BottomAxisTitle(), "EN, MEV  ");

  sink.Forget();
  ASSERT_TRUE(AddCurvesFromSubentry(page, index[0], choice, sink, prompter));
  // The cursor runs on from the first addition, so the same subentry's curve comes back in colour
  // 2.
  EXPECT_EQ(sink.CallsOf({"colour", "curve"}), (Calls{"colour 2", "curve DATA"}));
  EXPECT_EQ(sink.CurveCount(), 2);
  // Axis titles are unchanged because the same pieces are not appended again, but the reaction and
  // status pieces are appended each time.
  EXPECT_EQ(sink.LeftAxisTitle(), "DATA, B  ");
  EXPECT_EQ(sink.BottomAxisTitle(), "EN, MEV  ");
  EXPECT_EQ(sink.ReactionText(), reaction + reaction);
  EXPECT_EQ(sink.StatusText(), status + status);
  EXPECT_TRUE(prompter.Messages().empty());
}

TEST(AddCurvesFromSubentry, TitlesOfAnotherSubentryAreAppended) {
  using testing_support::SubentryLines;
  const MemoryLines page = testing_support::Page(
      {SubentryLines("002", "(R2)", "", {"EN", "DATA"}, {"MEV", "B"}, {{"1.", "2."}}),
       SubentryLines("003", "(R3)", "(TABLE)", {"EN", "DATA"}, {"KEV", "B"}, {{"1.", "2."}})});
  const DataIndex index = BuildDataIndex(page);
  ASSERT_EQ(index.size(), 2u);
  RecordingSink sink;
  ScriptedPrompter prompter;
  ASSERT_TRUE(AddCurvesFromSubentry(page, index[0], XY(1, 2), sink, prompter));
  ASSERT_TRUE(AddCurvesFromSubentry(page, index[1], XY(1, 2), sink, prompter));
  EXPECT_EQ(sink.LeftAxisTitle(), "DATA, B  ");
  // The left pieces match and are not repeated. The KEV unit makes a new bottom piece, which is
  // appended.
  EXPECT_EQ(sink.BottomAxisTitle(), "EN, MEV  EN, KEV  ");
  // Subentry 002 has no STATUS: its piece is blanks as wide as its REACTION piece.
  EXPECT_EQ(sink.ReactionText(), "(R2) (R3)    ");
  EXPECT_EQ(sink.StatusText(), "     (TABLE) ");
}

TEST(AddCurvesFromSubentry, LegendsNameTheSubentryAndTheParameters) {
  using testing_support::SubentryLines;
  const MemoryLines page = testing_support::Page(
      {SubentryLines("002", "(R2)", "", {"EN", "DATA"}, {"MEV", "B"}, {{"1.", "2."}}),
       SubentryLines("003", "(R3)", "", {"EN", "ANG", "DATA"}, {"MEV", "ADEG", "MB/SR"},
                     {{"4.5", "30.", "2."}, {"4.5", "60.", "3."}, {"6.", "30.", "1."}})});
  const DataIndex index = BuildDataIndex(page);
  ASSERT_EQ(index.size(), 2u);
  RecordingSink sink;
  ScriptedPrompter prompter;
  ASSERT_TRUE(AddCurvesFromSubentry(page, index[0], XY(1, 2), sink, prompter));
  CurveChoice byEnergy = XY(2, 3);
  byEnergy.Param1Column = 1;
  ASSERT_TRUE(AddCurvesFromSubentry(page, index[1], byEnergy, sink, prompter));
  // Legends name the subentry number, then ", " and the parameter title when the table is split
  // into curves.
  EXPECT_EQ(sink.Legends(), (Calls{"SUBENTRY 002", "SUBENTRY 003, EN: 4.5", "SUBENTRY 003, EN: 6."}));
  // The line series keep their own titles.
  EXPECT_EQ(sink.CallsOf({"curve"}), (Calls{"curve DATA", "curve EN: 4.5", "curve EN: 6."}));
}

TEST(BuildSheetChart, LegendsNameTheParameterValuesOrTheOrdinate) {
  const TDataSheet sheet =
      Sheet({"EN", "ANG", "DATA"}, {"MEV", "ADEG", "MB/SR"}, {{"4.5", "30.", "2."}, {"6.", "30.", "1."}});
  ScriptedPrompter prompter;
  RecordingSink single;
  ASSERT_TRUE(BuildSheetChart(sheet, XY(2, 3), single, prompter));
  // For a sheet, the legend is the curve title: the ordinate heading for a single curve, or the
  // parameter text. Param2Column alone splits the curves like a first parameter.
  EXPECT_EQ(single.Legends(), (Calls{"DATA"}));
  RecordingSink byEnergy;
  CurveChoice choice = XY(2, 3);
  choice.Param2Column = 1;
  ASSERT_TRUE(BuildSheetChart(sheet, choice, byEnergy, prompter));
  EXPECT_EQ(byEnergy.Legends(), (Calls{"EN: 4.5", "EN: 6."}));
}

// Eight headings need two records per row at six fields to a record, so DATA and ERR in columns 7
// and 8 are read from the second record.
TEST(AddCurvesFromSubentry, ValuesOnTheSecondRecordOfARow) {
  using testing_support::SubentryLines;
  const std::vector<std::string> headings = {"EN", "A", "B", "C", "D", "E", "DATA", "ERR"};
  const MemoryLines page = testing_support::Page({SubentryLines(
      "002", "(R)", "", headings, {"MEV", "", "", "", "", "", "MB", "MB"},
      {{"1.", "", "", "", "", "", "10.", "1."}, {"2.", "", "", "", "", "", "20.", "2."}})});
  const DataIndex index = BuildDataIndex(page);
  ASSERT_EQ(index.size(), 1u);
  ASSERT_EQ(index[0].LinesPerRow, 2);
  RecordingSink sink;
  ScriptedPrompter prompter;
  CurveChoice choice = XY(1, 7);
  choice.YErrorColumn = 8;
  ASSERT_TRUE(AddCurvesFromSubentry(page, index[0], choice, sink, prompter));
  EXPECT_EQ(sink.CallsOf({"point", "ybar"}), (Calls{"point 1 10", "ybar 1 9 11", "point 2 20", "ybar 2 18 22"}));
}

TEST(IndexCurveSource, AColumnOutsideTheTableIsNoNumber) {
  using testing_support::SubentryLines;
  const MemoryLines page = testing_support::Page({SubentryLines("002", "(R)", "", {"EN", "DATA"}, {"MEV", "MB"}, {{"1.", "2."}})});
  const DataIndex index = BuildDataIndex(page);
  ASSERT_EQ(index.size(), 1u);
  // Value takes a value row and a column, both counted from 1. The table has one row and two
  // columns, so row 2 and column 3 read as no number, and heading 0 is empty.
  const IndexCurveSource source(page, index[0]);
  EXPECT_EQ(source.Headings(), (std::vector<std::string>{"EN", "DATA"}));
  EXPECT_EQ(source.Value(1, 2), 2.0);
  EXPECT_FALSE(source.Value(1, 3).has_value());
  EXPECT_FALSE(source.Value(2, 1).has_value());
  EXPECT_TRUE(source.Heading(0).empty());
  TSubInfRec wide = index[0];
  // The field count from the DATA record is clamped: 25 gives 18 columns and −3 gives 0.
  wide.Fields = 25;  // a DATA record that counts more fields than a table holds
  EXPECT_EQ(IndexCurveSource(page, wide).ColumnCount(), 18);
  wide.Fields = -3;
  EXPECT_EQ(IndexCurveSource(page, wide).ColumnCount(), 0);
}

TEST(AddCurvesFromSubentry, NoSubentOffersOnlyTheBlankAndNeedsBothAxes) {
  const MemoryLines page({"ENTRY            12345   20200101", "NOSUBENT      12345002   20200101", "ENDENTRY"});
  const DataIndex index = BuildDataIndex(page);
  ASSERT_EQ(index.size(), 1u);
  ASSERT_TRUE(index[0].IsNoSubent);
  const IndexCurveSource source(page, index[0]);
  // A NOSUBENT has no table, so the column list holds only the blank item of five spaces.
  EXPECT_EQ(ColumnListItems(source.Headings()), (std::vector<std::string>{"     "}));
  RecordingSink sink;
  ScriptedPrompter prompter;
  // A default CurveChoice selects neither axis, so the same two-sentence error message is given.
  EXPECT_FALSE(AddCurvesFromSubentry(page, index[0], CurveChoice{}, sink, prompter));
  ASSERT_EQ(prompter.Messages().size(), 1u);
  EXPECT_EQ(prompter.Messages()[0].text, "X axis is not selected. Y axis is not selected. ");
}

}  // namespace
}  // namespace quillet
