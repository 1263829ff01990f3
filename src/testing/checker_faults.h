// A fault-injection campaign for the built-in checker, run by a test and by bench/checker_faults:
// each kind of fault a compiler makes (a misspelt keyword or code, a count or date gone wrong, a
// unit of another dimension, a record lost, a required keyword left empty...) is put into real
// entries at a place drawn at random, and the checker must report it at the line of the fault,
// a finding the untouched entry does not have there. The untouched entries give the other figure:
// how many of them the checker marks with an error.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "checker/diagnostics.h"

namespace quillet::testing {

using Lines = std::vector<std::string>;

struct InjectedFault {
  int line = 0;       // 1-based line of the faulty file where the fault must be found
  int cleanLine = 0;  // the line of the untouched file that holds the same record (0: none)
};

struct FaultKind {
  std::string name;
  // Puts one fault into the lines; nullopt when the entry has no place for this kind.
  std::function<std::optional<InjectedFault>(Lines&, std::mt19937&)> put;
};

// Every kind of fault of the campaign.
const std::vector<FaultKind>& FaultKinds();

// Whether the faulty file's findings hold one at the fault's line that the untouched file's
// findings do not hold at the same record (compared by count of findings at that line).
bool FoundAtItsLine(const std::vector<Diagnostic>& clean, const std::vector<Diagnostic>& faulty, const InjectedFault& fault);

struct KindFigures {
  int injected = 0;
  int found = 0;
  std::vector<std::string> missed;  // "FILE:LINE" of the faults not found
};

struct CampaignFigures {
  int files = 0;
  int filesWithErrors = 0;  // untouched files with at least one error
  std::map<std::string, KindFigures> kinds;
  int Injected() const;
  int Found() const;
};

// The campaign over the files: for every file and kind, `perKind` faults (each in a fresh copy).
// The places are drawn with a generator seeded by `seed`, the file's name and the kind.
CampaignFigures RunFaultCampaign(const Checker& checker, const std::vector<std::string>& files, unsigned seed,
                                 int perKind = 1);

}  // namespace quillet::testing
