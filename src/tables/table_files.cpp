/*
 * Builds the file-dialog filters, default extensions and user messages for the Text, WORD and
 * EXCEL table formats. Every filter ends with an all-files entry; import filters also list the
 * legacy extensions, while export filters list only the ones that are written.
 */
#include "tables/table_files.h"
#include <string>

#include <algorithm>
#include <cctype>

namespace quillet {

namespace {

constexpr const char* kAllFiles = ";;All Files (*.*)";

}  // namespace

// Text and any value outside the listed cases fall through to the text filter after the switch.
std::string ImportFilter(TableFileFormat format) {
  switch (format) {
    case TableFileFormat::Word:
      return std::string("WORD Files(*.docx *.doc)") + kAllFiles;
    case TableFileFormat::Excel:
      return std::string("EXCEL Tables(*.xlsx *.xls)") + kAllFiles;
    case TableFileFormat::Text:
      break;
  }
  return std::string("Text Files(*.txt)") + kAllFiles;
}

std::string ExportFilter(TableFileFormat format) {
  switch (format) {
    case TableFileFormat::Word:
      return std::string("WORD Files(*.docx)") + kAllFiles;
    case TableFileFormat::Excel:
      return std::string("EXCEL Tables(*.xlsx)") + kAllFiles;
    case TableFileFormat::Text:
      break;
  }
  return std::string("Text Files(*.txt)") + kAllFiles;
}

std::string ExportSuffix(TableFileFormat format) {
  switch (format) {
    case TableFileFormat::Word:
      return "docx";
    case TableFileFormat::Excel:
      return "xlsx";
    case TableFileFormat::Text:
      break;
  }
  return "TXT";
}

// Upper-cases a copy first, so "data.xlsx" matches; the match may fall anywhere in the name, so
// "a.xls.txt" also counts.
bool NamesSpreadsheet(std::string_view fileName) {
  std::string upper(fileName);
  std::transform(upper.begin(), upper.end(), upper.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return upper.find(".XLS") != std::string::npos;
}

std::string FileDoesNotExist(std::string_view fileName) {
  return "File " + std::string(fileName) + " does not exist";
}

std::string PageDoesNotExist(std::string_view sheet) { return "Page " + std::string(sheet) + " does not exist"; }

std::string FileExistsReplace(std::string_view fileName) {
  return "File " + std::string(fileName) + " exists. Replase it?";
}

// Picks singular or plural: 1 gives "1 value right of column 18 was not taken", 3 gives "3 values
// right of column 18 were not taken".
std::string DroppedCellsMessage(int dropped) {
  return "A data table has at most 18 columns: " + std::to_string(dropped) +
         (dropped == 1 ? " value right of column 18 was" : " values right of column 18 were") + " not taken";
}

// Any format other than Excel is named WORD, Text included.
std::string ApplicationMissing(TableFileFormat format) {
  return std::string(format == TableFileFormat::Excel ? "EXCEL" : "WORD") +
         " is not set on this computer. Import is impossible.";
}

}  // namespace quillet
