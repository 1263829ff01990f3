// The texts curve building writes beside the curves: the "Reaction:" and "Status:" information
// lines that grow with every subentry added to "Data Plotting", the axis titles made of a
// column's heading and units, and the names a printed or exported chart's legend gives the curves.
#pragma once

#include <string>

namespace quillet {

struct InformationLines {
  std::string Reaction;
  std::string Status;
  friend bool operator==(const InformationLines&, const InformationLines&) = default;
};

// The pieces one subentry appends: its REACTION text and its STATUS text, each followed by a blank,
// the shorter padded on the right with blanks to the length of the longer, so that the pieces of
// one subentry start in the same column of both lines.
InformationLines InformationPieces(const std::string& reaction, const std::string& status);

// The current lines with the pieces of one subentry appended.
InformationLines ExtendInformation(const InformationLines& current, const std::string& reaction, const std::string& status);

// heading + ", " + units.
std::string AxisTitle(const std::string& heading, const std::string& units);

// The title of an axis after a subentry is added: the column's title followed by two blanks is
// appended unless the title already holds it as one of its pieces (a piece that only ends another,
// as "EN, MEV  " ends "XEN, MEV  ", does not count).
std::string ExtendAxisTitle(const std::string& current, const std::string& heading, const std::string& units);

// The axis title as the chart shows it: every piece "heading, units" of the title as
// "heading (units)" ("EN, MEV  " shows "EN (MEV)"), a piece without units as its heading alone, the
// pieces joined by ", ".
std::string ShownAxisTitle(const std::string& title);

// The name of a curve in the legend: the table it comes from ("SUBENTRY 002", empty for the data
// table editor's sheet) and its parameter values ("EN: 4.0"), joined by ", "; the ordinate's
// heading when there is neither.
std::string CurveLegend(const std::string& table, const std::string& parameters, const std::string& yHeading);

}  // namespace quillet
