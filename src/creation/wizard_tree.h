// The structure tree of the new-file wizard: which page and subentry a node stands for, which
// node a selection really shows, and where "NEXT" and "BACK" go. Nodes are counted in tree order:
// 0 "Obligatory information", 1 "SUBENTRY1" with 2 "BIB SECTION" and 3 "COMMON SECTION", then for
// each data subentry k the node 4k-4 "SUBENTRY" + k with 4k-3 "REACTION", 4k-2 "BIB SECTION" and
// 4k-1 "COMMON SECTION". All data subentries share the pages 4-7. A COMMON node whose section is
// off is never shown: selecting it shows its subentry's context node, and "NEXT"/"BACK" pass it.
#pragma once

#include <functional>
#include <optional>

namespace quillet {

enum WizardPage : int {
  kObligatoryPage = 0,
  kFirstContextPage,
  kFirstBibPage,
  kFirstCommonPage,
  kContextPage,
  kReactionPage,
  kBibPage,
  kCommonPage,
};

// Whether subentry k (1 for subentry 001) has its COMMON section switched on.
using CommonSwitch = std::function<bool(int subentry)>;

int WizardPageOfNode(int node);
// 1 for the first four nodes, else node div 4 + 1.
int WizardSubentryOfNode(int node);
int WizardNodeCount(int subentryCount);
// The context node of subentry k.
int WizardContextNode(int subentry);
bool IsWizardCommonNode(int node);

// The node that selecting node shows: its subentry's context node for a COMMON node whose
// section is off, else the node itself.
int WizardShownNode(int node, const CommonSwitch& commonOn);

// The node "NEXT" (direction 1) or "BACK" (-1) goes to from node, passing COMMON nodes whose section
// is off; nullopt when there is none (the button does nothing and is disabled).
std::optional<int> WizardStep(int node, int direction, int subentryCount, const CommonSwitch& commonOn);

}  // namespace quillet
