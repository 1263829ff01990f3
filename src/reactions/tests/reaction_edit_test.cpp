// "REACTION Edit" on the codes of its text: finding the code of a line, reading a simple code,
// replacing it, and joining the last two codes into a combination.
#include "reactions/reaction_edit.h"

#include <gtest/gtest.h>

namespace quillet {
namespace {

using Lines = std::vector<std::string>;

const Lines kText = {"1(92-U-235(N,F),,SIG)", "2(94-PU-239(N,F),,", " SIG) Relative to U-235", " Free text."};

TEST(ReactionEditTest, CodesWithTheirPointersAndLines) {
  const std::vector<TextCode> codes = TextCodes(kText);
  ASSERT_EQ(codes.size(), 2U);
  EXPECT_EQ(codes[0].pointer, "1");
  EXPECT_EQ(codes[0].code, "(92-U-235(N,F),,SIG)");
  EXPECT_EQ(codes[1].first, 1);
  EXPECT_EQ(codes[1].last, 2);
  EXPECT_EQ(codes[1].code, "(94-PU-239(N,F),,SIG)");
  // Free text after a code belongs to it; a line before any code to none.
  EXPECT_EQ(CodeAtLine(kText, 3)->first, 1);
  EXPECT_EQ(CodeAtLine(kText, 2)->first, 1);
  EXPECT_FALSE(CodeAtLine({"Text first", "(A(B,C),,D)"}, 0).has_value());
}

TEST(ReactionEditTest, CaretLineCountsTwoForABreak) {
  const Lines lines = {"abc", "de", "f"};
  EXPECT_EQ(CaretLine(lines, 0), 0);
  EXPECT_EQ(CaretLine(lines, 3), 0);
  EXPECT_EQ(CaretLine(lines, 5), 1);
  EXPECT_EQ(CaretLine(lines, 9), 2);
  EXPECT_EQ(CaretLine(lines, 99), 2);
  EXPECT_EQ(CaretLine({}, 4), 0);
}

TEST(ReactionEditTest, SimpleReactionOnly) {
  const std::optional<ReactionUnit> unit = SimpleReaction("(92-U-235(N,F)ELEM/MASS,CUM,FY,,,EVAL)");
  ASSERT_TRUE(unit.has_value());
  EXPECT_EQ(unit->SF[0], "92-U-235");
  EXPECT_EQ(unit->SF[3], "ELEM/MASS");
  EXPECT_EQ(unit->SF[5], "FY");
  EXPECT_EQ(unit->SF[8], "EVAL");
  EXPECT_FALSE(SimpleReaction("((92-U-235(N,F),,SIG)/(94-PU-239(N,F),,SIG))").has_value());
  EXPECT_FALSE(SimpleReaction("(92-U-235(N,F").has_value());
}

TEST(ReactionEditTest, ReplaceKeepsPointerAndText) {
  const TextCode at = *CodeAtLine(kText, 2);
  EXPECT_EQ(ReplaceCode(kText, at, "(94-PU-239(N,F),,NU)"),
            (Lines{"1(92-U-235(N,F),,SIG)", "2(94-PU-239(N,F),,NU) Relative to U-235", " Free text."}));
}

TEST(ReactionEditTest, CombineTheLastTwo) {
  const Lines two = {"(92-U-235(N,F),,SIG)", "(94-PU-239(N,F),,SIG)"};
  for (const std::string_view op : kOfferedOperators) {
    const std::optional<Lines> out = CombineLastTwo(two, op);
    ASSERT_TRUE(out.has_value());
    const std::string expected = "((92-U-235(N,F),,SIG)" + std::string(op) + "(94-PU-239(N,F),,SIG))";
    EXPECT_EQ(*out, Lines{expected});
    // What is written reads back as a combination of the two.
    const ParsedReaction parsed = ReadReactionCode(expected);
    EXPECT_TRUE(parsed.Ok()) << parsed.Error;
    EXPECT_EQ(parsed.Reactions.size(), 2U);
  }
  EXPECT_EQ(*CombineLastTwo(kText, "/"),
            (Lines{"1((92-U-235(N,F),,SIG)/(94-PU-239(N,F),,SIG)) Relative to U-235", " Free text."}));
  EXPECT_FALSE(CombineLastTwo({"(92-U-235(N,F),,SIG)"}, "/").has_value());
}

}  // namespace
}  // namespace quillet
