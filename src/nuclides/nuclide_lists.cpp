/*
 * Fills the editors' lists from the module's datasets and checks the heading codes typed or picked
 * in them. Each loader walks one dataset with ForEachRow, keeps the rows its test takes, and
 * pushes a display text and a trimmed code together, so items[k] and codes[k] come from one row.
 * Before reading, the heading loader sets HdTbl's filtered state and, for some kinds, the module's
 * NameFilter; what it leaves set afterwards depends on the kind. The two checks upper-case a list
 * text's code and look it up either in HdTbl or among the codes a loaded list kept.
 */
#include "nuclides/nuclide_lists.h"

#include <algorithm>

#include "dictionary/data_module.h"
#include "dictionary/dictionary_text.h"
#include "nuclides/heading_records.h"
#include "reactions/dataset_rows.h"

namespace quillet {

namespace {

bool Holds(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

// The table's own current Filtered() state is passed on, so whatever filter it already has
// applies. The isomer test counts "-" in the trimmed Code: "26-FE-56-M" has three and is dropped
// by WithoutIsomers, while "26-FE-56" has two and is kept.
CodeList ReadNuclides(Dataset& table, int elementSort, NuclideRows rows) {
  CodeList list;
  ForEachRow(table, table.Filtered(), "", [&](int i) {
    const std::string code(TrimText(table.FieldAt(i, "Code")));
    // With any rows value but All, a UseFlag holding "Z" anywhere drops the row.
    if (rows != NuclideRows::All && Holds(table.FieldAt(i, "UseFlag"), "Z")) return;
    if (rows == NuclideRows::WithoutIsomers && std::count(code.begin(), code.end(), '-') > 2) return;
    // NameElm() and Name() take no row index, so the dataset is first moved to the row. Note that
    // MoveTo is given i + 1 where FieldAt takes i.
    table.MoveTo(i + 1);
    list.items.emplace_back(TrimText(elementSort != 0 ? table.NameElm() : table.Name()));
    list.codes.push_back(code);
  });
  return list;
}

// The rows of HdTbl that a heading list takes.
bool TakesHeading(HeadingListKind kind, Dataset& headings, int i) {
  const std::string_view name = headings.NameAt(i);
  // A Name holding "ERR" is dropped for every kind, before any type test.
  if (Holds(name, "ERR")) return false;
  const std::string_view type = TrimText(headings.FieldAt(i, "DataType"));
  const std::string_view subtype = TrimText(headings.FieldAt(i, "DataSubtype"));
  switch (kind) {
    case HeadingListKind::DecayMonitor:
      return type == "1" && subtype == "1" && Holds(name, "MONIT");
    case HeadingListKind::Monitor:
      return type == "1" && subtype == "1";
    case HeadingListKind::Assumed:
    case HeadingListKind::MiscCol:
      return true;
    case HeadingListKind::EnSec:
      return type == "5" && (subtype == "1" || subtype == "2" || subtype == "3") && TrimText(name).starts_with("E");
    case HeadingListKind::MomSec:
      return type == "5" && subtype == "8" && Holds(TrimText(name), "MOM");
  }
  // Reached only for a value outside the enumerators.
  return false;
}

CodeList ReadHeadings(Dataset& headings, HeadingListKind kind, bool filtered) {
  CodeList list;
  ForEachRow(headings, filtered, "", [&](int i) {
    if (!TakesHeading(kind, headings, i)) return;
    list.items.emplace_back(headings.NameAt(i));
    list.codes.emplace_back(TrimText(headings.FieldAt(i, "Code")));
  });
  return list;
}

}  // namespace

CodeList LoadNuclideList(TDtMd& module, int elementSort, NuclideRows rows) {
  return ReadNuclides(module.DataSet("IstpTbl"), elementSort, rows);
}

CodeList LoadCompoundList(TDtMd& module, int elementSort) {
  return ReadNuclides(module.DataSet("CmpndTbl"), elementSort, NuclideRows::All);
}

CodeList LoadTimeUnits(TDtMd& module) {
  CodeList list;
  Dataset& units = module.DataSet("UntTbl");
  ForEachRow(units, false, "", [&](int i) {
    if (!Holds(units.FieldAt(i, "UnitCode"), "TIME")) return;
    list.items.emplace_back(TrimText(units.NameAt(i)));
    list.codes.emplace_back(TrimText(units.FieldAt(i, "Code")));
  });
  return list;
}

CodeList LoadDecayRadiations(TDtMd& module) {
  CodeList list;
  Dataset& particles = module.DataSet("IncTbl");
  ForEachRow(particles, false, "Code ASC", [&](int i) {
    if (!Holds(particles.FieldAt(i, "AllowedSF"), "D") || TrimText(particles.FieldAt(i, "statFlag")) != "TRA") return;
    list.items.emplace_back(TrimText(particles.NameAt(i)));
    list.codes.emplace_back(TrimText(particles.FieldAt(i, "Code")));
  });
  return list;
}

CodeList LoadHeadingList(TDtMd& module, HeadingListKind kind) {
  Dataset& headings = module.DataSet("HdTbl");
  switch (kind) {
    case HeadingListKind::DecayMonitor:
    case HeadingListKind::Monitor:
      // The heading list reads every status; HdTbl stays unfiltered afterwards.
      headings.SetFiltered(false);
      return ReadHeadings(headings, kind, false);
    case HeadingListKind::Assumed:
    case HeadingListKind::MiscCol: {
      // Both NameFilter and the filtered flag are saved first and restored only after the list is
      // read. The read therefore sees "ASSUM" or "MISC", and the caller's view of HdTbl is
      // unchanged afterwards.
      const std::string nameFilter = module.NameFilter;
      const bool wasFiltered = headings.Filtered();
      module.NameFilter = kind == HeadingListKind::Assumed ? "ASSUM" : "MISC";
      CodeList list = ReadHeadings(headings, kind, true);
      module.NameFilter = nameFilter;
      headings.SetFiltered(wasFiltered);
      return list;
    }
    case HeadingListKind::EnSec:
    case HeadingListKind::MomSec:
      // Unlike ASSUMED and MISC-COL, nothing is saved here: NameFilter stays cleared and HdTbl
      // stays filtered after the call.
      module.NameFilter.clear();
      headings.SetFiltered(true);
      return ReadHeadings(headings, kind, true);
  }
  return {};
}

std::optional<std::string> CheckHeadingInDictionary(std::string_view listText, Dataset& headings,
                                                    Prompter& prompter) {
  std::string code = HeadingCode(listText);
  // The lookup uses the upper-cased code; a hit returns that same code.
  if (headings.Locate(code)) return code;
  // Only a code typed alone gets a message, e.g. "Code MONX does not exist". A list item that is
  // not found returns nullopt silently.
  if (!IsListItem(listText)) prompter.ErrorDialog("Code " + code + " does not exist");
  return std::nullopt;
}

std::optional<std::string> CheckHeadingInList(std::string_view listText, const std::vector<std::string>& kept,
                                              Prompter& prompter) {
  std::string code = HeadingCode(listText);
  // This is an exact match after upper-casing, so "assum1" passes only if "ASSUM1" is among the
  // kept codes. An empty kept list always fails with the message.
  if (std::find(kept.begin(), kept.end(), code) != kept.end()) return code;
  prompter.ErrorDialog("Code does not exist");
  return std::nullopt;
}

}  // namespace quillet
