// The structure tree of the new-file wizard: which page and subentry a node stands for, which
// node a selection really shows, and where "NEXT" and "BACK" go. Nodes are counted in tree order:
// 0 "Obligatory information", 1 "SUBENTRY1" with 2 "BIB SECTION" and 3 "COMMON SECTION", then for
// each data subentry k (2, 3, ...) five nodes from WizardContextNode(k): "SUBENTRY" + k with
// "REACTION", "BIB SECTION", "COMMON SECTION" and "DATA SECTION". All data subentries share the
// pages 4-8. A COMMON or DATA node whose section is off is never shown: selecting it shows its
// subentry's context node, and "NEXT"/"BACK" pass it.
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
  kDataPage,
};

// Nodes (and shared pages) of one data subentry.
inline constexpr int kDataSubentryNodes = 5;

// Whether subentry k (1 for subentry 001) has its COMMON (or DATA) section switched on.
using CommonSwitch = std::function<bool(int subentry)>;
using DataSwitch = std::function<bool(int subentry)>;

int WizardPageOfNode(int node);
// 1 for the first four nodes, else the data subentry whose five nodes hold node.
int WizardSubentryOfNode(int node);
int WizardNodeCount(int subentryCount);
// The context node of subentry k ("SUBENTRY1" for k = 1).
int WizardContextNode(int subentry);
// The node of subentry k showing page (a page of subentry 001 for k = 1, a shared page else).
int WizardNodeOf(int subentry, WizardPage page);
bool IsWizardCommonNode(int node);
bool IsWizardDataNode(int node);

// The node that selecting node shows: its subentry's context node for a COMMON or DATA node
// whose section is off, else the node itself.
int WizardShownNode(int node, const CommonSwitch& commonOn, const DataSwitch& dataOn);

// The node "NEXT" (direction 1) or "BACK" (-1) goes to from node, passing COMMON and DATA nodes
// whose section is off; nullopt when there is none (the button does nothing and is disabled).
std::optional<int> WizardStep(int node, int direction, int subentryCount, const CommonSwitch& commonOn,
                              const DataSwitch& dataOn);

}  // namespace quillet
