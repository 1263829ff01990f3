/*
 * Measures how well a Checker finds faults. For each readable file it puts one deliberate fault of
 * each kind into a copy of the lines and checks both copies. A fault counts as found when the
 * faulty copy has more errors at the fault's line than the clean copy has at the matching line.
 * Each fault kind is a function in the table built by BuildKinds; most call MapFile first to
 * locate keyword records, table fields and system records, then pick one place with the random
 * generator and change the line there. A kind returns the fault's line in both copies, or nullopt
 * when the file has no fitting place. Each generator is seeded from the campaign seed, the file
 * name, the kind and the round, so a run can be repeated exactly.
 */
#include "testing/checker_faults.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "core/memory_lines.h"
#include "core/records.h"
#include "core/structure.h"
#include "core/text_file.h"

namespace quillet::testing {

namespace {

enum class Section { Other, Bib, CommonTable, DataTable };

// One record that starts a keyword inside a BIB section. Records without a keyword that follow it
// up to ENDBIB are its continuations, and last marks the final one.
struct KeywordRecord {
  int index = 0;  // 0-based
  std::string name;
  int last = 0;   // its last record (continuations)
  int bib = 0;    // the BIB record of its subentry
  bool common = false;  // in subentry 001
};

// One non-empty field of a COMMON or DATA table, found in a heading, unit or value record.
struct TablePlace {
  int index = 0;   // record
  int field = 0;   // 1..6
  int table = 0;   // the COMMON or DATA record of its table
  int column = 0;  // the column of the table, from 0
};

// Where things stand in a file: keyword records, table headings, units and values, system records.
struct FileMap {
  std::vector<KeywordRecord> keywords;
  std::vector<TablePlace> headings;
  std::vector<TablePlace> units;
  std::vector<TablePlace> values;
  std::vector<int> system;       // records whose key is a system identifier
  std::vector<int> subentries;   // SUBENT records
};

// An exact match against the twelve keys that frame entries, subentries and their sections.
bool IsSystemKey(const std::string& key) {
  static const char* const kKeys[] = {"ENTRY",  "ENDENTRY", "SUBENT",    "ENDSUBENT", "BIB",  "ENDBIB",
                                      "COMMON", "ENDCOMMON", "NOCOMMON", "DATA",      "ENDDATA", "NODATA"};
  for (const char* k : kKeys)
    if (key == k) return true;
  return false;
}

FileMap MapFile(const Lines& lines) {
  FileMap map;
  int bib = -1;
  bool common = false;
  const int count = static_cast<int>(lines.size());
  for (int i = 0; i < count; ++i) {
    const std::string key = LineKey(lines[static_cast<std::size_t>(i)]);
    // common keeps the value set here for every record until the next SUBENT. It is true when the
    // subentry's number field ends in 001.
    if (key == "SUBENT") {
      map.subentries.push_back(i);
      common = FieldText(lines[static_cast<std::size_t>(i)], 12, 23).ends_with("001");
    }
    if (IsSystemKey(key)) map.system.push_back(i);
    if (key == "BIB") {
      bib = i;
      int k = i + 1;
      // Scans to ENDBIB or the end of the file. A record with a keyword starts a new
      // KeywordRecord. One without a keyword extends the last keyword, but only if that keyword is
      // in this same BIB.
      for (; k < count && LineKey(lines[static_cast<std::size_t>(k)]) != "ENDBIB"; ++k) {
        const std::string keyword = KeywordKey(lines[static_cast<std::size_t>(k)]);
        if (!keyword.empty()) map.keywords.push_back({k, keyword, k, bib, common});
        else if (!map.keywords.empty() && map.keywords.back().bib == bib) map.keywords.back().last = k;
      }
      // Resumes at ENDBIB after the loop's increment, so ENDBIB is still visited and recorded as a
      // system record.
      i = k - 1;
      continue;
    }
    if (key == "COMMON" || key == "DATA") {
      const int fields = FieldInt(lines[static_cast<std::size_t>(i)], 12, 23);
      // A table whose field count is outside 1 to 18 is not mapped. Its records are then walked as
      // ordinary records.
      if (fields < 1 || fields > 18) continue;
      const int perRow = LinesPerRowFor(fields);
      const std::string end = key == "COMMON" ? "ENDCOMMON" : "ENDDATA";
      int k = i + 1;
      for (; k < count && LineKey(lines[static_cast<std::size_t>(k)]) != end; ++k) {
        const int at = k - i - 1;
        // at counts records after the COMMON or DATA record; with perRow records a row, the first
        // row is headings, the second units and the rest values. For fields = 8 and perRow = 2, at
        // % 2 = 0 holds min(6, 8) = 6 fields, at % 2 = 1 holds min(6, 2) = 2, and field 2 of the
        // latter is column 1 * 6 + 2 - 1 = 7.
        const int onRecord = std::min(6, fields - 6 * (at % perRow));
        for (int f = 1; f <= onRecord; ++f) {
          if (TableField(lines[static_cast<std::size_t>(k)], f).empty()) continue;
          auto& list = at < perRow ? map.headings : at < 2 * perRow ? map.units : map.values;
          list.push_back({k, f, i, (at % perRow) * 6 + f - 1});
        }
      }
      // As with BIB, the scan resumes at the closing record so that record is recorded as a system
      // record.
      i = k - 1;
    }
  }
  return map;
}

template <typename T>
const T* Pick(const std::vector<T>& items, std::mt19937& random) {
  // Picks one item uniformly. The pointer is valid only while the vector lives.
  if (items.empty()) return nullptr;
  return &items[std::uniform_int_distribution<std::size_t>(0, items.size() - 1)(random)];
}

void Overwrite(std::string& line, int column, const std::string& text) {
  // column is 1-based, and a short line is padded with spaces first. For example, "AB" with column
  // 5 and "X" gives "AB  X".
  const std::size_t end = static_cast<std::size_t>(column - 1) + text.size();
  if (line.size() < end) line.resize(end, ' ');
  line.replace(static_cast<std::size_t>(column - 1), text.size(), text);
}

// Swaps two neighbouring different characters of the text from `from` to `to` (0-based, exclusive)
// that are letters or digits; false when there are none.
bool Transpose(std::string& text, std::size_t from, std::size_t to, std::mt19937& random) {
  std::vector<std::size_t> places;
  // to may be npos; the text's size then bounds the range. Both characters must be letters or
  // digits and must differ, so the swap always changes the text.
  for (std::size_t i = from; i + 1 < to && i + 1 < text.size(); ++i)
    if (std::isalnum(static_cast<unsigned char>(text[i])) && std::isalnum(static_cast<unsigned char>(text[i + 1])) &&
        text[i] != text[i + 1])
      places.push_back(i);
  const std::size_t* at = Pick(places, random);
  if (at == nullptr) return false;
  std::swap(text[*at], text[*at + 1]);
  return true;
}

// For a fault that leaves all earlier lines in place, both copies share the same 1-based line
// number.
std::optional<InjectedFault> At(int index) { return InjectedFault{index + 1, index + 1}; }

// The text of field f (1..6) of a table record: columns and content.
std::pair<std::size_t, std::size_t> FieldSpan(int field) {
  const std::size_t first = static_cast<std::size_t>((field - 1) * kTabSize);
  return {first, first + kTabSize};
}

// A keyword record of one of the names (any when empty) whose code starts in column 12.
const KeywordRecord* CodedKeyword(const Lines& lines, const FileMap& map, const std::vector<std::string>& names,
                                  std::mt19937& random) {
  std::vector<KeywordRecord> found;
  for (const KeywordRecord& k : map.keywords) {
    if (!names.empty() && std::find(names.begin(), names.end(), k.name) == names.end()) continue;
    const std::string& line = lines[static_cast<std::size_t>(k.index)];
    if (line.size() > 12 && line[11] == '(' && line.find(')', 12) != std::string::npos) found.push_back(k);
  }
  const KeywordRecord* picked = Pick(found, random);
  if (picked == nullptr) return nullptr;
  // found is a local copy, so the chosen record is looked up again in map, which the caller keeps
  // alive.
  for (const KeywordRecord& k : map.keywords)
    if (k.index == picked->index) return &k;
  return nullptr;
}

// A typo in the first code of a coded keyword: two characters swapped before the first , or ).
std::optional<InjectedFault> CodeTypo(Lines& lines, std::mt19937& random, const std::vector<std::string>& names) {
  const FileMap map = MapFile(lines);
  const KeywordRecord* k = CodedKeyword(lines, map, names, random);
  if (k == nullptr) return std::nullopt;
  std::string& line = lines[static_cast<std::size_t>(k->index)];
  // The first code ends at the first comma or closing parenthesis after column 12. When neither is
  // present, the swap range runs to the end of the line.
  const std::size_t end = line.find_first_of(",)", 12);
  if (!Transpose(line, 12, end, random)) return std::nullopt;
  return At(k->index);
}

// The REACTION code of a record, its first simple reaction: the column range of subfield `n`
// (0: target, 2: process, 5: parameter) within line, or nullopt.
std::optional<std::pair<std::size_t, std::size_t>> ReactionSubfield(const std::string& line, int n) {
  // Requires a '(' in column 12 and a target starting in column 13, which excludes codes that
  // begin with a second parenthesis. open is the next '(', which ends the target.
  if (line.size() < 14 || line[11] != '(' || line[12] == '(') return std::nullopt;
  const std::size_t open = line.find('(', 12);
  const std::size_t close = open == std::string::npos ? open : line.find(')', open);
  if (close == std::string::npos) return std::nullopt;
  // Example for a code "(26-FE-56(N,G),,SIG)" starting in column 12: n = 0 gives "26-FE-56"; n = 2
  // gives "G", the text after the first comma inside the inner parentheses; any other n gives
  // "SIG", the text after the second comma following the inner closing parenthesis.
  if (n == 0) return std::pair{std::size_t{12}, open};
  if (n == 2) {
    const std::size_t comma = line.find(',', open);
    if (comma == std::string::npos || comma > close) return std::nullopt;
    return std::pair{comma + 1, close};
  }
  // SF5, SF6 after the closing parenthesis: ",SF5,SF6"
  std::size_t at = close + 1;
  if (at >= line.size() || line[at] != ',') return std::nullopt;
  const std::size_t sf6 = line.find(',', at + 1);
  if (sf6 == std::string::npos) return std::nullopt;
  const std::size_t end = line.find_first_of(",)", sf6 + 1);
  // An empty last subfield leaves nothing to change.
  if (end == std::string::npos || end == sf6 + 1) return std::nullopt;
  return std::pair{sf6 + 1, end};
}

std::optional<InjectedFault> ReactionTypo(Lines& lines, std::mt19937& random, int subfield) {
  const FileMap map = MapFile(lines);
  std::vector<int> records;
  for (const KeywordRecord& k : map.keywords)
    if (k.name == "REACTION" && ReactionSubfield(lines[static_cast<std::size_t>(k.index)], subfield)) records.push_back(k.index);
  const int* index = Pick(records, random);
  if (index == nullptr) return std::nullopt;
  std::string& line = lines[static_cast<std::size_t>(*index)];
  const auto span = *ReactionSubfield(line, subfield);
  if (subfield == 0) {
    // The element of another charge: Z one higher.
    const std::size_t dash = line.find('-', span.first);
    if (dash == std::string::npos || dash >= span.second) return std::nullopt;
    // The number before the first dash goes up by one while the symbol stays, so "26-FE-56"
    // becomes "27-FE-56". A value below 1, as when the text is not a number, gives nullopt.
    const int z = std::atoi(line.substr(span.first, dash - span.first).c_str());
    if (z < 1) return std::nullopt;
    line.replace(span.first, dash - span.first, std::to_string(z + 1));
    return At(*index);
  }
  if (!Transpose(line, span.first, span.second, random)) {
    // With no pair to swap, as in a one-letter process such as "G", a "Q" is added at the
    // subfield's end, giving "GQ".
    line.insert(span.second, "Q");
  }
  return At(*index);
}

// list selects either headings or units of the map through a member pointer.
std::optional<InjectedFault> TableTypo(Lines& lines, std::mt19937& random, const std::vector<TablePlace> FileMap::*list) {
  const FileMap map = MapFile(lines);
  const TablePlace* f = Pick(map.*list, random);
  if (f == nullptr) return std::nullopt;
  std::string& line = lines[static_cast<std::size_t>(f->index)];
  const auto [first, end] = FieldSpan(f->field);
  // Only the first 10 characters of the field are used.
  if (!Transpose(line, first, std::min(end, first + 10), random)) return std::nullopt;
  return At(f->index);
}

// N1 (or N2) of a system record one more than it is.
std::optional<InjectedFault> CountWrong(Lines& lines, std::mt19937& random, const std::vector<std::string>& keys,
                                        int column) {
  std::vector<int> records;
  for (int i = 0; i < static_cast<int>(lines.size()); ++i)
    if (std::find(keys.begin(), keys.end(), LineKey(lines[static_cast<std::size_t>(i)])) != keys.end()) records.push_back(i);
  const int* index = Pick(records, random);
  if (index == nullptr) return std::nullopt;
  std::string& line = lines[static_cast<std::size_t>(*index)];
  // The count in the 11 columns starting at column is read and written back one higher,
  // right-aligned. A count of 5 becomes ten spaces followed by 6.
  const int value = FieldInt(line, column, column + 11);
  Overwrite(line, column, PadLeftTo(std::to_string(value + 1), ' ', 11));
  return At(*index);
}

std::vector<FaultKind> BuildKinds() {
  std::vector<FaultKind> kinds;
  // Each kind gets a fresh copy of the clean lines and its own generator, so each kind maps the
  // lines again.
  const auto add = [&kinds](std::string name, std::function<std::optional<InjectedFault>(Lines&, std::mt19937&)> put) {
    kinds.push_back({std::move(name), std::move(put)});
  };
  add("keyword misspelt", [](Lines& lines, std::mt19937& random) -> std::optional<InjectedFault> {
    const FileMap map = MapFile(lines);
    const KeywordRecord* k = Pick(map.keywords, random);
    if (k == nullptr) return std::nullopt;
    std::string& line = lines[static_cast<std::size_t>(k->index)];
    // When no pair can be swapped, the keyword's last character (1-based column name.size()) is
    // overwritten with Q.
    if (!Transpose(line, 0, k->name.size(), random)) Overwrite(line, static_cast<int>(k->name.size()), "Q");
    return At(k->index);
  });
  add("required keyword left without text", [](Lines& lines, std::mt19937& random) -> std::optional<InjectedFault> {
    const FileMap map = MapFile(lines);
    std::vector<KeywordRecord> required;
    for (const KeywordRecord& k : map.keywords)
      if (k.name == "AUTHOR" || k.name == "INSTITUTE" || k.name == "REFERENCE" || k.name == "REACTION" ||
          k.name == "HISTORY")
        required.push_back(k);
    const KeywordRecord* k = Pick(required, random);
    if (k == nullptr) return std::nullopt;
    std::string& line = lines[static_cast<std::size_t>(k->index)];
    // Columns 12 to 66 of the keyword record are blanked and its continuation records removed.
    // Only later lines move, so At still gives the right line.
    Overwrite(line, 12, std::string(55, ' '));
    lines.erase(lines.begin() + k->index + 1, lines.begin() + k->last + 1);
    return At(k->index);
  });
  add("required keyword removed", [](Lines& lines, std::mt19937& random) -> std::optional<InjectedFault> {
    const FileMap map = MapFile(lines);
    std::vector<KeywordRecord> required;
    for (const KeywordRecord& k : map.keywords)
      if ((k.common && (k.name == "AUTHOR" || k.name == "INSTITUTE" || k.name == "REFERENCE")) ||
          (!k.common && k.name == "REACTION"))
        required.push_back(k);
    const KeywordRecord* k = Pick(required, random);
    if (k == nullptr) return std::nullopt;
    // The whole keyword, continuations included, is removed. The BIB record before it keeps its
    // line number in both copies.
    lines.erase(lines.begin() + k->index, lines.begin() + k->last + 1);
    // Reported where the subentry's keywords begin: its BIB record.
    return InjectedFault{k->bib + 1, k->bib + 1};
  });
  add("institute code typo", [](Lines& lines, std::mt19937& random) { return CodeTypo(lines, random, {"INSTITUTE"}); });
  add("method, detector, facility or status code typo", [](Lines& lines, std::mt19937& random) {
    return CodeTypo(lines, random, {"METHOD", "DETECTOR", "FACILITY", "INC-SOURCE", "STATUS", "ANALYSIS"});
  });
  add("reference type or journal typo", [](Lines& lines, std::mt19937& random) -> std::optional<InjectedFault> {
    const FileMap map = MapFile(lines);
    const KeywordRecord* k = CodedKeyword(lines, map, {"REFERENCE"}, random);
    if (k == nullptr) return std::nullopt;
    std::string& line = lines[static_cast<std::size_t>(k->index)];
    // The journal (or report, book, conference) code: the second item.
    const std::size_t comma = line.find(',', 12);
    // The journal code lies between the first comma after column 12 and the next comma or closing
    // parenthesis.
    const std::size_t end = comma == std::string::npos ? comma : line.find_first_of(",)", comma + 1);
    if (end == std::string::npos) return std::nullopt;
    const std::string code = line.substr(comma + 1, end - comma - 1);
    // A code with no '/' and fewer than 3 characters is skipped, so "(J,PR,..." is left alone,
    // while a code "AB/C" becomes "AB/CQZ".
    if (code.find('/') == std::string::npos && code.size() < 3) return std::nullopt;
    line.insert(end, "QZ");
    return At(k->index);
  });
  add("history date impossible", [](Lines& lines, std::mt19937& random) -> std::optional<InjectedFault> {
    const FileMap map = MapFile(lines);
    const KeywordRecord* k = CodedKeyword(lines, map, {"HISTORY"}, random);
    if (k == nullptr) return std::nullopt;
    std::string& line = lines[static_cast<std::size_t>(k->index)];
    // A digit in column 17 shows that there is a month to overwrite.
    if (line.size() < 21 || !std::isdigit(static_cast<unsigned char>(line[16]))) return std::nullopt;
    Overwrite(line, 17, "13");  // month 13 (yyyymmdd from column 13)
    return At(k->index);
  });
  add("reaction target of another element", [](Lines& lines, std::mt19937& random) { return ReactionTypo(lines, random, 0); });
  add("reaction process typo", [](Lines& lines, std::mt19937& random) { return ReactionTypo(lines, random, 2); });
  add("reaction quantity typo", [](Lines& lines, std::mt19937& random) { return ReactionTypo(lines, random, 5); });
  add("code parenthesis not closed", [](Lines& lines, std::mt19937& random) -> std::optional<InjectedFault> {
    const FileMap map = MapFile(lines);
    std::vector<KeywordRecord> single;
    for (const KeywordRecord& k : map.keywords) {
      const std::string& line = lines[static_cast<std::size_t>(k.index)];
      if (k.last == k.index && line.size() > 12 && line[11] == '(' && line.find('(', 12) == std::string::npos &&
          line.find(')') != std::string::npos)
        single.push_back(k);
    }
    const KeywordRecord* k = Pick(single, random);
    if (k == nullptr) return std::nullopt;
    std::string& line = lines[static_cast<std::size_t>(k->index)];
    // The first closing parenthesis becomes a space. The record has no inner '(', so this
    // parenthesis is the one that closes the code.
    line[line.find(')')] = ' ';
    return At(k->index);
  });
  add("heading typo", [](Lines& lines, std::mt19937& random) { return TableTypo(lines, random, &FileMap::headings); });
  add("unit typo", [](Lines& lines, std::mt19937& random) { return TableTypo(lines, random, &FileMap::units); });
  add("unit of another dimension", [](Lines& lines, std::mt19937& random) -> std::optional<InjectedFault> {
    const FileMap map = MapFile(lines);
    // A DATA column's unit, outside the miscellaneous and flag columns.
    std::vector<TablePlace> units;
    // Each unit is paired with the heading of the same table and column. A unit with no such
    // heading gets an empty heading and is skipped.
    for (const TablePlace& u : map.units) {
      const std::string heading = [&] {
        for (const TablePlace& h : map.headings)
          if (h.table == u.table && h.column == u.column) return TableField(lines[static_cast<std::size_t>(h.index)], h.field);
        return std::string();
      }();
      if (LineKey(lines[static_cast<std::size_t>(u.table)]) == "DATA" && heading.starts_with("DATA") &&
          !heading.starts_with("DATA-ERR"))
        units.push_back(u);
    }
    const TablePlace* u = Pick(units, random);
    if (u == nullptr) return std::nullopt;
    std::string& line = lines[static_cast<std::size_t>(u->index)];
    const std::string unit = TableField(line, u->field);
    // Energy units become MB and any other unit becomes MEV, padded so the whole field is
    // overwritten.
    const bool energy = unit == "EV" || unit == "KEV" || unit == "MEV";
    Overwrite(line, (u->field - 1) * kTabSize + 1, PadRightTo(energy ? "MB" : "MEV", kTabSize, true));
    return At(u->index);
  });
  add("value with a letter", [](Lines& lines, std::mt19937& random) -> std::optional<InjectedFault> {
    const FileMap map = MapFile(lines);
    const TablePlace* f = Pick(map.values, random);
    if (f == nullptr) return std::nullopt;
    std::string& line = lines[static_cast<std::size_t>(f->index)];
    const auto [first, end] = FieldSpan(f->field);
    // Only the first '0' or '1' in the field changes, to the letter 'O' or 'l'. A field containing
    // neither gives nullopt.
    for (std::size_t i = first; i < end && i < line.size(); ++i)
      if (line[i] == '0' || line[i] == '1') {
        line[i] = line[i] == '0' ? 'O' : 'l';
        return At(f->index);
      }
    return std::nullopt;
  });
  add("value with two decimal points", [](Lines& lines, std::mt19937& random) -> std::optional<InjectedFault> {
    const FileMap map = MapFile(lines);
    const TablePlace* f = Pick(map.values, random);
    if (f == nullptr) return std::nullopt;
    std::string& line = lines[static_cast<std::size_t>(f->index)];
    const auto [first, end] = FieldSpan(f->field);
    // The point is searched from the field's start and must lie before its end with a digit after
    // it. That digit becomes a second point, so "1.5E+3" becomes "1..E+3".
    const std::size_t point = line.find('.', first);
    if (point == std::string::npos || point + 1 >= end || !std::isdigit(static_cast<unsigned char>(line[point + 1])))
      return std::nullopt;
    line[point + 1] = '.';
    return At(f->index);
  });
  add("section count wrong", [](Lines& lines, std::mt19937& random) {
    // These records hold N1 in column 12. For DATA the count changed is the one in column 23.
    return CountWrong(lines, random, {"BIB", "ENDBIB", "COMMON", "ENDCOMMON", "ENDDATA", "ENDSUBENT"}, 12);
  });
  add("DATA row count wrong", [](Lines& lines, std::mt19937& random) { return CountWrong(lines, random, {"DATA"}, 23); });
  add("ENDENTRY count wrong", [](Lines& lines, std::mt19937& random) { return CountWrong(lines, random, {"ENDENTRY"}, 12); });
  add("end record lost", [](Lines& lines, std::mt19937& random) -> std::optional<InjectedFault> {
    std::vector<int> records;
    for (int i = 0; i < static_cast<int>(lines.size()); ++i) {
      const std::string key = LineKey(lines[static_cast<std::size_t>(i)]);
      if (key == "ENDBIB" || key == "ENDCOMMON" || key == "ENDDATA" || key == "ENDSUBENT") records.push_back(i);
    }
    const int* index = Pick(records, random);
    // The last record is never removed, so some record always moves up into its place.
    if (index == nullptr || *index + 1 >= static_cast<int>(lines.size())) return std::nullopt;
    lines.erase(lines.begin() + *index);
    // Found where the record is missed: at the record that now follows in its place.
    return InjectedFault{*index + 1, *index + 2};
  });
  add("system identifier misspelt", [](Lines& lines, std::mt19937& random) -> std::optional<InjectedFault> {
    const FileMap map = MapFile(lines);
    const int* index = Pick(map.system, random);
    if (index == nullptr) return std::nullopt;
    std::string& line = lines[static_cast<std::size_t>(*index)];
    const std::string key = LineKey(line);
    // Only characters within the key are swapped. A key with no swappable pair gives nullopt.
    if (!Transpose(line, 0, key.size(), random)) return std::nullopt;
    return At(*index);
  });
  add("subentry of another entry", [](Lines& lines, std::mt19937& random) -> std::optional<InjectedFault> {
    const FileMap map = MapFile(lines);
    const int* index = Pick(map.subentries, random);
    if (index == nullptr) return std::nullopt;
    std::string& line = lines[static_cast<std::size_t>(*index)];
    std::string number = FieldText(line, 12, 23);
    // Only an 8-character number is changed: its fourth character goes up by one, with 9 becoming
    // 8, so "12345002" becomes "12355002".
    if (number.size() != 8) return std::nullopt;
    number[3] = number[3] == '9' ? '8' : static_cast<char>(number[3] + 1);
    Overwrite(line, 12, PadLeftTo(number, ' ', 11));
    return At(*index);
  });
  add("date impossible", [](Lines& lines, std::mt19937& random) -> std::optional<InjectedFault> {
    std::vector<int> records;
    for (int i = 0; i < static_cast<int>(lines.size()); ++i) {
      const std::string& line = lines[static_cast<std::size_t>(i)];
      const std::string key = LineKey(line);
      if ((key == "ENTRY" || key == "SUBENT") && FieldText(line, 23, 34).size() == 8) records.push_back(i);
    }
    const int* index = Pick(records, random);
    if (index == nullptr) return std::nullopt;
    std::string& line = lines[static_cast<std::size_t>(*index)];
    std::string date = FieldText(line, 23, 34);
    // The last two of the 8 characters become "32", an impossible day.
    date.replace(6, 2, "32");
    Overwrite(line, 23, PadLeftTo(date, ' ', 11));
    return At(*index);
  });
  add("blank record between subentries", [](Lines& lines, std::mt19937& random) -> std::optional<InjectedFault> {
    std::vector<int> records;
    for (int i = 0; i < static_cast<int>(lines.size()); ++i)
      if (LineKey(lines[static_cast<std::size_t>(i)]) == "ENDSUBENT") records.push_back(i);
    const int* index = Pick(records, random);
    if (index == nullptr) return std::nullopt;
    lines.insert(lines.begin() + *index + 1, std::string());
    // The blank line has no counterpart in the clean file. A cleanLine of 0 makes CountAt return
    // 0, so any error at that line counts as found.
    return InjectedFault{*index + 2, 0};
  });
  add("record longer than 80 columns", [](Lines& lines, std::mt19937& random) -> std::optional<InjectedFault> {
    const FileMap map = MapFile(lines);
    const KeywordRecord* k = Pick(map.keywords, random);
    if (k == nullptr) return std::nullopt;
    std::string& line = lines[static_cast<std::size_t>(k->index)];
    // The record is padded to exactly 80 columns, then one more character is added.
    line = PadRightTo(line, 80, true) + "X";
    return At(k->index);
  });
  add("heading pointer not defined", [](Lines& lines, std::mt19937& random) -> std::optional<InjectedFault> {
    const FileMap map = MapFile(lines);
    std::vector<TablePlace> data;
    for (const TablePlace& h : map.headings)
      if (TableField(lines[static_cast<std::size_t>(h.index)], h.field).size() < 10) data.push_back(h);
    const TablePlace* h = Pick(data, random);
    if (h == nullptr) return std::nullopt;
    // Writes Z in the field's 11th column. Only headings shorter than 10 characters were kept, so
    // it lands after the heading's text.
    Overwrite(lines[static_cast<std::size_t>(h->index)], (h->field - 1) * kTabSize + 11, "Z");
    return At(h->index);
  });
  return kinds;
}

int CountAt(const std::vector<Diagnostic>& found, int line) {
  // Only errors count. A line of 0 or below stands for no line in that copy.
  if (line <= 0) return 0;
  return static_cast<int>(std::count_if(found.begin(), found.end(), [line](const Diagnostic& d) {
    return d.line == line && d.severity == Severity::Error;
  }));
}

unsigned SeedOf(unsigned seed, const std::string& file, const std::string& kind, int round) {
  // Mixes the seed, round, file name and kind name, so each combination gets its own repeatable
  // stream regardless of the order files and kinds run in.
  unsigned h = seed * 2654435761u + static_cast<unsigned>(round);
  for (char c : file + "|" + kind) h = h * 31u + static_cast<unsigned char>(c);
  return h;
}

}  // namespace

const std::vector<FaultKind>& FaultKinds() {
  // Built once, on the first call.
  static const std::vector<FaultKind> kinds = BuildKinds();
  return kinds;
}

bool FoundAtItsLine(const std::vector<Diagnostic>& clean, const std::vector<Diagnostic>& faulty, const InjectedFault& fault) {
  // The faulty copy must have strictly more errors at the fault's line than the clean copy at the
  // matching line, so an error already present there is not credited.
  return CountAt(faulty, fault.line) > CountAt(clean, fault.cleanLine);
}

int CampaignFigures::Injected() const {
  int total = 0;
  for (const auto& [name, figures] : kinds) total += figures.injected;
  return total;
}

int CampaignFigures::Found() const {
  int total = 0;
  for (const auto& [name, figures] : kinds) total += figures.found;
  return total;
}

CampaignFigures RunFaultCampaign(const Checker& checker, const std::vector<std::string>& files, unsigned seed,
                                 int perKind) {
  CampaignFigures figures;
  for (const std::string& file : files) {
    const TextFileResult text = ReadTextFile(file);
    // Unreadable files are skipped and are not counted.
    if (!text.ok) continue;
    const Lines clean = SplitLines(text.bytes);
    const std::vector<Diagnostic> cleanFindings = checker.CheckFile(clean);
    ++figures.files;
    if (std::any_of(cleanFindings.begin(), cleanFindings.end(),
                    [](const Diagnostic& d) { return d.severity == Severity::Error; }))
      ++figures.filesWithErrors;
    for (const FaultKind& kind : FaultKinds()) {
      for (int round = 0; round < perKind; ++round) {
        // Only the file name seeds the generator, so the same file in another folder receives the
        // same faults.
        std::mt19937 random(SeedOf(seed, std::filesystem::path(file).filename().string(), kind.name, round));
        Lines faulty = clean;
        const std::optional<InjectedFault> fault = kind.put(faulty, random);
        // A kind with no place in this file counts neither as injected nor as missed; its entry in
        // figures.kinds is created only once something is injected.
        if (!fault) continue;
        KindFigures& k = figures.kinds[kind.name];
        ++k.injected;
        if (FoundAtItsLine(cleanFindings, checker.CheckFile(faulty), *fault))
          ++k.found;
        else
          k.missed.push_back(file + ":" + std::to_string(fault->line));
      }
    }
  }
  return figures;
}

}  // namespace quillet::testing
