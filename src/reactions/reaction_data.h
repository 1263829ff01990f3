// The reaction data delivered beside the program, gathered from real EXFOR entries and from the
// dictionary store: the subfield list files and the rows of the examples table REACSTR.
//
// quillet-cli build-reaction-data feeds every entry file to a ReactionDataCollector and writes
// what it gives; scripts/run.sh runs it on the corpus when the files are missing.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/editor_lines.h"

namespace quillet {

class TDtMd;

// One row of REACSTR: the subfields a reaction example is searched by, and its code without the
// outer parentheses (the examples dialog writes "(" Code ")").
struct ReactionExampleRow {
  std::string SF1, SF2, SF3, SF4;
  std::string SF58;  // SF5-SF8 as a Dictionary 236 code: ",SIG", "CUM,FY", trailing commas dropped
  std::string Code;  // "94-PU-239(N,F),,SIG"
};

class ReactionDataCollector {
 public:
  // Reads the REACTION codes of one file; codes that cannot be read are counted and left out.
  void AddFile(const EditorLines& lines);

  std::size_t CodesRead() const { return codesRead_; }
  std::size_t CodesUnreadable() const { return codesUnreadable_; }
  std::size_t SimpleReactions() const { return simpleReactions_; }

  // "allSF3.txt": one block per incident particle (SF2), most frequent first: the header "*-" +
  // the particle, then the processes (SF3) used with it, most frequent first.
  std::vector<std::string> ProcessBlocks() const;
  // "allSf7.txt": the particles considered (SF7) of the real reactions, most frequent first.
  std::vector<std::string> ParticleCombinations() const;
  // REACSTR: one row per distinct simple reaction, most frequent first.
  std::vector<ReactionExampleRow> ExampleRows() const;

 private:
  using Counts = std::map<std::string, std::size_t>;
  std::map<std::string, Counts> processes_;  // SF2 -> SF3 -> uses
  Counts incidents_;
  Counts particles_;
  Counts codes_;
  std::map<std::string, ReactionExampleRow> rows_;
  std::size_t codesRead_ = 0;
  std::size_t codesUnreadable_ = 0;
  std::size_t simpleReactions_ = 0;
};

// "allSF5.txt", "allSF6.txt", "allSF8.txt": the Names (code - expansion, trimmed) of the rows of
// Dictionary 031, 032 or 034 that pass the status filter of the store, in store order.
std::vector<std::string> DictionaryListLines(TDtMd& module, int dictionary);

}  // namespace quillet
