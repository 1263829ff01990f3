/*
 * Sorts the DATA table of one subentry by one to three key columns and prints the whole file. The
 * table is found in the data index and its rows are loaded. The key list is then turned into
 * column numbers, the rows are sorted, and they are saved back into the page before it is printed.
 */
#include "app/cli/cli_sort.h"

#include <iostream>

#include "core/records.h"
#include "datachecks/data_sort.h"
#include "tables/cell_value.h"

namespace quillet::cli {

namespace {

// Column number of a key: an integer from 1 to the column count, or a heading of the table.
int KeyColumn(const std::string& key, const TableRows& table) {
  // A key that reads as an integer is only taken as a column number, never as a heading: with 4
  // headings, "2" gives 2 and "5" gives -1. Otherwise the first heading that equals the key after
  // trimming wins.
  long long number = 0;
  if (ReadsAsInteger(key, &number))
    return number >= 1 && number <= static_cast<long long>(table.headings.size()) ? static_cast<int>(number) : -1;
  for (std::size_t i = 0; i < table.headings.size(); ++i)
    if (Trim(table.headings[i]) == key) return static_cast<int>(i) + 1;
  return -1;
}

}  // namespace

int RunSort(const Arguments& args) {
  if (args.size() != 4 || args[2] != "--keys") return Fail("Usage: sort FILE NNN --keys K1[,K2[,K3]]");
  auto page = LoadPage(args[0]);
  if (!page) return kExitBadInput;
  const DataIndex index = BuildDataIndex(*page);
  const TSubInfRec* table = nullptr;
  // When several index records match the subentry, the last one is used.
  for (const TSubInfRec& record : index)
    if (!record.IsNoSubent && record.SubentNo == args[1]) table = &record;
  if (table == nullptr) return Fail("there is no DATA table in subentry " + args[1] + " of " + args[0]);
  TableRows rows = LoadTableRows(*page, *table);
  std::vector<int> columns;
  std::string rest = args[3];
  // Splits the key list at commas and trims each key. Each key must name a column, or the command
  // fails on that key.
  for (std::size_t start = 0; start <= rest.size();) {
    const std::size_t comma = rest.find(',', start);
    const std::string key = Trim(rest.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
    const int column = KeyColumn(key, rows);
    if (column < 1) return Fail("\"" + key + "\" is no column of the table of subentry " + args[1]);
    columns.push_back(column);
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  // More than three keys fail only here, after every key has been checked. The unused key slots
  // are filled with 0 for SortRows.
  if (columns.empty() || columns.size() > 3) return Fail("Give one to three keys: --keys K1[,K2[,K3]]");
  columns.resize(3, 0);
  SortRows(rows.rows, {columns[0], columns[1], columns[2]}, NonNumberKey::Empty);
  SaveSortedTable(*page, *table, rows.rows);
  std::cout << page->Text();
  return kExitOk;
}

}  // namespace quillet::cli
