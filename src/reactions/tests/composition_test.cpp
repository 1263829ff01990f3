// The REACTION builder's rules: code extraction from a box, the quantity rules, the composed
// pieces, the pointer and the enabling rules.
#include "reactions/composition.h"

#include <gtest/gtest.h>

namespace quillet {
namespace {

// The order matters for the By Name cases: "1-PN-0" comes before "7-N-0" and "92-U-235" before
// "92-U-235-M", while 95-AM-242 appears only through its -G and -M isomers.
const std::vector<std::string> kIsotopes = {"1-PN-0",   "1-H-1",      "7-N-0",       "26-FE-56",
                                            "92-U-235", "92-U-235-M", "95-AM-242-G", "95-AM-242-M"};
// Among the boxes tested, only the target and the process resolve these compound names.
const std::vector<std::string> kCompounds = {"1-H-D2O", "6-C-CMP"};

// The name becomes the test's suffix through the lambda that ends the instantiation, so it must
// stay a valid gtest name of letters, digits and underscores.
struct ExtractCase {
  const char* name;
  ReactionFrameKind kind;
  ElementSortForm sort;
  ReactionBox box;
  const char* text;
  const char* code;
};

class ExtractCodeTest : public ::testing::TestWithParam<ExtractCase> {};

TEST_P(ExtractCodeTest, ReadsTheBox) {
  const ExtractCase& c = GetParam();
  // A fresh reader is built for each case, with that case's frame kind and sort form over the
  // fixed lists above.
  const ReactionCodeReader reader(c.kind, c.sort, kIsotopes, kCompounds);
  EXPECT_EQ(reader.ExtractCode(c.text, c.box), c.code);
}

constexpr auto kCompact = ReactionFrameKind::Compact;
constexpr auto kFull = ReactionFrameKind::Full;
constexpr auto kByName = ElementSortForm::ByName;
constexpr auto kByCharge = ElementSortForm::ByCharge;

// Worked cases: a list item keeps the part before " - "; typed text is trimmed and uppercased.
// Under By Name, "U-235" gives "92-U-235", the first match in load order, though "92-U-235-M" also
// fits. "U-235-" can only be the isomer. "AM-242" gives "95-AM-242" from its isomers. Text that
// matches nothing, or has no hyphen, comes back as typed, uppercased.
INSTANTIATE_TEST_SUITE_P(
    Boxes, ExtractCodeTest,
    ::testing::Values(
        ExtractCase{"ListItemByCharge", kFull, kByCharge, ReactionBox::Target, "92-U-235 - Uranium 235", "92-U-235"},
        ExtractCase{"TypedLowerCaseIsUpperCased", kFull, kByCharge, ReactionBox::Process, "n+p", "N+P"},
        ExtractCase{"TypedTextIsTrimmed", kCompact, kByCharge, ReactionBox::Parameter, " sig ", "SIG"},
        ExtractCase{"PartBeforeSeparatorTrimmed", kCompact, kByCharge, ReactionBox::Quantity, " ,SIG - Cross section",
                    ",SIG"},
        ExtractCase{"ByChargeKeepsSymbolMass", kFull, kByCharge, ReactionBox::Target, "U-235", "U-235"},
        ExtractCase{"ByNameFindsTheNuclide", kFull, kByName, ReactionBox::Target, "U-235 - Uranium 235", "92-U-235"},
        ExtractCase{"ByNameTypedText", kCompact, kByName, ReactionBox::Product, "fe-56", "26-FE-56"},
        ExtractCase{"ByNameFirstInLoadOrder", kFull, kByName, ReactionBox::Product, "U-235", "92-U-235"},
        ExtractCase{"ByNameCompoundForTarget", kFull, kByName, ReactionBox::Target, "H-D2O - Heavy water", "1-H-D2O"},
        ExtractCase{"ByNameNoCompoundForIncident", kFull, kByName, ReactionBox::Incident, "H-D2O", "H-D2O"},
        ExtractCase{"ByNameCompoundForProcess", kFull, kByName, ReactionBox::Process, "C-CMP", "6-C-CMP"},
        ExtractCase{"ByNameCompactParticleIsANuclideBox", kCompact, kByName, ReactionBox::Particle, "U-235",
                    "92-U-235"},
        ExtractCase{"ByNameCompactParticleHasNoCompounds", kCompact, kByName, ReactionBox::Particle, "C-CMP", "C-CMP"},
        ExtractCase{"ByNameFullParticleUnchanged", kFull, kByName, ReactionBox::Particle, "U-235", "U-235"},
        ExtractCase{"ByNameQuantityBoxesUnchanged", kFull, kByName, ReactionBox::Branch, "U-235", "U-235"},
        ExtractCase{"ByNameWithoutHyphenUnchanged", kFull, kByName, ReactionBox::Incident, "n", "N"},
        // Natural nitrogen, not the pion code that merely contains "N-0".
        ExtractCase{"ByNameWholeSymbolMassFirst", kFull, kByName, ReactionBox::Target, "N-0 - Nitrogen", "7-N-0"},
        ExtractCase{"ByNamePartOfACode", kFull, kByName, ReactionBox::Target, "U-235-", "92-U-235-M"},
        ExtractCase{"ByNameNuclideListedOnlyByItsIsomers", kFull, kByName, ReactionBox::Product, "AM-242", "95-AM-242"},
        ExtractCase{"ByNameIsomerItself", kFull, kByName, ReactionBox::Product, "AM-242-M", "95-AM-242-M"},
        ExtractCase{"ByNameNothingFound", kFull, kByName, ReactionBox::Target, "XX-999", "XX-999"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ElementSortTest, ZeroIsByCharge) {
  EXPECT_EQ(ElementSortFromSetting(0), ElementSortForm::ByCharge);
  EXPECT_EQ(ElementSortFromSetting(1), ElementSortForm::ByName);
}

struct QuantityCase {
  const char* name;
  ReactionFields fields;
  const char* compact;  // rule Q
  const char* detail;   // rule D
};

// The arguments follow subfield order: SF5 to SF8, then the combined quantity, then SF9.
ReactionFields Q(std::string sf5, std::string sf6, std::string sf7, std::string sf8, std::string qnt, std::string sf9) {
  ReactionFields f;
  f.SF5 = std::move(sf5), f.SF6 = std::move(sf6), f.SF7 = std::move(sf7), f.SF8 = std::move(sf8);
  f.QNT = std::move(qnt), f.SF9 = std::move(sf9);
  return f;
}

class QuantityRuleTest : public ::testing::TestWithParam<QuantityCase> {};

TEST_P(QuantityRuleTest, ComposesTheQuantity) {
  const QuantityCase& c = GetParam();
  EXPECT_EQ(CompactQuantity(c.fields), c.compact);
  ReactionFields detail = c.fields;
  // The detail rule is checked without QNT, so it shows what the single boxes give on their own.
  detail.QNT.clear();
  EXPECT_EQ(DetailQuantity(detail), c.detail);
}

// Traces: an empty SF5 still takes its comma, so SF6 alone gives ",SIG". SF9 after SF6 crosses SF7
// and SF8, giving ",SIG,,,EVAL". Trailing empty subfields are dropped, as in ",SIG,,AV". In the
// compact rule a combined quantity replaces SF5-SF8: "(CUM),FY,,FRC" already spans four subfields,
// so CALC follows one comma.
INSTANTIATE_TEST_SUITE_P(
    Rules, QuantityRuleTest,
    ::testing::Values(
        QuantityCase{"OnlyParameter", Q("", "SIG", "", "", "", ""), ",SIG", ",SIG"},
        QuantityCase{"ParameterAndDataType", Q("", "SIG", "", "", "", "EVAL"), ",SIG,,,EVAL", ",SIG,,,EVAL"},
        QuantityCase{"ModifierWithoutDataType", Q("", "SIG", "", "AV", "", ""), ",SIG,,AV", ",SIG,,AV"},
        QuantityCase{"ParticleConsidered", Q("", "DA", "N", "", "", ""), ",DA,N", ",DA,N"},
        QuantityCase{"Branch", Q("PAR", "SIG", "", "", "", ""), "PAR,SIG", "PAR,SIG"},
        QuantityCase{"AllFive", Q("PAR", "DA", "N", "REL", "", "CALC"), "PAR,DA,N,REL,CALC", "PAR,DA,N,REL,CALC"},
        QuantityCase{"CombinedQuantityIgnoresSingleBoxes", Q("PAR", "DA", "", "", ",SIG", ""), ",SIG", "PAR,DA"},
        QuantityCase{"CombinedQuantityOfFourFieldsAndDataType", Q("", "", "", "", "(CUM),FY,,FRC", "CALC"),
                     "(CUM),FY,,FRC,CALC", ",,,,CALC"},
        // SF9 stands in the ninth subfield: ",SIG" is filled up to SF8 first.
        QuantityCase{"CombinedQuantityFilledUpBeforeDataType", Q("", "", "", "", ",SIG", "EVAL"), ",SIG,,,EVAL",
                     ",,,,EVAL"}),
    [](const auto& info) { return std::string(info.param.name); });

// Sets SF1-SF4 on top of the quantity fields built by Q.
ReactionFields Reaction(std::string sf1, std::string sf2, std::string sf3, std::string sf4, ReactionFields q) {
  q.SF1 = std::move(sf1), q.SF2 = std::move(sf2), q.SF3 = std::move(sf3), q.SF4 = std::move(sf4);
  return q;
}

TEST(ComposeTest, CompactReactionWithoutPointerAndOuterParentheses) {
  // The product is followed directly by the SF5 comma, so an empty SF5 before SIG gives ",,".
  EXPECT_EQ(ComposeReaction(Reaction("26-FE-56", "N", "P", "25-MN-56", Q("", "SIG", "", "", "", ""))),
            "26-FE-56(N,P)25-MN-56,,SIG");
  // A nuclear quantity has no product: ")" is followed by ",".
  EXPECT_EQ(ComposeReaction(Reaction("98-CF-252", "0", "F", "", Q("PR", "NU", "", "", "", ""))),
            "98-CF-252(0,F),PR,NU");
  EXPECT_EQ(ComposeReaction(Reaction("92-U-235", "N", "F", "", Q("", "", "", "", ",SIG", "EVAL"))),
            "92-U-235(N,F),,SIG,,,EVAL");
}

// The head ends with the comma that closes SF4, so the quantity and detail pieces begin with the
// comma of the empty SF5; a pointer goes before the head's "(".
TEST(ComposeTest, FullFramePieces) {
  const ReactionFields f = Reaction("92-U-235", "N", "F", "", Q("", "SIG", "", "", ",SIG", "EVAL"));
  EXPECT_EQ(ComposeHead("", f), "(92-U-235(N,F),");
  EXPECT_EQ(ComposeHead("1", f), "1(92-U-235(N,F),");
  EXPECT_EQ(ComposeQuantity(f), ",SIG,,,EVAL)");
  ReactionFields noDataType = f;
  noDataType.SF9.clear();
  // Without SF9 the quantity piece stops after SF6 and closes the code.
  EXPECT_EQ(ComposeQuantity(noDataType), ",SIG)");
  EXPECT_EQ(ComposeDetail(noDataType), ",SIG)");
  EXPECT_EQ(ComposeHead("", f) + ComposeDetail(noDataType), "(92-U-235(N,F),,SIG)");
}

TEST(PointerTest, PrefixOnlyWhenUsed) {
  EXPECT_EQ(PointerPrefix(true, "1"), "1");
  EXPECT_EQ(PointerPrefix(false, "1"), "");
}

// In these cases only "1" to "8" step; "9", letters, an empty value, a signed value, a blank-led
// value and a mixed value come back unchanged.
TEST(PointerTest, NextValue) {
  const std::vector<std::pair<std::string, std::string>> cases = {{"1", "2"}, {"8", "9"},   {"9", "9"},   {"A", "A"},
                                                                  {"", ""},   {"1a", "1a"}, {"-1", "-1"}, {" 1", " 1"}};
  for (const auto& [value, next] : cases) EXPECT_EQ(NextPointerValue(value), next) << value;
}

// Only the incident "0" takes the product away; particles and nuclides both allow it.
TEST(EnablingTest, ProductFollowsTheIncidentParticle) {
  EXPECT_FALSE(ProductAvailable("0"));
  EXPECT_TRUE(ProductAvailable("N"));
  EXPECT_TRUE(ProductAvailable("6-C-12"));
}

// Box order: target, incident, process, product, SF6, combined quantity, then whether the product
// box is enabled.
TEST(EnablingTest, CompactNewRecord) {
  struct Case {
    CompactBoxTexts boxes;
    bool enabled;
  };
  // New Record needs target, incident and process, plus either SF6 or a combined quantity; an
  // empty or disabled product does not block it.
  const std::vector<Case> cases = {
      {{"26-FE-56", "N", "P", "25-MN-56", "SIG", "", true}, true},
      {{"95-AM-241", "N", "EL", "", "WID", "", true}, true},         // no product: (N,EL)
      {{"98-CF-252", "0", "F", "", "NU", "", false}, true},          // product box disabled
      {{"26-FE-56", "N", "P", "25-MN-56", "", ",SIG", true}, true},  // the combined quantity
      {{"26-FE-56", "N", "P", "25-MN-56", "", "", true}, false},     // neither SF6 nor a quantity
      {{"", "N", "P", "25-MN-56", "SIG", "", true}, false},
      {{"26-FE-56", "", "P", "25-MN-56", "SIG", "", true}, false},
      {{"26-FE-56", "N", "", "25-MN-56", "SIG", "", true}, false},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(CompactRecordEnabled(cases[i].boxes), cases[i].enabled) << i;
}

// Unlike NextPointerValue, this steps past "9" to "A" and reads "b" as "B", giving "C".
TEST(PointerAfterLinesTest, TheOneAfterTheLastPointer) {
  EXPECT_EQ(PointerAfterLines({"1(92-U-235(N,F),,SIG)", "2(92-U-238(N,F),,SIG)"}), "3");
  EXPECT_EQ(PointerAfterLines({"(92-U-235(N,F),,SIG)"}), "1");
  EXPECT_EQ(PointerAfterLines({}), "1");
  // Continuation lines and free text carry no pointer; a pointer may stand alone before its text.
  EXPECT_EQ(PointerAfterLines({"1(92-U-235(N,F),", " SIG)", "2 see text", "Text(x)"}), "3");
  EXPECT_EQ(PointerAfterLines({"9(A)"}), "A");
  EXPECT_EQ(PointerAfterLines({"b(A)"}), "C");
}

// The head's Add needs all three head codes; the quantity and detail Adds need only a code that is
// not empty.
TEST(EnablingTest, FullFrameButtons) {
  EXPECT_TRUE(HeadAddEnabled("92-U-235", "N", "F"));
  EXPECT_FALSE(HeadAddEnabled("92-U-235", "N", ""));
  EXPECT_TRUE(QuantityAddEnabled(",SIG"));
  EXPECT_FALSE(QuantityAddEnabled(""));
  EXPECT_TRUE(DetailAddEnabled("SIG"));
  EXPECT_FALSE(DetailAddEnabled(""));
}

}  // namespace
}  // namespace quillet
