// The REACTION codes of a subentry, read with the REACTION code reader: their syntax, SF1-SF9
// against the dictionaries (nuclides, particles 33, processes 30, branches 31, parameters 32,
// modifiers 34, data types 35) and SF5-SF8 against the quantities of Dictionary 236, whose unit
// family says what the DATA column's unit must measure.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "checker/code_lookup.h"
#include "checker/record_range.h"

namespace quillet {

struct ReactionFacts {
  // The unit family of the quantity (Dictionary 236), by pointer (' ' without one); an empty
  // family when the quantity was not found or is a combination.
  std::map<char, std::string> families;
  // The record where the code of each pointer starts.
  std::map<char, int> records;
};

// The records first..last of the REACTION keyword, its first record first.
ReactionFacts CheckReactionCodes(const RecordRange& lines, int first, int last, CodeLookup& lookup);

}  // namespace quillet
