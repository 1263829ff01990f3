// The codes of the BIB keywords other than REACTION against their dictionaries: institutes,
// methods, detectors, analyses, facilities, sources, results, status, history (date and code),
// references (type, journal, report, conference or book), related references, error-analysis and
// secondary-variable headings, particles and flags.
#pragma once

#include "checker/bib_codes.h"
#include "checker/code_lookup.h"

namespace quillet {

// Checks one code of a keyword; line is the record where the code starts.
void CheckKeywordCode(const BibCode& code, const std::string& line, CodeLookup& lookup);

}  // namespace quillet
