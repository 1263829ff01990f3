// What "REACTION Edit" does with the codes already in its text: finds the code a line belongs to
// (its pointer, its lines and its text without blanks), reads a simple code into the subfield
// boxes, puts a newly composed code in place of it, and joins the last two codes into a
// combination such as ((A)/(B)).
//
// The full REACTION frame (TInpRctFrm) calls these on its text frame's lines; nothing here knows
// the widgets.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "reactions/reaction_code.h"

namespace quillet {

// One code of the text: lines first..last (0-based) hold it; pointer is the character before its
// "(" on the first line ("" without one); code is the code as written, blanks removed.
struct TextCode {
  int first = 0;
  int last = 0;
  std::string pointer;
  std::string code;
};

// The codes of the text in order: a code starts on a line that begins with "(" or with a pointer and
// "(", and runs over the following lines until its parentheses balance; what follows it on its last
// line is free text. A code never closed runs to the end of the text.
std::vector<TextCode> TextCodes(const std::vector<std::string>& lines);

// The code that line (0-based) belongs to; the last code before it when the line is free text
// after one; nothing when no code stands at or before it.
std::optional<TextCode> CodeAtLine(const std::vector<std::string>& lines, int line);

// The line (0-based) of a caret offset into the text, every line break counting two characters.
int CaretLine(const std::vector<std::string>& lines, int caret);

// The simple reaction of a code, or nothing for a combination or a code that cannot be read.
std::optional<ReactionUnit> SimpleReaction(std::string_view code);

// The lines with the code's lines replaced by one line: its pointer and the new code, followed by
// the free text that stood after the old code on its last line.
std::vector<std::string> ReplaceCode(const std::vector<std::string>& lines, const TextCode& at,
                                     std::string_view newCode);

// The combination operators offered: ratio, product, sum, difference, ratio of ratios and the
// equation "=" (in the order the examples of the formats manual give them).
inline constexpr std::string_view kOfferedOperators[] = {"/", "*", "+", "-", "//", "="};

// The last two codes of the text joined into one combination "(" A operator B ")" on the line of
// the first, with its pointer: (92-U-235(N,F),,SIG) and (94-PU-239(N,F),,SIG) with "/" give
// ((92-U-235(N,F),,SIG)/(94-PU-239(N,F),,SIG)). Nothing when the text holds fewer than two codes.
std::optional<std::vector<std::string>> CombineLastTwo(const std::vector<std::string>& lines,
                                                       std::string_view op);

}  // namespace quillet
