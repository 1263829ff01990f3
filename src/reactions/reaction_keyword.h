// The REACTION codes of a keyword's records and of a whole file.
//
// A REACTION keyword holds one code, or one code per pointer (column 11) in the multiple
// reaction formalism. A code starts in column 12 of the keyword's first record or of a record
// with a pointer, runs over continuation records until its parentheses balance, and is followed
// by free text, which is skipped. Records are read in columns 11-66 (record identifications are
// ignored); the code is kept as written without blanks.
#pragma once

#include <string>
#include <vector>

#include "core/editor_lines.h"
#include "reactions/reaction_code.h"

namespace quillet {

struct ReactionCodeText {
  std::string Pointer;  // column 11 of the record where the code starts; empty without a pointer
  std::string Code;     // "(94-PU-239(N,F),,SIG)", blanks removed
  int Record = 0;       // 0-based index of that record among the keyword's records
  // A fault of the records themselves (a code that is never closed, a pointer without a code);
  // empty when the code text was found whole.
  std::string Error;
};

// The codes of one REACTION keyword; records[0] is the record with REACTION in columns 1-10.
std::vector<ReactionCodeText> ReactionCodesOfRecords(const std::vector<std::string>& records);

struct FileReaction {
  std::string Subentry;  // the subentry number of the SUBENT record: "10060002"
  int Line = 0;          // 1-based line where the code starts
  ReactionCodeText Text;
  ParsedReaction Parsed;  // Parsed.Error also carries Text.Error
};

// Every REACTION code of the page, subentry by subentry, in line order.
std::vector<FileReaction> ReadFileReactions(const EditorLines& lines);

}  // namespace quillet
