// The wizard's tree: pages and subentries of the nodes, COMMON nodes that are off, "NEXT" and
// "BACK".
#include <gtest/gtest.h>

#include <set>

#include "creation/wizard_tree.h"

namespace quillet {
namespace {

TEST(WizardTreeTest, PagesAndSubentriesOfNodes) {
  const int pages[] = {0, 1, 2, 3, 4, 5, 6, 7, 4, 5, 6, 7};
  const int subentries[] = {1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3};
  for (int node = 0; node < 12; ++node) {
    EXPECT_EQ(WizardPageOfNode(node), pages[node]) << node;
    EXPECT_EQ(WizardSubentryOfNode(node), subentries[node]) << node;
  }
  EXPECT_EQ(WizardNodeCount(2), 8);
  EXPECT_EQ(WizardContextNode(1), 1);
  EXPECT_EQ(WizardContextNode(3), 8);
}

struct StepCase {
  const char* name;
  int node;
  int direction;
  int subentryCount;
  std::set<int> commonOn;  // subentries with COMMON on
  std::optional<int> expected;
};

class WizardStepTest : public ::testing::TestWithParam<StepCase> {};

TEST_P(WizardStepTest, NextAndBack) {
  const StepCase& c = GetParam();
  const auto on = [&](int k) { return c.commonOn.contains(k); };
  EXPECT_EQ(WizardStep(c.node, c.direction, c.subentryCount, on), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Moves, WizardStepTest,
    ::testing::Values(StepCase{"NextFromFirst", 0, 1, 2, {}, 1}, StepCase{"BackFromFirst", 0, -1, 2, {}, std::nullopt},
                      StepCase{"PassesFirstCommonWhenOff", 2, 1, 2, {}, 4},
                      StepCase{"EntersFirstCommonWhenOn", 2, 1, 2, {1}, 3},
                      StepCase{"BackPassesFirstCommon", 4, -1, 2, {}, 2},
                      // Subentry 3 without COMMON: NEXT from its BIB SECTION goes to subentry 4...
                      StepCase{"PassesDataCommonToNextSubentry", 10, 1, 4, {2}, 12},
                      // ...or, subentry 3 being the last, stops.
                      StepCase{"StopsWhenLastCommonIsOff", 10, 1, 3, {}, std::nullopt},
                      StepCase{"LastNodeNext", 11, 1, 3, {3}, std::nullopt},
                      StepCase{"BackIntoCommonThatIsOn", 8, -1, 3, {2}, 7},
                      StepCase{"BackPassesCommonThatIsOff", 8, -1, 3, {}, 6}),
    [](const ::testing::TestParamInfo<StepCase>& info) { return std::string(info.param.name); });

TEST(WizardTreeTest, CommonNodeThatIsOffShowsItsContextNode) {
  const auto off = [](int) { return false; };
  const auto on = [](int) { return true; };
  EXPECT_EQ(WizardShownNode(3, off), 1);
  EXPECT_EQ(WizardShownNode(11, off), 8);
  EXPECT_EQ(WizardShownNode(11, on), 11);
  EXPECT_EQ(WizardShownNode(9, off), 9);
}

}  // namespace
}  // namespace quillet
