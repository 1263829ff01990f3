/*
 * Builds two fixed catalogs: the column schemas of the store tables and the archive record layouts
 * of the dictionaries. Each catalog is built once, on first use, in a function-local static that
 * later calls share. Lookups by name or number scan those vectors in build order and return
 * pointers into them, and those pointers stay valid for the rest of the program.
 * ParseFortranFormat splits a layout's topFormat into kind and width items. Each layout's fields
 * name the store columns they fill, and ColumnsWithoutArchiveField checks that table by table,
 * while SqlColumnType turns each column definition into the type used to declare it.
 */
#include "dictionary/dictionary_tables.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

namespace quillet {
namespace {

// Lowers each byte after casting it to unsigned char, because passing a negative char to tolower
// is undefined. Strings of different length never match, so "Code" equals "CODE" but not "Codes".
bool SameNameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  }
  return true;
}

// Only T carries a width; the other helpers leave it at 0, which SqlColumnType ignores for every
// type but Text.
ColumnDef T(std::string name, int width) { return {std::move(name), ColumnType::Text, width}; }
ColumnDef M(std::string name) { return {std::move(name), ColumnType::Memo, 0}; }
ColumnDef I(std::string name) { return {std::move(name), ColumnType::Integer, 0}; }
ColumnDef F(std::string name) { return {std::move(name), ColumnType::Float, 0}; }
// statFlag is three characters wide, enough for a status code such as "TRA", and DateUp is six
// wide, for the yyyymm date of the archive records.
ColumnDef Stat() { return T("statFlag", 3); }
ColumnDef Date() { return T("DateUp", 6); }

