/*
 * Copies the browse dictionaries of the data module into plain panel structs, and turns selected,
 * listed or found entries into codes. BuildDictionaryPanel walks the Dic950Tbl list and has the
 * module select the browse table for each row. It then copies the name and long explanation of
 * every row that passes the table's filter. The guard class keeps the browse tables open only for
 * that walk. Search compares text upper-cased by the Windows-1251 rules.
 */
#include "workspace/dictionary_panel.h"

#include "core/windows1251.h"
#include "dictionary/data_module.h"
#include "dictionary/dictionary_text.h"
#include "dictionary/long_explanation.h"

namespace quillet {

namespace {

std::string Upper1251(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) c = ToUpper1251(c);
  return upper;
}

// Closes the browse datasets however the walk ends.
class BrowseTablesOpen {
 public:
  explicit BrowseTablesOpen(TDtMd& module) : module_(module) { module_.OpenBrowseTables(); }
  ~BrowseTablesOpen() { module_.CloseBrowseTables(); }
  BrowseTablesOpen(const BrowseTablesOpen&) = delete;
  BrowseTablesOpen& operator=(const BrowseTablesOpen&) = delete;

 private:
  TDtMd& module_;
};

}  // namespace

std::vector<PanelDictionary> BuildDictionaryPanel(TDtMd& module) {
  std::vector<PanelDictionary> panel;
  if (!module.Connected()) return panel;
  BrowseTablesOpen open(module);
  Dataset& list = module.DataSet("Dic950Tbl");
  for (list.First(); !list.Eof(); list.Next()) {
    // The browse table depends on the list's current row, so it is selected after each move; a
    // null or empty table is skipped.
    module.SelectBrowseTable();
    Dataset* table = module.BrowseTable;
    if (table == nullptr || table->RecordCount() == 0) continue;
    PanelDictionary dictionary;
    dictionary.caption = std::string(list.Name());
    dictionary.number = std::atoi(std::string(list.FieldByName("iNumber")).c_str());
    // The filter is switched off and on again around clearing NameFilter, so it is applied anew
    // with no name text, whatever an earlier search left.
    table->SetFiltered(false);
    module.NameFilter.clear();
    table->First();
    table->SetFiltered(true);
    // The counts are taken after filtering and serve only as capacity hints.
    dictionary.entries.reserve(static_cast<std::size_t>(table->RecordCount()));
    dictionary.explanations.reserve(static_cast<std::size_t>(table->RecordCount()));
    for (table->First(); !table->Eof(); table->Next()) {
      dictionary.entries.emplace_back(table->Name());
      // RecNo() - 1 turns the current record number into the row index that LongExplanation takes.
      dictionary.explanations.push_back(LongExplanation(*table, table->RecNo() - 1));
    }
    panel.push_back(std::move(dictionary));
  }
  return panel;
}

std::string JoinSelectedCodes(const std::vector<SelectedEntry>& selection, Prompter& prompter) {
  std::string codes;
  for (const SelectedEntry& entry : selection) {
    if (entry.isDictionary) {
      // The message is shown once for each selected root; a selection of roots alone gives "".
      prompter.InformDialog("No item is selected");
      continue;
    }
    // A comma goes only between codes: two items give "A,B".
    if (!codes.empty()) codes += ',';
    codes += ReadListCode(entry.caption);
  }
  return codes;
}

std::string JoinListCodes(const std::vector<std::string>& items) {
  std::string codes;
  for (const std::string& item : items) {
    if (!codes.empty()) codes += ',';
    codes += ReadListCode(item);
  }
  return codes;
}

std::vector<std::string> SearchDictionaryPanel(const std::vector<PanelDictionary>& panel, const std::string& text) {
  std::vector<std::string> found;
  const std::string wanted = Upper1251(text);
  // Without this check an empty search would match every entry, since find of "" returns 0.
  if (wanted.empty()) return found;
  for (const PanelDictionary& dictionary : panel)
    for (const std::string& entry : dictionary.entries)
      if (Upper1251(entry).find(wanted) != std::string::npos) found.push_back(entry);
  return found;
}

}  // namespace quillet
