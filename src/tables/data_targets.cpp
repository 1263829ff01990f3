#include "tables/data_targets.h"

#include "core/records.h"

namespace quillet {

DataTargets BuildDataTargets(const std::vector<TSubent>& subentries, const PositionAnalysis& position) {
  DataTargets targets;
  const int count = static_cast<int>(subentries.size());
  if (position.Context.InSubent && position.CurrentSubent > 0 && position.CurrentSubent < count &&
      !subentries[static_cast<std::size_t>(position.CurrentSubent)].IsNoSubent) {
    targets.currentEnabled = true;
    targets.current = position.CurrentSubent;
  }
  for (int i = 1; i < count; ++i) {
    if (subentries[static_cast<std::size_t>(i)].IsNoSubent) continue;
    targets.subentries.push_back(i);
    targets.numbers.push_back(SubentNumberText(subentries, i));
  }
  targets.initial = targets.currentEnabled ? TargetOption::CurrentSubentry : TargetOption::SelectedSubentry;
  return targets;
}

std::optional<int> DataTargetSubent(const DataTargets& targets, TargetOption option, int selected) {
  switch (option) {
    case TargetOption::CurrentSubentry:
      if (targets.currentEnabled) return targets.current;
      return std::nullopt;
    case TargetOption::SelectedSubentry:
      if (selected >= 0 && selected < static_cast<int>(targets.subentries.size()))
        return targets.subentries[static_cast<std::size_t>(selected)];
      return std::nullopt;
    case TargetOption::EndOfFile:
      return std::nullopt;
  }
  return std::nullopt;
}

DataCommandWrite PlanDataCommandWrite(const EditorLines& lines, const std::vector<TSubent>& subentries,
                                      TargetOption option, std::optional<int> target) {
  if (option == TargetOption::EndOfFile || !target) return DataCommandWrite::NewSection;
  if (*target < 0 || *target >= static_cast<int>(subentries.size())) return DataCommandWrite::NewSection;
  const TSubent& subent = subentries[static_cast<std::size_t>(*target)];
  if (subent.DataLine <= 0 || subent.DataLine > lines.LineCount()) return DataCommandWrite::NewSection;
  const std::string key = LineKey(lines.Line(subent.DataLine));
  if (key == "NODATA") return DataCommandWrite::ReplaceNoData;
  return key == "DATA" ? DataCommandWrite::AskMode : DataCommandWrite::NewSection;
}

std::string SubentNumberText(const std::vector<TSubent>& subentries, int index) {
  if (index < 0 || index >= static_cast<int>(subentries.size())) return {};
  return Trim(subentries[static_cast<std::size_t>(index)].Number);
}

bool WriteEditedDataTable(EditorLines& lines, const TDataSheet& loaded, const TDataSheet& edited,
                          const TSubent& subent) {
  if (edited == loaded) return false;
  return WriteDataSection(lines, edited, DataInputMode::Replace, subent);
}

}  // namespace quillet
