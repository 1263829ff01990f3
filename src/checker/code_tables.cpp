/*
 * Loads the code tables from the dictionary store into one hash map per dictionary and looks codes
 * up in them. Load walks kTables, skipping a table the store lacks or one without a Code column.
 * For every non-blank code it keeps the trimmed status and up to two named extra columns. Find and
 * ForEach take a string_view key directly, through the transparent hash and equality, so a lookup
 * builds no string.
 */
#include "checker/code_tables.h"

#include <array>

#include "core/records.h"
#include "dictionary/dictionary_store.h"
#include "dictionary/dictionary_tables.h"

namespace quillet {

namespace {

struct TableUse {
  int number;
  const char* extra;        // the column kept besides the status; empty for none
  const char* second = "";  // a second one
};

constexpr std::array<TableUse, 31> kTables = {{
    {2, "RequiredFlag", "CodeFlag"},  {3, ""},      {4, "DictNum"},  {5, ""},        {6, ""},           {7, ""},   {8, "Symbol"},
    {15, ""},         {16, ""},     {17, ""},        {18, ""},       {19, ""},          {20, ""},  {21, ""},
    {22, ""},         {23, ""},     {24, "UnitCode"}, {25, "UnitCode"}, {30, ""},        {31, ""},  {32, ""},
    {33, "AllowedSF"}, {34, "GenQFlag"}, {35, ""},   {37, ""},       {207, ""},         {209, ""}, {227, ""},
    {236, "UnitFamilyCode"}, {213, ""}, {45, ""},
}};

}  // namespace

void CodeTables::Load(const DictionaryStore& store) {
  for (const TableUse& use : kTables) {
    const std::string name = DictionaryTableName(use.number);
    if (!store.HasTable(name)) continue;
    const RowSet rows = store.ReadTable(name);
    const int code = rows.ColumnIndex("Code");
    const int status = rows.ColumnIndex("statFlag");
    // An empty name means no column is kept. A negative index, from either case, leaves that field
    // of CodeInfo empty.
    const int extra = *use.extra != '\0' ? rows.ColumnIndex(use.extra) : -1;
    const int second = *use.second != '\0' ? rows.ColumnIndex(use.second) : -1;
    if (code < 0) continue;
    Table& table = tables_[use.number];
    for (std::size_t r = 0; r < rows.RowCount(); ++r) {
      // Null codes and codes that are blank after trimming are skipped.
      if (rows.IsNull(r, static_cast<std::size_t>(code))) continue;
      std::string key = Trim(rows.Value(r, static_cast<std::size_t>(code)));
      if (key.empty()) continue;
      CodeInfo info;
      if (status >= 0) info.status = Trim(rows.Value(r, static_cast<std::size_t>(status)));
      if (extra >= 0) info.extra = Trim(rows.Value(r, static_cast<std::size_t>(extra)));
      if (second >= 0) info.second = Trim(rows.Value(r, static_cast<std::size_t>(second)));
      // Entries write codes without their inner blanks: the institute "2FR ILL" is "2FRILL".
      std::string squeezed;
      for (char c : key)
        if (c != ' ') squeezed += c;
      // The first row of a code stands; a code repeated later (a comment's row) adds nothing.
      if (squeezed != key) table.emplace(std::move(squeezed), info);
      table.emplace(std::move(key), std::move(info));
    }
  }
}

const CodeInfo* CodeTables::Find(int number, std::string_view code) const {
  const auto table = tables_.find(number);
  if (table == tables_.end()) return nullptr;
  // The transparent hash lets `find` take the string_view directly, without building a std::string
  // key.
  const auto found = table->second.find(code);
  return found == table->second.end() ? nullptr : &found->second;
}

void CodeTables::ForEach(int number, const std::function<void(const std::string&, const CodeInfo&)>& visit) const {
  const auto table = tables_.find(number);
  if (table == tables_.end()) return;
  for (const auto& [code, info] : table->second) visit(code, info);
}

// Only "OBS" and "EXT" count as retired; every other status, including an empty one, does not.
bool IsRetiredStatus(std::string_view status) { return status == "OBS" || status == "EXT"; }

}  // namespace quillet
