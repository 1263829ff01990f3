// The index of the data tables of a file: one TSubInfRec for every subentry with a DATA section
// and every NOSUBENT record, in file order. The sort, the numerical check and the chart build it
// when they open and keep its line numbers while they are open.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/editor_lines.h"
#include "core/structure.h"

namespace quillet {

struct TSubInfRec {
  std::string SubentNo;  // the three-digit subentry sequence number
  bool IsNoSubent = false;
  int Fields = 0;
  int LinesPerRow = 0;
  int FirstDataLine = 0;
  int Rows = 0;
  std::string Reaction;
  std::string Status;
  std::array<std::string, kMaxTableColumns> Headings{};
  std::array<std::string, kMaxTableColumns> Units{};
  int DataLine = 0;
  int EndDataLine = 0;
};

// The index grows with the file: a file of more than 3000 tables is indexed whole.
using DataIndex = std::vector<TSubInfRec>;

// "SUBENTRY " followed by the subentry number, as the index is shown.
std::string SubentryCaption(const TSubInfRec& record);

// One pass over the lines of the page. A subentry is indexed when its DATA section reaches its
// ENDDATA record; a NOSUBENT record is indexed at once.
DataIndex BuildDataIndex(const EditorLines& lines);

}  // namespace quillet
