/*
 * Decides whether a word is notation that the speller accepts without a dictionary. A word
 * qualifies if it has any digit, is all capitals, is an element symbol with an optional "nat"
 * prefix, or is a unit with an optional decimal prefix. Letters are tested as Windows-1251 bytes,
 * so Cyrillic letters count as well as Latin ones. Every lookup is an exact, case-sensitive match
 * against a fixed array.
 */
#include "spelling/notation_words.h"

#include <algorithm>
#include <array>

namespace quillet {

namespace {

// The symbols are in atomic-number order. Matching is case-sensitive, so "He" is notation and "he"
// is not.
constexpr std::array<std::string_view, 118> kElements = {
    "H",  "He", "Li", "Be", "B",  "C",  "N",  "O",  "F",  "Ne", "Na", "Mg", "Al", "Si", "P",  "S",  "Cl", "Ar",
    "K",  "Ca", "Sc", "Ti", "V",  "Cr", "Mn", "Fe", "Co", "Ni", "Cu", "Zn", "Ga", "Ge", "As", "Se", "Br", "Kr",
    "Rb", "Sr", "Y",  "Zr", "Nb", "Mo", "Tc", "Ru", "Rh", "Pd", "Ag", "Cd", "In", "Sn", "Sb", "Te", "I",  "Xe",
    "Cs", "Ba", "La", "Ce", "Pr", "Nd", "Pm", "Sm", "Eu", "Gd", "Tb", "Dy", "Ho", "Er", "Tm", "Yb", "Lu", "Hf",
    "Ta", "W",  "Re", "Os", "Ir", "Pt", "Au", "Hg", "Tl", "Pb", "Bi", "Po", "At", "Rn", "Fr", "Ra", "Ac", "Th",
    "Pa", "U",  "Np", "Pu", "Am", "Cm", "Bk", "Cf", "Es", "Fm", "Md", "No", "Lr", "Rf", "Db", "Sg", "Bh", "Hs",
    "Mt", "Ds", "Rg", "Cn", "Nh", "Fl", "Mc", "Lv", "Ts", "Og"};

// Units as EXFOR texts write them (Dictionary 025 in its usual spelling) and the SI units.
constexpr std::array<std::string_view, 34> kUnits = {
    "eV", "b",   "barn", "barns", "g",  "m",  "s",   "sec", "Hz", "Ci", "Bq", "Gy", "Sv", "sr", "rad", "K",   "A",
    "V",  "W",   "J",    "N",     "Pa", "mol", "l",  "L",   "min", "h", "d",  "y",  "yr", "Wb", "T",   "Torr", "C"};

// Decimal prefixes; "u" and the Windows-1251 micro sign stand for micro.
constexpr std::array<std::string_view, 16> kPrefixes = {"y", "z", "a", "f", "p", "n", "u", "\xB5", "m",
                                                        "c", "d", "k", "M", "G", "T", "P"};

template <std::size_t N>
bool OneOf(const std::array<std::string_view, N>& list, std::string_view word) {
  return std::find(list.begin(), list.end(), word) != list.end();
}

// In Windows-1251, 0xC0–0xDF and 0xA8 are the Cyrillic capitals, and 0xE0–0xFF and 0xB8 are the
// small letters.
bool IsCapital(unsigned char c) { return (c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDF) || c == 0xA8; }
bool IsSmall(unsigned char c) { return (c >= 'a' && c <= 'z') || (c >= 0xE0) || c == 0xB8; }

}  // namespace

bool HasDigit(std::string_view word) {
  return std::any_of(word.begin(), word.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The word needs at least one capital and no small letter; digits and punctuation are ignored. So
// "EXFOR-N" is true, "-" is false and "Ab" is false.
bool IsAllCapitals(std::string_view word) {
  bool capital = false;
  for (const char c : word) {
    const auto u = static_cast<unsigned char>(c);
    if (IsSmall(u)) return false;
    capital = capital || IsCapital(u);
  }
  return capital;
}

bool IsNuclideSymbol(std::string_view word) {
  // "nat" is removed once, so "natFe" matches "Fe". A bare "nat" leaves an empty word, which
  // matches nothing.
  if (word.starts_with("nat")) word.remove_prefix(3);
  return OneOf(kElements, word);
}

// A bare unit matches first; otherwise a prefix must leave at least one character that is itself a
// unit. So "keV" is "k" plus "eV", and "ms" is "m" plus "s".
bool IsUnitWord(std::string_view word) {
  if (OneOf(kUnits, word)) return true;
  for (const std::string_view prefix : kPrefixes)
    if (word.size() > prefix.size() && word.starts_with(prefix) && OneOf(kUnits, word.substr(prefix.size())))
      return true;
  return false;
}

// Any one test is enough; the cheaper scans come before the array lookups.
bool IsNotationWord(std::string_view word) {
  return HasDigit(word) || IsAllCapitals(word) || IsNuclideSymbol(word) || IsUnitWord(word);
}

}  // namespace quillet