// Tables are pushed in the order StoreTables reports them and the Find functions scan them. Within
// each table the column order is the store order, and it differs between tables (statFlag comes
// first in some and after Code in others), so readers must find columns by name.
std::vector<TableDef> BuildTables() {
  // D derives the table name from the number, so D(24, ...) is named "Dictionary024".
  auto D = [](int number, std::vector<ColumnDef> columns) {
    return TableDef{DictionaryTableName(number), number, std::move(columns)};
  };
  std::vector<TableDef> t;
  t.push_back(D(1, {Stat(), Date(), T("Code", 10), T("NumericalEquiv", 9), M("LongExpansion")}));
  t.push_back(D(2, {Stat(), Date(), T("Code", 10), T("Expansion", 25), T("RequiredFlag", 1), T("CodeDict", 3),
                    T("NumericalEquiv", 2), T("CodeFlag", 1)}));
  t.push_back(D(3, {T("Code", 7), T("Inst", 3), T("Area", 1), T("CountryCode", 3), T("Expansion", 53),
                    T("CINDACountry", 15), Stat(), Date(), M("LongExpansion")}));
  t.push_back(D(4, {Stat(), Date(), T("Code", 1), T("Expansion", 4), T("DictNum", 3), T("LongExpansion", 35)}));
  t.push_back(D(5, {Stat(), Date(), T("Code", 6), T("CINDACode", 4), T("AreaCountry", 4), T("AreaCountry2", 4),
                    T("Expansion", 20), T("LongExpansion", 48), M("LongNotes")}));
  t.push_back(D(6, {Stat(), Date(), T("Code", 18), T("Institute", 7), T("Expansion", 48), T("CINDAFlag", 1),
                    M("LongNotes")}));
  t.push_back(D(7, {Stat(), Date(), T("Code", 10), T("Expansion", 53), T("Area", 4), T("Area2", 4),
                    T("CINDAShort", 10), M("LongExpansion")}));
  t.push_back(D(8, {Stat(), Date(), T("Code", 3), T("Symbol", 2), T("ElementName", 20)}));
  t.push_back(D(15, {T("Code", 1), Date(), Stat(), T("Expansion", 15), T("LongExpansion", 45)}));
  t.push_back(D(16, {T("Code", 5), T("NumericalEquiv", 5), T("Expansion", 55), T("SANFlag", 1), Stat(), Date(),
                     M("LongExpansion")}));
  t.push_back(D(17, {T("Code", 1), Date(), Stat(), T("Expansion", 53)}));
  t.push_back(D(18, {T("Code", 5), T("Expansion", 53), T("UseFlag", 4), Stat(), Date()}));
  t.push_back(D(19, {T("Code", 5), T("Expansion", 53), T("UseFlag", 4), T("AddCode", 1), Stat(), Date()}));
  t.push_back(D(20, {T("Code", 5), T("Expansion", 53), Stat(), Date()}));
  t.push_back(D(21, {T("Code", 5), T("Expansion", 53), T("UseFlag", 4), Stat(), Date(), M("LongNotes")}));
  t.push_back(D(22, {T("Code", 5), T("Expansion", 53), T("UseFlag", 4), Stat(), Date(), M("LongNotes")}));
  t.push_back(D(23, {T("Code", 5), T("Expansion", 53), T("UseFlag", 4), Stat(), Date()}));
  t.push_back(D(24, {T("Code", 10), T("DataType", 1), T("DataSubtype", 1), T("FamilyCode", 1),
                     T("PlottingFlags", 7), T("UnitCode", 4), T("UseFlag", 1), T("Expansion", 55), Stat(), Date(),
                     M("LongNotes")}));
  t.push_back(D(25, {T("Code", 10), Date(), Stat(), T("Expansion", 35), T("UnitCode", 4), T("Factor", 11),
                     T("SortCode", 3), M("LongNotes")}));
  t.push_back(D(27, {T("Code", 10), Date(), Stat(), T("CINDACode", 5), T("aTx", 3), T("NumericalEquiv", 6),
                     T("UseFlags", 13), T("Spin", 5), T("AbundWeight", 11), T("Expansion", 25),
                     T("CompoundFlag", 1)}));
  t.push_back(D(30, {T("Code", 3), T("NumericalEquiv", 10), T("Expansion", 55), T("UseFlag", 4), Stat(), Date(),
                     M("LongExpansion")}));
  t.push_back(D(31, {T("Code", 5), T("NumericalEquiv", 10), T("Expansion", 55), T("UseFlag", 4), Stat(), Date(),
                     M("LongExpansion")}));
  t.push_back(D(32, {T("Code", 3), Stat(), T("NumericalEquiv", 10), T("Expansion", 55), T("UseFlag", 4),
                     M("LongExpansion"), Date()}));
  t.push_back(D(33, {T("Code", 3), T("NumericalEquiv23", 6), T("NumericalEquiv7", 5), T("AllowedSF", 4),
                     T("Expansion", 40), Stat(), Date(), M("LongNotes")}));
  t.push_back(D(34, {T("Code", 3), Stat(), T("NumericalEquiv", 10), T("GenQFlag", 5), T("Expansion", 55),
                     T("UseFlag", 4), M("LongNotes"), Date()}));
  t.push_back(D(35, {T("Code", 5), Date(), Stat(), T("NumericalEquiv", 10), T("Expansion", 40), M("LongNotes")}));
  t.push_back(D(36, {T("Code", 30), Date(), Stat(), T("NumericalEquiv5", 6), T("NumericalEquiv6", 6),
                     T("NumericalEquiv7", 6), T("NumericalEquiv8", 6), T("ReactionType", 3), T("ReactionMod", 1),
                     T("UnitCode", 4), T("ResonanceFlag", 1), T("Expansion", 47), M("LongExpansion")}));
  t.push_back(D(37, {T("Code", 5), Date(), Stat(), T("Expansion", 53), M("LongNotes")}));
  t.push_back(D(43, {T("Code", 2), Date(), Stat(), T("Expansion", 40), M("LongNotes")}));
  t.push_back(D(45, {T("Code", 10), Date(), Stat(), T("WebQuantity", 4), T("Expansion", 55)}));
  t.push_back(D(47, {Stat(), Date(), T("Code", 4), T("Reaction", 16), T("CINDAQuantity", 4), T("SponFlag", 1)}));
  t.push_back(D(48, {Stat(), Date(), T("Code", 6), T("BookExpansion", 10), T("Expansion", 55), M("LongNotes")}));
  t.push_back(D(52, {Stat(), Date(), T("Code", 2), T("Expansion", 60), T("Country", 15), M("LongNotes")}));
  t.push_back(D(113, {T("Code", 8), Date(), Stat(), T("ShortHelp", 80)}));
  t.push_back(D(144, {T("Code", 10), Date(), Stat(), T("AreaCountry", 4), T("AreaCountry2", 4), T("Expansion", 55)}));
  t.push_back(D(207, {Stat(), Date(), T("Code", 10), T("Expansion", 53), T("Area", 4), T("Area2", 4),
                      T("CINDAShort", 10), M("LongExpansion")}));
  t.push_back(D(209, {Stat(), Date(), T("Code", 10), T("CINDACode", 5), I("NumericalEquiv"), T("UseFlags", 13),
                      T("Expansion", 25), M("LongNotes")}));
  t.push_back(D(213, {Stat(), Date(), T("Code", 4), T("CindaQuantity", 5), T("WebQuantity", 3),
                      T("IndependFamilyCode", 13), T("Expansion", 55)}));
  // ID is the only AutoNumber column. SqlColumnType declares it INTEGER PRIMARY KEY, and
  // ColumnsWithoutArchiveField counts it as filled.
  t.push_back(D(227, {{"ID", ColumnType::AutoNumber, 0}, Stat(), Date(), T("Code", 12), T("ASymbol", 5),
                      I("NumericalEquiv"), T("UseFlag", 1), T("SpinParity", 5), T("HalfLifeFlag", 1),
                      T("HalfLife", 11), T("HalfLifeUnits", 3), F("Abundance"), F("AtomicWeight"),
                      T("Expansion", 25)}));
  t.push_back(D(235, {Stat(), Date(), T("Code", 1), T("BookExpansion", 6), T("Expansion", 55)}));
  t.push_back(D(236, {T("Code", 80), T("ReactionType", 8), Stat(), Date(), T("ReactionMod", 1),
                      T("UnitFamilyCode", 4), T("ResonanceFlag", 1), T("ShortHelp", 80), M("LongExpansion")}));
  t.push_back(D(950, {Stat(), Date(), T("Code", 3), I("iNumber"), T("Expansion", 55)}));
  // REACSTR gets number 0 and a literal name. FindDictionaryTable rejects numbers below 1, so it
  // never returns this table, and ColumnsWithoutArchiveField skips it.
  t.push_back(TableDef{"REACSTR", 0, {M("SF1"), M("SF2"), M("SF3"), M("SF4"), M("SF58"), M("Code")}});
  return t;
}

