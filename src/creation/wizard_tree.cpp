#include "creation/wizard_tree.h"

namespace quillet {

int WizardPageOfNode(int node) { return node <= kFirstCommonPage ? node : kContextPage + node % 4; }

int WizardSubentryOfNode(int node) { return node <= kFirstCommonPage ? 1 : node / 4 + 1; }

int WizardNodeCount(int subentryCount) { return 4 * subentryCount; }

int WizardContextNode(int subentry) { return subentry <= 1 ? 1 : 4 * subentry - 4; }

bool IsWizardCommonNode(int node) { return node % 4 == 3; }

int WizardShownNode(int node, const CommonSwitch& commonOn) {
  if (!IsWizardCommonNode(node)) return node;
  const int subentry = WizardSubentryOfNode(node);
  return commonOn(subentry) ? node : WizardContextNode(subentry);
}

std::optional<int> WizardStep(int node, int direction, int subentryCount, const CommonSwitch& commonOn) {
  const int count = WizardNodeCount(subentryCount);
  for (int next = node + direction; next >= 0 && next < count; next += direction)
    if (!IsWizardCommonNode(next) || commonOn(WizardSubentryOfNode(next))) return next;
  return std::nullopt;
}

}  // namespace quillet
