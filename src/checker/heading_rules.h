// The headings and units of a subentry's COMMON and DATA tables against the dictionaries and the
// BIB section: each heading a code of Dictionary 24 and each unit of Dictionary 25 of the
// dimension the heading (or, for DATA, the REACTION quantity of its pointer) expects (a yield per
// fission in NO-DIM, the form of older entries, is a warning); pointers of
// headings defined in the BIB section and REACTION pointers used by a heading; headings that need
// a definition (uncertainties under ERR-ANALYS, miscellaneous columns under MISC-COL) defined,
// and every definition used by a heading.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "checker/bib_codes.h"
#include "checker/code_lookup.h"
#include "checker/keyword_presence.h"
#include "checker/reaction_rules.h"
#include "core/structure.h"

namespace quillet {

struct TableHeading {
  std::string code;   // columns 1-10 of the field, trimmed
  char pointer = ' '; // column 11 of the field
  std::string unit;
  int record = 0;
  int column = 1;
  int unitRecord = 0;
  int unitColumn = 1;
  bool data = false;  // a DATA heading, else COMMON
};

// What the other subentries of an entry see of one subentry (the common subentry 001 above all).
struct SubentryFacts {
  std::string number;
  std::set<char> pointers;              // column 11 of every BIB record
  std::set<std::string> definitions;    // headings defined under ERR-ANALYS and MISC-COL
  std::set<std::string> headings;       // headings of COMMON and DATA
  std::vector<TableHeading> tableHeadings;
  SubentryKeywords keywords;            // the keywords of its BIB section
};

SubentryFacts ReadSubentryFacts(const RecordRange& lines, const TSubent& subent, int subentryLast,
                                const BibContents& bib);

// Checks the headings of `own`; common is the entry's subentry 001 (nullptr when the subentry is
// that one, or it is not known).
void CheckHeadings(const SubentryFacts& own, const SubentryFacts* common, const ReactionFacts& reactions,
                   CodeLookup& lookup);

// Definitions of a subentry that no heading of the tables given uses, as warnings at the BIB.
void CheckDefinitionsUsed(const BibContents& bib, const std::vector<const SubentryFacts*>& users, Findings& findings);

// Whether a heading must be defined in the BIB section.
bool NeedsDefinition(const std::string& heading);

}  // namespace quillet
