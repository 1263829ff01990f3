/*
 * Assembles the record lines and "Add" pieces of the nuclide-field editors by concatenating their
 * parts. The HALF-LIFE and SAMPLE records are built from their own "Add" pieces, so both buttons
 * give the same text. LEVEL-PROP values pass through NumberValue or IntegerValue and are joined by
 * NamedValues, which skips the empty ones.
 */
#include "nuclides/nuclide_records.h"

#include "nuclides/field_values.h"

namespace quillet {

namespace {

// The named values joined by ",": name + value for each value that is given.
std::string NamedValues(std::initializer_list<std::pair<std::string_view, std::string>> values) {
  std::string text;
  for (const auto& [name, value] : values) {
    // A value that is empty after its rule is skipped together with its name, and commas go only
    // between written values. For example, energy "0.847", an empty level and IAS "2" give
    // "E-LVL=0.847,IAS-NUMB=2.".
    if (value.empty()) continue;
    if (!text.empty()) text += ",";
    text += std::string(name) + value;
  }
  return text;
}

}  // namespace

std::string HalfLifeHeadingPiece(int number) { return "(HL" + std::to_string(number) + ","; }

std::string HalfLifeRecord(int number, std::string_view nuclide) {
  return HalfLifeHeadingPiece(number) + std::string(nuclide) + ")";
}

std::string AbundancePiece(std::string_view prefix, std::string_view value) {
  return std::string(prefix) + std::string(value) + ")";
}

std::string SampleRecord(std::string_view nuclide, std::string_view prefix, std::string_view value) {
  return "(" + std::string(nuclide) + "," + AbundancePiece(prefix, value);
}

std::string RadDetRecord(const RadDetRecordInput& input) {
  // radiationGiven, not whether radiation is empty, decides whether the field is written. When
  // radiationGiven is set with an empty radiation, the result is "(26-FE-59,)".
  std::string line = input.pointer + (input.opening.empty() ? std::string("(") : input.opening) + input.nuclide;
  if (input.radiationGiven) line += "," + input.radiation;
  return line + ")";
}

std::string LevelIdentification(std::string_view energy, std::string_view levelNumber, std::string_view iasNumber) {
  return NamedValues({{"E-LVL=", NumberValue(energy)},
                      {"LVL-NUMB=", IntegerValue(levelNumber)},
                      {"IAS-NUMB=", IntegerValue(iasNumber)}});
}

std::string LevelProperties(std::string_view spin, std::string_view parity) {
  return NamedValues({{"SPIN=", NumberValue(spin)}, {"PARITY=", IntegerValue(parity)}});
}

std::string LevelPropRecord(std::string_view opening, std::string_view nuclide, std::string_view identification,
                            std::string_view properties) {
  std::string line = (opening.empty() ? std::string("(") : std::string(opening)) + std::string(nuclide);
  // Each part gets its comma only when it is non-empty; with neither part the record is
  // "(26-FE-56)".
  if (!identification.empty()) line += "," + std::string(identification);
  if (!properties.empty()) line += "," + std::string(properties);
  return line + ")";
}

}  // namespace quillet
