// Reading .docx documents (Office Open XML word processing, as Word and LibreOffice save them):
// the text of the main story as lines and its tables as cell texts.
//
// Each paragraph is a line (a manual line break starts a new one); a tab stays a tab. A table row
// is one line with its cell texts joined by tabs, as the word processor copies a table as text.
// A cell's paragraphs are joined by blanks; a cell spanning several grid columns is followed by
// empty cells for the columns it covers, so that the columns of the rows stay in line. A table
// inside a cell adds its texts to that cell. Text boxes, deleted text, field codes and the
// fallback copies of drawings are left out. Texts become Windows-1251 bytes.
#pragma once

#include <string>

#include "tables/office_files.h"
#include "tables/zip_package.h"

namespace quillet {

OfficeReadStatus DocxReadDocument(const ZipPackage& package, DocumentContent& content, std::string& error);

}  // namespace quillet
