#include <algorithm>

#include "core/records.h"
#include "core/structure.h"

namespace quillet {

namespace {

bool IsBlankLine(const std::string& line) { return TrimView(line).empty(); }

// The order of records inserted before the same line: the order in which they stand in an entry.
enum class Rank { EndBib, NoCommon, EndCommon, EndData, EndSubent, EndEntry };

struct Planned {
  int before;
  Rank rank;
  int word;
};

// A run of lines that needs one ENDENTRY: an ENTRY record up to the next ENTRY or ENDTRANS record
// or the end of the file; or lines outside every entry (before the first ENTRY, after ENDTRANS).
struct Region {
  int end = 0;  // the line after the region
  bool isEntry = false;
  bool closed = false;  // holds an ENDENTRY record
  bool hasSubent = false;
};

// The lines whose records bound entries and subentries, read once from the keys.
struct Boundaries {
  // SUBENT/NOSUBENT, ENTRY, ENDENTRY and ENDTRANS lines in file order: a subentry without ENDSUBENT
  // ends before the first of them after its SUBENT record.
  std::vector<int> subentEnds;
  // ENDSUBENT lines: the first after a SUBENT record is where the scan closed that subentry. A later
  // one before the next SUBENT still counts as its EndSubentLine, but records inserted after the
  // first would stand outside the subentry.
  std::vector<int> endSubents;
  std::vector<Region> regions;
  bool anyEntryOrTrans = false;
};

Boundaries FindBoundaries(const EditorLines& lines, int lastLine) {
  Boundaries b;
  Region region;
  int regionStart = 1;
  auto startRegion = [&](int n, bool isEntry) {
    region.end = n;
    if (region.isEntry || n > regionStart) b.regions.push_back(region);
    region = Region{};
    region.isEntry = isEntry;
    regionStart = n;
  };
  for (int n = 1; n <= lastLine; ++n) {
    const std::string key = LineKey(lines.Line(n));
    if (key.empty()) continue;
    if (key == "ENTRY" || key == "ENDTRANS") {
      startRegion(n, key == "ENTRY");
      b.anyEntryOrTrans = true;
    } else if (key == "ENDENTRY") {
      region.closed = true;
    } else if (IsSubentStartKey(key)) {
      region.hasSubent = true;
    } else if (key == "ENDSUBENT") {
      b.endSubents.push_back(n);
      continue;
    } else {
      continue;
    }
    b.subentEnds.push_back(n);
  }
  startRegion(lastLine + 1, false);
  return b;
}

// Whether a region gets an ENDENTRY: an entry without one, lines outside the entries only when a
// subentry stands there or when the file has no ENTRY and no ENDTRANS record at all.
bool NeedsEndEntry(const Region& region, bool anyEntryOrTrans) {
  if (region.closed) return false;
  return region.isEntry || region.hasSubent || !anyEntryOrTrans;
}

// Plans the end records of one subentry. closingLine is the first ENDSUBENT after its SUBENT record
// (0 when none), boundary the first SUBENT, ENTRY, ENDENTRY or ENDTRANS record after it. An
// ENDSUBENT beyond the boundary no longer closes the subentry (the scan ended it at the boundary).
void PlanSubentry(const TSubent& subent, int closingLine, int boundary, std::vector<Planned>& plan) {
  int endSubentLine = closingLine > 0 && closingLine < boundary ? closingLine : 0;
  if (endSubentLine <= 0) {
    endSubentLine = boundary;
    plan.push_back({boundary, Rank::EndSubent, kEndSubent});
  }
  if (subent.HasData && subent.EndDataLine <= 0) plan.push_back({endSubentLine, Rank::EndData, kEndData});
  if (subent.HasCommon && subent.EndCommonLine <= 0) {
    const int before = subent.DataLine > subent.CommonLine ? subent.DataLine : endSubentLine;
    plan.push_back({before, Rank::EndCommon, kEndCommon});
  }
  if (subent.EndBibLine <= 0) {
    if (subent.CommonLine > 0) {
      plan.push_back({subent.CommonLine, Rank::EndBib, kEndBib});
    } else {
      const int before = subent.DataLine > 0 ? subent.DataLine : endSubentLine;
      plan.push_back({before, Rank::EndBib, kEndBib});
      plan.push_back({before, Rank::NoCommon, kNoCommon});
    }
  }
}

}  // namespace

bool CompleteStructure(EditorLines& lines, const std::vector<TSubent>& subentries) {
  if (lines.LineCount() < 2) return false;
  RedrawOff redrawOff(lines);
  bool changed = false;

  int lastLine = lines.LineCount();
  while (lastLine > 0 && IsBlankLine(lines.Line(lastLine))) --lastLine;
  if (lastLine < lines.LineCount()) {
    lines.DeleteLines(lastLine + 1, lines.LineCount() - lastLine);
    changed = true;
  }
  if (lastLine == 0) {
    if (changed) lines.SetModified(true);
    return changed;
  }

  const Boundaries bounds = FindBoundaries(lines, lastLine);
  std::vector<Planned> plan;
  auto nextEnd = bounds.subentEnds.begin();
  auto nextClosing = bounds.endSubents.begin();
  for (const TSubent& subent : subentries) {
    // Where the scan stopped, the end records may well exist further down: leave it as it is.
    if (subent.ScanStopped || subent.IsNoSubent || subent.SubentLine > lastLine) continue;
    nextEnd = std::upper_bound(nextEnd, bounds.subentEnds.end(), subent.SubentLine);
    nextClosing = std::upper_bound(nextClosing, bounds.endSubents.end(), subent.SubentLine);
    const int boundary = nextEnd == bounds.subentEnds.end() ? lastLine + 1 : *nextEnd;
    const int closing = nextClosing == bounds.endSubents.end() ? 0 : *nextClosing;
    PlanSubentry(subent, closing, boundary, plan);
  }
  for (const Region& region : bounds.regions)
    if (NeedsEndEntry(region, bounds.anyEntryOrTrans)) plan.push_back({region.end, Rank::EndEntry, kEndEntry});

  if (!plan.empty()) {
    std::stable_sort(plan.begin(), plan.end(), [](const Planned& a, const Planned& b) {
      return a.before != b.before ? a.before < b.before : a.rank < b.rank;
    });
    std::vector<LineInsertion> insertions;
    insertions.reserve(plan.size());
    for (const Planned& p : plan) insertions.push_back({p.before, SectionWord(p.word)});
    lines.InsertLines(insertions);
    changed = true;
  }
  if (changed) lines.SetModified(true);
  return changed;
}

}  // namespace quillet
