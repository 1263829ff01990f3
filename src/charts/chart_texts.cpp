#include "charts/chart_texts.h"

#include <algorithm>

namespace quillet {

InformationLines InformationPieces(const std::string& reaction, const std::string& status) {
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
  for (std::size_t at = title.find(piece); at != std::string::npos; at = title.find(piece, at + 1))
    if (at == 0 || (at >= 2 && title.compare(at - 2, 2, "  ") == 0)) return true;
  return false;
}

}  // namespace

std::string ExtendAxisTitle(const std::string& current, const std::string& heading, const std::string& units) {
  const std::string piece = AxisTitle(heading, units) + "  ";
  return HoldsPiece(current, piece) ? current : current + piece;
}

}  // namespace quillet
