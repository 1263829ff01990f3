/*
 * Works out the text that an "Add" button inserts at the caret of a REACTION line. SubfieldAtCaret
 * scans the line before the caret once, tracking parenthesis depth and commas. From that it learns
 * which subfield the caret stands in and whether that subfield already holds text. ReactionPiece
 * then picks the separators that lead from there to the box's own subfield, first erasing a
 * closing ")" when a quantity piece must reopen a finished code. The text after the caret is read
 * only to see whether the code's ")" is already there.
 */
#include "reactions/reaction_pieces.h"

namespace quillet {

namespace {

// Both values lie outside 1-9, so the range tests on at.subfield further down never match them.
constexpr int kOutside = 0;
constexpr int kClosed = 10;

// The subfield a box writes.
int SubfieldOf(ReactionBox box) {
  // Branch and the combined quantity both start at SF5; the quantity's own commas carry it
  // further.
  switch (box) {
    case ReactionBox::Target: return 1;
    case ReactionBox::Incident: return 2;
    case ReactionBox::Process: return 3;
    case ReactionBox::Product: return 4;
    case ReactionBox::Branch:
    case ReactionBox::Quantity: return 5;
    case ReactionBox::Parameter: return 6;
    case ReactionBox::Particle: return 7;
    case ReactionBox::Modifier: return 8;
    case ReactionBox::DataType: return 9;
  }
  return 0;
}

// The piece of a box written where the caret stands in no code.
std::string AlonePiece(ReactionBox box, std::string_view code) {
  const std::string c(code);
  // Branch, Parameter, Particle and Modifier take the default: the code and the comma that ends
  // their subfield.
  switch (box) {
    case ReactionBox::Target: return "(" + c + "(";
    case ReactionBox::Incident: return c + ",";
    case ReactionBox::Process: return c;
    case ReactionBox::Product: return ")" + c + ",";
    case ReactionBox::Quantity:
    case ReactionBox::DataType: return c + ")";
    default: return c + ",";
  }
}

// Whether the text after the caret begins with the code's ")" (blanks before it passed over).
std::size_t ClosingAfter(std::string_view after) {
  // For "  )x" this returns 3, the offset just past the ")"; for "x)" it returns 0, since only
  // blanks may come first.
  std::size_t i = 0;
  while (i < after.size() && after[i] == ' ') ++i;
  return i < after.size() && after[i] == ')' ? i + 1 : 0;
}

}  // namespace

CaretSubfield SubfieldAtCaret(std::string_view before) {
  CaretSubfield at;
  int depth = 0;  // 1 inside the code, 2 inside its SF2-SF3 group, more inside a nested part
  for (std::size_t i = 0; i < before.size(); ++i) {
    const char c = before[i];
    // Outside a code, any text, such as a pointer "1" before "(", is passed over until a "(" opens
    // subfield 1.
    if (at.subfield == kOutside || at.subfield == kClosed) {
      if (c == '(') {
        at = {1, false};
        depth = 1;
      }
      continue;
    }
    if (c == '(') {
      // The loop below runs from this "(" to its matching ")", so the state stays SF1 with no
      // text; if the parentheses never balance, i reaches the end and the scan stops.
      if (at.subfield == 1 && !at.holdsText && depth == 1) {
        // A heading before the target: ((MONIT)
        int inner = 0;
        for (; i < before.size(); ++i) {
          inner += before[i] == '(' ? 1 : before[i] == ')' ? -1 : 0;
          if (inner == 0) break;
        }
        continue;
      }
      // With target text at depth 1, "(" opens the SF2-SF3 group; any other "(" only deepens, as
      // in "(CUM)" inside the quantity.
      if (at.subfield == 1 && depth == 1) {
        at = {2, false};
        depth = 2;
      } else {
        ++depth;
      }
      continue;
    }
    if (c == ')') {
      if (depth == 2 && (at.subfield == 2 || at.subfield == 3)) {
        at = {4, false};
        depth = 1;
      } else if (depth == 1) {
        at = {kClosed, false};
        depth = 0;
      } else if (depth > 0) {
        --depth;
      }
      continue;
    }
    // Commas count only at their own depth, so commas inside nested parts leave the subfield
    // unchanged, and a comma at SF9 does not move it further.
    if (c == ',') {
      if (depth == 2 && at.subfield == 2) {
        at = {3, false};
      } else if (depth == 1 && at.subfield == 1) {
        at = {1, false};  // a heading before the target: (ASSUM1,
      } else if (depth == 1 && at.subfield >= 4 && at.subfield < 9) {
        at = {at.subfield + 1, false};
      }
      continue;
    }
    if (c != ' ') at.holdsText = true;
  }
  return at;
}

ReactionPieceEdit ReactionPiece(std::string_view before, std::string_view after, ReactionBox box,
                                std::string_view code, bool targetOpensReaction) {
  ReactionPieceEdit edit;
  const std::string c(code);
  auto put = [&edit](std::string text) {
    edit.caretInText = static_cast<int>(text.size());
    edit.text = std::move(text);
  };
  // The target's piece does not depend on the caret: it always starts a new code, or is empty.
  if (box == ReactionBox::Target) {
    if (targetOpensReaction) put("(" + c + "(");
    return edit;
  }
  const int wanted = SubfieldOf(box);
  CaretSubfield at = SubfieldAtCaret(before);
  // A quantity after a closed code reopens it: the ")" right before the caret goes.
  if (at.subfield == kClosed && wanted >= 5) {
    std::size_t end = before.size();
    while (end > 0 && before[end - 1] == ' ') --end;
    if (end > 0 && before[end - 1] == ')') {
      const CaretSubfield inside = SubfieldAtCaret(before.substr(0, end - 1));
      if (inside.subfield >= 4 && inside.subfield <= 9) {
        edit.erase = static_cast<int>(before.size() - end + 1);
        at = inside;
      }
    }
  }
  if (at.subfield == kOutside || at.subfield == kClosed) {
    put(AlonePiece(box, code));
    return edit;
  }
  std::string lead;
  switch (wanted) {
    case 2:
      // "(92-U-235" becomes "(92-U-235(N,"; right after an empty "(" only "N," is written.
      if (at.subfield == 1 && at.holdsText) lead = "(";
      put(lead + c + ",");
      return edit;
    case 3:
      if (at.subfield == 2 && at.holdsText) lead = ",";
      put(lead + c + ")");
      return edit;
    case 4:
      // From SF1-SF3 the group is closed first; at SF4 or later the code is written as it is.
      if (at.subfield <= 3) lead = ")";
      put(lead + c);
      return edit;
    default:
      break;
  }
  // SF5-SF9 and the combined quantity: from the head's end to the subfield.
  int from = at.subfield;
  if (from <= 3) {
    lead = ")";
    from = 4;
  }
  // One comma per subfield crossed: SF4 to SF6 gives ",,"; SF6 to SF9 gives ",,,". At or past the
  // wanted subfield, no comma is added.
  if (wanted > from) lead += std::string(static_cast<std::size_t>(wanted - from), ',');
  const std::size_t closing = ClosingAfter(after);
  const bool closesCode = box == ReactionBox::Quantity || box == ReactionBox::DataType;
  std::string text = lead + c;
  // The quantity and SF9 end the code: the caret lands after its ")", whether it is written here
  // or already stands in after.
  if (closesCode) {
    if (closing == 0) text += ")";
    put(text);
    // The caret goes past the code's ")".
    if (closing > 0) edit.caretInText += static_cast<int>(closing);
  } else {
    // SF5-SF8 leave the caret before the ")" so the next piece goes on inside the code; a ")"
    // already after the caret is reused, not doubled.
    put(text);
    if (closing == 0) edit.text += ")";
  }
  return edit;
}

}  // namespace quillet
