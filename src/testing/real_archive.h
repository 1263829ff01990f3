// Test support for programs that need the real EXFOR material of the shared folder: where it
// lies, the real archive dictionaries imported into a store, temporary folders and small archive
// fixtures. Plain C++ with no test framework in it, so that GoogleTest and QtTest programs both
// link it (library quillet_test_support_logic); a failure to make a folder or write a file throws.
#pragma once

#include <string>
#include <vector>

#include "dictionary/archive_import.h"

namespace quillet::testing {

// The shared folder's exfor/ (QUILLET_SHARED_DIR of the environment, else of the build).
std::string ExforDir();

// The folder with DICT_ARC.TOP and the DICT_ARC_NEW.nnn files (QUILLET_SHARED_DIR + the archive).
std::string RealArchiveDir();

// Imports the real archive into a new store at storePath and returns the importer's report.
ArchiveImportReport ImportRealArchive(const std::string& storePath);

// The store built from the real archive in a temporary folder, and the importer's report;
// imported on first use, once per program.
const std::string& RealStorePath();
const ArchiveImportReport& RealImportReport();

// A new empty folder under the system's temporary folder, removed when the program ends.
std::string MakeTempDir();

// Writes lines (each ended with CR LF) to a file.
void WriteFileLines(const std::string& path, const std::vector<std::string>& lines);

// An archive MASTER record: status, date, the code in columns 13-42 and the fields from column 44.
std::string MasterRecord(const std::string& status, const std::string& date, const std::string& code,
                         const std::string& fields);
// An archive COMMENT record: status and the comment from column 44.
std::string CommentRecord(const std::string& status, const std::string& comment);

}  // namespace quillet::testing
