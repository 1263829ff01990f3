#include <algorithm>

#include "core/records.h"
#include "core/structure.h"

namespace quillet {

namespace {

bool IsBlankLine(const std::string& line) { return TrimView(line).empty(); }

}  // namespace

bool CompleteStructure(EditorLines& lines, const std::vector<TSubent>& subentries) {
  if (lines.LineCount() < 2) return false;
  RedrawOff redrawOff(lines);
  bool changed = false;

  while (lines.LineCount() > 0 && IsBlankLine(lines.Line(lines.LineCount()))) {
    lines.DeleteLines(lines.LineCount(), 1);
    changed = true;
  }
  if (lines.LineCount() == 0) return changed;

  const std::string lastKey = LineKey(lines.Line(lines.LineCount()));
  if (lastKey != "ENDENTRY" && lastKey != "ENDTRANS") {
    lines.InsertLineAt(lines.LineCount() + 1, SectionWord(kEndEntry));
    changed = true;
  }

  // From the last subentry to the first, so that insertions never move the lines of the
  // subentries still to be completed.
  for (std::size_t i = subentries.size(); i-- > 0;) {
    const TSubent& subent = subentries[i];
    // Where the scan stopped, the end records may well exist further down: leave it as it is.
    if (subent.ScanStopped) continue;
    const bool isLast = i + 1 == subentries.size();
    int endSubentLine = subent.EndSubentLine;

    if (endSubentLine <= 0) {
      // The ENDSUBENT goes before the ENDENTRY, or before the next subentry's record.
      endSubentLine = isLast ? lines.LineCount() : subentries[i + 1].SubentLine;
      lines.InsertLineAt(endSubentLine, SectionWord(kEndSubent));
      changed = true;
    }
    if (subent.HasData && subent.EndDataLine <= 0) {
      lines.InsertLineAt(endSubentLine, SectionWord(kEndData));
      ++endSubentLine;
      changed = true;
    }
    if (subent.EndBibLine <= 0 && !subent.IsNoSubent) {
      if (subent.CommonLine > 0) {
        lines.InsertLineAt(subent.CommonLine, SectionWord(kEndBib));
      } else {
        const int before = subent.DataLine > 0 ? subent.DataLine : endSubentLine;
        lines.InsertLineAt(before, SectionWord(kNoCommon));
        lines.InsertLineAt(before, SectionWord(kEndBib));
      }
      changed = true;
    }
  }
  if (changed) lines.SetModified(true);
  return changed;
}

}  // namespace quillet
