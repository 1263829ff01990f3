// The items of the REACTION builder's subfield boxes, read from the dictionary datasets once when
// a frame is set up, and the nuclide and compound codes of its "By Name" lookup.
//
// Nuclides (Dictionary 227, status filter) and compounds (Dictionary 209) show as "By Charge"
// (Name: Z-S-A - expansion) or "By Name" (NameElm: S-A - expansion). Particles of Dictionary 033
// are taken in ascending code order when their AllowedSF holds the subfield's digit and their
// status is TRA; the restricted nuclides follow them (no "Z" in UseFlag, at most two hyphens,
// so no isomers).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "reactions/composition.h"

namespace quillet {

class TDtMd;

struct ReactionListItems {
  std::vector<std::string> Target;         // SF1: nuclides, compounds
  std::vector<std::string> Incident;       // SF2: particles "2", restricted nuclides
  std::vector<std::string> Process;        // SF3: processes and particles "3" (the full frame: particles
                                           // first), restricted nuclides, compounds
  std::vector<std::string> Product;        // SF4: nuclides, compounds
  std::vector<std::string> Branch;         // SF5: Dictionary 031, names trimmed
  std::vector<std::string> Parameter;      // SF6: Dictionary 032
  std::vector<std::string> Particle;       // SF7: particles "7", restricted nuclides
  std::vector<std::string> Modifier;       // SF8: Dictionary 034
  std::vector<std::string> DataType;       // SF9: Dictionary 035
  std::vector<std::string> Quantity;       // the compact frame's SF5-SF8: every code of Dictionary 236
  std::vector<std::string> IsotopeCodes;   // Dictionary 227 codes, trimmed, in load order
  std::vector<std::string> CompoundCodes;  // Dictionary 209 codes, trimmed
};

// Fills every list in the order of the frame's set-up. The status options of the module apply.
ReactionListItems LoadReactionLists(TDtMd& module, ReactionFrameKind kind, ElementSortForm sort);

// The full frame's quantity list: the Names of the Dictionary 236 rows whose ReactionType is the
// reaction type's code (both trimmed).
std::vector<std::string> QuantityItemsOfType(TDtMd& module, std::string_view reactionType);

}  // namespace quillet
