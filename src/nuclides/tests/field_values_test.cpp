// The value rules of the decay-data and nuclide-field editors: numbers, whole numbers, checked list
// codes, the "Element Sort" nuclide lookup, radiation groups and their chaining, InsertDecayPiece,
// the pointer "Add" and the closing ")" of OK.
#include "nuclides/field_values.h"

#include <gtest/gtest.h>

#include <array>

#include "nuclides/decay_records.h"

namespace quillet {
namespace {

// One input text with what NumberValue and IntegerValue should each make of it; name becomes the
// case's suffix through the instantiation's lambda.
struct ValueCase {
  const char* name;
  const char* text;
  const char* number;
  const char* integer;
};

class NumberRules : public ::testing::TestWithParam<ValueCase> {};

// Both rules run on the same text, so each case shows where they differ. "1099.2" keeps its
// decimals as a number but becomes "1099." as an integer, while "1099" gets a point under both.
TEST_P(NumberRules, NumberAndInteger) {
  EXPECT_EQ(NumberValue(GetParam().text), GetParam().number);
  EXPECT_EQ(IntegerValue(GetParam().text), GetParam().integer);
}

// The cases show several behaviours. " 3.5 " is trimmed to "3.5" and "3.". A sign is kept ("+1.").
// "1.2E-3" keeps its exponent as a number but is cut at the point as an integer, giving "1.".
// Empty text stays empty.
INSTANTIATE_TEST_SUITE_P(Values, NumberRules,
                         ::testing::Values(ValueCase{"Whole", "1099", "1099.", "1099."},
                                           ValueCase{"Decimal", "1099.2", "1099.2", "1099."},
                                           ValueCase{"Empty", "", "", ""},
                                           ValueCase{"Blanks", " 3.5 ", "3.5", "3."},
                                           ValueCase{"Signed", "+1.", "+1.", "+1."},
                                           ValueCase{"Exponent", "1.2E-3", "1.2E-3", "1."}),
                         [](const auto& info) { return std::string(info.param.name); });

// Both a list item ("D - Days") and a lower-case typed code ("min") pass and are returned
// upper-cased, with no message.
TEST(KeptListCode, ItemTypedCodeAndMissing) {
  const std::vector<std::string> kept = {"D", "H", "MIN", "SEC"};
  ScriptedPrompter prompter;
  EXPECT_EQ(KeptListCode("D - Days", kept, kTimeCodeMissing, prompter), "D");
  EXPECT_EQ(KeptListCode("min", kept, kTimeCodeMissing, prompter), "MIN");
  EXPECT_TRUE(prompter.Messages().empty());
  // A code outside kept yields nullopt and exactly one message, the text passed in. The size check
  // also proves that the two earlier calls showed nothing.
  EXPECT_EQ(KeptListCode("YR", kept, kTimeCodeMissing, prompter), std::nullopt);
  ASSERT_EQ(prompter.Messages().size(), 1U);
  EXPECT_EQ(prompter.Messages()[0].text, "Time code does not exist");
}

// With a non-zero element sort, the code read from the text ("FE-56") is completed to the kept
// code that carries the charge ("26-FE-56"). The isomer "26-FE-56-M" is not picked for it.
TEST(NuclideCode, ElementSortNamesTheFullCode) {
  const std::vector<std::string> codes = {"2-HE-4", "26-FE-56", "26-FE-56-M", "26-FE-59"};
  const NuclideCodeReader byName(1, codes);
  EXPECT_EQ(byName.Code("FE-56 - Iron 56"), "26-FE-56");
  EXPECT_EQ(byName.Code("fe-59"), "26-FE-59");
  // A particle has no hyphen and stays as it is.
  EXPECT_EQ(byName.Code("A - Alpha"), "A");
  // Not kept: no existence check, the code as read.
  EXPECT_EQ(byName.Code("XX-1"), "XX-1");
  // With element sort 0 the code is only upper-cased, never completed: "FE-56" stays "FE-56".
  const NuclideCodeReader byCharge(0, codes);
  EXPECT_EQ(byCharge.Code("FE-56 - Iron 56"), "FE-56");
  EXPECT_EQ(byCharge.Code("26-fe-59"), "26-FE-59");
}

// Compound codes are completed the same way as nuclide codes.
TEST(NuclideCode, CompoundsAfterNuclides) {
  const NuclideCodeReader reader(1, {"26-FE-56"}, {"26-FE-CMP"});
  EXPECT_EQ(reader.Code("FE-56 - Iron"), "26-FE-56");
  EXPECT_EQ(reader.Code("FE-CMP - Iron compound"), "26-FE-CMP");
}

// The number is followed directly by the unit; if either one is missing the result is empty.
TEST(HalfLife, NeedsNumberAndUnit) {
  EXPECT_EQ(HalfLifeText("44.6", "D"), "44.6D");
  EXPECT_EQ(HalfLifeText("", "D"), "");
  EXPECT_EQ(HalfLifeText("44.6", ""), "");
}

struct GroupCase {
  const char* name;
  const char* type;
  const char* energy;
  const char* abundance;
  const char* text;
  int dropped;
};

class RadiationGroups : public ::testing::TestWithParam<GroupCase> {};

TEST_P(RadiationGroups, TrailingCommasDroppedAndCounted) {
  const GroupCase& c = GetParam();
  const RadiationGroup group = MakeRadiationGroup(c.type, c.energy, c.abundance);
  EXPECT_EQ(group.text, c.text);
  EXPECT_EQ(group.dropped, c.dropped);
}

// dropped counts the empty subfields cut from the end. "DG" alone gives ",DG" with 2 dropped. An
// energy without a type keeps the empty type as ",,1099." with 1 dropped. Nothing at all gives ""
// with all 3 dropped.
INSTANTIATE_TEST_SUITE_P(Groups, RadiationGroups,
                         ::testing::Values(GroupCase{"Full", "DG", "1099.2", "0.565", ",DG,1099.2,0.565", 0},
                                           GroupCase{"TypeOnly", "DG", "", "", ",DG", 2},
                                           GroupCase{"NoAbundance", "DG", "1099.", "", ",DG,1099.", 1},
                                           GroupCase{"EnergyOnly", "", "1099.", "", ",,1099.", 1},
                                           GroupCase{"Nothing", "", "", "", "", 3}),
                         [](const auto& info) { return std::string(info.param.name); });

// The radiation "Add" on the text as it stands: what the formats manual allows (a blank only at the
// start of a field, a record broken after the comma that ends a field, empty subfields kept by
// their commas, no trailing commas) whatever was written before.
struct ChainCase {
  const char* name;
  TextLines lines;
  const char* type;
  const char* energy;
  const char* abundance;
  TextLines after;
};

class RadiationFields : public ::testing::TestWithParam<ChainCase> {};

TEST_P(RadiationFields, AddRadiationGroup) {
  const ChainCase& c = GetParam();
  TextLines lines = c.lines;
  AddRadiationGroup(lines, MakeRadiationGroup(c.type, c.energy, c.abundance));
  EXPECT_EQ(lines, c.after);
}

// A continuation line is indented so that its type sits under the first type. In
// "(26-FE-59,44.6D,DG" the first type starts at column 16, hence sixteen blanks. After
// "((1.)60-ND-138,5.04HR," it starts at column 22, and after "(54-XE-123,2.1HR," at column 17.
INSTANTIATE_TEST_SUITE_P(
    Chains, RadiationFields,
    ::testing::Values(
        ChainCase{"FirstFieldOfAnOpenRecord", {"(26-FE-59,44.6D"}, "DG", "", "", {"(26-FE-59,44.6D,DG"}},
        // The second field: the first gets back its two empty subfields, the line ends with the
        // comma that separates the fields and the type stands under the first type.
        ChainCase{"SecondFieldUnderTheFirstType",
                  {"(26-FE-59,44.6D,DG"},
                  "DG",
                  "1291.6",
                  "",
                  {"(26-FE-59,44.6D,DG,,,", "                DG,1291.6"}},
        ChainCase{"ThirdFieldLinesUpToo",
                  {"(26-FE-59,44.6D,DG,,,", "                DG,1291.6"},
                  "DB",
                  "",
                  "0.1",
                  {"(26-FE-59,44.6D,DG,,,", "                DG,1291.6,,", "                DB,,0.1"}},
        // After "New Record": the field goes into the record, before its ")".
        ChainCase{"ClosedRecordTakesTheField",
                  {"(54-XE-123,2.1HR,DG,148.9,0.493)"},
                  "DG",
                  "178.1",
                  "0.151",
                  {"(54-XE-123,2.1HR,DG,148.9,0.493,", "                 DG,178.1,0.151)"}},
        ChainCase{"ClosedRecordWithoutRadiation", {"(54-XE-123,2.1HR)"}, "DG", "178.1", "", {"(54-XE-123,2.1HR,DG,178.1)"}},
        ChainCase{"NuclideAloneGetsTheEmptyHalfLife", {"(59-PR-140"}, "B+/EC", "", "0.500", {"(59-PR-140,,B+/EC,,0.500"}},
        ChainCase{"FlagSkipped",
                  {"((1.)60-ND-138,5.04HR,DG,328.,0.065)"},
                  "B+",
                  "",
                  "0.006",
                  {"((1.)60-ND-138,5.04HR,DG,328.,0.065,", "                      B+,,0.006)"}},
        // Only the last record counts: earlier records and their fields are left alone.
        ChainCase{"LastRecordOfSeveral",
                  {"(26-FE-59,44.6D,DG,1099.2,0.565)", "(25-MN-54,312.D"},
                  "DG",
                  "834.8",
                  "",
                  {"(26-FE-59,44.6D,DG,1099.2,0.565)", "(25-MN-54,312.D,DG,834.8"}},
        // A comma typed at the end stands for nothing more.
        ChainCase{"TrailingCommaTyped",
                  {"(26-FE-59,44.6D,DG,1099.2,"},
                  "DG",
                  "1291.6",
                  "",
                  {"(26-FE-59,44.6D,DG,1099.2,,", "                DG,1291.6"}},
        // A field without a type cannot begin a line.
        ChainCase{"NoTypeStaysOnTheLine",
                  {"(26-FE-59,44.6D,DG,1099.2"},
                  "",
                  "1291.6",
                  "",
                  {"(26-FE-59,44.6D,DG,1099.2,,,1291.6"}},
        ChainCase{"EmptyTextTakesTheGroup", {}, "DG", "1099.", "0.5", {",DG,1099.,0.5"}},
        ChainCase{"FreeTextAfterTheRecord",
                  {"(26-FE-59,44.6D) see text"},
                  "DG",
                  "",
                  "",
                  {"(26-FE-59,44.6D) see text,DG"}},
        ChainCase{"BlankLinesAfterTheRecordDropped", {"(26-FE-59,44.6D", "  "}, "DG", "", "", {"(26-FE-59,44.6D,DG"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Every "/"-joined mode must be a kept code. The result is upper-cased, and a list item yields
// only its code.
TEST(RadiationType, SlashJoinedModesEachChecked) {
  const std::vector<std::string> kept = {"B+", "DG", "EC"};
  ScriptedPrompter prompter;
  EXPECT_EQ(KeptRadiationCode("B+/EC", kept, prompter), "B+/EC");
  EXPECT_EQ(KeptRadiationCode("DG - Decay gamma", kept, prompter), "DG");
  EXPECT_EQ(KeptRadiationCode("b+/ec", kept, prompter), "B+/EC");
  EXPECT_TRUE(prompter.Messages().empty());
  // "B+/XX" fails on its second mode, "B+/" on its empty second mode, and "SIG" on not being kept.
  // Each failure shows one message, hence three.
  for (const char* wrong : {"B+/XX", "B+/", "SIG"}) EXPECT_EQ(KeptRadiationCode(wrong, kept, prompter), std::nullopt) << wrong;
  ASSERT_EQ(prompter.Messages().size(), 3U);
  EXPECT_EQ(prompter.Messages()[0].text, "Radiation Type code does not exist");
}

// The number rule is applied to each "/"-separated value: "708/738" gives "708./738.". Blanks are
// trimmed and empty text stays empty.
TEST(DecayNumber, EachValueOfASlashList) {
  EXPECT_EQ(DecayNumber("708/738"), "708./738.");
  EXPECT_EQ(DecayNumber(" 1099 "), "1099.");
  EXPECT_EQ(DecayNumber("0.5"), "0.5");
  EXPECT_EQ(DecayNumber(""), "");
}

// caret is an offset into the whole text that counts two characters per line break. In
// "SecondLine", 22 + 9 is the 20 characters of the first line, plus 2, plus the end of
// "(26-FE-60".
struct PieceCase {
  const char* name;
  TextLines lines;
  int caret;
  const char* piece;
  TextLines after;
  int caretAfter;
};

class DecayPieces : public ::testing::TestWithParam<PieceCase> {};

TEST_P(DecayPieces, InsertDecayPiece) {
  const PieceCase& c = GetParam();
  FrameText text{c.lines, c.caret};
  InsertDecayPiece(text, c.piece);
  EXPECT_EQ(text.lines, c.after);
  EXPECT_EQ(text.caret, c.caretAfter);
}

// The piece goes at the end of the caret's line, not at the caret: caret 3 in "(26-FE-59" still
// appends and ends at 15. A caret past the end counts as the last line. Caret 3 in "(A","(B" falls
// between CR and LF and counts as the first line.
INSTANTIATE_TEST_SUITE_P(
    Pieces, DecayPieces,
    ::testing::Values(
        // One line: at its end whatever the caret: the flag "Add", then the nuclide "Add".
        PieceCase{"OneLineCaretAtStart", {"((1.),"}, 0, "26-FE-59", {"((1.),26-FE-59"}, 14},
        PieceCase{"OneLineCaretInside", {"(26-FE-59"}, 3, ",44.6D", {"(26-FE-59,44.6D"}, 15},
        PieceCase{"SecondLine", {"(26-FE-59,44.6D,DG,,", "(26-FE-60"}, 22 + 9, ",1.5E6Y", {"(26-FE-59,44.6D,DG,,", "(26-FE-60,1.5E6Y"}, 38},
        PieceCase{"FirstLineMiddle", {"(26-FE-59)", "(27-CO-60)"}, 9, ",44.6D", {"(26-FE-59,44.6D)", "(27-CO-60)"}, 15},
        PieceCase{"PastTheEnd", {"(A", "(B"}, 99, "X", {"(A", "(BX"}, 7},
        PieceCase{"BetweenCrAndLf", {"(A", "(B"}, 3, "X", {"(AX", "(B"}, 3},
        PieceCase{"EmptyText", {}, 0, "26-FE-59", {"26-FE-59"}, 8}),
    [](const auto& info) { return std::string(info.param.name); });

// In an empty text the first Add begins the line ("(26-FE-59") and the next one appends to it.
TEST(DecayPieces, AddStartsALineInAnEmptyText) {
  FrameText text;
  AddDecayPiece(text, "(26-FE-59", "26-FE-59");
  EXPECT_EQ(text.lines, TextLines{"(26-FE-59"});
  AddDecayPiece(text, ",44.6D", ",44.6D");
  EXPECT_EQ(text.lines, TextLines{"(26-FE-59,44.6D"});
}

// A digit pointer steps up by one ("1" gives "2"), but "9" stays because a pointer is one column.
// A letter stays, and an empty pointer gives a bare "(".
TEST(PointerAdd, WholeNumbersStepUpOthersStay) {
  for (const auto& [value, line, next] : std::vector<std::array<std::string, 3>>{
           {"1", "1(", "2"}, {"B", "B(", "B"}, {"9", "9(", "9"}, {"", "(", ""}}) {
    const PointerStep step = PointerAdd(value);
    EXPECT_EQ(step.line, line) << value;
    // A pointer is one column: 9 has no next value.
    EXPECT_EQ(step.next, next) << value;
  }
}

struct CloseCase {
  const char* name;
  TextLines lines;
  TextLines after;
};

class ClosingParenthesis : public ::testing::TestWithParam<CloseCase> {};

TEST_P(ClosingParenthesis, CloseLastRecord) {
  TextLines lines = GetParam().lines;
  CloseLastRecord(lines);
  EXPECT_EQ(lines, GetParam().after);
}

// Only an open last record gets ")", with its trailing blanks cut first: "(HL1,26-FE-59  " becomes
// "(HL1,26-FE-59)". Nothing changes for a line already ending in ")" (even with blanks), an empty
// last line, no lines, or free text.
INSTANTIATE_TEST_SUITE_P(
    Close, ClosingParenthesis,
    ::testing::Values(CloseCase{"Open", {"(26-FE-59,44.6D"}, {"(26-FE-59,44.6D)"}},
                      CloseCase{"Closed", {"(HL1,26-FE-59)"}, {"(HL1,26-FE-59)"}},
                      CloseCase{"TrailingBlanks", {"(A,B)", "(HL1,26-FE-59  "}, {"(A,B)", "(HL1,26-FE-59)"}},
                      CloseCase{"ClosedWithBlanks", {"(A,B)  "}, {"(A,B)  "}},
                      CloseCase{"EmptyLastLine", {"(A", ""}, {"(A", ""}},
                      CloseCase{"NoLine", {}, {}},
                      CloseCase{"ChainedGroups", {"(26-FE-59,44.6D,DG,,", "               ,DG,1291.6"},
                                {"(26-FE-59,44.6D,DG,,", "               ,DG,1291.6)"}},
                      // Free text after closed codes is text, not an open record.
                      CloseCase{"FreeTextAfterCode", {"(15-P-30,2.55MIN,AR,511.)", "see text"},
                                {"(15-P-30,2.55MIN,AR,511.)", "see text"}},
                      CloseCase{"FreeTextOnly", {"0.009+-0.002 %/fis."}, {"0.009+-0.002 %/fis."}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quillet