ArchiveField A(std::string column, int width) { return {std::move(column), FieldKind::Alpha, width}; }
ArchiveField N(std::string column, int width) { return {std::move(column), FieldKind::Integer, width}; }
ArchiveField E(std::string column, int width) { return {std::move(column), FieldKind::Real, width}; }

// Each layout lists the format items after the key as fields, in the same order and with the same
// widths. For dictionary 2, dropping the A20 key from "A20,A25,A01,I02,A01,I03" leaves A25, A01,
// I02, A01 and I03, which become Expansion 25, RequiredFlag 1, NumericalEquiv 2, CodeFlag 1 and
// CodeDict 3. A field with an empty column is read past but stored nowhere.
std::vector<ArchiveLayout> BuildLayouts() {
  std::vector<ArchiveLayout> l;
  // add captures l by reference, so the layouts end up in call order, which is the order
  // FindArchiveLayout scans.
  auto add = [&l](int number, std::string format, std::vector<ArchiveField> fields, std::string longColumn) {
    l.push_back({number, std::move(format), std::move(fields), std::move(longColumn)});
  };
  // Dictionary 1: the TOP format stops after the numerical equivalent; the expansion follows after
  // one blank column and is the start of the long expansion.
  add(1, "A20,I09", {N("NumericalEquiv", 9), A("", 1), A("LongExpansion", 55)}, "LongExpansion");
  add(2, "A20,A25,A01,I02,A01,I03",
      {A("Expansion", 25), A("RequiredFlag", 1), N("NumericalEquiv", 2), A("CodeFlag", 1), N("CodeDict", 3)}, "");
  add(3, "A17,A03,A01,A03,A53,A15",
      {A("Inst", 3), A("Area", 1), A("CountryCode", 3), A("Expansion", 53), A("CINDACountry", 15)}, "LongExpansion");
  // The pointer to the related dictionary is written A3 but always holds a number or nothing.
  add(4, "A11,A04,A03,A35", {A("Expansion", 4), N("DictNum", 3), A("LongExpansion", 35)}, "LongExpansion");
  add(5, "A16,A04,A04,A04,A20,A48",
      {A("CINDACode", 4), A("AreaCountry", 4), A("AreaCountry2", 4), A("Expansion", 20), A("LongExpansion", 48)},
      "LongNotes");
  add(6, "A21,A07,A48,A01", {A("Institute", 7), A("Expansion", 48), A("CINDAFlag", 1)}, "LongNotes");
  add(7, "A20,A53,A04,A04,A10", {A("Expansion", 53), A("Area", 4), A("Area2", 4), A("CINDAShort", 10)},
      "LongExpansion");
  add(8, "A13,A02,A20", {A("Symbol", 2), A("ElementName", 20)}, "");
  add(15, "A11,A15,A45", {A("Expansion", 15), A("LongExpansion", 45)}, "LongExpansion");
  add(16, "A15,I05,A55,A01", {N("NumericalEquiv", 5), A("Expansion", 55), A("SANFlag", 1)}, "LongExpansion");
  add(17, "A11,A53", {A("Expansion", 53)}, "");
  add(18, "A15,A53,A04", {A("Expansion", 53), A("UseFlag", 4)}, "");
  add(19, "A15,A53,A04,A01", {A("Expansion", 53), A("UseFlag", 4), A("AddCode", 1)}, "");
  add(20, "A15,A53", {A("Expansion", 53)}, "");
  add(21, "A15,A53,A04", {A("Expansion", 53), A("UseFlag", 4)}, "LongNotes");
  add(22, "A15,A53,A04", {A("Expansion", 53), A("UseFlag", 4)}, "LongNotes");
  add(23, "A15,A53,A04", {A("Expansion", 53), A("UseFlag", 4)}, "");
  // Data type (2I1), family code, plotting flags (I7), unit family code, special use flag, expansion.
  add(24, "A20,I01,I01,A01,I07,A04,A01,A55",
      {N("DataType", 1), N("DataSubtype", 1), A("FamilyCode", 1), N("PlottingFlags", 7), A("UnitCode", 4),
       A("UseFlag", 1), A("Expansion", 55)},
      "LongNotes");
  // The sorting code (A3) after the conversion factor is not in the TOP format.
  add(25, "A20,A35,A04,E11", {A("Expansion", 35), A("UnitCode", 4), E("Factor", 11), A("SortCode", 3)}, "LongNotes");
  // The key item differs (A13 here, A15 for dictionary 31), but the fields still start in column
  // 44.
  add(30, "A13,I10,A55,A04", {N("NumericalEquiv", 10), A("Expansion", 55), A("UseFlag", 4)}, "LongExpansion");
  add(31, "A15,I10,A55,A04", {N("NumericalEquiv", 10), A("Expansion", 55), A("UseFlag", 4)}, "LongExpansion");
  add(32, "A13,I10,A55,A04", {N("NumericalEquiv", 10), A("Expansion", 55), A("UseFlag", 4)}, "LongExpansion");
  add(33, "A16,I06,I05,A04,A40",
      {N("NumericalEquiv23", 6), N("NumericalEquiv7", 5), A("AllowedSF", 4), A("Expansion", 40)}, "LongNotes");
  add(34, "A15,I10,A05,A55,A04",
      {N("NumericalEquiv", 10), A("GenQFlag", 5), A("Expansion", 55), A("UseFlag", 4)}, "LongNotes");
  add(35, "A15,I10,A40", {N("NumericalEquiv", 10), A("Expansion", 40)}, "LongNotes");
  add(37, "A15,A53", {A("Expansion", 53)}, "LongNotes");
  add(43, "A12,A40", {A("Expansion", 40)}, "LongNotes");
  add(45, "A15,A07,A53", {A("WebQuantity", 7), A("Expansion", 53)}, "");
  add(47, "A15,A10,A04", {A("Reaction", 10), A("CINDAQuantity", 4)}, "");
  add(48, "A15,A10,A58", {A("BookExpansion", 10), A("Expansion", 58)}, "LongNotes");
  add(52, "A15,A60,A15", {A("Expansion", 60), A("Country", 15)}, "LongNotes");
  add(113, "A15,A53", {A("ShortHelp", 53)}, "");
  add(144, "A23,A04,A04,A55", {A("AreaCountry", 4), A("AreaCountry2", 4), A("Expansion", 55)}, "");
  add(207, "A20,A53,A04,A04,A10", {A("Expansion", 53), A("Area", 4), A("Area2", 4), A("CINDAShort", 10)},
      "LongExpansion");
  // Fields 4 and 5 (E05, E11) are not used; the compound flag after the expansion has no column.
  add(209, "A20,A05,I06,A13,E05,E11,A25",
      {A("CINDACode", 5), N("NumericalEquiv", 6), A("UseFlags", 13), A("", 5), A("", 11), A("Expansion", 25),
       A("", 0)},
      "LongNotes");
  add(213, "A14,A05,A04,A13,A55",
      {A("CindaQuantity", 5), A("WebQuantity", 4), A("IndependFamilyCode", 13), A("Expansion", 55)}, "");
  // Eleven format items give the key plus ten fields. The table's ID column has no field and
  // counts as filled through its AutoNumber type instead.
  add(227, "A12,A06,I07,A01,A06,A01,E11,A03,E11,E12,A21",
      {A("ASymbol", 6), N("NumericalEquiv", 7), A("UseFlag", 1), A("SpinParity", 6), A("HalfLifeFlag", 1),
       E("HalfLife", 11), A("HalfLifeUnits", 3), E("Abundance", 11), E("AtomicWeight", 12), A("Expansion", 21)},
      "");
  add(235, "A11,A06,A20", {A("BookExpansion", 6), A("Expansion", 20)}, "");
  add(236, "A30,A03,A01,A04,A01,A71",
      {A("ReactionType", 3), A("ReactionMod", 1), A("UnitFamilyCode", 4), A("ResonanceFlag", 1),
       A("ShortHelp", 71)},
      "LongExpansion");
  return l;
}

}  // namespace

