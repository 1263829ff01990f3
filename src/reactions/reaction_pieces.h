// The pieces that the compact REACTION frame's "Add" buttons write at the caret, fitted to the code
// the caret stands in: each piece brings the separators that lead from where the caret is to its own
// subfield, so that a code can be built piece by piece in any shape real entries hold, a product
// left out or an SF5 or SF7 skipped included:
//     (ASSUM,95-AM-241(N,EL),,WID,,G)    target, incident, process, SF6, SF8
//     (92-U-235(N,F)ELEM/MASS,CUM,FY)    target, incident, process, product, combined quantity
// The process closes the SF2-SF3 group; SF5-SF8 close the code and leave the caret before its ")",
// so that the next piece goes on inside it; the combined quantity and SF9 close the code and leave
// the caret after it (and reopen a code the caret stands right after). Where the caret stands in no
// code, each piece is written as it stands alone (SF2 "N,", SF6 "SIG,", SF9 "EVAL)").
#pragma once

#include <string>
#include <string_view>

#include "reactions/composition.h"

namespace quillet {

// Where the caret stands in a code: 0 in none, 1-9 in that subfield, 10 after the code's ")".
struct CaretSubfield {
  int subfield = 0;
  bool holdsText = false;  // the subfield has text before the caret
};
// Reads the text of the caret's line before the caret. A heading before the target ("(ASSUM," or
// "((MONIT)") and a pointer before "(" are passed over.
CaretSubfield SubfieldAtCaret(std::string_view before);

// What a piece does to the caret's line: erase characters before the caret, insert text there, and
// leave the caret caretInText characters into the inserted text.
struct ReactionPieceEdit {
  int erase = 0;
  std::string text;
  int caretInText = 0;
};

// The piece of a box's "Add" for the code; before and after are the caret's line on either side of
// the caret. TargetOpensReaction false makes the target's piece empty (ASSUMED).
ReactionPieceEdit ReactionPiece(std::string_view before, std::string_view after, ReactionBox box,
                                std::string_view code, bool targetOpensReaction);

}  // namespace quillet
