// A value in its 11-column field: longer numbers rounded into it, longer texts refused, and the
// writers and the editor's "Add Data Table" that rely on it; with it the precision of a column in
// EXFOR's notation and the limits that keep each value in its form.
#include <gtest/gtest.h>

#include <optional>

#include "core/exfor_number.h"
#include "tables/data_section.h"
#include "tables/precision.h"
#include "tables/sheet_operations.h"
#include "tables/value_field.h"

namespace quillet {
namespace {

struct FitCase {
  const char* name;
  const char* text;
  std::optional<std::string> fitted;
};

class FitValueTest : public ::testing::TestWithParam<FitCase> {};

TEST_P(FitValueTest, FitsOrRefuses) {
  const FitCase& c = GetParam();
  EXPECT_EQ(FitValue(c.text), c.fitted);
  if (!c.fitted) return;
  EXPECT_LE(c.fitted->size(), 11u);
  // The fitted text is a number close to the one given.
  const std::optional<double> before = ReadExforNumber(c.text);
  const std::optional<double> after = ReadExforNumber(*c.fitted);
  ASSERT_EQ(before.has_value(), after.has_value());
  if (before) {
    EXPECT_NEAR(*after, *before, std::abs(*before) * 1e-5 + 1e-300);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FitValueTest,
    ::testing::Values(
        FitCase{"ShortTextStays", "12.5", std::string("12.5")},
        FitCase{"ElevenCharactersStay", "-1.23457E+4", std::string("-1.23457E+4")},
        FitCase{"BlanksAroundTrimmed", "   7.   ", std::string("7.")},
        FitCase{"ShortWordStays", "abc", std::string("abc")},
        // The case of the issue: six significant digits and a two-digit exponent are 12 characters.
        FitCase{"ExponentLosesItsLeadingZero", "-1.23457E+04", std::string("-1.23457E+4")},
        FitCase{"ExponentRoundedWhenStillTooLong", "-1.234568E+04", std::string("-1.23457E+4")},
        FitCase{"FixedPointRounded", "12345.6789012", std::string("12345.67890")},
        FitCase{"FixedPointRoundedUp", "0.99999999999", std::string("1.000000000")},
        FitCase{"NegativeFixedPoint", "-12345.678901", std::string("-12345.6789")},
        FitCase{"SmallFixedPointTakesTheExponent", "0.000000001234567", std::string("1.234567E-9")},
        FitCase{"LongIntegerTakesTheExponent", "123456789012345.", std::string("1.23457E+14")},
        FitCase{"BlankExponentCompacted", "1.40      E-01", std::string("1.40E-1")},
        FitCase{"ManyDigitsRoundedToTheWidth", "1.5000000000000E+00", std::string("1.500000E+0")},
        FitCase{"NoMoreDigitsThanGiven", "0.0000000000015", std::string("1.5E-12")},
        FitCase{"LongTextRefused", "ABCDEFGHIJKL", std::nullopt},
        FitCase{"LongTextWithDigitsRefused", "12345.678 9012", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ValueFieldTest, RightJustifiedAndNeverCut) {
  EXPECT_EQ(ValueField("1.5"), "        1.5");
  EXPECT_EQ(ValueField("-1.234568E+04"), "-1.23457E+4");
  EXPECT_EQ(ValueField(""), std::string(11, ' '));
}

TDataSheet Table(const std::vector<std::vector<std::string>>& rows) {
  TDataSheet sheet;
  for (std::size_t r = 0; r < rows.size(); ++r)
    for (std::size_t c = 0; c < rows[r].size(); ++c)
      sheet.SetCell(static_cast<int>(r + 1), static_cast<int>(c + 1), rows[r][c]);
  return sheet;
}

TEST(DataSectionRecordsTest, ALongNumberIsWrittenRoundedIntoItsField) {
  const TDataSheet sheet = Table({{"EN", "DATA"}, {"MEV", "B"}, {"1.", "-12345.6789012"}});
  const std::vector<std::string> records = DataSectionRecords(sheet);
  ASSERT_EQ(records.size(), 5u);
  EXPECT_EQ(records[3], "         1.-12345.6789");
}

std::vector<std::string> Texts(const ScriptedPrompter& prompter) {
  std::vector<std::string> out;
  for (const auto& m : prompter.Messages()) out.push_back(m.text);
  return out;
}

TEST(AcceptTableTest, ALongNumberIsRoundedIntoItsField) {
  TableEditor editor(Table({{"EN", "DATA"}, {"MEV", "B"}, {"1.", "-1.234568E+04"}, {"2.", "5."}}));
  ScriptedPrompter prompter;
  EXPECT_TRUE(CanAcceptTable(editor, prompter));
  EXPECT_EQ(editor.Sheet().Cell(3, 2), "-1.23457E+4");
  EXPECT_EQ(editor.Sheet().Cell(4, 2), "5.");
  EXPECT_TRUE(editor.Modified());
  EXPECT_TRUE(prompter.Messages().empty());
}

TEST(AcceptTableTest, ALongTextIsRefusedNamingItsCell) {
  TableEditor editor(Table({{"EN", "DATA"}, {"MEV", "B"}, {"1.", "2."}, {"2.", "see the text"}}));
  const TDataSheet before = editor.Sheet();
  ScriptedPrompter prompter;
  EXPECT_FALSE(CanAcceptTable(editor, prompter));
  EXPECT_EQ(Texts(prompter),
            std::vector<std::string>{"Value see the text in row 4, column 2 does not fit into 11 characters"});
  EXPECT_EQ(editor.CursorRow(), 4);
  EXPECT_EQ(editor.CursorColumn(), 2);
  EXPECT_EQ(editor.Sheet(), before);
}

TEST(AcceptTableTest, EmptyTitlesAreWrittenOnlyWhenTheUserSaysSo) {
  TableEditor editor(Table({{"EN", ""}, {"MEV", ""}, {"1.", "2."}}));
  ScriptedPrompter no({DialogResult::No});
  EXPECT_FALSE(CanAcceptTable(editor, no));
  EXPECT_EQ(Texts(no), std::vector<std::string>{EmptyTitleQuestion(2)});
  EXPECT_EQ(Texts(no)[0], "Column 2 has no heading or no units. Add the table anyway?");
  EXPECT_EQ(editor.CursorRow(), 1);
  EXPECT_EQ(editor.CursorColumn(), 2);
  ScriptedPrompter yes({DialogResult::Yes});
  EXPECT_TRUE(CanAcceptTable(editor, yes));
  // A heading without units is asked about too.
  TableEditor noUnits(Table({{"EN"}, {""}, {"1."}}));
  ScriptedPrompter cancel({DialogResult::No});
  EXPECT_FALSE(CanAcceptTable(noUnits, cancel));
  EXPECT_EQ(noUnits.CursorRow(), 2);
}

// The steps of the issue: "Set Value" -12345.678, then "Set Precision" with a mantissa of 7.
TEST(PrecisionTest, AMantissaOfSevenStillFitsTheField) {
  TPrecision p;
  p.Mean = 7;
  EXPECT_EQ(FormatNumber(p, -12345.678), "-1.23457E+4");
  p.EraseZeroInExponent = false;
  EXPECT_EQ(FormatNumber(p, 1.0), "1.");
  EXPECT_EQ(FormatNumber(p, 1.0e5), "1.00000E+05");  // 11 characters: as it is
}

TDataSheet Column(const std::vector<const char*>& values) {
  TDataSheet sheet;
  sheet.SetCell(1, 1, "DATA");
  sheet.SetCell(2, 1, "B");
  int row = 3;
  for (const char* v : values) sheet.SetCell(row++, 1, v);
  return sheet;
}

// "0.0002" under the lower limit 0.1 of the settings: an unchanged dialog changes nothing.
TEST(PrecisionTest, AnUnchangedDialogLeavesTheColumnAsItIs) {
  for (const std::vector<const char*>& values :
       {std::vector<const char*>{"0.0002", "0.5", "12.25"}, std::vector<const char*>{"0.0002", "1.5E-05"},
        std::vector<const char*>{"2500.5", "1.2E+04"}, std::vector<const char*>{"1.5E-05", "0.002", "3.E+03"}}) {
    TDataSheet sheet = Column(values);
    const TDataSheet before = sheet;
    const TPrecision p = AnalyseColumn(sheet, 1, TPrecision{});
    EXPECT_FALSE(ApplyColumnPrecision(sheet, 1, p));
    EXPECT_EQ(sheet, before) << values[0];
  }
}

TEST(PrecisionTest, TheLimitsOnlyWidenForTheColumnsFixedValues) {
  const TPrecision p = AnalyseColumn(Column({"0.0002", "1.5E-05"}), 1, TPrecision{});
  EXPECT_LE(p.MinFixed, 0.0002);
  EXPECT_GT(p.MinFixed, 1.5e-05);
  EXPECT_EQ(p.MaxFixed, TPrecision{}.MaxFixed);
  // Without fixed-point values the limits stay those of the settings.
  EXPECT_EQ(AnalyseColumn(Column({"1.5E-05"}), 1, TPrecision{}).MinFixed, TPrecision{}.MinFixed);
}

// EXFOR's short exponent is an exponent to the analysis and a number to the rewriting.
TEST(PrecisionTest, ExforNotationIsReadAndRewritten) {
  TDataSheet sheet = Column({".4746+00", "1.4-1", "3.66   +00"});
  const TPrecision p = AnalyseColumn(sheet, 1, TPrecision{});
  EXPECT_EQ(p.Mean, 5);
  TPrecision scientific = p;
  scientific.MaxFixed = 0;
  scientific.MinFixed = 1;
  EXPECT_FALSE(ApplyColumnPrecision(sheet, 1, scientific));
  EXPECT_EQ(sheet.Cell(3, 1), "4.746E-01");
  EXPECT_EQ(sheet.Cell(4, 1), "1.4E-01");
  EXPECT_EQ(sheet.Cell(5, 1), "3.66E+00");
}

}  // namespace
}  // namespace quillet

namespace quillet {
namespace {

// OK on an unchanged precision dialog changes no cell; a column whose record was changed is
// rewritten, the others are left.
TEST(ChosenPrecisionTest, OnlyColumnsWhoseRecordChangedAreRewritten) {
  TDataSheet sheet;
  sheet.SetCell(1, 1, "EN");
  sheet.SetCell(1, 2, "DATA");
  sheet.SetCell(3, 1, "1.5");
  sheet.SetCell(3, 2, "2.50");
  sheet.SetCell(4, 1, "2.26");
  sheet.SetCell(4, 2, "1.4-1");
  const TDataSheet before = sheet;
  const TablePrecisions analysed = AnalyseTable(sheet, TPrecision{});
  EXPECT_FALSE(ApplyChosenTablePrecision(sheet, analysed, analysed));
  EXPECT_EQ(sheet, before);
  EXPECT_FALSE(ApplyChosenColumnPrecision(sheet, 2, analysed[1], analysed[1]));
  EXPECT_EQ(sheet, before);
  TablePrecisions chosen = analysed;
  SetDecimals(chosen[0], 1);
  EXPECT_FALSE(ApplyChosenTablePrecision(sheet, analysed, chosen));
  EXPECT_EQ(sheet.Cell(3, 1), "1.5");
  EXPECT_EQ(sheet.Cell(4, 1), "2.3");  // rewritten with one decimal
  EXPECT_EQ(sheet.Cell(3, 2), "2.50");
  EXPECT_EQ(sheet.Cell(4, 2), "1.4-1");
}

}  // namespace
}  // namespace quillet