// A linear search that returns the first match. The comparison ignores case, so
// ColumnIndex("code") finds "Code"; a name the table lacks gives -1.
int TableDef::ColumnIndex(std::string_view column) const {
  for (std::size_t i = 0; i < columns.size(); ++i) {
    if (SameNameIgnoringCase(columns[i].name, column)) return static_cast<int>(i);
  }
  return -1;
}

// %03d pads to at least three digits, so 1 gives "Dictionary001" and 950 gives "Dictionary950".
// Larger numbers just grow, and 32 bytes hold the ten-letter prefix plus any int with its sign.
std::string DictionaryTableName(int number) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "Dictionary%03d", number);
  return buffer;
}

// The static is initialised once, on the first call, and never changed, so the references and
// pointers handed out stay valid.
const std::vector<TableDef>& StoreTables() {
  static const std::vector<TableDef> tables = BuildTables();
  return tables;
}

// Unlike ColumnIndex, this match is exact and case-sensitive, so "dictionary024" is not found.
const TableDef* FindStoreTable(std::string_view name) {
  for (const auto& table : StoreTables()) {
    if (table.name == name) return &table;
  }
  return nullptr;
}

const TableDef* FindDictionaryTable(int number) {
  // Rejecting numbers below 1 keeps REACSTR, numbered 0, out of the results.
  if (number <= 0) return nullptr;
  for (const auto& table : StoreTables()) {
    if (table.number == number) return &table;
  }
  return nullptr;
}

