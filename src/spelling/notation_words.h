// Words of scientific notation that the speller takes as known without asking: words with a digit
// (238U, 60Co, cm2, 1st), nuclide symbols (Co, Pu, natFe), units with their decimal prefixes (keV,
// mb, mCi, MeV) and all-capital abbreviations (IONCH, TOF, HPGE). Words are
// Windows-1251 bytes without delimiters, as the walks hand them over.
#pragma once

#include <string_view>

namespace quillet {

// Whether the word holds a digit.
bool HasDigit(std::string_view word);
// Whether every letter of the word is a capital (Latin or Cyrillic) and it has one at least.
bool IsAllCapitals(std::string_view word);
// An element symbol (H ... Og), optionally after "nat" (natural isotopic composition).
bool IsNuclideSymbol(std::string_view word);
// A unit, optionally after a decimal prefix: eV, keV, MeV, b, mb, barn, Ci, mCi, g, mg, s, ns, ...
bool IsUnitWord(std::string_view word);
// Any of the above.
bool IsNotationWord(std::string_view word);

}  // namespace quillet
