// The tables of the dictionary store and the record layouts of the archive dictionary files.
//
// The store holds one table per EXFOR dictionary that the editor reads ("Dictionary" + three
// digits), the list of dictionaries Dictionary950 and the reaction examples REACSTR. Each table
// keeps the column names, order and declared widths that the editor's readers use.
//
// An archive dictionary file (DICT_ARC_NEW.nnn) holds MASTER records, one per code, and COMMENT
// records (status, no code) that explain the code above them:
//   column 1       alteration flag (blank, A, D, M or S)
//   columns 2-4    status (CIN, EXT, INT, OBS, PRE, PRO, TRA)
//   columns 6-11   date of entry or last update (yyyymm)
//   columns 13-42  the code (the key)
//   columns 44-    the fields of the dictionary, one after the other, as the Fortran format of the
//                  dictionary index DICT_ARC.TOP gives them (its first item is the key)
// A comment's text starts in column 44.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quillet {

enum class ColumnType {
  Text,        // text of up to `width` characters
  Memo,        // text without a limit, may hold CR LF line breaks
  Integer,
  Float,
  AutoNumber,  // the row number, counted from 1 in store order
};

struct ColumnDef {
  std::string name;
  ColumnType type = ColumnType::Text;
  int width = 0;  // Text only
};

struct TableDef {
  std::string name;    // "Dictionary024", "REACSTR"
  int number = 0;      // the dictionary number; 0 for REACSTR
  std::vector<ColumnDef> columns;

  // Index of the column of that name (case-insensitive), or -1.
  int ColumnIndex(std::string_view column) const;
};

// "Dictionary" + the number in three digits.
std::string DictionaryTableName(int number);

// Every table of the store, Dictionary001 ... Dictionary236, Dictionary950, then REACSTR.
const std::vector<TableDef>& StoreTables();

// The table of that name (exact spelling), or nullptr.
const TableDef* FindStoreTable(std::string_view name);

// The table of dictionary `number`, or nullptr when the store has none for it.
const TableDef* FindDictionaryTable(int number);

// The SQL type with which a column is declared: "VARCHAR(10)", "TEXT", "INTEGER", "REAL",
// "INTEGER PRIMARY KEY".
std::string SqlColumnType(const ColumnDef& column);

// How one field of a MASTER record is written in the archive file.
enum class FieldKind {
  Alpha,    // A: text; blanks on the right are dropped, blanks on the left kept
  Integer,  // I: blank or an optional sign and digits
  Real,     // E: blank or a decimal number, possibly with an exponent
};

struct ArchiveField {
  std::string column;  // the store column it fills; empty when the store keeps no column for it
  FieldKind kind = FieldKind::Alpha;
  int width = 0;       // characters; the last field of a record runs to the end of the line
};

struct ArchiveLayout {
  int number = 0;
  // The Fortran format that DICT_ARC.TOP gives for this dictionary, key item included.
  std::string topFormat;
  // The fields from column 44 on: those of topFormat after the key, then those that only the
  // Dictionary Manual names (the expansion of Dictionary 1, the sorting code of Dictionary 25).
  std::vector<ArchiveField> fields;
  // The column that collects the comment lines of a code; empty when the table has none.
  std::string longColumn;
};

// The layout of every dictionary that the store has a table for and the archive provides.
const std::vector<ArchiveLayout>& ArchiveLayouts();

// The layout of dictionary `number`, or nullptr.
const ArchiveLayout* FindArchiveLayout(int number);

// The items of a Fortran format such as "A20,I01,E11": kind and width of each. Returns false for
// text that is not such a list.
struct FormatItem {
  FieldKind kind = FieldKind::Alpha;
  int width = 0;
};
bool ParseFortranFormat(std::string_view format, std::vector<FormatItem>& items);

// "Dictionary047.SponFlag" for every column of a dictionary table that no archive layout fills
// (statFlag, DateUp and Code count as filled for tables with a layout). Dictionary950 and REACSTR
// are filled otherwise and are not listed.
std::vector<std::string> ColumnsWithoutArchiveField();

}  // namespace quillet
