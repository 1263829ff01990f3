// The picture of a quantity for "Reaction  LEXFOR Help" and the example search of "Reaction
// Examples": which file names a combination gives, and which rows of REACSTR a search keeps.
#include "reactions/reaction_help.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "dictionary/data_module.h"

namespace quillet {
namespace {

// path is the expected picture file, or nullopt when no picture is offered.
struct PictureCase {
  const char* name;
  const char* sf6;
  const char* sf7;
  const char* sf8;
  std::optional<std::string> path;
};

class PicturePathTest : public ::testing::TestWithParam<PictureCase> {};

TEST_P(PicturePathTest, NamesThePictureOfSf6AndSf8WithoutSf7) {
  const PictureCase& c = GetParam();
  // A picture exists only when SF6 and SF8 are given and SF7 is empty. Its file name is
  // "SF6,,SF8.jpg" in the SF68 folder.
  EXPECT_EQ(ReactionPicturePath("/opt/quillet/Pictures/", c.sf6, c.sf7, c.sf8), c.path);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PicturePathTest,
    ::testing::Values(
        PictureCase{"Sf6AndSf8", "SIG", "", "MXW", std::string("/opt/quillet/Pictures/SF68/SIG,,MXW.jpg")},
        PictureCase{"Sf6Only", "SIG", "", "", std::nullopt},
        PictureCase{"Sf8Only", "", "", "MXW", std::nullopt},
        PictureCase{"WithSf7", "DA", "G", "LAB", std::nullopt},
        PictureCase{"SlashInSf6", "SIG/RAT", "", "AV", std::nullopt},
        PictureCase{"ParentFolderInSf8", "SIG", "", "..", std::nullopt},
        PictureCase{"BackslashInSf8", "SIG", "", "A\\B", std::nullopt}),
    [](const ::testing::TestParamInfo<PictureCase>& info) { return std::string(info.param.name); });

TEST(PicturePathTest, AddsTheSeparatorAfterTheFolder) {
  // A folder given without a final separator gets "/" added before SF68.
  EXPECT_EQ(ReactionPicturePath("Pictures", "NU", "", "PR"), std::optional<std::string>("Pictures/SF68/NU,,PR.jpg"));
}

TEST(ReactionExampleSearchTest, BoxesAreOfferedForGivenValuesOnly) {
  // A box is offered only where its value is non-empty.
  const ReactionExampleTicks enabled = ReactionExampleBoxesEnabled({"92-U-235", "", "F", "", ",SIG"});
  EXPECT_EQ(enabled, (ReactionExampleTicks{true, false, true, false, true}));
}

TEST(ReactionExampleSearchTest, TickedBoxesWithValuesBecomeTheSearch) {
  TDtMd module;
  const ReactionExampleValues values = {"92-U-235", "N", "F", "", ",SIG"};
  // With no box ticked the search is not set, and all five slots stay empty.
  EXPECT_FALSE(SetReactionExampleSearch(module, values, {false, false, false, false, false}));
  for (const auto& value : module.ReactionExample) EXPECT_FALSE(value.has_value());
  // A ticked box without a value searches nothing.
  EXPECT_FALSE(SetReactionExampleSearch(module, values, {false, false, false, true, false}));

  // The fourth box is ticked but its value is empty, so it stays unset. The call still succeeds
  // because other ticked boxes have values.
  EXPECT_TRUE(SetReactionExampleSearch(module, values, {true, false, true, true, false}));
  EXPECT_EQ(module.ReactionExample[0], std::optional<std::string>("92-U-235"));
  EXPECT_FALSE(module.ReactionExample[1].has_value());
  EXPECT_EQ(module.ReactionExample[2], std::optional<std::string>("F"));
  EXPECT_FALSE(module.ReactionExample[3].has_value());
  EXPECT_FALSE(module.ReactionExample[4].has_value());
  // Clearing empties every slot again.
  ClearReactionExampleSearch(module);
  for (const auto& value : module.ReactionExample) EXPECT_FALSE(value.has_value());
}

TEST(ReactionExampleSearchTest, AnExampleIsWrittenInParentheses) {
  // The outer brackets dropped from a stored example are put back for display.
  EXPECT_EQ(ReactionExampleLine("94-PU-239(N,F),,SIG"), "(94-PU-239(N,F),,SIG)");
}

}  // namespace
}  // namespace quillet
