// The wizard's tree: pages and subentries of the nodes, COMMON and DATA nodes that are off, "NEXT"
// and "BACK".
#include <gtest/gtest.h>

#include <set>

#include "creation/wizard_tree.h"

namespace quillet {
namespace {

// Fixes the node layout. Subentry 1 has nodes 0 to 3 on pages 0 to 3, and each later subentry has
// a block of five nodes on pages 4 to 8. Subentry 2 therefore takes nodes 4 to 8 and subentry 3
// takes nodes 9 to 13.
TEST(WizardTreeTest, PagesAndSubentriesOfNodes) {
  const int pages[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 4, 5, 6, 7, 8};
  const int subentries[] = {1, 1, 1, 1, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3};
  for (int node = 0; node < 14; ++node) {
    EXPECT_EQ(WizardPageOfNode(node), pages[node]) << node;
    EXPECT_EQ(WizardSubentryOfNode(node), subentries[node]) << node;
  }
  // The count is four nodes for subentry 1 plus five for each further subentry: 4 + 5 = 9 for two
  // subentries and 4 + 5 + 5 = 14 for three.
  EXPECT_EQ(WizardNodeCount(2), 9);
  EXPECT_EQ(WizardNodeCount(3), 14);
  // The context node is node 1 for subentry 1 and the first node of the block for any later
  // subentry (4, then 9).
  EXPECT_EQ(WizardContextNode(1), 1);
  EXPECT_EQ(WizardContextNode(2), 4);
  EXPECT_EQ(WizardContextNode(3), 9);
  // WizardNodeOf is the subentry's first node plus the page's offset within its block. Node 12 is
  // 9 + 3 and node 13 is 9 + 4, the last two pages of a block.
  EXPECT_EQ(WizardNodeOf(1, kFirstCommonPage), 3);
  EXPECT_EQ(WizardNodeOf(2, kReactionPage), 5);
  EXPECT_EQ(WizardNodeOf(3, kCommonPage), 12);
  EXPECT_EQ(WizardNodeOf(3, kDataPage), 13);
  // Only the last two nodes of a data block, and node 3 of subentry 1, count as COMMON or DATA
  // nodes; a block's first node (4, 9) is neither.
  for (int node : {3, 7, 12}) EXPECT_TRUE(IsWizardCommonNode(node)) << node;
  for (int node : {2, 4, 8, 11, 13}) EXPECT_FALSE(IsWizardCommonNode(node)) << node;
  for (int node : {8, 13}) EXPECT_TRUE(IsWizardDataNode(node)) << node;
  for (int node : {3, 4, 7, 9, 12}) EXPECT_FALSE(IsWizardDataNode(node)) << node;
}

// One press of NEXT (direction 1) or BACK (direction -1) from node, with the subentries whose
// COMMON and DATA sections are on.
struct StepCase {
  const char* name;
  int node;
  int direction;
  int subentryCount;
  std::set<int> commonOn;  // subentries with COMMON on
  std::set<int> dataOn;    // subentries with DATA on
  // std::nullopt means the button leads nowhere.
  std::optional<int> expected;
};

class WizardStepTest : public ::testing::TestWithParam<StepCase> {};

TEST_P(WizardStepTest, NextAndBack) {
  const StepCase& c = GetParam();
  // The sets stand in for the wizard's per-subentry switches, keyed by subentry number.
  const auto common = [&](int k) { return c.commonOn.contains(k); };
  const auto data = [&](int k) { return c.dataOn.contains(k); };
  EXPECT_EQ(WizardStep(c.node, c.direction, c.subentryCount, common, data), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Moves, WizardStepTest,
    ::testing::Values(StepCase{"NextFromFirst", 0, 1, 2, {}, {}, 1},
                      StepCase{"BackFromFirst", 0, -1, 2, {}, {}, std::nullopt},
                      StepCase{"PassesFirstCommonWhenOff", 2, 1, 2, {}, {}, 4},
                      StepCase{"EntersFirstCommonWhenOn", 2, 1, 2, {1}, {}, 3},
                      StepCase{"BackPassesFirstCommon", 4, -1, 2, {}, {}, 2},
                      // Subentry 3 without COMMON and DATA: NEXT from its BIB SECTION goes to subentry 4...
                      StepCase{"PassesCommonAndDataToNextSubentry", 11, 1, 4, {2}, {2}, 14},
                      // ...to its DATA SECTION when that is on...
                      StepCase{"PassesCommonIntoData", 11, 1, 4, {}, {3}, 13},
                      // ...or, subentry 3 being the last, stops.
                      StepCase{"StopsWhenLastCommonAndDataAreOff", 11, 1, 3, {}, {}, std::nullopt},
                      StepCase{"LastNodeNext", 13, 1, 3, {3}, {3}, std::nullopt},
                      StepCase{"CommonToData", 7, 1, 2, {2}, {2}, 8},
                      StepCase{"BackIntoDataThatIsOn", 9, -1, 3, {2}, {2}, 8},
                      StepCase{"BackIntoCommonThatIsOn", 9, -1, 3, {2}, {}, 7},
                      StepCase{"BackPassesCommonAndDataThatAreOff", 9, -1, 3, {}, {}, 6}),
    [](const ::testing::TestParamInfo<StepCase>& info) { return std::string(info.param.name); });

// A COMMON or DATA node whose section is off shows its subentry's context node. Any other node
// shows itself whatever the switches say, as node 10 does with both off.
TEST(WizardTreeTest, SectionNodeThatIsOffShowsItsContextNode) {
  const auto off = [](int) { return false; };
  const auto on = [](int) { return true; };
  EXPECT_EQ(WizardShownNode(3, off, on), 1);
  EXPECT_EQ(WizardShownNode(12, off, on), 9);
  EXPECT_EQ(WizardShownNode(12, on, off), 12);
  EXPECT_EQ(WizardShownNode(13, on, off), 9);
  EXPECT_EQ(WizardShownNode(8, off, on), 8);
  EXPECT_EQ(WizardShownNode(10, off, off), 10);
}

}  // namespace
}  // namespace quillet
