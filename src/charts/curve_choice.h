// The column choices of the curve selection frame and what is derived from them: the eight list
// positions (0 for no column, k for column k of the source table), the two error types, the check
// that both axes are chosen, the error flags, the list items and the positions kept when the lists
// are filled from another table. The frame TAddCrvFrm reads its lists into a CurveChoice; curve
// building (curve_building.h) takes it from there.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace quillet {

struct CurveChoice {
  int XColumn = 0;
  int XErrorColumn = 0;
  bool XErrorAsymmetric = false;  // "Unsimmetric": XErrorColumn is the minimum error
  int XMaxErrorColumn = 0;
  int YColumn = 0;
  int YErrorColumn = 0;
  bool YErrorAsymmetric = false;
  int YMaxErrorColumn = 0;
  int Param1Column = 0;
  int Param2Column = 0;

  friend bool operator==(const CurveChoice&, const CurveChoice&) = default;
};

// The eight lists in the order the frame shows them.
enum class CurveList { X, XError, XMaxError, Y, YError, YMaxError, Param1, Param2 };
inline constexpr int kCurveListCount = 8;
using CurveListPositions = std::array<int, kCurveListCount>;

CurveListPositions ListPositions(const CurveChoice& choice);
// The error types are not list positions: they are taken from `types`.
CurveChoice ChoiceFromPositions(const CurveListPositions& positions, const CurveChoice& types);

// "X axis is not selected. " when XColumn is 0, followed by "Y axis is not selected. " when YColumn
// is 0; empty when both axes are chosen.
std::string ChoiceMessage(const CurveChoice& choice);
inline bool AxesChosen(const CurveChoice& choice) { return choice.XColumn > 0 && choice.YColumn > 0; }

// The blank first item of every list: five blanks, standing for no column.
inline constexpr const char* kNoColumnItem = "     ";
// The items of every list: the blank, then the headings in column order.
std::vector<std::string> ColumnListItems(const std::vector<std::string>& headings);

// After a refill of the lists: the remembered position when the list now has that many items
// (`items` counts the blank), else the blank.
int KeptPosition(int remembered, int items);
CurveListPositions KeptPositions(const CurveListPositions& remembered, int items);

// The flags derived each time curves are built. A percent error is one whose column's units are
// exactly "PER-CENT" (the units as the table gives them, blanks around them aside).
struct CurveFlags {
  bool HasXError = false;
  bool XErrorAsymmetric = false;
  bool XErrorPercent = false;
  bool HasYError = false;
  bool YErrorAsymmetric = false;
  bool YErrorPercent = false;

  friend bool operator==(const CurveFlags&, const CurveFlags&) = default;
};

// `units` gives the units of column k (k from 1).
template <typename Units>
CurveFlags DeriveFlags(const CurveChoice& choice, const Units& units);

bool IsPercentUnits(const std::string& units);

template <typename Units>
CurveFlags DeriveFlags(const CurveChoice& choice, const Units& units) {
  CurveFlags flags;
  flags.HasXError = choice.XErrorColumn > 0;
  flags.HasYError = choice.YErrorColumn > 0;
  flags.XErrorAsymmetric = choice.XErrorAsymmetric;
  flags.YErrorAsymmetric = choice.YErrorAsymmetric;
  flags.XErrorPercent = flags.HasXError && IsPercentUnits(units(choice.XErrorColumn));
  flags.YErrorPercent = flags.HasYError && IsPercentUnits(units(choice.YErrorColumn));
  return flags;
}

}  // namespace quillet
