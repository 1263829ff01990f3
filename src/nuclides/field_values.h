// The value rules that the decay-data, nuclide-field and heading editors share: numbers with their
// decimal point, whole numbers, codes read out of a list's text and checked against the codes the
// list was filled with, the nuclide code of a list text (with the "Element Sort" lookup), the
// half-life and the radiation group, and InsertDecayPiece, which puts a piece at the caret of the
// free-text frame.
//
// The editors' widgets read their fields, call these and write the result into their text frame.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/prompter.h"
#include "editors/free_text.h"
#include "reactions/composition.h"

namespace quillet {

// A number field: blanks around it dropped, "." appended when it holds none ("2" gives "2.");
// empty stays empty.
std::string NumberValue(std::string_view text);
// The number rule, then everything after the first "." cut ("3.5" gives "3.").
std::string IntegerValue(std::string_view text);

// The code of a list's text ("DG - Decay gamma" gives "DG", "dg" gives "DG") when it is one of
// kept; otherwise the error message and nothing.
std::optional<std::string> KeptListCode(std::string_view listText, const std::vector<std::string>& kept,
                                        std::string_view missingMessage, Prompter& prompter);

// A radiation type of DECAY-DATA, DECAY-MON and RAD-DET: the code of the list's text, where
// decay modes that the measurement does not tell apart are joined by "/" ("B+/EC"); every one of
// them must be among kept. Otherwise kRadiationCodeMissing and nothing.
std::optional<std::string> KeptRadiationCode(std::string_view listText, const std::vector<std::string>& kept,
                                             Prompter& prompter);

// The messages of the checked fields. The radiation type is a code of Dictionary 33 with "D" among
// its allowed subfields, not a reaction type: the message names it so.
inline constexpr std::string_view kTimeCodeMissing = "Time code does not exist";
inline constexpr std::string_view kRadiationCodeMissing = "Radiation Type code does not exist";

// An energy or an abundance of a radiation field: the number rule for each value of a list joined
// by "/" (unresolved lines, or a lower and an upper limit): "708/738" gives "708./738.".
std::string DecayNumber(std::string_view text);

// The nuclide code of a list's text: the code before " - " (else the text upper-cased); with
// "Element Sort" 1 a code with a hyphen ("FE-56") becomes the kept nuclide code it names
// ("26-FE-56"), a code without one (a particle "A") stays. No existence check. Compounds, when
// given, are looked up after the nuclides (the nucleus list of EN-SEC and MOM-SEC).
class NuclideCodeReader {
 public:
  NuclideCodeReader() = default;
  NuclideCodeReader(int elementSort, std::vector<std::string> nuclideCodes,
                    std::vector<std::string> compoundCodes = {});
  std::string Code(std::string_view listText) const;

 private:
  ReactionCodeReader reader_{ReactionFrameKind::Compact, ElementSortForm::ByCharge, {}, {}};
};

// The half-life: number and time unit run together ("44.6D"); empty when either is empty.
std::string HalfLifeText(std::string_view number, std::string_view unit);

// A radiation group: "," type "," energy "," abundance with its trailing commas removed; dropped
// counts them (",DG" has dropped 2).
struct RadiationGroup {
  std::string text;
  int dropped = 0;
};
RadiationGroup MakeRadiationGroup(std::string_view type, std::string_view energy, std::string_view abundance);

// InsertDecayPiece: with exactly one line the piece goes to its end, wherever the caret is;
// otherwise at the caret (its line found by subtracting each line's length plus two for the line
// break). The caret moves past the piece. An empty text gets the piece as its line.
void InsertDecayPiece(FrameText& text, std::string_view piece);

// What a piece "Add" writes: with an empty text the line newLine, otherwise piece by
// InsertDecayPiece.
void AddDecayPiece(FrameText& text, std::string_view newLine, std::string_view piece);

// The value after a flag or a heading number was used: one more.
int NextFlag(int flag);

// "Add" of a pointer value (RAD-DET, MONITOR): the line value + "(" ("1(", "B(") and the value
// after it: a whole number steps up within the one pointer column ("1" gives "2", "9" stays "9"),
// anything else stays.
struct PointerStep {
  std::string line;
  std::string next;
};
PointerStep PointerAdd(std::string_view value);

// OK of the editors that close their last record: when the text holds a record still open (more
// "(" than ")") and its last line, trailing blanks ignored, does not end with ")", that line gets
// one. Free text after a closed code ("(26-FE-59,44.6D) see text") stays as it is, as do an empty
// last line and an empty text.
void CloseLastRecord(TextLines& lines);

}  // namespace quillet
