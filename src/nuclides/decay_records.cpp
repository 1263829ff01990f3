#include "nuclides/decay_records.h"

namespace quillet {

std::string FlagOpening(int flag) { return "((" + std::to_string(flag) + ".)"; }

std::string HeadingOpening(std::string_view heading) { return "((" + std::string(heading) + ")"; }

std::string DecayRecord(const DecayRecordInput& input) {
  std::string line = input.opening.empty() ? std::string("(") : input.opening;
  line += input.nuclide;
  if (!input.halfLife.empty())
    line += "," + input.halfLife;
  else if (input.radiationGiven)
    line += ",";
  if (input.radiationGiven) line += input.radiation.text;
  return line + ")";
}

void RadiationChain::Add(TextLines& lines, const RadiationGroup& group) {
  if (first_) {
    if (lines.empty()) {
      lines.push_back(group.text);
      column_ = 0;
    } else {
      column_ = static_cast<int>(lines.back().size());
      lines.back() += group.text;
    }
    first_ = false;
  } else {
    if (lines.empty()) lines.emplace_back();
    lines.back() += std::string(static_cast<std::size_t>(dropped_), ',');
    lines.push_back(std::string(static_cast<std::size_t>(column_), ' ') + group.text);
  }
  dropped_ = group.dropped;
}

}  // namespace quillet
