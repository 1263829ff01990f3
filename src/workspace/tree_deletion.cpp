/*
 * Finds the span of lines that a structure-tree deletion removes, and carries out the deletion.
 * FindDeletionRange runs the position analysis for the node's line to find its subentry. It then
 * takes the span from that subentry's recorded section lines, chosen by the target's kind and
 * replacement word. ApplyDeletion deletes the span and can write the replacement in its place.
 */
#include "workspace/tree_deletion.h"

#include "core/keyword_lookup.h"
#include "core/position.h"
#include "core/records.h"

namespace quillet {

std::optional<DeletionRange> FindDeletionRange(const EditorLines& lines, const std::vector<TSubent>& subentries,
                                               int line, const DeletionTarget& target, Prompter& prompter) {
  const PositionAnalysis position = AnalysePosition(subentries, line, true, &prompter);
  // A line outside every subentry gives no range.
  if (position.CurrentSubent < 0) return std::nullopt;
  const TSubent& s = subentries[static_cast<std::size_t>(position.CurrentSubent)];
  const CursorContext& c = position.Context;

  // The section is the one the node names, found from its record line; the cursor context
  // alone would take a DATA record inside the COMMON range of subentry 001 for COMMON.
  DeletionRange range;
  range.replacement = target.replacement;
  if (target.kind == DeletionKind::Keyword) {
    // A keyword is deleted only inside a BIB section that has keywords; the span covers the
    // keyword's lines as KeywordRange gives them.
    if (!c.InBib || s.KeywordCount == 0) return std::nullopt;
    const LineRange keyword = KeywordRange(s, KeywordAtLine(s, line));
    range.first = keyword.First;
    range.last = keyword.Last;
  } else if (target.replacement == "NOSUBENT" && line == s.SubentLine) {
    const std::string record = lines.Line(line);
    // NOSUBENT is brought to 11 characters by PadRightTo, followed by up to 65 characters from
    // index 11 of the old SUBENT record, which keeps its numbers and date. A record of 11
    // characters or fewer contributes nothing after the word.
    range = {s.SubentLine, s.EndSubentLine,
             PadRightTo("NOSUBENT", 11, true) + (record.size() > 11 ? record.substr(11, 65) : std::string())};
  } else if (target.replacement == "NOBIB" && line == s.BibLine) {
    range.first = s.BibLine;
    range.last = s.EndBibLine;
  } else if (target.replacement == "NOCOMMON" && s.HasCommon && line == s.CommonLine) {
    range.first = s.CommonLine;
    range.last = s.EndCommonLine;
  } else if (target.replacement == "NODATA" && s.HasData && line == s.DataLine) {
    range.first = s.DataLine;
    range.last = s.EndDataLine;
  } else {
    return std::nullopt;
  }
  // Rejects unset or inverted recorded lines.
  if (range.first < 1 || range.last < range.first) return std::nullopt;
  return range;
}

void ApplyDeletion(EditorLines& lines, const DeletionRange& range, bool replace) {
  RedrawOff redrawOff(lines);
  lines.DeleteLines(range.first, range.last - range.first + 1);
  // Inserting at range.first after the delete puts the replacement where the first deleted line
  // was.
  if (replace) lines.InsertLineAt(range.first, range.replacement);
  lines.SetCaret({range.first, 1});
}

}  // namespace quillet
