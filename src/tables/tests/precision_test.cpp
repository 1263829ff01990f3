// Writing numbers with a precision record, analysing a column, and the column and table rewriting.
#include <gtest/gtest.h>

#include "tables/precision.h"

namespace quillet {
namespace {

// Builds a record whose decimal count and EraseZero flag are set directly and whose other fields
// keep their defaults. For example, Fixed(3, false) writes 2 as "2.000", and Fixed(0, true) rounds
// 7.6 to "8.".
TPrecision Fixed(int decimals, bool eraseZero) {
  TPrecision p;
  p.Decimal = decimals;
  p.EraseZero = eraseZero;
  return p;
}

// One formatting case. The name becomes the test's suffix through the lambda at the end of
// INSTANTIATE_TEST_SUITE_P, so each name must be unique and a valid identifier.
struct FormatCase {
  const char* name;
  TPrecision precision;
  double x;
  const char* text;
};

class FormatNumberTest : public ::testing::TestWithParam<FormatCase> {};

// The written text must match exactly, including the trailing point and the exponent's sign and
// width.
TEST_P(FormatNumberTest, WritesTheNumber) {
  EXPECT_EQ(FormatNumber(GetParam().precision, GetParam().x), GetParam().text);
}

// Only EraseZeroInExponent is turned off. With the default record, 1000 comes out as "1.E+03";
// with this one, 1200 keeps its mantissa zeros as "1.2000E+03".
TPrecision WithoutErasing() {
  TPrecision p;
  p.EraseZeroInExponent = false;
  return p;
}

// The decimal count goes through SetDecimals rather than the field, so the lower fixed limit moves
// with it (3 decimals give MinFixed 0.001). With one decimal, 0.1 still prints in fixed form as
// "0.1".
TPrecision DecimalsOne() {
  TPrecision p;
  SetDecimals(p, 1);
  return p;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FormatNumberTest,
    ::testing::Values(FormatCase{"Fixed", TPrecision{}, 12.5, "12.5"}, FormatCase{"Zero", TPrecision{}, 0, "0."},
                      FormatCase{"ThousandIsScientific", TPrecision{}, 1000, "1.E+03"},
                      FormatCase{"RoundedMantissa", TPrecision{}, 1234.5678, "1.2346E+03"},
                      FormatCase{"SmallIsScientific", TPrecision{}, 0.05, "5.E-02"},
                      FormatCase{"Negative", TPrecision{}, -0.25, "-0.25"},
                      FormatCase{"IntegerGetsPoint", TPrecision{}, 3, "3."},
                      FormatCase{"UpperLimitIncluded", TPrecision{}, 999, "999."},
                      FormatCase{"LowerLimitIncluded", TPrecision{}, 0.1, "0.1"},
                      FormatCase{"NegativeScientific", TPrecision{}, -12345.0, "-1.2345E+04"},
                      FormatCase{"ZerosKeptInExponentForm", WithoutErasing(), 1200, "1.2000E+03"},
                      FormatCase{"ThreeDecimalsKept", Fixed(3, false), 2, "2.000"},
                      FormatCase{"ZeroWithThreeDecimalsKept", Fixed(3, false), 0, "0.000"},
                      FormatCase{"NoDecimalsRounds", Fixed(0, true), 7.6, "8."},
                      FormatCase{"DecimalsOneKeepsTenthFixed", DecimalsOne(), 0.1, "0.1"}),
    [](const auto& info) { return std::string(info.param.name); });

// Row 1 holds the heading "DATA", row 2 holds "B", and the values start at row 3. So the second
// value sits on row 4, which is the row that the failure test expects.
TDataSheet Column(std::initializer_list<const char*> values) {
  TDataSheet sheet;
  sheet.SetCell(1, 1, "DATA");
  sheet.SetCell(2, 1, "B");
  int row = 3;
  for (const char* v : values) sheet.SetCell(row++, 1, v);
  return sheet;
}

// The values expected from AnalyseColumn for one column. `decimal` and `mean` are compared with
// the record's Decimal and Mean fields.
struct AnalyseCase {
  const char* name;
  std::vector<const char*> values;
  int decimal;
  bool eraseZero;
  int mean;
  bool eraseZeroInExponent;
};

class AnalyseColumnTest : public ::testing::TestWithParam<AnalyseCase> {};

// Builds the same layout as Column(), but from a vector so that it can take the case's values.
TEST_P(AnalyseColumnTest, SuggestsThePrecision) {
  const AnalyseCase& c = GetParam();
  TDataSheet sheet;
  sheet.SetCell(1, 1, "DATA");
  sheet.SetCell(2, 1, "B");
  for (std::size_t i = 0; i < c.values.size(); ++i) sheet.SetCell(static_cast<int>(i) + 3, 1, c.values[i]);
  // Starts from a default record. Exponent is expected to be 2 in every case, whatever the column
  // holds.
  const TPrecision p = AnalyseColumn(sheet, 1, TPrecision{});
  EXPECT_EQ(p.Decimal, c.decimal);
  EXPECT_EQ(p.EraseZero, c.eraseZero);
  EXPECT_EQ(p.Mean, c.mean);
  EXPECT_EQ(p.EraseZeroInExponent, c.eraseZeroInExponent);
  EXPECT_EQ(p.Exponent, 2);
}

// Integers without a point give 5 decimals, like the exponent cases, while "7." gives 0. Empty
// cells count for nothing: {"", "0.5", ""} analyses like "0.5" alone.
INSTANTIATE_TEST_SUITE_P(
    Cases, AnalyseColumnTest,
    ::testing::Values(AnalyseCase{"ThreeDecimalsNoTrailingZero", {"1.5", "2.25", "3.125"}, 3, true, 6, true},
                      AnalyseCase{"TrailingZero", {"1.50", "2.25"}, 2, false, 6, true},
                      AnalyseCase{"Exponents", {"1.234E+05", "5.6E-03"}, 5, true, 5, true},
                      AnalyseCase{"ExponentWithTrailingZero", {"1.20E+05"}, 5, true, 4, false},
                      AnalyseCase{"LaterExponentZeroAtMean", {"1.2E+05", "3.40E+01"}, 5, true, 4, false},
                      AnalyseCase{"IntegerWithoutPoint", {"7", "8"}, 5, true, 6, true},
                      AnalyseCase{"IntegerWithPoint", {"7."}, 0, true, 6, true},
                      AnalyseCase{"EmptyCellsSkipped", {"", "0.5", ""}, 1, true, 6, true},
                      AnalyseCase{"MixedForms", {"0.125", "1.5E+03"}, 3, true, 3, true}),
    [](const auto& info) { return std::string(info.param.name); });

// A column written with three decimals and no trailing zeros comes back unchanged.
TEST(ColumnPrecisionTest, RewritingAnAnalysedColumnChangesNothing) {
  // The column includes an empty cell, which must stay empty after rewriting.
  TDataSheet sheet = Column({"1.5", "2.25", "3.125", "", "0.5"});
  const TDataSheet before = sheet;
  // A falsy result means that every cell was written. The sheet's equality then shows that
  // analysing and reapplying leaves each text as it was.
  EXPECT_FALSE(ApplyColumnPrecision(sheet, 1, AnalyseColumn(sheet, 1, TPrecision{})));
  EXPECT_EQ(sheet, before);
}

// The second value "x" is on row 4. The cell before it has already been rewritten ("1.25" became
// "1.250"), and the cell after it is left untouched.
TEST(ColumnPrecisionTest, StopsAtTheFirstCellThatIsNoNumber) {
  TDataSheet sheet = Column({"1.25", "x", "2.5"});
  const auto failure = ApplyColumnPrecision(sheet, 1, Fixed(3, false));
  ASSERT_TRUE(failure);
  EXPECT_EQ(failure->row, 4);
  EXPECT_EQ(sheet.Cell(3, 1), "1.250");
  EXPECT_EQ(sheet.Cell(5, 1), "2.5");
}

// With no value rows, the prompter records exactly one message, and the global record the caller
// passed in is left as it was.
TEST(ColumnPrecisionTest, EmptyTableIsRefused) {
  TDataSheet sheet = Column({});
  ScriptedPrompter prompter;
  TPrecision global = Fixed(2, false);
  EXPECT_FALSE(PrepareColumnPrecision(sheet, 1, global, prompter));
  ASSERT_EQ(prompter.Messages().size(), 1u);
  EXPECT_EQ(prompter.Messages()[0].text, "Data Table is empty");
  EXPECT_EQ(global, Fixed(2, false));
}

// The analysis of "1.50" (2 decimals, trailing zero kept) replaces the caller's global record.
TEST(ColumnPrecisionTest, GlobalBecomesTheAnalysis) {
  TDataSheet sheet = Column({"1.50"});
  ScriptedPrompter prompter;
  TPrecision global;
  ASSERT_TRUE(PrepareColumnPrecision(sheet, 1, global, prompter));
  EXPECT_EQ(global.Decimal, 2);
  EXPECT_FALSE(global.EraseZero);
}

// Column 1 is named by its heading. Column 2's heading is a single blank, so the caption falls
// back to the column's number.
TEST(ColumnPrecisionTest, CaptionNamesTheHeadingOrTheNumber) {
  TDataSheet sheet = Column({"1."});
  sheet.SetCell(1, 2, " ");
  EXPECT_EQ(ColumnPrecisionCaption(sheet, 1), "Prescision for column DATA");
  EXPECT_EQ(ColumnPrecisionCaption(sheet, 2), "Prescision for column 2");
}

// "Load" followed by OK formats every column with the stored default records.
TEST(TablePrecisionTest, LoadedDefaultsFormatEveryColumn) {
  // Column 1 gets defaults[0], so "1.5" and "2" become "1.50" and "2.00". Column 2 gets
  // DefaultColumnPrecision(), which keeps "0.25" and writes 1234.5 as "1.2345E+03".
  TDataSheet sheet = Column({"1.5", "2"});
  sheet.SetCell(1, 2, "ERR");
  sheet.SetCell(3, 2, "0.25");
  sheet.SetCell(4, 2, "1234.5");
  // The analysed records are built first so that loading has something to overwrite. They count
  // only if the prompt is answered Yes.
  TablePrecisions table = AnalyseTable(sheet, TPrecision{});
  TablePrecisions defaults;
  defaults.fill(DefaultColumnPrecision());
  defaults[0] = Fixed(2, false);
  ScriptedPrompter prompter({DialogResult::Yes});
  ASSERT_TRUE(LoadDefaultPrecisions(prompter, defaults, table));
  EXPECT_EQ(prompter.Messages()[0].text, "Load default precision options for this table?");
  // ApplyTablePrecision returns falsy when every cell of every column was written.
  EXPECT_FALSE(ApplyTablePrecision(sheet, table));
  EXPECT_EQ(sheet.Cell(3, 1), "1.50");
  EXPECT_EQ(sheet.Cell(4, 1), "2.00");
  EXPECT_EQ(sheet.Cell(3, 2), "0.25");
  EXPECT_EQ(sheet.Cell(4, 2), "1.2345E+03");
}

// Answering No leaves the defaults default-constructed. Answering Yes copies the whole table of
// records.
TEST(TablePrecisionTest, SaveOnlyOnYes) {
  TablePrecisions table;
  table.fill(Fixed(1, true));
  TablePrecisions defaults;
  ScriptedPrompter no({DialogResult::No});
  EXPECT_FALSE(SaveDefaultPrecisions(no, table, defaults));
  EXPECT_EQ(defaults[0], TPrecision{});
  ScriptedPrompter yes({DialogResult::Yes});
  EXPECT_TRUE(SaveDefaultPrecisions(yes, table, defaults));
  EXPECT_EQ(yes.Messages()[0].text, "Save current precision options as default?");
  EXPECT_EQ(defaults, table);
}

// `text` is computed when the cases are built, before any test runs, so a throwing helper fails at
// instantiation.
struct ControlCase {
  const char* name;
  std::string text;
  const char* expected;
};

class PrecisionControlTest : public ::testing::TestWithParam<ControlCase> {};

TEST_P(PrecisionControlTest, ShowsTheText) { EXPECT_EQ(GetParam().text, GetParam().expected); }

// Sets only the lower fixed limit and keeps the rest at the defaults.
TPrecision MinFixed(double value) {
  TPrecision p;
  p.MinFixed = value;
  return p;
}

// A lower limit of 0.0123456 is shown as "0.012". ScientificExample is always called with 2 as its
// second argument here; only the first argument changes.
INSTANTIATE_TEST_SUITE_P(
    Cases, PrecisionControlTest,
    ::testing::Values(ControlCase{"MaxFixed", MaxFixedText(TPrecision{}), "999.00"},
                      ControlCase{"MinFixedGlobal", MinFixedText(TPrecision{}), "0.1"},
                      ControlCase{"MinFixedColumn", MinFixedText(DefaultColumnPrecision()), "0.01"},
                      ControlCase{"MinFixedTwoDigits", MinFixedText(MinFixed(0.0123456)), "0.012"},
                      ControlCase{"MinFixedFiveDecimals", MinFixedText(MinFixed(1e-5)), "0.00001"},
                      ControlCase{"FixedExampleOne", FixedExample(1), "0.1"},
                      ControlCase{"FixedExampleNone", FixedExample(0), "1"},
                      ControlCase{"FixedExampleFive", FixedExample(5), "0.00001"},
                      ControlCase{"ScientificSix", ScientificExample(6, 2), "0.0001 E+01"},
                      ControlCase{"ScientificThree", ScientificExample(3, 2), "0.1 E+01"},
                      ControlCase{"ScientificTwo", ScientificExample(2, 2), "10 E+01"},
                      ControlCase{"ScientificOne", ScientificExample(1, 2), "1 E+01"}),
    [](const auto& info) { return std::string(info.param.name); });

// Setting decimals to 3 updates both Decimal and MinFixed, and the shown lower limit follows as
// "0.001".
TEST(PrecisionControlTest, ChangingDecimalsMovesTheLowerLimit) {
  TPrecision p;
  SetDecimals(p, 3);
  EXPECT_EQ(p.Decimal, 3);
  EXPECT_DOUBLE_EQ(p.MinFixed, 0.001);
  EXPECT_EQ(MinFixedText(p), "0.001");
}

}  // namespace
}  // namespace quillet
