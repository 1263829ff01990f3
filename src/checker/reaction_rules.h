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

// The dimension a REACTION quantity is measured in: the unit family of the plain quantity in
// Dictionary 236 as its general modifiers (SF8, flagged GENQ in Dictionary 34) leave it. The fifth
// letter of the flag says what a modifier does to the unit: N (relative data REL, raw data RAW, a
// ratio RAT) allows data without dimension, in NO-DIM or ARB-UNITS, beside the plain quantity's
// unit; M (a quantity times a factor FCT, or defined in free text MSC) leaves the dimension to the
// free text, so that no unit is judged; the averages (A, P) keep the plain quantity's unit.
struct QuantityDimension {
  std::string family;               // empty: not judged
  bool mayBeDimensionless = false;
  bool operator==(const QuantityDimension&) const = default;
};

// The dimension of a quantity of family `family` (Dictionary 236) with the modifiers of SF8.
QuantityDimension ModifiedDimension(const std::string& family, const std::string& modifiers, const CodeTables& tables);

// The unit family of Dictionary 25 for units without dimension (NO-DIM, ARB-UNITS).
inline constexpr const char* kDimensionlessFamily = "NO";

// The dimension of a combination of simple reactions (ReadReactionCode's "((1)/(2))") whose
// parts have the dimensions given, by LEXFOR's rules of reaction combinations: a ratio of two
// quantities of one family has no dimension (NO-DIM); a sum, difference or equality of quantities
// of one family keeps it; anything else (products, resonance ratios, mixed operators or
// families) is not judged.
QuantityDimension CombinedDimension(const std::string& combination, const std::vector<QuantityDimension>& parts);

struct ReactionFacts {
  // The dimension of the quantity, by pointer (' ' without one); not judged when the quantity
  // was not found or is a combination.
  std::map<char, QuantityDimension> families;
  // The record where the code of each pointer starts.
  std::map<char, int> records;
};

// The records first..last of the REACTION keyword, its first record first.
ReactionFacts CheckReactionCodes(const RecordRange& lines, int first, int last, CodeLookup& lookup);

}  // namespace quillet
