// The pieces of the compact frame's "Add" buttons, fitted to where the caret stands in a code.
#include "reactions/reaction_pieces.h"

#include <gtest/gtest.h>

namespace quillet {
namespace {

using B = ReactionBox;

// One input for SubfieldAtCaret: the text before the caret, the subfield expected there, and
// whether the caret stands inside text already typed for that subfield rather than just after a
// separator.
struct CaretCase {
  const char* before;
  int subfield;
  bool holdsText;
};

TEST(SubfieldAtCaretTest, ReadsTheCodeBeforeTheCaret) {
  // Traced: "(92-U-235(N," stands after the incident's comma, so the caret is in subfield 3 with
  // nothing typed; adding "F" keeps subfield 3 with text. The ")" that closes the whole code gives
  // 10, and a leading pointer "1" does not shift the count.
  const CaretCase cases[] = {
      {"", 0, false},
      {"(", 1, false},
      {"(92-U-235", 1, true},
      {"(92-U-235(", 2, false},
      {"(92-U-235(N,", 3, false},
      {"(92-U-235(N,F", 3, true},
      {"(92-U-235(N,F)", 4, false},
      {"(92-U-235(N,F)ELEM/MASS,", 5, false},
      {"(92-U-235(N,F),,SIG", 6, true},
      {"(92-U-235(N,F),,SIG)", 10, false},
      {"1(92-U-235(N,F),,SIG,", 7, false},
      // Headings before the target: ASSUMED and MONITOR.
      {"(ASSUM1,26-FE-56(", 2, false},
      {"((MONIT)26-FE-56(N,P)", 4, false},
  };
  for (const CaretCase& c : cases) {
    const CaretSubfield at = SubfieldAtCaret(c.before);
    EXPECT_EQ(at.subfield, c.subfield) << c.before;
    EXPECT_EQ(at.holdsText, c.holdsText) << c.before;
  }
}

// One press of an "Add" button: the text on either side of the caret, the box and the code chosen,
// and the expected edit (characters erased before the caret, text inserted, and the caret's offset
// inside that text).
struct PieceCase {
  const char* name;
  const char* before;
  const char* after;
  B box;
  const char* code;
  int erase;
  const char* text;
  int caret;
};

class Pieces : public ::testing::TestWithParam<PieceCase> {};

TEST_P(Pieces, ReactionPiece) {
  const PieceCase& c = GetParam();
  // The final argument is true in every case here; only
  // TargetThatDoesNotOpenAReactionWritesNothing passes false.
  const ReactionPieceEdit edit = ReactionPiece(c.before, c.after, c.box, c.code, true);
  EXPECT_EQ(edit.erase, c.erase);
  EXPECT_EQ(edit.text, c.text);
  EXPECT_EQ(edit.caretInText, c.caret);
}

// Example: a target added to empty text writes "(92-U-235(" with the caret at 10, its end, ready
// for the incident. ParameterSkipsTheBranch writes ",,SIG)" with the caret at 5, between SIG and
// the closing ")". DataTypeReopens erases one character before writing. The last lambda names each
// case after its name field.
INSTANTIATE_TEST_SUITE_P(
    Cases, Pieces,
    ::testing::Values(PieceCase{"Target", "", "", B::Target, "92-U-235", 0, "(92-U-235(", 10},
                      PieceCase{"Incident", "(92-U-235(", "", B::Incident, "N", 0, "N,", 2},
                      PieceCase{"IncidentAfterTypedTarget", "(92-U-235", "", B::Incident, "N", 0, "(N,", 3},
                      PieceCase{"ProcessClosesTheGroup", "(92-U-235(N,", "", B::Process, "F", 0, "F)", 2},
                      PieceCase{"ProductAfterProcess", "(92-U-235(N,F)", "", B::Product, "ELEM", 0, "ELEM", 4},
                      PieceCase{"ProductBeforeTheGroupClosed", "(92-U-235(N,F", "", B::Product, "ELEM", 0, ")ELEM", 5},
                      // SF6 without SF5: two commas; the code closed after the caret.
                      PieceCase{"ParameterSkipsTheBranch", "(92-U-235(N,F)", "", B::Parameter, "SIG", 0, ",,SIG)", 5},
                      PieceCase{"ModifierBeforeTheClosingParenthesis", "(92-U-235(N,F),,SIG", ")", B::Modifier, "G", 0,
                                ",,G", 3},
                      PieceCase{"QuantityCloses", "(92-U-235(N,F)ELEM/MASS", "", B::Quantity, "CUM,FY", 0,
                                ",CUM,FY)", 8},
                      PieceCase{"QuantityStepsOverTheClosing", "(92-U-235(N,F)", ")", B::Quantity, ",SIG", 0, ",,SIG",
                                6},
                      // SF9 after a closed code reopens it.
                      PieceCase{"DataTypeReopens", "(92-U-235(N,F),,SIG)", "", B::DataType, "EVAL", 1, ",,,EVAL)", 8},
                      PieceCase{"AloneParameter", "", "", B::Parameter, "SIG", 0, "SIG,", 4},
                      PieceCase{"AloneDataType", "text ", "", B::DataType, "EVAL", 0, "EVAL)", 5}),
    [](const auto& info) { return std::string(info.param.name); });

// With the flag false, a target placed after an ASSUMED heading adds no text.
TEST(ReactionPieceTest, TargetThatDoesNotOpenAReactionWritesNothing) {
  EXPECT_EQ(ReactionPiece("(ASSUM1,", "", B::Target, "26-FE-56", false).text, "");
}

}  // namespace
}  // namespace quillet
