// One named dataset of the dictionary data module: the rows of a store table or of a query, in
// store order (or sorted), each with its display text Name, a cursor over them and a record filter
// that can be switched off and on.
//
// A table's rows are read from the store once and shared by every dataset of that table; the
// Names of a rule are made once per table. Opening a dataset, switching its filter and walking its
// rows touch only memory.
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dictionary/dictionary_store.h"
#include "dictionary/display_names.h"

namespace quillet {

class TDtMd;

// The record filters of the datasets.
enum class FilterRule {
  None,
  F1,              // status (TRA; EXT, OBS by the options), then NameFilter in Name
  F1OnExpansion,   // as F1, with NameFilter matched against Expansion (TpRctTbl)
  F2,              // the status part of F1 only
  F3,              // "ERR" in Code, then NameFilter in Name
  F4,              // NameFilter in Name only
  F5,              // AllowedSfKey in AllowedSF and TRA, or EXT/OBS by the options; then NameFilter
  F6,              // ReactionType equals the Code of TpRctTbl's current row
  F7,              // the reaction example search of the REACTION dialog
};

struct DatasetDef {
  std::string name;         // "InstTbl"
  std::string table;        // the store table; empty for a query
  std::string sql;          // a query's statement at design time
  NameRule nameRule = NameRule::None;
  FilterRule filter = FilterRule::None;
  bool filterOnAtStart = false;
  std::string orderBy;      // a column the rows are ordered by ("ReactionType"); empty for store order
};

// The rows of one table or query with the Names made for them so far.
class LoadedRows {
 public:
  explicit LoadedRows(RowSet rows) : rows_(std::move(rows)) {}

  struct Names {
    std::vector<std::string> name;
    std::vector<std::string> upper;  // name upper-cased, for NameFilter
    std::vector<std::string> elm;    // NameElm (N14 only)
  };

  const RowSet& Rows() const { return rows_; }
  // The Names of every row by that rule, made on first use.
  const Names& NamesFor(NameRule rule) const;

 private:
  RowSet rows_;
  mutable std::array<std::unique_ptr<Names>, 15> names_;
};

class Dataset {
 public:
  Dataset(TDtMd& module, DatasetDef def);

  const std::string& DatasetName() const { return def_.name; }
  const DatasetDef& Definition() const { return def_; }
  bool IsQuery() const { return def_.table.empty(); }

  // Reads the rows (the table from the module's store, or the query with its parameters), applies
  // the filter when it is on and goes to the first row. False when there is no store or the query
  // fails; the reason is in LastError().
  bool Open();
  void Close();
  bool Active() const { return active_; }
  const std::string& LastError() const { return error_; }

  // A query's statement and its named parameters (used at the next Open).
  void SetSql(std::string sql) { sql_ = std::move(sql); }
  const std::string& Sql() const { return sql_; }
  void SetParam(const std::string& name, std::string value);
  void SetParam(const std::string& name, bool value);
  void ClearParams() { params_.clear(); }

  // The cursor over the rows that pass the filter.
  void First();
  void Next();
  bool Eof() const { return eof_; }
  int RecordCount() const { return static_cast<int>(visible_.size()); }
  // 1-based position of the current row, 0 when there is none.
  int RecNo() const { return visible_.empty() ? 0 : cursor_ + 1; }
  // Moves to row recNo (1-based); false when there is no such row.
  bool MoveTo(int recNo);

  // A column of the current row; empty when there is no row, no such column, or NULL.
  std::string_view FieldByName(std::string_view column) const;
  bool FieldIsNull(std::string_view column) const;
  bool HasField(std::string_view column) const;
  // Name and NameElm of the current row; empty for a dataset without Name.
  std::string_view Name() const;
  std::string_view NameElm() const;
  bool HasName() const { return def_.nameRule != NameRule::None; }

  // Row i (0-based) among the rows that pass the filter, without moving the cursor.
  std::string_view NameAt(int index) const;
  std::string_view FieldAt(int index, std::string_view column) const;

  // Switching the filter on (again) applies it with the module's current NameFilter, options and
  // keys; both switches go to the first row. The switch keeps its position when the dataset is
  // closed and opened again; it starts as the dataset's definition says.
  void SetFiltered(bool on);
  bool Filtered() const { return filtered_; }

  // Goes to the first row (among those that pass the filter) whose Code equals code exactly.
  // The cursor stays where it was when there is none.
  bool Locate(std::string_view code);

  // "Code ASC", "Code DESC" or "" (store order, or the dataset's own order). Stable; goes to the
  // first row. False for an unknown column.
  bool SetSort(std::string_view order);

  // Called after every move of the cursor (open, first, next, locate, filter, sort).
  std::function<void()> AfterScroll;

 private:
  int Column(std::string_view name) const;
  int CurrentRow() const { return visible_.empty() ? -1 : visible_[static_cast<std::size_t>(cursor_)]; }
  void ApplyOrder();
  void ApplyFilter();
  void Scrolled() const;

  TDtMd& module_;
  DatasetDef def_;
  std::string sql_;
  std::vector<QueryParam> params_;
  std::string error_;

  bool active_ = false;
  bool filtered_ = false;
  std::shared_ptr<const LoadedRows> data_;
  const LoadedRows::Names* names_ = nullptr;
  std::vector<int> order_;    // rows in dataset order
  std::vector<int> visible_;  // the rows of order_ that pass the filter
  int cursor_ = 0;
  bool eof_ = true;
  int sortColumn_ = -1;
  bool sortDescending_ = false;
};

}  // namespace quillet
