#include "checker/heading_rules.h"

#include "checker/record_map.h"
#include "core/records.h"

namespace quillet {

namespace {

void ReadTable(const RecordRange& lines, int header, int last, bool data, SubentryFacts& facts) {
  const int fields = FieldInt(lines.Line(header), 12, 23);
  if (fields < 1 || fields > kMaxTableColumns) return;
  const int perRow = LinesPerRowFor(fields);
  if (header + 2 * perRow > last) return;
  for (int k = 0; k < fields; ++k) {
    TableHeading heading;
    heading.record = header + 1 + k / 6;
    heading.unitRecord = heading.record + perRow;
    heading.column = heading.unitColumn = (k % 6) * kTabSize + 1;
    const std::string line = lines.Line(heading.record);
    heading.code = FieldText(line, heading.column, heading.column + 10);
    if (static_cast<int>(line.size()) >= heading.column + 10) heading.pointer = line[static_cast<std::size_t>(heading.column + 9)];
    heading.unit = FieldText(lines.Line(heading.unitRecord), heading.column, heading.column + kTabSize);
    heading.data = data;
    if (heading.code.empty()) continue;
    facts.headings.insert(heading.code);
    facts.tableHeadings.push_back(std::move(heading));
  }
}

// A heading as ERR-ANALYS names it: without the sign of an unsymmetric error.
std::string Unsigned(const std::string& heading) {
  return !heading.empty() && (heading[0] == '+' || heading[0] == '-') ? heading.substr(1) : heading;
}

// The heading an ERR-ANALYS or MISC-COL code defines: its first item.
std::string DefinedHeading(const BibCode& code) {
  const std::vector<std::string> items = SplitCodeItems(code.text);
  std::string heading;
  for (char c : items.front())
    if (c != '(' && c != ')') heading += c;
  return heading;
}

// Whether a heading gives an uncertainty or a resolution, which may also be given in per cent.
bool IsErrorOrResolution(const std::string& heading) {
  return heading.find("ERR") != std::string::npos || heading.find("RSL") != std::string::npos;
}

// Whether a unit of family `family` fits the heading whose quantity is measured in `expected`.
// Families that depend on another quantity ("*S": a monitor's) and quantities of unknown dimension
// are not judged; errors and resolutions may be in per cent, data of arbitrary units (a relative
// quantity) in ARB-UNITS, and a quantity that its modifiers allow without dimension in a unit of
// family NO (NO-DIM, ARB-UNITS).
bool UnitFits(const TableHeading& heading, const std::string& family, const QuantityDimension& expected) {
  if (expected.family.empty() || expected.family[0] == '*' || family.empty() || family == expected.family) return true;
  if (family == "PC" && IsErrorOrResolution(heading.code)) return true;
  // A resolution may be given per flight path (NSEC/M) whatever it resolves.
  if (family == "RSL" && heading.code.find("RSL") != std::string::npos) return true;
  if (expected.mayBeDimensionless && family == kDimensionlessFamily) return true;
  return heading.unit == "ARB-UNITS";
}

// LEXFOR (neutron yields): a yield per fission is given in a unit of family FY (PRT/FIS); "older
// entries may have used the units NO-DIM".
bool IsOlderYieldUnit(const std::string& family, const QuantityDimension& expected) {
  return expected.family == "FY" && family == kDimensionlessFamily;
}

}  // namespace

bool NeedsDefinition(const std::string& heading) {
  const std::string code = Unsigned(heading);
  return code.starts_with("ERR-") || code.starts_with("DATA-ERR") || code.starts_with("MISC");
}

SubentryFacts ReadSubentryFacts(const RecordRange& lines, const TSubent& s, int subentryLast, const BibContents& bib) {
  SubentryFacts facts;
  facts.number = s.Number;
  facts.keywords.number = s.Number;
  facts.keywords.record = s.BibLine > 0 ? s.BibLine : s.SubentLine;
  for (const BibKeyword& keyword : bib.keywords) facts.keywords.keywords.push_back(keyword.name);
  for (const auto& [keyword, pointer] : bib.pointers) facts.pointers.insert(pointer);
  for (const BibCode& code : bib.codes) {
    if (code.keyword != "ERR-ANALYS" && code.keyword != "MISC-COL") continue;
    const std::string heading = DefinedHeading(code);
    if (!heading.empty()) facts.definitions.insert(heading);
  }
  if (s.HasCommon && s.CommonLine > 0) ReadTable(lines, s.CommonLine, CommonLastRecord(lines, s, subentryLast), false, facts);
  if (s.HasData && s.DataLine > 0) ReadTable(lines, s.DataLine, DataLastRecord(lines, s, subentryLast), true, facts);
  return facts;
}

void CheckHeadings(const SubentryFacts& own, const SubentryFacts* common, const ReactionFacts& reactions,
                   CodeLookup& lookup) {
  Findings& findings = lookup.Report();
  for (const TableHeading& h : own.tableHeadings) {
    const CodeInfo* heading = lookup.Expect(24, h.code, {h.record, h.column, "heading"});
    const CodeInfo* unit = h.unit.empty() ? nullptr : lookup.Expect(25, h.unit, {h.unitRecord, h.unitColumn, "unit"});
    if (heading != nullptr && unit != nullptr) {
      QuantityDimension expected{heading->extra, false};
      if (heading->extra == "*") {
        // The dimension of the quantity under REACTION (of the heading's pointer).
        const auto found = reactions.families.find(h.pointer);
        expected = found != reactions.families.end() ? found->second
                   : reactions.families.size() == 1   ? reactions.families.begin()->second
                                                      : QuantityDimension{};
      }
      if (!UnitFits(h, unit->extra, expected) && IsOlderYieldUnit(unit->extra, expected))
        findings.Warning(h.unitRecord, h.unitColumn,
                         "The unit " + h.unit + " of a yield per fission (FY) is the form of older entries; give a unit of "
                         "family FY, such as PRT/FIS.");
      else if (!UnitFits(h, unit->extra, expected))
        findings.Error(h.unitRecord, h.unitColumn,
                       "The unit " + h.unit + " (" + unit->extra + ") does not fit the heading " + h.code +
                           ", which is measured in " + expected.family +
                           (expected.mayBeDimensionless ? " or without dimension." : "."));
    }
    if (h.pointer != ' ' && own.pointers.count(h.pointer) == 0 && (common == nullptr || common->pointers.count(h.pointer) == 0))
      findings.Error(h.record, h.column + 10,
                     std::string("The pointer ") + h.pointer + " of heading " + h.code + " is not defined in the BIB section.");
    const std::string code = Unsigned(h.code);
    if (NeedsDefinition(h.code) && own.definitions.count(code) == 0 &&
        (common == nullptr || common->definitions.count(code) == 0))
      findings.Warning(h.record, h.column,
                       "The heading " + h.code + " is not defined under " +
                           (code.starts_with("MISC") ? "MISC-COL" : "ERR-ANALYS") + ".");
  }
  for (const auto& [pointer, family] : reactions.families) {
    if (pointer == ' ') continue;
    bool used = false;
    for (const TableHeading& h : own.tableHeadings) used = used || h.pointer == pointer;
    if (!used && common != nullptr)
      for (const TableHeading& h : common->tableHeadings) used = used || h.pointer == pointer;
    if (!used)
      findings.Warning(reactions.records.at(pointer), 11,
                       std::string("The REACTION pointer ") + pointer + " is used by no heading.");
  }
}

void CheckDefinitionsUsed(const BibContents& bib, const std::vector<const SubentryFacts*>& users, Findings& findings) {
  for (const BibCode& code : bib.codes) {
    if (code.keyword != "ERR-ANALYS" && code.keyword != "MISC-COL") continue;
    const std::string heading = DefinedHeading(code);
    if (heading.empty()) continue;
    bool used = false;
    for (const SubentryFacts* user : users)
      for (const TableHeading& h : user->tableHeadings) used = used || Unsigned(h.code) == heading;
    if (!used)
      findings.Warning(code.record, code.column,
                       "The heading " + heading + " defined under " + code.keyword + " is used by no table.");
  }
}

}  // namespace quillet
