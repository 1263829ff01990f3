// The text a value cell gets from a DATA record or from the program.
#include <gtest/gtest.h>

#include "tables/cell_value.h"

namespace quillet {
namespace {

// One case. field is the raw text, row the sheet row, source where the text came from, and cell
// the text expected; the cases leave rows 1 and 2 unchanged.
struct CellCase {
  const char* name;
  const char* field;
  int row;
  CellSource source;
  const char* cell;
};

class NormalizeCellValueTest : public ::testing::TestWithParam<CellCase> {};

TEST_P(NormalizeCellValueTest, GivesTheCellText) {
  const CellCase& c = GetParam();
  // Each case runs on its own, and the naming lambda below names it after its name field, so names
  // must be distinct identifiers.
  EXPECT_EQ(NormalizeCellValue(c.field, c.row, c.source), c.cell);
}

// From a file, blanks between a number and its exponent go, with E inserted when missing and a
// zero exponent dropped. A point is added when there is none ("7" to "7.", "1E5" to "1.E5"), but
// an 11-character field gets no point. Lowercase e is not an exponent. From the program, blanks
// stay and only the point is added.
INSTANTIATE_TEST_SUITE_P(
    Cases, NormalizeCellValueTest,
    ::testing::Values(
        CellCase{"BlankBeforeNegativeExponent", "1.5 -3", 3, CellSource::File, "1.5E-3"},
        CellCase{"BlankBeforeZeroExponent", "2.0 0", 3, CellSource::File, "2.0"},
        CellCase{"BlankBeforeText", "3.1 x", 3, CellSource::File, "3.1Ex"},
        CellCase{"BlankBeforeExponentWithE", "1.8 E-04", 3, CellSource::File, "1.8E-04"},
        CellCase{"BlanksBeforeExponentWithE", "1.40    E-01", 3, CellSource::File, "1.40E-01"},
        CellCase{"BlankBeforeSignedZero", " 4.5  +00 ", 4, CellSource::File, "4.5"},
        CellCase{"IntegerGetsPoint", "7", 3, CellSource::File, "7."},
        CellCase{"PointBeforeCapitalE", "1E5", 3, CellSource::File, "1.E5"},
        CellCase{"ImpliedExponentUnchanged", "1.23+4", 3, CellSource::File, "1.23+4"},
        CellCase{"NegativeUnchanged", "-2.5", 3, CellSource::File, "-2.5"},
        CellCase{"EmptyStaysEmpty", "", 3, CellSource::File, ""},
        CellCase{"SmallEIsNotAnExponent", "1e5", 3, CellSource::File, "1e5."},
        CellCase{"TextGetsPointToo", "ABC", 3, CellSource::File, "ABC."},
        CellCase{"BlankAndPointFromBothRules", "2 -3", 3, CellSource::File, "2.E-3"},
        CellCase{"FullFieldKeepsItsLastCharacter", "12345678E+1", 3, CellSource::File, "12345678E+1"},
        CellCase{"TenCharactersGetThePoint", "1234567890", 3, CellSource::File, "1234567890."},
        CellCase{"HeadingUnchanged", "7 1", 1, CellSource::File, "7 1"},
        CellCase{"UnitsUnchanged", "MEV", 2, CellSource::File, "MEV"},
        CellCase{"ProgramKeepsBlanks", "1.5 -3", 3, CellSource::Program, "1.5 -3"},
        CellCase{"ProgramAddsPoint", "5", 5, CellSource::Program, "5."},
        CellCase{"ProgramAppendedPointKept", "1E5.", 3, CellSource::Program, "1E5."}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quillet
