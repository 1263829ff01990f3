/*
 * Maps tree nodes to pages and subentries by arithmetic alone. Nodes 0 to 3 are their own pages.
 * Each data subentry takes five consecutive nodes starting at kContextPage (4), and these map onto
 * the shared pages kContextPage .. kDataPage. Visibility comes only from the caller's switches,
 * which both WizardShownNode and WizardStep consult through Shown.
 */
#include "creation/wizard_tree.h"

namespace quillet {

namespace {

// The place of a node among the five of its data subentry (0 the context node).
int PlaceInSubentry(int node) { return (node - kContextPage) % kDataSubentryNodes; }

// Only COMMON and DATA nodes can be hidden; the switch is asked for the subentry the node belongs
// to.
bool Shown(int node, const CommonSwitch& commonOn, const DataSwitch& dataOn) {
  if (IsWizardCommonNode(node)) return commonOn(WizardSubentryOfNode(node));
  if (IsWizardDataNode(node)) return dataOn(WizardSubentryOfNode(node));
  return true;
}

}  // namespace

// Node 12 gives 4 + (12 - 4) % 5 = 7, kCommonPage.
int WizardPageOfNode(int node) { return node <= kFirstCommonPage ? node : kContextPage + PlaceInSubentry(node); }

// Node 12 gives (12 - 4) / 5 + 2 = subentry 3.
int WizardSubentryOfNode(int node) {
  return node <= kFirstCommonPage ? 1 : (node - kContextPage) / kDataSubentryNodes + 2;
}

// Three subentries give 4 + 5 * 2 = 14 nodes, numbered 0 .. 13.
int WizardNodeCount(int subentryCount) { return kContextPage + kDataSubentryNodes * (subentryCount - 1); }

int WizardContextNode(int subentry) {
  return subentry <= 1 ? kFirstContextPage : kContextPage + kDataSubentryNodes * (subentry - 2);
}

int WizardNodeOf(int subentry, WizardPage page) {
  if (subentry <= 1) return page;
  // The page's offset from kContextPage is added to the subentry's context node: subentry 3,
  // kDataPage gives 9 + 4 = 13.
  return WizardContextNode(subentry) + (page - kContextPage);
}

bool IsWizardCommonNode(int node) {
  return node == kFirstCommonPage || (node > kFirstCommonPage && WizardPageOfNode(node) == kCommonPage);
}

bool IsWizardDataNode(int node) { return node > kFirstCommonPage && WizardPageOfNode(node) == kDataPage; }

int WizardShownNode(int node, const CommonSwitch& commonOn, const DataSwitch& dataOn) {
  return Shown(node, commonOn, dataOn) ? node : WizardContextNode(WizardSubentryOfNode(node));
}

std::optional<int> WizardStep(int node, int direction, int subentryCount, const CommonSwitch& commonOn,
                              const DataSwitch& dataOn) {
  const int count = WizardNodeCount(subentryCount);
  // Moves one node at a time and skips hidden ones, stopping at either end of the tree. For
  // example, from node 7 with subentry 2's DATA off, NEXT passes node 8 and lands on 9.
  for (int next = node + direction; next >= 0 && next < count; next += direction)
    if (Shown(next, commonOn, dataOn)) return next;
  return std::nullopt;
}

}  // namespace quillet
