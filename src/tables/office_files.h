// Spreadsheet and word-processor files as the data table editor imports and exports them: the
// sheet names and cell texts of a workbook (.xlsx, and legacy .xls), the text and the tables of a
// document (.docx, and legacy .doc when a reader for it is installed), and new .xlsx and .docx
// files written from cell texts.
//
// Cell texts and document lines are Windows-1251 bytes, like every text of the logic; file names
// are as the system gives them (UTF-8). The import and export dialogs reach the files through
// OfficeFiles, so that a test can stand in a file that cannot be read or a disk that is full;
// SystemOfficeFiles() is the real one. The reason an unreadable file gives names the file
// ("File /data/book.xlsx cannot be read: ..."), so the message can be shown as it stands; a file
// that holds more than a data table could use is refused (office_limits.h).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/file_system.h"

namespace quillet {

// Rows of cell texts, top to bottom; a row may be shorter than others.
using CellBlock = std::vector<std::vector<std::string>>;

struct DocumentContent {
  // The document's text as the word processor would copy it: one line per paragraph, a table row
  // as one line with its cell texts separated by tabs.
  std::vector<std::string> lines;
  // Every table of the document, in order.
  std::vector<CellBlock> tables;
};

enum class OfficeReadStatus {
  Ok,
  Unreadable,      // missing, damaged or of another format; error holds the reason
  NoSuchSheet,     // the workbook holds no sheet of that name
  ReaderMissing,   // this kind of file needs a program that is not installed
};

class OfficeFiles {
 public:
  virtual ~OfficeFiles() = default;

  // The sheet names of a workbook, in the order of its tabs.
  virtual OfficeReadStatus SheetNames(const std::string& path, std::vector<std::string>& names,
                                      std::string& error) = 0;
  // The used range of one sheet, from its first used row and column on, as the texts of the cells'
  // values (a text as written; a number as its number format shows it when that text reads back
  // as the same number, else as the shortest text that does: see sheet_numbers.h). A row ends
  // with its last value.
  virtual OfficeReadStatus ReadSheet(const std::string& path, const std::string& sheet,
                                     CellBlock& cells, std::string& error) = 0;
  virtual OfficeReadStatus ReadDocument(const std::string& path, DocumentContent& content,
                                        std::string& error) = 0;

  // The writers replace the file when it exists. Each returns an empty string on success, else
  // the reason.
  virtual std::string WriteWorkbook(const std::string& path, const std::string& sheetName,
                                    const CellBlock& cells) = 0;
  virtual std::string WriteDocumentText(const std::string& path,
                                        const std::vector<std::string>& lines) = 0;
  // A table with a cell for every text, every cell bordered.
  virtual std::string WriteDocumentTable(const std::string& path, const CellBlock& cells) = 0;
};

// The readers and writers of this computer.
OfficeFiles& SystemOfficeFiles();

// The same readers and writers with the files written through fs (ReplaceFile: a new file is
// renamed over the old one, which stays as it was when a write fails) and legacy .doc files read
// by docReader (looked up on PATH when it holds no "/"): the seam for a full disk or a missing
// reader in tests.
std::unique_ptr<OfficeFiles> MakeOfficeFiles(FileSystem& fs, std::string docReader);

}  // namespace quillet
