// The records of the nuclide-field editors HALF-LIFE, SAMPLE, RAD-DET and LEVEL-PROP: the whole
// line of each "New Record" button and the pieces of their "Add" buttons. PART-DET writes its
// codes through the code-line rules of the free-text frame and needs nothing here.
#pragma once

#include <string>
#include <string_view>

namespace quillet {

// ---- HALF-LIFE ----

// Heading "Add": "(HL1," (an open record that the nuclide "Add" closes with code + ")").
std::string HalfLifeHeadingPiece(int number);
// "New HALF-LIFE Record": "(HL1,26-FE-59)".
std::string HalfLifeRecord(int number, std::string_view nuclide);

// ---- SAMPLE ----

// The items of the abundance prefix list; the first is the default.
inline constexpr std::string_view kAbundancePrefixes[] = {"NAT=", "ENR="};
// Abundance "Add" continues the open record "(26-FE-56" with this: "NAT=0.9175)".
std::string AbundancePiece(std::string_view prefix, std::string_view value);
// "New Record": "(26-FE-56,ENR=0.95)".
std::string SampleRecord(std::string_view nuclide, std::string_view prefix, std::string_view value);

// ---- RAD-DET ----

// "New RAD-DET Record": [pointer] "(" or "((1.)" with a flag, the nuclide, "," + radiation when
// given, ")": (26-FE-59,DG), 1(26-FE-59,DG), ((1.)26-FE-59,DG).
struct RadDetRecordInput {
  std::string pointer;  // empty unless "Use Pointer" is ticked
  std::string opening;  // empty: "("; with "Use Flag": "((1.)"
  std::string nuclide;
  std::string radiation;  // empty when the radiation list is empty (or its code does not exist)
  bool radiationGiven = false;
};
std::string RadDetRecord(const RadDetRecordInput& input);

// ---- LEVEL-PROP ----

// The level identification, "E-LVL=0.847,LVL-NUMB=1.": the level energy by the number rule, the
// level and analogue-state numbers by the integer rule, each only when given.
std::string LevelIdentification(std::string_view energy, std::string_view levelNumber, std::string_view iasNumber);
// The level properties, "SPIN=2.,PARITY=+1.": spin by the number rule, parity by the integer rule.
std::string LevelProperties(std::string_view spin, std::string_view parity);
inline constexpr std::string_view kParityItems[] = {"+1.", "-1."};
// "New Record": opening ("(" or "((1.)"), nuclide, "," + identification and "," + properties when
// given, ")": (26-FE-56,E-LVL=0.847,LVL-NUMB=1.,SPIN=2.,PARITY=+1.).
std::string LevelPropRecord(std::string_view opening, std::string_view nuclide, std::string_view identification,
                            std::string_view properties);

}  // namespace quillet
