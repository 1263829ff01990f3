// The codes pass of the checker: for every subentry its BIB codes, REACTION codes and table
// headings against the dictionaries, with what the entry's common subentry (001) defines for all
// its subentries.
#pragma once

#include <vector>

#include "checker/code_tables.h"
#include "checker/heading_rules.h"
#include "checker/record_range.h"
#include "core/structure.h"

namespace quillet {

struct CodeContext {
  // The whole entry is checked: definitions of subentry 001 can be matched against every table.
  bool wholeFile = true;
  // The common subentry of the entry when it lies outside the checked range; nullptr otherwise.
  const SubentryFacts* commonOutside = nullptr;
  // The keywords a subentry must have; nullptr: none are demanded.
  const KeywordDemands* demands = nullptr;
};

void CheckCodes(const RecordRange& lines, const std::vector<TSubent>& subentries, const CodeTables& tables,
                const CodeContext& context, Findings& findings);

// The facts of the subentry 001 that the range (of a whole entry's common subentry) holds, read
// without reporting anything; nullopt-like empty number when there is none.
SubentryFacts CommonSubentryFacts(const RecordRange& lines, const std::vector<TSubent>& subentries);

}  // namespace quillet
