// Column kinds from headings, their default rules, the correction dialog's messages and the test
// of a typed replacement.
#include <gtest/gtest.h>

#include <cctype>

#include "tables/value_rules.h"

namespace quillet {
namespace {

// Pairs a heading with the column kind KindOfHeading is expected to read from it.
struct KindCase {
  const char* heading;
  ColumnKind kind;
};

class KindOfHeadingTest : public ::testing::TestWithParam<KindCase> {};

TEST_P(KindOfHeadingTest, ReadsTheKind) { EXPECT_EQ(KindOfHeading(GetParam().heading), GetParam().kind); }

// An E or EN at the start gives Energy (EN-MIN, E-EXC, E1), but EXP-YEAR gives None. A heading
// that starts or ends with ERR gives Error, yet ANG-ERR stays Angle and E-LVL-ERR stays
// LevelEnergy. Blanks around a heading are ignored, and an empty heading gives None.
INSTANTIATE_TEST_SUITE_P(Cases, KindOfHeadingTest,
                         ::testing::Values(KindCase{"EN", ColumnKind::Energy}, KindCase{"E", ColumnKind::Energy},
                                           KindCase{"EN-MIN", ColumnKind::Energy},
                                           KindCase{"E-EXC", ColumnKind::Energy},
                                           KindCase{"E1", ColumnKind::Energy},
                                           KindCase{"EXP-YEAR", ColumnKind::None},
                                           KindCase{"ERR-T", ColumnKind::Error},
                                           KindCase{"EN-ERR", ColumnKind::Error},
                                           KindCase{"DATA-ERR", ColumnKind::Error},
                                           KindCase{"ANG", ColumnKind::Angle},
                                           KindCase{"ANG-ERR", ColumnKind::Angle},
                                           KindCase{"E-LVL", ColumnKind::LevelEnergy},
                                           KindCase{"E-LVL-ERR", ColumnKind::LevelEnergy},
                                           KindCase{"  EN  ", ColumnKind::Energy},
                                           KindCase{"DATA", ColumnKind::None}, KindCase{"", ColumnKind::None}),
                         [](const auto& info) {
                           // GoogleTest wants parameter names made only of letters, digits and
                           // underscores, and never empty. So each other character becomes '_' and
                           // an "h" is put in front: "" gives "h", and "  EN  " gives "h__EN__".
                           std::string name = info.param.heading;
                           for (char& ch : name)
                             if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           return "h" + name;
                         });

struct RuleCase {
  const char* name;
  ColumnKind kind;
  double value;
  bool accepted;
};

class DefaultRuleTest : public ::testing::TestWithParam<RuleCase> {};

TEST_P(DefaultRuleTest, AcceptsOrRefuses) {
  EXPECT_EQ(RuleAccepts(DefaultRule(GetParam().kind), GetParam().value), GetParam().accepted);
}

// The bounds the defaults keep are these. Energy must be > 0. Error must only be nonzero, so
// negatives pass. Angle compares the absolute value with 0 to 180, so -90 and 180 pass and 181
// fails. Level energy may be zero but not negative. None accepts even -1e30.
INSTANTIATE_TEST_SUITE_P(Cases, DefaultRuleTest,
                         ::testing::Values(RuleCase{"EnergyZero", ColumnKind::Energy, 0, false},
                                           RuleCase{"EnergyPositive", ColumnKind::Energy, 1e-9, true},
                                           RuleCase{"EnergyNegative", ColumnKind::Energy, -1, false},
                                           RuleCase{"ErrorZero", ColumnKind::Error, 0, false},
                                           RuleCase{"ErrorNegative", ColumnKind::Error, -0.5, true},
                                           RuleCase{"AngleMinus90", ColumnKind::Angle, -90, true},
                                           RuleCase{"Angle180", ColumnKind::Angle, 180, true},
                                           RuleCase{"Angle181", ColumnKind::Angle, 181, false},
                                           RuleCase{"AngleZero", ColumnKind::Angle, 0, true},
                                           RuleCase{"LevelZero", ColumnKind::LevelEnergy, 0, true},
                                           RuleCase{"LevelNegative", ColumnKind::LevelEnergy, -1, false},
                                           RuleCase{"NoneAnything", ColumnKind::None, -1e30, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// For None, both checks are off but the bounds 1.0E-4 and 10000 are still there. Entry 17, past
// the two given kinds, is expected to equal a default TColumnRule, so unlisted columns carry
// default rules.
TEST(DefaultRulesTest, UncheckedDefaultsWithTheirBounds) {
  const ColumnRules rules = DefaultRules({ColumnKind::None, ColumnKind::Angle});
  EXPECT_FALSE(rules[0].MinimumCheck);
  EXPECT_FALSE(rules[0].MaximumCheck);
  EXPECT_EQ(rules[0].MinimumValue, 1.0E-4f);
  EXPECT_EQ(rules[0].MaximumValue, 10000.0f);
  EXPECT_EQ(rules[1], DefaultRule(ColumnKind::Angle));
  EXPECT_EQ(rules[17], TColumnRule{});
}

// kind and heading matter only in mode 5, where the message is built from the rule. The other
// modes have fixed texts.
struct MessageCase {
  const char* name;
  int mode;
  ColumnKind kind;  // of the rule for mode 5
  const char* heading;
  const char* message;
};

class CorrectionMessageTest : public ::testing::TestWithParam<MessageCase> {};

TEST_P(CorrectionMessageTest, ReadsAsTheDialogShowsIt) {
  const MessageCase& c = GetParam();
  EXPECT_EQ(CorrectionMessage(c.mode, DefaultRule(c.kind), c.heading), c.message);
}

// Modes -2 to 3 give fixed texts whatever the rule and heading are. Mode 5 writes "Value in
// column" and the heading, then each bound that is checked as an operator and a number followed by
// ". ". The angle rule starts with "Absolute value" and lists both bounds. A rule with no checks
// ends at "must be )".
INSTANTIATE_TEST_SUITE_P(
    Cases, CorrectionMessageTest,
    ::testing::Values(
        MessageCase{"NoPoint", -2, ColumnKind::None, "", "ATTENTION! Decimal point is absent"},
        MessageCase{"Level", -1, ColumnKind::None, "", "ATTENTION! Correct wrong value (E_LVL cannot be ZERO):"},
        MessageCase{"Format", 0, ColumnKind::None, "", "ATTENTION! Correct wrong value (Error digital format):"},
        MessageCase{"Energy", 1, ColumnKind::None, "",
                    "ATTENTION! Correct wrong value (ENERGY cannot be low or equal ZERO):"},
        MessageCase{"Error", 2, ColumnKind::None, "", "ATTENTION! Correct wrong value (ERROR cannot be ZERO):"},
        MessageCase{"Angle", 3, ColumnKind::None, "",
                    "ATTENTION! Correct wrong value (ANGLE must be in the range form 0 to 180 degrees):"},
        MessageCase{"EnergyRule", 5, ColumnKind::Energy, "EN",
                    "ATTENTION! Correct wrong value (Value in column EN must be > 0. )"},
        MessageCase{"AngleRule", 5, ColumnKind::Angle, "ANG",
                    "ATTENTION! Correct wrong value (Absolute value in column ANG must be >= 0. <= 180. )"},
        MessageCase{"LevelRule", 5, ColumnKind::LevelEnergy, "E-LVL",
                    "ATTENTION! Correct wrong value (Value in column E-LVL must be >= 0. )"},
        MessageCase{"NoCheckRule", 5, ColumnKind::None, "DATA",
                    "ATTENTION! Correct wrong value (Value in column DATA must be )"}),
    [](const auto& info) { return std::string(info.param.name); });

// The minimum check is on but its bound is not included, so it reads "> 0.0001." from the default
// minimum. The included maximum reads "<=". Bounds are printed with six significant digits in
// general format, so 1234567 becomes 1.23457E+06.
TEST(RuleMessageTest, BoundsInGeneralFormat) {
  TColumnRule rule;
  rule.MinimumCheck = true;
  rule.MaximumCheck = rule.IncludeMaximum = true;
  rule.MaximumValue = 1234567.0f;
  EXPECT_EQ(RuleMessage(rule, "DATA"),
            "ATTENTION! Correct wrong value (Value in column DATA must be > 0.0001. <= 1.23457E+06. )");
}

struct AcceptCase {
  const char* name;
  int mode;
  const char* text;
  bool accepted;
};

class CorrectionAcceptedTest : public ::testing::TestWithParam<AcceptCase> {};

// The mode picks the test. Modes 0 and -2 take any number, 1 needs > 0, 2 needs nonzero, 3 takes
// -170 but not 190, and -1 takes zero. Mode 5 uses the given angle rule, so 200 fails and -20
// passes. An empty text is never accepted.
TEST_P(CorrectionAcceptedTest, ClosesOnlyOnAValidNumber) {
  const AcceptCase& c = GetParam();
  EXPECT_EQ(CorrectionAccepted(c.mode, c.text, DefaultRule(ColumnKind::Angle)), c.accepted);
}

INSTANTIATE_TEST_SUITE_P(Cases, CorrectionAcceptedTest,
                         ::testing::Values(AcceptCase{"FormatAnyNumber", 0, "-3.5", true},
                                           AcceptCase{"FormatText", 0, "abc", false},
                                           AcceptCase{"NoPointAnyNumber", -2, "7", true},
                                           AcceptCase{"EnergyZero", 1, "0", false},
                                           AcceptCase{"EnergyPositive", 1, "0.5", true},
                                           AcceptCase{"ErrorZero", 2, "0.", false},
                                           AcceptCase{"AngleNegative", 3, "-170", true},
                                           AcceptCase{"AngleTooLarge", 3, "190", false},
                                           AcceptCase{"LevelZero", -1, "0", true},
                                           AcceptCase{"RuleAngle", 5, "200", false},
                                           AcceptCase{"RuleAngleInside", 5, "-20", true},
                                           AcceptCase{"Empty", 0, "", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// A grid row is eight texts: the heading, then flags and bounds. Index 2 is the minimum check,
// index 4 the minimum value and index 7 the maximum value. A rule shown in the grid reads back to
// the same rule.
TEST(RuleGridTest, RowsShowAndReadBack) {
  const TColumnRule angle = DefaultRule(ColumnKind::Angle);
  const RuleGridRow row = RuleToGridRow(angle, "ANG");
  EXPECT_EQ(row, (RuleGridRow{"ANG", "YES", "YES", "YES", "0", "YES", "YES", "180"}));
  TColumnRule read;
  ASSERT_TRUE(GridRowToRule(row, read));
  EXPECT_EQ(read, angle);
  RuleGridRow changed = row;
  // "yes" in lowercase clears the flag instead of setting it.
  changed[2] = "yes";  // only "YES" sets a flag
  changed[7] = "90";
  ASSERT_TRUE(GridRowToRule(changed, read));
  EXPECT_FALSE(read.MinimumCheck);
  EXPECT_EQ(read.MaximumValue, 90.0f);
  // A value cell that is not a number makes GridRowToRule return false and leave the rule it was
  // given unchanged.
  changed[4] = "low";
  TColumnRule kept = angle;
  EXPECT_FALSE(GridRowToRule(changed, kept));
  EXPECT_EQ(kept, angle);
}

}  // namespace
}  // namespace quillet
