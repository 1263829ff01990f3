// Writing .docx documents from the data table editor's export: text lines as paragraphs in a
// fixed-pitch font (so that the 11-column fields stay in line), or the cells as one table with
// every cell bordered. The package is the smallest one Word and LibreOffice open: the content
// types, the package relationship and the document part. Texts are Windows-1251 bytes; control
// characters that XML cannot hold (other than tabs) are left out.
#pragma once

#include <string>
#include <vector>

#include "tables/office_files.h"

namespace quillet {

// The .docx bytes; empty with error set when the package cannot be made.
std::string BuildDocxText(const std::vector<std::string>& lines, std::string& error);
std::string BuildDocxTable(const CellBlock& cells, std::string& error);

}  // namespace quillet
