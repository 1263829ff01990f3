// The commands of quillet-cli. Each takes the arguments after its name, writes its answer to
// std::cout and returns the exit status: 0 on success, 2 for bad input (with one message on
// standard error). Whether standard output took every byte is checked after the command
// (cli_output.h).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/keyword_codes.h"

namespace quillet::cli {

using Arguments = std::vector<std::string>;

inline constexpr int kExitOk = 0;
inline constexpr int kExitBadInput = 2;

int RunStructure(const Arguments& args);
int RunComplete(const Arguments& args);
// format-keyword KEYWORD [--author] [--pointer] [--space]: text lines on standard input, the
// keyword's records on standard output, each followed by CR LF.
int RunFormatKeyword(const Arguments& args);
// rewrite-keywords FILE [--space]: every BIB keyword of FILE read into its dialog text and written
// back; the whole file on standard output, each line followed by CR LF.
int RunRewriteKeywords(const Arguments& args);
// build-lexfor-help DOCS OUT (--db STORE | --keywords DICT): the pages of "LEXFOR HELP" from the
// manuals in DOCS ("lexfor.txt", "exfor-formats-manual.txt", "exfor-dictionary-manual.txt"),
// written into the folder OUT; prints what it built.
int RunBuildLexforHelp(const Arguments& args);

// check [--db STORE] [--jobs N] [--format text|json] FILE|DIR...: every diagnostic of the built-in
// checker over the files and the EXFOR files (.txt, .exf, .x4) of the folders, grouped by file in
// the order given, one a line ("FILE:LINE:COLUMN: error: MESSAGE" or "...: warning: ...", or one
// JSON object a line), then a summary line. The store (by default the program folder's) is read
// once; the files are checked on N threads (by default one a core). Status 0 without errors, 1
// with errors, 2 when a file or the store could not be read (the others are still checked).
int RunCheck(const Arguments& args);

// The keyword codes of Dictionary 002: from the archive dictionary file when store is empty, else
// from the dictionary store; nullopt after reporting why they could not be read.
std::optional<KeywordCodes> LoadKeywordCodes(const std::string& dictionary, const std::string& store);

// Writes "quillet-cli: " + message to standard error and returns kExitBadInput.
int Fail(const std::string& message);

// The status as it is: the command line flushes and checks standard output after every command
// (cli_output.h), so a command only returns its status.
int FinishOutput(int status = kExitOk);

}  // namespace quillet::cli

#include <optional>

#include "core/memory_lines.h"

namespace quillet::cli {

// The lines of an EXFOR file, or nullopt after reporting why it could not be read.
std::optional<MemoryLines> LoadPage(const std::string& path);

}  // namespace quillet::cli
