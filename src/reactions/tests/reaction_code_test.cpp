// Reading one REACTION code: simple reactions, combinations with their shape, and the faults
// that make a code unreadable.
#include "reactions/reaction_code.h"

#include <gtest/gtest.h>

namespace quillet {
namespace {

using Subfields = std::array<std::string, 9>;

// One readable code, the nine subfields expected for each simple reaction in order of appearance,
// and the expected combination pattern. That pattern is empty for a simple code.
struct ReadCase {
  const char* name;
  const char* code;
  std::vector<Subfields> reactions;
  const char* combination;
};

class ReadReactionCodeTest : public ::testing::TestWithParam<ReadCase> {};

// Each case is read, compared field by field, then written back. The written code must equal the
// input exactly, so reading and writing lose nothing.
TEST_P(ReadReactionCodeTest, SplitsIntoSubfields) {
  const ReadCase& c = GetParam();
  const ParsedReaction parsed = ReadReactionCode(c.code);
  ASSERT_TRUE(parsed.Ok()) << parsed.Error;
  ASSERT_EQ(parsed.Reactions.size(), c.reactions.size());
  // SF holds SF1 to SF9 at indices 0 to 8.
  for (std::size_t i = 0; i < c.reactions.size(); ++i) EXPECT_EQ(parsed.Reactions[i].SF, c.reactions[i]) << i;
  EXPECT_EQ(parsed.Combination, c.combination);
  EXPECT_EQ(WriteReactionCode(parsed), c.code);
}

// Subfields absent from the code are empty strings, for example SF4, since a fission code names no
// product.
const Subfields kPu239Fission = {"94-PU-239", "N", "F", "", "", "SIG", "", "", ""};
const Subfields kU235Fission = {"92-U-235", "N", "F", "", "", "SIG", "", "", ""};

INSTANTIATE_TEST_SUITE_P(
    Codes, ReadReactionCodeTest,
    ::testing::Values(
        ReadCase{"Simple", "(94-PU-239(N,F),,SIG)", {kPu239Fission}, ""},
        ReadCase{"ProductAndModifier",
                 "(11-NA-23(N,G)11-NA-24,,SIG,,AV)",
                 {{"11-NA-23", "N", "G", "11-NA-24", "", "SIG", "", "AV", ""}},
                 ""},
        ReadCase{"AllNineSubfields",
                 "(60-ND-146(A,X)61-PM-148-M,IND,SIG,,,EXP)",
                 {{"60-ND-146", "A", "X", "61-PM-148-M", "IND", "SIG", "", "", "EXP"}},
                 ""},
        ReadCase{"ParenthesesInsideSubfields",
                 "(92-U-235(N,F)54-XE-133,(CUM),FY,,(A))",
                 {{"92-U-235", "N", "F", "54-XE-133", "(CUM)", "FY", "", "(A)", ""}},
                 ""},
        ReadCase{"IsomerCombinationAndSlashes",
                 "(51-SB-123(N,G)51-SB-124-M1+M2/T,,SIG/RAT)",
                 {{"51-SB-123", "N", "G", "51-SB-124-M1+M2/T", "", "SIG/RAT", "", "", ""}},
                 ""},
        ReadCase{"NuclearQuantity",
                 "(98-CF-252(0,F),PR,NU/DE,,MXD)",
                 {{"98-CF-252", "0", "F", "", "PR", "NU/DE", "", "MXD", ""}},
                 ""},
        ReadCase{"HeavyIonIncident",
                 "(79-AU-197(92-U-238,X)NPART,NUM,SIG,HF)",
                 {{"79-AU-197", "92-U-238", "X", "NPART", "NUM", "SIG", "HF", "", ""}},
                 ""},
        ReadCase{"Ratio", "((94-PU-239(N,F),,SIG)/(92-U-235(N,F),,SIG))", {kPu239Fission, kU235Fission}, "((1)/(2))"},
        ReadCase{"RatioOfRatios",
                 "(((94-PU-239(N,F),,SIG)/(92-U-235(N,F),,SIG))//((94-PU-239(N,F),,SIG)/(92-U-235(N,F),,SIG)))",
                 {kPu239Fission, kU235Fission, kPu239Fission, kU235Fission},
                 "(((1)/(2))//((3)/(4)))"},
        ReadCase{"SumOverRatio",
                 "(((28-NI-58(N,N+P)27-CO-57,,SIG)+(28-NI-58(N,D)27-CO-57,,SIG))/(13-AL-27(N,A)11-NA-24,,SIG))",
                 {{"28-NI-58", "N", "N+P", "27-CO-57", "", "SIG", "", "", ""},
                  {"28-NI-58", "N", "D", "27-CO-57", "", "SIG", "", "", ""},
                  {"13-AL-27", "N", "A", "11-NA-24", "", "SIG", "", "", ""}},
                 "(((1)+(2))/(3))"},
        ReadCase{"EveryOperator",
                 "((94-PU-239(N,F),,SIG)-(92-U-235(N,F),,SIG)*(94-PU-239(N,F),,SIG)=(92-U-235(N,F),,SIG),"
                 "(94-PU-239(N,F),,SIG))",
                 {kPu239Fission, kU235Fission, kPu239Fission, kU235Fission, kPu239Fission},
                 "((1)-(2)*(3)=(4),(5))"},
        ReadCase{"OneReactionInExtraParentheses", "((94-PU-239(N,F),,SIG))", {kPu239Fission}, "((1))"}),
    [](const auto& info) { return std::string(info.param.name); });

// error need only appear somewhere in the message.
struct FaultCase {
  const char* name;
  const char* code;
  const char* error;  // a piece of the message
};

class UnreadableCodeTest : public ::testing::TestWithParam<FaultCase> {};

TEST_P(UnreadableCodeTest, GivesTheReason) {
  const FaultCase& c = GetParam();
  const ParsedReaction parsed = ReadReactionCode(c.code);
  EXPECT_FALSE(parsed.Ok());
  EXPECT_NE(parsed.Error.find(c.error), std::string::npos) << parsed.Error;
  // Any fault discards the whole code, including the reactions read before a fault found in a
  // later part.
  EXPECT_TRUE(parsed.Reactions.empty());
  EXPECT_EQ(parsed.Combination, "");
}

INSTANTIATE_TEST_SUITE_P(
    Faults, UnreadableCodeTest,
    ::testing::Values(FaultCase{"Empty", "", "empty code"},
                      FaultCase{"NoParenthesis", "94-PU-239(N,F),,SIG", "does not begin"},
                      FaultCase{"NotClosed", "(94-PU-239(N,F),,SIG", "unbalanced"},
                      FaultCase{"TextAfter", "(94-PU-239(N,F),,SIG)X", "text after"},
                      FaultCase{"NoIncidentGroup", "(94-PU-239,,SIG)", "no (SF2,SF3)"},
                      FaultCase{"NoCommaInIncidentGroup", "(94-PU-239(N),,SIG)", "no comma between SF2 and SF3"},
                      FaultCase{"NoQuantity", "(94-PU-239(N,F))", "no quantity"},
                      FaultCase{"TooManySubfields", "(94-PU-239(N,F),,SIG,,,EXP,X)", "more than nine"},
                      FaultCase{"EmptyTarget", "((N,F),,SIG)", "no (SF2,SF3)"},
                      FaultCase{"EmptyProcess", "(94-PU-239(N,),,SIG)", "SF3 is empty"},
                      FaultCase{"BadOperator", "((94-PU-239(N,F),,SIG)#(92-U-235(N,F),,SIG))", "not an operator"},
                      FaultCase{"CombinationNotClosed", "((94-PU-239(N,F),,SIG)/(92-U-235(N,F),,SIG)", "not closed"},
                      FaultCase{"FaultInSecondPart", "((94-PU-239(N,F),,SIG)/(92-U-235(N,F)))", "no quantity"}),
    [](const auto& info) { return std::string(info.param.name); });

// A combination nested `levels` deep around one simple reaction, each level adding a second part:
// ((...((A)/(A))...)/(A)).
std::string Nested(int levels) {
  // Nested(2) gives "((U/U)/U)", where U is unit: two levels, three reactions. In general the
  // result has levels + 1 reactions.
  const std::string unit = "(94-PU-239(N,F),,SIG)";
  std::string code(static_cast<std::size_t>(levels), '(');
  code += unit;
  for (int i = 0; i < levels; ++i) code += "/" + unit + ")";
  return code;
}

TEST(ReactionNesting, CodesNestedUpToTheLimitAreRead) {
  // Exactly kMaxReactionNesting levels is still read and round-trips unchanged.
  const std::string code = Nested(kMaxReactionNesting);
  const ParsedReaction parsed = ReadReactionCode(code);
  ASSERT_TRUE(parsed.Ok()) << parsed.Error;
  EXPECT_EQ(parsed.Reactions.size(), static_cast<std::size_t>(kMaxReactionNesting + 1));
  EXPECT_EQ(WriteReactionCode(parsed), code);
}

TEST(ReactionNesting, ADeeperCodeIsRefusedWithAMessage) {
  // One level more is refused with the depth message, and no reactions are kept.
  const ParsedReaction parsed = ReadReactionCode(Nested(kMaxReactionNesting + 1));
  EXPECT_FALSE(parsed.Ok());
  EXPECT_NE(parsed.Error.find("nested more than"), std::string::npos) << parsed.Error;
  EXPECT_TRUE(parsed.Reactions.empty());
}

// The file that ended the reader: a balanced code 25 000 levels deep (74 KB), and the same depth of
// "(" left open. Both are refused; the stack is never at risk.
TEST(ReactionNesting, HostileDepthsAreRefused) {
  // balanced closes every bracket. open closes only one. Both fail with the depth message, not
  // with an unbalanced-parentheses one.
  const std::string balanced = std::string(25000, '(') + "94-PU-239(N,F),,SIG" + std::string(25000, ')');
  const std::string open = std::string(25000, '(') + "94-PU-239(N,F),,SIG)";
  // Nested(25000) is the deep combination of many reactions, as opposed to brackets around a
  // single one.
  for (const std::string& code : {balanced, open, Nested(25000)}) {
    const ParsedReaction parsed = ReadReactionCode(code);
    EXPECT_FALSE(parsed.Ok());
    EXPECT_NE(parsed.Error.find("nested more than"), std::string::npos) << parsed.Error;
  }
}

}  // namespace
}  // namespace quillet
