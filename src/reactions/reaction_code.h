// Reading a REACTION code: the split of one code into its simple reactions, each with its nine
// subfields SF1-SF9, and, for a reaction combination, the operators between them kept as text.
//
// A simple reaction reads (SF1(SF2,SF3)SF4,SF5,SF6,SF7,SF8,SF9); a combination encloses two or
// more simple reactions or combinations in parentheses with "+", "-", "*", "/", "//", "=" or ","
// between them, nested up to kMaxReactionNesting levels (real codes use two or three; a deeper
// code is refused with a message, as it could only come from a damaged or hostile file). The
// reader checks the syntax only, never the dictionaries:
// the REACTION builder writes codes in this form and the checker and quillet-cli read them.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace quillet {

// One simple reaction: SF1 ... SF9 (index 0 is SF1); an absent subfield is empty.
struct ReactionUnit {
  std::array<std::string, 9> SF;
};

struct ParsedReaction {
  // The simple reactions in the order they are written, nested groups included.
  std::vector<ReactionUnit> Reactions;
  // For a combination: the code with each simple reaction replaced by its number from 1, e.g.
  // "((1)/(2))"; empty for a code of one simple reaction.
  std::string Combination;
  // Why the code could not be read; empty when it was read.
  std::string Error;

  bool Ok() const { return Error.empty(); }
};

// The deepest nesting of combinations that ReadReactionCode reads.
inline constexpr int kMaxReactionNesting = 100;

// Reads one code as written, blanks already removed: "(94-PU-239(N,F),,SIG)".
ParsedReaction ReadReactionCode(std::string_view code);

// The code of one simple reaction: "(" SF1 "(" SF2 "," SF3 ")" SF4 "," and SF5-SF9 up to the
// last one given (SF5 at least), ")".
std::string WriteReactionUnit(const ReactionUnit& unit);
// The code of a parsed reaction: the simple reaction, or the combination's shape with every
// number replaced by its simple reaction. Reading and writing give back a code as written.
std::string WriteReactionCode(const ParsedReaction& parsed);

// text split at the commas that stand outside parentheses: "(CUM),FY,,FRC" gives "(CUM)", "FY",
// "", "FRC"; an empty text gives one empty field.
std::vector<std::string> SplitSubfields(std::string_view text);

// The operators that may stand between the parts of a combination, longest first.
inline constexpr std::array<std::string_view, 7> kCombinationOperators = {"//", "+", "-", "*", "/", "=", ","};

}  // namespace quillet