std::string SqlColumnType(const ColumnDef& column) {
  // Every enumerator returns inside the switch; the final return only covers a value outside them.
  // A Text column of width 10 gives "VARCHAR(10)".
  switch (column.type) {
    case ColumnType::Text:
      return "VARCHAR(" + std::to_string(column.width) + ")";
    case ColumnType::Memo:
      return "TEXT";
    case ColumnType::Integer:
      return "INTEGER";
    case ColumnType::Float:
      return "REAL";
    case ColumnType::AutoNumber:
      return "INTEGER PRIMARY KEY";
  }
  return "TEXT";
}

const std::vector<ArchiveLayout>& ArchiveLayouts() {
  static const std::vector<ArchiveLayout> layouts = BuildLayouts();
  return layouts;
}

// Returns nullptr for store tables that have no layout, such as 27, 36 and 950.
const ArchiveLayout* FindArchiveLayout(int number) {
  for (const auto& layout : ArchiveLayouts()) {
    if (layout.number == number) return &layout;
  }
  return nullptr;
}

// items is cleared first, so on failure it may hold the items parsed so far. For example,
// "A20,I01" gives {Alpha, 20} and {Integer, 1}.
bool ParseFortranFormat(std::string_view format, std::vector<FormatItem>& items) {
  items.clear();
  std::size_t pos = 0;
  // The loop runs while pos is at most the size, so the item after the last comma is read. find's
  // npos is clamped to the size, and pos then becomes size + 1, which ends the loop. An empty
  // format or a trailing comma yields an empty item, which fails the length check.
  while (pos <= format.size()) {
    const std::size_t comma = std::min(format.find(',', pos), format.size());
    std::string_view item = format.substr(pos, comma - pos);
    while (!item.empty() && item.front() == ' ') item.remove_prefix(1);
    while (!item.empty() && item.back() == ' ') item.remove_suffix(1);
    // An item needs its letter and at least one digit, counted after the blanks around it are
    // trimmed.
    if (item.size() < 2) return false;
    FormatItem parsed;
    switch (std::toupper(static_cast<unsigned char>(item[0]))) {
      case 'A': parsed.kind = FieldKind::Alpha; break;
      case 'I': parsed.kind = FieldKind::Integer; break;
      case 'E': parsed.kind = FieldKind::Real; break;
      default: return false;
    }
    int width = 0;
    for (std::size_t i = 1; i < item.size(); ++i) {
      // The running width is checked before each new digit, which bounds it. "A9999" is accepted,
      // but in "A99999" the fifth digit meets 9999 > 1000 and fails.
      if (!std::isdigit(static_cast<unsigned char>(item[i])) || width > 1000) return false;
      width = width * 10 + (item[i] - '0');
    }
    // A zero width such as "A0" or "A00" is rejected.
    if (width <= 0) return false;
    parsed.width = width;
    items.push_back(parsed);
    pos = comma + 1;
  }
  return !items.empty();
}

