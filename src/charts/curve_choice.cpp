/*
 * Converts between a CurveChoice and the eight list positions, builds the column list items, and
 * works out the positions kept after the lists are refilled. ListPositions and ChoiceFromPositions
 * share one order, so a round trip keeps every column.
 */
#include "charts/curve_choice.h"

#include "core/records.h"

namespace quillet {

CurveListPositions ListPositions(const CurveChoice& choice) {
  return {choice.XColumn, choice.XErrorColumn, choice.XMaxErrorColumn, choice.YColumn,
          choice.YErrorColumn, choice.YMaxErrorColumn, choice.Param1Column, choice.Param2Column};
}

CurveChoice ChoiceFromPositions(const CurveListPositions& positions, const CurveChoice& types) {
  CurveChoice choice;
  choice.XColumn = positions[0];
  choice.XErrorColumn = positions[1];
  choice.XMaxErrorColumn = positions[2];
  choice.YColumn = positions[3];
  choice.YErrorColumn = positions[4];
  choice.YMaxErrorColumn = positions[5];
  choice.Param1Column = positions[6];
  choice.Param2Column = positions[7];
  // Only the two asymmetric flags are taken from types; its column fields are ignored.
  choice.XErrorAsymmetric = types.XErrorAsymmetric;
  choice.YErrorAsymmetric = types.YErrorAsymmetric;
  return choice;
}

std::string ChoiceMessage(const CurveChoice& choice) {
  std::string message;
  if (choice.XColumn <= 0) message += "X axis is not selected. ";
  if (choice.YColumn <= 0) message += "Y axis is not selected. ";
  return message;
}

std::vector<std::string> ColumnListItems(const std::vector<std::string>& headings) {
  std::vector<std::string> items;
  items.reserve(headings.size() + 1);
  // The blank at index 0 makes list position k match column k.
  items.emplace_back(kNoColumnItem);
  items.insert(items.end(), headings.begin(), headings.end());
  return items;
}

// A position equal to or above items is past the new list: remembered 5 with 5 items gives 0,
// since items counts the blank.
int KeptPosition(int remembered, int items) { return remembered > 0 && remembered < items ? remembered : 0; }

CurveListPositions KeptPositions(const CurveListPositions& remembered, int items) {
  CurveListPositions kept{};
  for (std::size_t i = 0; i < kept.size(); ++i) kept[i] = KeptPosition(remembered[i], items);
  return kept;
}

// Blanks around the units still match; the comparison itself is case-sensitive.
bool IsPercentUnits(const std::string& units) { return Trim(units) == "PER-CENT"; }

}  // namespace quillet
