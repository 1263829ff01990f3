// The folder "LEXFOR HELP" written from the EXFOR manuals of a docs folder: what
// `quillet-cli build-lexfor-help` and `scripts/run.sh` do, and what the window tests set up.
#pragma once

#include <string>

#include "core/file_system.h"
#include "core/keyword_codes.h"
#include "help/lexfor_help.h"

namespace quillet {

// The manuals' file names in the docs folder; the dictionary manual may be absent.
inline constexpr const char* kLexforManualFile = "lexfor.txt";
inline constexpr const char* kFormatsManualFile = "exfor-formats-manual.txt";
inline constexpr const char* kDictionaryManualFile = "exfor-dictionary-manual.txt";

struct LexforHelpFolderResult {
  bool ok = false;
  std::string error;  // a message for the user when not ok
  LexforHelpFigures figures;
};

// Reads the manuals of docs, builds the pages with the keyword names of Dictionary 002 and every
// dialog topic, and writes them into the folder out. The pages go into a new folder beside it
// (out + ".part"), which takes the place of out only once every page is written, so that the help
// is always whole: a failure (a full disk, a folder that cannot be renamed) leaves an earlier
// folder out as it was and removes what the failed build wrote. Fails, writing nothing, when a
// manual cannot be read or holds no topics or keyword sections. The pages are written through fs
// (the seam for a full disk in tests).
LexforHelpFolderResult WriteLexforHelpFolder(const std::string& docs, const std::string& out,
                                             const KeywordCodes& keywords, FileSystem& fs = RealFileSystem());

}  // namespace quillet