// For a table with a layout, a column counts as filled when it is statFlag, DateUp, Code, an
// AutoNumber column, the longColumn, or the exact, case-sensitive column of some field. A table
// without a layout, such as Dictionary027, lists every column, Code included. For Dictionary047,
// whose fields are Reaction and CINDAQuantity, only SponFlag is listed.
std::vector<std::string> ColumnsWithoutArchiveField() {
  std::vector<std::string> missing;
  for (const auto& table : StoreTables()) {
    if (table.number == 0) continue;  // REACSTR is filled by the reaction examples, not the archive
    if (table.number == 950) {
      // The dictionary index gives number and title only.
      missing.push_back(table.name + ".statFlag");
      missing.push_back(table.name + ".DateUp");
      continue;
    }
    const ArchiveLayout* layout = FindArchiveLayout(table.number);
    for (const auto& column : table.columns) {
      bool filled = false;
      if (layout != nullptr) {
        filled = column.name == "statFlag" || column.name == "DateUp" || column.name == "Code" ||
                 column.type == ColumnType::AutoNumber || column.name == layout->longColumn;
        // Fields with an empty column can never match, since every store column has a name.
        for (const auto& field : layout->fields) filled = filled || field.column == column.name;
      }
      if (!filled) missing.push_back(table.name + "." + column.name);
    }
  }
  return missing;
}

}  // namespace quillet
