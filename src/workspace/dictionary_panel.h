// The dictionary panel's content: every browse dictionary with the display names of its codes,
// and the rules that turn selected or found entries into the codes inserted into a file.
#pragma once

#include <string>
#include <vector>

#include "core/prompter.h"

namespace quillet {

class TDtMd;

struct PanelDictionary {
  std::string caption;                // the dictionary's display name
  int number = 0;                     // iNumber
  std::vector<std::string> entries;   // display names of its codes, filtered as the panel shows them
  std::vector<std::string> explanations;  // the long explanation of each entry ("" for none)
};

// Walks the dictionary list in order and takes every browse dictionary that has rows. The browse
// datasets are open only while it runs, also when it fails.
std::vector<PanelDictionary> BuildDictionaryPanel(TDtMd& module);

struct SelectedEntry {
  std::string caption;
  bool isDictionary = false;  // a root: no code of its own
};

// The codes of the selected entries joined with "," (no blank), in selection order. Every
// selected dictionary root is skipped with the information "No item is selected".
std::string JoinSelectedCodes(const std::vector<SelectedEntry>& selection, Prompter& prompter);

// The codes of list items ("CODE - expansion", or a bare text taken upper-cased) joined with ",".
std::string JoinListCodes(const std::vector<std::string>& items);

// The entries of every dictionary whose upper-cased text holds the upper-cased search text, in
// panel order. An empty search finds nothing.
std::vector<std::string> SearchDictionaryPanel(const std::vector<PanelDictionary>& panel, const std::string& text);

}  // namespace quillet
