// The dictionary store: one SQLite file with the tables of dictionary_tables.h.
//
// At run time the editor only reads it: DictionaryStore opens the file read-only and hands out
// whole tables in store order (the order of the archive files) or the rows of a parameterised
// query. StoreWriter is used by the importer alone; it creates a new file with every table.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "dictionary/dictionary_tables.h"

struct sqlite3;

namespace quillet {

// The file name of the store in the program folder.
inline constexpr std::string_view kDictionaryStoreFileName = "d4acc1.sqlite";

// Rows read from the store: every value as text (numbers in their usual decimal form), NULL kept
// apart from an empty text.
class RowSet {
 public:
  RowSet() = default;
  explicit RowSet(std::vector<std::string> columns) : columns_(std::move(columns)) {}

  const std::vector<std::string>& Columns() const { return columns_; }
  // Index of the column of that name (case-insensitive), or -1.
  int ColumnIndex(std::string_view name) const;

  std::size_t RowCount() const { return columns_.empty() ? 0 : values_.size() / columns_.size(); }
  std::string_view Value(std::size_t row, std::size_t column) const {
    return values_[row * columns_.size() + column];
  }
  bool IsNull(std::size_t row, std::size_t column) const { return nulls_[row * columns_.size() + column] != 0; }

  // Appends one row; values and nulls have one entry per column.
  void AppendRow(std::vector<std::string> values, const std::vector<bool>& nulls);
  // Appends one value to the row being built (rows are filled column after column).
  void AppendValue(std::string value, bool isNull) {
    values_.push_back(std::move(value));
    nulls_.push_back(isNull ? 1 : 0);
  }

 private:
  std::vector<std::string> columns_;
  std::vector<std::string> values_;  // row after row
  std::vector<char> nulls_;
};

// A named parameter of a query (":Numb"): text, integer or boolean.
struct QueryParam {
  std::string name;  // without the colon
  std::variant<std::string, std::int64_t, bool> value;
};

class DictionaryStore {
 public:
  ~DictionaryStore();
  DictionaryStore(const DictionaryStore&) = delete;
  DictionaryStore& operator=(const DictionaryStore&) = delete;

  // Opens an existing store read-only. Returns nullptr and a message naming the file when it is
  // missing, is not a regular file, is not a store, lacks one of the tables, or is damaged (SQLite's
  // quick check finds a fault in its pages).
  static std::unique_ptr<DictionaryStore> OpenReadOnly(const std::string& path, std::string* error);

  const std::string& Path() const { return path_; }

  bool HasTable(std::string_view table) const;
  // The first fault SQLite's quick check finds in the file, or empty when it finds none.
  std::string DamageReport() const;
  // The column names of a table in declaration order, with their declared SQL types.
  std::vector<std::pair<std::string, std::string>> TableColumns(std::string_view table) const;
  std::int64_t CountRows(std::string_view table) const;

  // Every row of a table in store order. Throws std::runtime_error for an unknown table.
  RowSet ReadTable(std::string_view table) const;

  // The rows of an SQL statement with named parameters (":Numb"). Throws std::runtime_error
  // when the statement is not valid or a parameter is unknown.
  RowSet Query(std::string_view sql, const std::vector<QueryParam>& params = {}) const;

 private:
  DictionaryStore(sqlite3* db, std::string path) : db_(db), path_(std::move(path)) {}

  sqlite3* db_ = nullptr;
  std::string path_;
};

// Builds a new store file: every table of StoreTables(), then rows table by table, each table in
// one transaction so that a failure leaves none of that table's rows.
class StoreWriter {
 public:
  ~StoreWriter();
  StoreWriter(const StoreWriter&) = delete;
  StoreWriter& operator=(const StoreWriter&) = delete;

  // Creates the file (replacing an old one) with every table, empty. nullptr and a message on failure.
  static std::unique_ptr<StoreWriter> Create(const std::string& path, std::string* error);

  // One value of a row: nullopt stores NULL. Integer and Float columns take their text as a number.
  using Value = std::optional<std::string>;
  using Row = std::vector<Value>;  // one value per column of the table, in the table's column order

  // Opens an existing store to rewrite one of its tables (the reaction examples of REACSTR).
  // nullptr and a message when the file is missing or lacks one of the tables.
  static std::unique_ptr<StoreWriter> OpenExisting(const std::string& path, std::string* error);

  // Inserts the rows in order, all or none. Returns an empty string or the error message.
  std::string InsertRows(const TableDef& table, const std::vector<Row>& rows);
  // Replaces every row of the table by these, all or none (the old rows stay on failure).
  std::string ReplaceRows(const TableDef& table, const std::vector<Row>& rows);

  // Closes the file. Returns an empty string or the error message.
  std::string Close();

 private:
  StoreWriter(sqlite3* db, std::string path) : db_(db), path_(std::move(path)) {}
  std::string WriteRows(const TableDef& table, const std::vector<Row>& rows, bool replace);

  sqlite3* db_ = nullptr;
  std::string path_;
};

}  // namespace quillet
