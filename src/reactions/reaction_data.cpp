/*
 * Turns the REACTION codes of entry files into frequency-ordered lists. AddFile reads each file
 * through ReadFileReactions and, for every simple reaction of a readable code, adds to four
 * tallies: SF2, SF3 under its SF2, SF7, and the reaction's code without its outer parentheses. The
 * first time a code is counted, its REACSTR row is stored as well. ProcessBlocks,
 * ParticleCombinations and ExampleRows then order those tallies with ByFrequency, so AddFile must
 * have seen every file before they are called. DictionaryListLines works apart from the collector,
 * on two datasets of the store.
 */
#include "reactions/reaction_data.h"

#include <algorithm>
#include <set>

#include "dictionary/data_module.h"
#include "dictionary/dictionary_text.h"
#include "reactions/composition.h"
#include "reactions/dataset_rows.h"
#include "reactions/list_files.h"
#include "reactions/reaction_keyword.h"

namespace quillet {

namespace {

// The keys of counts, most frequent first, equal counts in key order.
std::vector<std::string> ByFrequency(const std::map<std::string, std::size_t>& counts) {
  std::vector<std::pair<std::string, std::size_t>> items(counts.begin(), counts.end());
  // The items come from a std::map and so start in key order; the stable sort keeps that order
  // among equal counts. For example, {"A":2,"B":5,"C":2} gives B, A, C.
  std::stable_sort(items.begin(), items.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
  std::vector<std::string> keys;
  for (auto& item : items) keys.push_back(std::move(item.first));
  return keys;
}

// A list line must not look like a block header of "allSF3.txt".
bool FitsListFile(const std::string& text) { return !text.empty() && text.find(kBlockHeaderMark) == std::string::npos; }

}  // namespace

void ReactionDataCollector::AddFile(const EditorLines& lines) {
  for (const FileReaction& reaction : ReadFileReactions(lines)) {
    if (!reaction.Parsed.Ok()) {
      ++codesUnreadable_;
      continue;
    }
    ++codesRead_;
    for (const ReactionUnit& unit : reaction.Parsed.Reactions) {
      ++simpleReactions_;
      const auto& sf = unit.SF;
      // SF2 and SF3 are counted only as a pair, so every key of incidents_ is also a key of
      // processes_. ProcessBlocks relies on this when it calls at().
      if (FitsListFile(sf[1]) && FitsListFile(sf[2])) {
        ++incidents_[sf[1]];
        ++processes_[sf[1]][sf[2]];
      }
      if (FitsListFile(sf[6])) ++particles_[sf[6]];
      std::string code = WriteReactionUnit(unit);
      // WriteReactionUnit wraps the unit in "(" and ")", so dropping the first and last characters
      // turns "(94-PU-239(N,F),,SIG)" into "94-PU-239(N,F),,SIG".
      code = code.substr(1, code.size() - 2);
      // Only the first occurrence of a code builds its row; later occurrences only raise its
      // count. This keeps rows_ and codes_ holding the same keys.
      if (++codes_[code] == 1) {
        ReactionFields quantity;
        quantity.SF5 = sf[4], quantity.SF6 = sf[5], quantity.SF7 = sf[6], quantity.SF8 = sf[7];
        rows_[code] = {sf[0], sf[1], sf[2], sf[3], DetailQuantity(quantity), code};
      }
    }
  }
}

std::vector<std::string> ReactionDataCollector::ProcessBlocks() const {
  std::vector<std::string> lines;
  for (const std::string& incident : ByFrequency(incidents_)) {
    lines.push_back(std::string(kBlockHeaderMark) + incident);
    for (std::string& process : ByFrequency(processes_.at(incident))) lines.push_back(std::move(process));
  }
  return lines;
}

std::vector<std::string> ReactionDataCollector::ParticleCombinations() const { return ByFrequency(particles_); }

std::vector<ReactionExampleRow> ReactionDataCollector::ExampleRows() const {
  std::vector<ReactionExampleRow> rows;
  for (const std::string& code : ByFrequency(codes_)) rows.push_back(rows_.at(code));
  return rows;
}

std::vector<std::string> DictionaryListLines(TDtMd& module, int dictionary) {
  // The browse dataset applies the store's status filter; the frame's own dataset of the
  // dictionary gives the Names its box shows.
  const char* listDataset = dictionary == 31 ? "BrnTbl" : dictionary == 32 ? "PrmTbl" : "ModTbl";
  std::set<std::string, std::less<>> passing;
  Dataset& browse = module.DataSet(BrowseDatasetName(dictionary));
  ForEachRow(browse, true, "", [&](int i) { passing.emplace(browse.FieldAt(i, "Code")); });
  Dataset& list = module.DataSet(listDataset);
  std::vector<std::string> lines;
  ForEachRow(list, false, "", [&](int i) {
    // A name is kept only when its Code passed the browse dataset, and the list dataset's own row
    // order is kept.
    if (passing.contains(list.FieldAt(i, "Code"))) lines.emplace_back(TrimText(list.NameAt(i)));
  });
  return lines;
}

}  // namespace quillet
