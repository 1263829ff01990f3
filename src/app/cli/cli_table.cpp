/*
 * Prints the data sheet of one subentry as tab-separated lines, or rewrites every table of a file
 * and prints the whole file. The subentry is found by parsing the structure without keyword codes
 * and matching its sequence number.
 */
#include "app/cli/cli_table.h"

#include <iostream>

#include "app/cli/cli_commands.h"
#include "core/structure.h"
#include "tables/data_section.h"
#include "tables/table_rewrite.h"

namespace quillet::cli {

namespace {

// The subentry whose number has the digits as its characters 6-8 (its sequence number).
const TSubent* FindSubentry(const std::vector<TSubent>& subentries, const std::string& digits) {
  // Only numbers longer than five characters are compared. Number "12345003" has "003" as
  // characters 6-8, so "003" finds it and "3" does not.
  for (const TSubent& s : subentries)
    if (s.Number.size() > 5 && s.Number.substr(5, 3) == digits) return &s;
  return nullptr;
}

}  // namespace

int RunTable(const Arguments& args) {
  if (args.size() != 2) return Fail("Usage: table FILE NNN");
  auto page = LoadPage(args[0]);
  if (!page) return kExitBadInput;
  const std::vector<TSubent> subentries = ParseStructure(*page, KeywordCodes());
  const TSubent* subent = FindSubentry(subentries, args[1]);
  if (subent == nullptr) return Fail("there is no subentry " + args[1] + " in " + args[0]);
  // A subentry marked as not a subentry, one without a DATA section, or one too wide for the sheet
  // fails before anything is loaded.
  if (subent->IsNoSubent || !subent->HasData) return Fail("subentry " + args[1] + " has no DATA section");
  if (DataSectionTooWide(*subent)) return Fail(std::string(kDataTooWide) + " (subentry " + args[1] + ")");
  TDataSheet sheet;
  LoadDataTable(*page, *subent, sheet);
  // Sheet rows and columns count from 1. Each row ends with a newline, not CR LF.
  for (int row = 1; row <= sheet.RowCount(); ++row) {
    for (int column = 1; column <= sheet.ColumnCount(); ++column) {
      if (column > 1) std::cout << '\t';
      std::cout << sheet.Cell(row, column);
    }
    std::cout << '\n';
  }
  return kExitOk;
}

int RunRewriteTables(const Arguments& args) {
  if (args.size() != 1) return Fail("Usage: rewrite-tables FILE");
  auto page = LoadPage(args[0]);
  if (!page) return kExitBadInput;
  // RewriteTables changes the page in place, and the page is then printed as it stands.
  RewriteTables(*page);
  std::cout << page->Text();
  return kExitOk;
}

}  // namespace quillet::cli
