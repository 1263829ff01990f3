// Reading legacy .doc documents (Word 97-2003 and older) through antiword, which prints the
// document as DocBook XML: paragraphs become lines, and each table becomes a table of cell texts
// and one line per row with the cells joined by tabs, as the .docx reader gives them. The line
// breaks antiword puts inside a paragraph or a cell are joined by blanks. When the program is
// not installed the status is ReaderMissing; a file it cannot read is Unreadable with its reason.
#pragma once

#include <string>
#include <string_view>

#include "tables/office_files.h"

namespace quillet {

// The name under which the reader is looked up on PATH.
inline constexpr const char* kDocReaderProgram = "antiword";

OfficeReadStatus DocReadDocument(const std::string& path, const std::string& program, DocumentContent& content,
                                 std::string& error);

// The document in antiword's DocBook output.
OfficeReadStatus ParseDocBook(std::string_view xml, DocumentContent& content, std::string& error);

}  // namespace quillet
