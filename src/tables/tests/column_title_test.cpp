// The heading and units picker: codes read from the boxes, checked, and the unit family of a heading.
#include <gtest/gtest.h>

#include <set>

#include "tables/column_title.h"

namespace quillet {
namespace {

// The only codes that exist in these tests, so XYZ and KG are unknown headings and units.
const CodeExists kHeadings = [](const std::string& code) {
  static const std::set<std::string> codes = {"EN", "DATA", "ERR-T"};
  return codes.count(code) > 0;
};
const CodeExists kUnits = [](const std::string& code) {
  static const std::set<std::string> codes = {"MEV", "B"};
  return codes.count(code) > 0;
};

struct TitleCase {
  const char* name;
  const char* heading;
  const char* units;
  std::optional<std::pair<std::string, std::string>> result;
  std::vector<std::string> errors;
};

class AcceptColumnTitleTest : public ::testing::TestWithParam<TitleCase> {};

TEST_P(AcceptColumnTitleTest, GivesTheCodes) {
  const TitleCase& c = GetParam();
  ScriptedPrompter prompter;
  const auto title = AcceptColumnTitle(c.heading, c.units, kHeadings, kUnits, prompter);
  ASSERT_EQ(title.has_value(), c.result.has_value());
  if (title) {
    EXPECT_EQ(title->Heading, c.result->first);
    EXPECT_EQ(title->Units, c.result->second);
  }
  // Every message the prompter showed is collected, so an empty expected list proves nothing was
  // said.
  std::vector<std::string> errors;
  for (const auto& m : prompter.Messages()) errors.push_back(m.text);
  EXPECT_EQ(errors, c.errors);
}

// Codes are trimmed and upper-cased, and a chosen list line is cut to its code before " - ". An
// unknown code gives a message only when typed, not when chosen.
INSTANTIATE_TEST_SUITE_P(
    Cases, AcceptColumnTitleTest,
    ::testing::Values(
        TitleCase{"TypedLowerCase", "en", " mev ", std::pair<std::string, std::string>{"EN", "MEV"}, {}},
        TitleCase{"ChosenLines", "en - any text", "B - barns", std::pair<std::string, std::string>{"EN", "B"}, {}},
        TitleCase{"UnknownTypedHeading", "XYZ", "MEV", std::nullopt, {"Code XYZ does not exist"}},
        TitleCase{"UnknownChosenHeadingNoMessage", "XYZ - something", "MEV", std::nullopt, {}},
        TitleCase{"UnknownUnits", "DATA", "kg", std::nullopt, {"Code KG does not exist"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ColumnTitleTest, AcceptNeedsBothBoxes) {
  EXPECT_TRUE(TitleAcceptEnabled("EN", "MEV"));
  EXPECT_FALSE(TitleAcceptEnabled("EN", "  "));
  EXPECT_FALSE(TitleAcceptEnabled("", "MEV"));
}

// Of these, only a bare E (blanks trimmed) has a family; an empty string, a starred code and S
// have none.
TEST(ColumnTitleTest, UnitFamilies) {
  EXPECT_FALSE(UnitFamily(""));
  EXPECT_FALSE(UnitFamily("*E"));
  EXPECT_FALSE(UnitFamily(" S "));
  EXPECT_EQ(UnitFamily(" E "), "E");
}

// The refresh remembers the last heading it returned. A different known heading is returned to
// refill the units; the same heading, typed or chosen, an unknown or a blank one gives nothing.
// Reset forgets the last one.
TEST(ColumnTitleTest, UnitsRefillOnlyForANewKnownHeading) {
  UnitListRefresh refresh;
  EXPECT_EQ(refresh.HeadingToHandle("en", kHeadings), "EN");
  // The same heading again, chosen from the list this time: the list stays.
  EXPECT_FALSE(refresh.HeadingToHandle("EN - Energy", kHeadings));
  EXPECT_FALSE(refresh.HeadingToHandle("XYZ", kHeadings));
  EXPECT_FALSE(refresh.HeadingToHandle("  ", kHeadings));
  EXPECT_EQ(refresh.HeadingToHandle("DATA", kHeadings), "DATA");
  EXPECT_EQ(refresh.HeadingToHandle("EN", kHeadings), "EN");
  refresh.Reset();
  EXPECT_EQ(refresh.HeadingToHandle("EN", kHeadings), "EN");
}

}  // namespace
}  // namespace quillet
