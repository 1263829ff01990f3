// How the REACTION builder turns its subfield boxes into code text: reading the code out of a
// box (with the "By Name" lookup of nuclide and compound codes), the quantity rules, the pieces
// that the full frame writes in steps, the pointer and the enabling rules of both frames.
//
// The frames' widgets read their boxes, call these functions and write the result into their
// free-text frame; frame_models.h keeps the state of a whole frame for them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quillet {

// The subfield boxes of the two frames.
enum class ReactionBox {
  Target,
  Incident,
  Process,
  Product,
  Branch,
  Parameter,
  Particle,
  Modifier,
  DataType,
  Quantity
};

// The compact frame (one box per subfield and one for SF5-SF8 together) or the full frame.
enum class ReactionFrameKind { Compact, Full };

// How nuclide and compound items are shown: "By Charge" (Z-S-A first) or "By Name" (S-A first),
// the setting "Element Sort" (0 = By Charge).
enum class ElementSortForm { ByCharge, ByName };
ElementSortForm ElementSortFromSetting(int elementSort);

// What a box's text stands for. Holds the nuclide codes of Dictionary 227 and the compound codes
// of Dictionary 209 in load order, for the "By Name" lookup.
class ReactionCodeReader {
 public:
  ReactionCodeReader(ReactionFrameKind kind, ElementSortForm sort, std::vector<std::string> isotopeCodes,
                     std::vector<std::string> compoundCodes);

  // The code of a box text: the code a list line names (the trimmed text before " - ", else the
  // whole text trimmed and upper-cased); with "By Name", in SF1-SF4 (and SF7 of the compact
  // frame), a code with a hyphen becomes the nuclide code it names, else (not for SF2, nor SF7 of
  // the compact frame) the compound code it names, else stays. S-A names the first code whose part
  // after the charge number is S-A; failing that, Z-S-A when only isomers Z-S-A-X are listed;
  // failing that, the first code that contains it.
  std::string ExtractCode(std::string_view boxText, ReactionBox box) const;

  const std::vector<std::string>& IsotopeCodes() const { return isotopeCodes_; }
  const std::vector<std::string>& CompoundCodes() const { return compoundCodes_; }

 private:
  ReactionFrameKind kind_;
  ElementSortForm sort_;
  std::vector<std::string> isotopeCodes_;
  std::vector<std::string> compoundCodes_;
};

// The extracted codes of one reaction.
struct ReactionFields {
  std::string SF1, SF2, SF3, SF4;  // target, incident particle, process, product
  std::string SF5, SF6, SF7, SF8;  // branch, parameter, particle considered, modifier
  std::string QNT;                 // a Dictionary 236 code: SF5-SF8 with their commas
  std::string SF9;                 // data type
};

// QNT followed by "," SF9 when SF9 is given. QNT is first filled up with commas to its four
// quantity subfields, so that SF9 stands in the ninth subfield: ",SIG" + "EVAL" gives
// ",SIG,,,EVAL".
std::string QuantityWithDataType(std::string_view qnt, std::string_view sf9);

// The compact quantity rule Q: QNT (with SF9) when QNT is given; otherwise SF5 "," SF6, then
// "," SF7 when SF7, SF8 or SF9 is given, then "," SF8 when SF8 or SF9 is given, then "," SF9.
std::string CompactQuantity(const ReactionFields& fields);

// The detail rule D: SF5 "," SF6 "," SF7 "," SF8 ["," SF9], trailing commas removed.
std::string DetailQuantity(const ReactionFields& fields);

// SF1 "(" SF2 "," SF3 ")" SF4 "," Q: the compact frame's code without pointer and outer
// parentheses (the ASSUMED and MONITOR editors take it as it is).
std::string ComposeReaction(const ReactionFields& fields);

// The full frame's pieces: [pointer] "(" SF1 "(" SF2 "," SF3 ")" SF4 ","; QNT [, SF9] ")";
// D ")".
std::string ComposeHead(std::string_view pointer, const ReactionFields& fields);
std::string ComposeQuantity(const ReactionFields& fields);
std::string ComposeDetail(const ReactionFields& fields);

// The pointer written before a new code: the pointer text when "Use" is ticked, else nothing.
std::string PointerPrefix(bool use, std::string_view value);
// The pointer value after the pointer "Add": n + 1 for a whole number n below 9, else the value
// unchanged (a pointer is one column: "9" does not become "10").
std::string NextPointerValue(std::string_view value);

// The pointer to offer after a keyword's lines (REACTION Edit of a keyword with pointers 1 and 2
// offers 3): the one after the last pointer the lines begin with, in the order 1-9, A-Z; "1" when no
// line begins with one. A line begins with a pointer when its first character is neither a blank nor
// "(" and "(" or a blank follows it.
std::string PointerAfterLines(const std::vector<std::string>& lines);

// CheckIncident: the product box is available unless the incident particle is "0" (a nuclear
// quantity has no product).
bool ProductAvailable(std::string_view incidentCode);

// "New Record" of the compact frame, on the box texts as typed: target, incident and process
// given, and SF6 or the combined quantity given. The product may be left out (elastic scattering
// (N,EL), a product given in SF7, or none at all), as real codes leave it out.
struct CompactBoxTexts {
  std::string Target, Incident, Process, Product, Parameter, Quantity;
  bool ProductEnabled = true;
};
bool CompactRecordEnabled(const CompactBoxTexts& boxes);

// The full frame's buttons: "Add" of SF1-SF4 with target, incident and process given; "Add" of
// the first page with a quantity; "Add SF5-SF9" with SF6; each "New Record" with the head's
// "Add" and that page's "Add".
bool HeadAddEnabled(std::string_view target, std::string_view incident, std::string_view process);
bool QuantityAddEnabled(std::string_view quantity);
bool DetailAddEnabled(std::string_view parameter);

}  // namespace quillet
