// Which keywords a subentry must have, and what a keyword without text means, read off the flags
// of Dictionary 2 (the table of information identifiers of the formats manual, chapter 7):
//
// - A keyword that Dictionary 2 marks required (R) with a required code (R) - AUTHOR, INSTITUTE,
//   REFERENCE, REACTION, HISTORY - must be given in every data subentry or in the entry's
//   subentry 001, and must hold coded information. STATUS, marked required with an optional code,
//   is obligatory only "when relevant", which no rule can decide, and is not demanded.
// - Of the keywords marked B (METHOD, FACILITY, DETECTOR, ANALYSIS) one should be given, in the
//   data subentry or in 001: a warning when none is.
// - A keyword without text (no code and no free text on any of its records) gives no information:
//   where a code is required it is an error, as the code is missing; elsewhere a warning.
//
// A data subentry is any subentry but 001 and NOSUBENT. An entry without one demands nothing.
#pragma once

#include <string>
#include <vector>

#include "checker/bib_codes.h"
#include "checker/code_tables.h"
#include "checker/record_range.h"

namespace quillet {

struct KeywordDemands {
  std::vector<std::string> required;  // present with a code, in the data subentry or in 001
  std::vector<std::string> oneOf;     // at least one of them should be present

  static KeywordDemands FromTables(const CodeTables& tables);
  bool IsRequired(const std::string& keyword) const;
};

// The keywords of one BIB section that hold no text, and required ones without a code.
void CheckKeywordTexts(const BibContents& bib, const KeywordDemands& demands, Findings& findings);

// What one subentry of an entry gives for the demands: its number, its keywords and the record
// where a missing keyword is reported (its BIB record, or SUBENT without one).
struct SubentryKeywords {
  std::string number;
  std::vector<std::string> keywords;
  int record = 0;
  bool IsCommon() const;
  bool Has(const std::string& keyword) const;
};

// The demands over one entry. `subentries` are those in the checked range (NOSUBENT left out),
// `common` the keywords of subentry 001 (inside or outside the range; nullptr when unknown).
// wholeEntry: every data subentry of the entry is in `subentries`; only then is a keyword that no
// subentry gives also reported at subentry 001.
void CheckRequiredKeywords(const std::vector<const SubentryKeywords*>& subentries, const SubentryKeywords* common,
                           bool wholeEntry, const KeywordDemands& demands, Findings& findings);

}  // namespace quillet
