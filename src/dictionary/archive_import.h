// The importer: builds the dictionary store from the NRDC archive dictionaries, the index
// DICT_ARC.TOP and one file DICT_ARC_NEW.nnn per dictionary.
//
// Every MASTER record (a line with a code in columns 13-42) becomes one row of its table, in file
// order: status into statFlag, date into DateUp, the trimmed code into Code, and the fields from
// column 44 on cut by the dictionary's layout into their columns. A COMMENT record (a status and
// no code) explains the code above it: its text from column 44 is added to that code's long text
// column, the lines joined with CR LF. Dictionary950 gets one row per dictionary of the index.
//
// A line that breaks the record layout is reported with file and line number and skipped, and so
// are the comment lines under a skipped code; a row is stored whole or not at all. Each table is
// written in one transaction, into a new file that replaces the old store only when all went well.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "dictionary/dictionary_store.h"
#include "dictionary/dictionary_tables.h"

namespace quillet {

inline constexpr std::string_view kArchiveIndexFileName = "DICT_ARC.TOP";

// "DICT_ARC_NEW." + the number in three digits.
std::string ArchiveFileName(int number);

struct ImportProblem {
  std::string file;  // the file's name ("DICT_ARC_NEW.024"), or its path when it could not be read
  int line = 0;      // 1-based; 0 when the problem concerns the whole file
  std::string message;
};

// "file:line: message", or "file: message" for line 0.
std::string FormatImportProblem(const ImportProblem& problem);

// What the importer did with one dictionary.
struct DictionaryImport {
  int number = 0;
  std::string title;   // from the index; empty for a table that the index does not list
  std::string table;   // "Dictionary024"; empty when the store has no table for the dictionary
  std::string file;    // "DICT_ARC_NEW.024"
  bool imported = false;     // its rows were read and stored
  int codeRecords = 0;       // MASTER records of the file, malformed ones included
  int rows = 0;              // rows stored
  int commentLines = 0;      // comment lines joined into the long text of their code
  int commentsNotStored = 0; // comment lines that no stored row takes (see note)
  int malformedLines = 0;
  std::string note;          // why the dictionary was not imported, or where comments went
};

struct ArchiveImportReport {
  bool ok = false;      // the store file was written
  std::string error;    // why it was not
  std::vector<DictionaryImport> dictionaries;  // in index order, then the tables the index lacks
  std::vector<ImportProblem> problems;         // malformed lines, missing files, unknown formats
  int indexRows = 0;                           // rows of Dictionary950
};

// The rows that one archive file yields for its table.
struct ParsedDictionary {
  std::vector<StoreWriter::Row> rows;  // one value per column of the table
  int codeRecords = 0;
  int commentLines = 0;
  int commentsBeforeFirstCode = 0;
  int commentsWithoutColumn = 0;       // the table has no long text column
  int commentsOfSkippedRecords = 0;
  int malformedLines = 0;
};

// Cuts the records of one archive file (its bytes, CR LF or LF line ends) into rows of table.
// Malformed lines are added to problems under fileName.
ParsedDictionary ParseArchiveDictionary(std::string_view text, const std::string& fileName, const TableDef& table,
                                        const ArchiveLayout& layout, std::vector<ImportProblem>& problems);

// One line of the dictionary index.
struct ArchiveIndexEntry {
  int number = 0;
  std::string title;
  std::string format;  // blanks removed
  int line = 0;
};

// The lines of DICT_ARC.TOP; malformed ones are added to problems and left out.
std::vector<ArchiveIndexEntry> ParseArchiveIndex(std::string_view text, std::vector<ImportProblem>& problems);

// One line per dictionary for the user: number, table, rows stored and what else happened, e.g.
// "024 Dictionary024    524 rows" or "026 -              not imported: the store has no table ...".
// The list of dictionaries comes last.
std::vector<std::string> ImportSummaryLines(const ArchiveImportReport& report);

// Imports the archive in archiveDir into a new store at storePath (an old file there is replaced
// only when the new one is complete).
ArchiveImportReport ImportArchiveDictionaries(const std::string& archiveDir, const std::string& storePath);

}  // namespace quillet
