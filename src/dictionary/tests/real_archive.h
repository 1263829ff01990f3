// The real archive dictionaries of the shared folder, imported once per test program into a
// temporary store, and a few helpers for fixtures made by the tests themselves.
#pragma once

#include <string>
#include <vector>

#include "dictionary/archive_import.h"

namespace quillet::testing {

// The folder with DICT_ARC.TOP and the DICT_ARC_NEW.nnn files (QUILLET_SHARED_DIR + the archive).
std::string RealArchiveDir();

// The store built from the real archive, and the importer's report; imported on first use.
const std::string& RealStorePath();
const ArchiveImportReport& RealImportReport();

// A new empty folder under the system's temporary folder, removed when the program ends.
std::string MakeTempDir();

// Writes lines (each ended with CR LF) to a file; fails the running test when it cannot.
void WriteFileLines(const std::string& path, const std::vector<std::string>& lines);

// An archive MASTER record: status, date, the code in columns 13-42 and the fields from column 44.
std::string MasterRecord(const std::string& status, const std::string& date, const std::string& code,
                         const std::string& fields);
// An archive COMMENT record: status and the comment from column 44.
std::string CommentRecord(const std::string& status, const std::string& comment);

}  // namespace quillet::testing
