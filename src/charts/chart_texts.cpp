/*
 * Builds the information lines, axis titles and legend names from a subentry's texts. Axis titles
 * are lists of "heading, units" pieces, each ending in two blanks; ExtendAxisTitle adds to them
 * and ShownAxisTitle rewrites them for display.
 */
#include "charts/chart_texts.h"

#include <algorithm>

namespace quillet {

InformationLines InformationPieces(const std::string& reaction, const std::string& status) {
  // Example: "AB" and "C" become "AB " and "C  ", both three wide.
  InformationLines pieces{reaction + " ", status + " "};
  const std::size_t width = std::max(pieces.Reaction.size(), pieces.Status.size());
  pieces.Reaction.resize(width, ' ');
  pieces.Status.resize(width, ' ');
  return pieces;
}

InformationLines ExtendInformation(const InformationLines& current, const std::string& reaction, const std::string& status) {
  const InformationLines pieces = InformationPieces(reaction, status);
  return {current.Reaction + pieces.Reaction, current.Status + pieces.Status};
}

std::string AxisTitle(const std::string& heading, const std::string& units) { return heading + ", " + units; }

namespace {

// Whether the title holds the piece as one of its pieces: at its start or after the two blanks that
// end the piece before it ("EN, MEV  " is not held by "XEN, MEV  ").
bool HoldsPiece(const std::string& title, const std::string& piece) {
  // Each occurrence is tried in turn, since an early one may sit inside a longer piece.
  for (std::size_t at = title.find(piece); at != std::string::npos; at = title.find(piece, at + 1))
    if (at == 0 || (at >= 2 && title.compare(at - 2, 2, "  ") == 0)) return true;
  return false;
}

}  // namespace

std::string ExtendAxisTitle(const std::string& current, const std::string& heading, const std::string& units) {
  const std::string piece = AxisTitle(heading, units) + "  ";
  return HoldsPiece(current, piece) ? current : current + piece;
}

namespace {

std::string Trim(const std::string& text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

void Join(std::string& text, const std::string& piece) {
  if (piece.empty()) return;
  if (!text.empty()) text += ", ";
  text += piece;
}

}  // namespace

std::string ShownAxisTitle(const std::string& title) {
  std::string shown;
  std::size_t start = 0;
  // Pieces end at each "  "; the closing "  " moves start to the end, so no empty piece follows.
  // "EN, MEV  DATA, MB  " gives "EN (MEV), DATA (MB)".
  while (start < title.size()) {
    std::size_t end = title.find("  ", start);
    if (end == std::string::npos) end = title.size();
    const std::string piece = title.substr(start, end - start);
    start = end + 2;
    // The piece is split at the first ", "; a piece without one is all heading, and an empty
    // result is skipped by Join.
    const std::size_t comma = piece.find(", ");
    const std::string heading = Trim(piece.substr(0, comma));
    const std::string units = comma == std::string::npos ? std::string() : Trim(piece.substr(comma + 2));
    Join(shown, units.empty() ? heading : heading.empty() ? "(" + units + ")" : heading + " (" + units + ")");
  }
  return shown;
}

std::string CurveLegend(const std::string& table, const std::string& parameters, const std::string& yHeading) {
  std::string legend;
  Join(legend, Trim(table));
  Join(legend, Trim(parameters));
  // Table "SUBENTRY 002" and parameters "EN: 4.0" give "SUBENTRY 002, EN: 4.0"; when both are
  // blank, the trimmed heading is used instead.
  return legend.empty() ? Trim(yHeading) : legend;
}

}  // namespace quillet
