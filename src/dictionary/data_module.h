// TDtMd, the dictionary data module: the connection to the store, one named dataset per use of a
// dictionary, the state their filters share (NameFilter, AllowedSfKey, the status options), and
// the browse operations of the dictionary panel and browser.
//
// Everything here reads; nothing writes to the store. Twenty datasets are opened at start and
// stay open until exit; the others are opened and closed by the dialogs that read them.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/settings.h"
#include "dictionary/dataset.h"
#include "dictionary/dictionary_store.h"

namespace quillet {

// The dictionaries of the browse list, in the order of the panel; the dataset of each is
// "Dic" + the number in three digits.
inline constexpr std::array<int, 41> kBrowseDictionaries = {
    1,  2,  3,  4,  5,  6,  7,  8,  15, 16, 17, 18, 19, 20,  21,  22,  23,  24,  25,  27, 30,
    31, 32, 33, 34, 35, 36, 37, 43, 45, 47, 48, 52, 113, 144, 207, 209, 213, 227, 235, 236};

// The datasets opened at start, in their order (closed in the same order at exit).
inline constexpr std::array<std::string_view, 20> kStartDatasets = {
    "InstTbl", "FacilTbl", "DtctTbl", "MthdTbl", "AnlzTbl", "StTbl",   "InsTbl",    "HdTbl",   "ErrAnlTbl", "AddTbl",
    "KeyTbl",  "JrnTbl",   "RptTbl",  "BkTbl",   "CnfTbl",  "DtTpTbl", "RelRefTbl", "RsltTbl", "LbrTbl",    "TpRctTbl"};

// The sub-field boxes of the reaction example search: SF1, SF2, SF3, SF4 and SF5-8.
inline constexpr std::array<std::string_view, 5> kReactionExampleColumns = {"SF1", "SF2", "SF3", "SF4", "SF58"};

// The message for a store that cannot be used: it names the file and the command that builds it.
std::string StoreUnavailableMessage(const std::string& storePath, const std::string& reason);

// "Dic" + three digits.
std::string BrowseDatasetName(int number);

class TDtMd {
 public:
  TDtMd();
  ~TDtMd();
  TDtMd(const TDtMd&) = delete;
  TDtMd& operator=(const TDtMd&) = delete;

  // Start: closes a previous connection, connects to the store at storePath, opens the twenty
  // start datasets, clears NameFilter, sets IncScrollNotify false, then calls OnFillPanel. Returns
  // false (with the reason in error) when the store cannot be opened; the datasets stay closed.
  bool DataModuleCreate(const std::string& storePath, std::string* error = nullptr);
  // Exit: closes the twenty datasets in the same order, and every other open one, and disconnects.
  void DataModuleDestroy();

  // Takes "Extinct Use" and "Obsolete Use" from the settings; filters applied afterwards use them.
  void ApplyStatusOptions(const TSettings& settings) {
    ExtinctUse = settings.ExtinctUse;
    ObsoleteUse = settings.ObsoleteUse;
  }

  bool Connected() const { return store_ != nullptr; }
  const DictionaryStore* Store() const { return store_.get(); }

  // The dataset of that name; std::out_of_range for an unknown one.
  Dataset& DataSet(std::string_view name);
  Dataset* FindDataSet(std::string_view name);
  // Every dataset name, in the module's order.
  std::vector<std::string> DataSetNames() const;

  // The dataset that a data source shows: "DicDtSrc", "TblDtSrc", "IncDtSrc", "PrcDtSrc",
  // "RctCdDtSrc", "TpRctDtSrc", "RctSrchDtSrc", and "DtSrc" (whatever DtSrcDataSet names).
  Dataset* DataSource(std::string_view source);

  // Browse operations of the dictionary panel and browser.
  void OpenBrowseTables();   // Dic950Tbl and the 41 browse datasets; clears NameFilter
  void CloseBrowseTables();  // closes them; clears NameFilter
  void SelectBrowseTable();  // BrowseTable := Dic + iNumber of Dic950Tbl's current row, or none

  // The parameterised queries, opened with their parameters set.
  // IstpQr: Dictionary227 rows with Code LIKE numb and status TRA; without beTgt the rows whose
  // UseFlag begins with "Z" are left out too. numb is the atomic number + "-%".
  bool OpenIstpQr(const std::string& numb, bool beTgt);
  // CmpndQr: Dictionary209 rows with Code LIKE numb and status TRA.
  bool OpenCmpndQr(const std::string& numb);
  // RctCdQr: the Dictionary236 rows of one reaction type, or all of them.
  bool OpenRctCdQr(const std::optional<std::string>& reactionType);
  // UntQr: every Dictionary025 row, or Code, Expansion and UnitCode of one unit family.
  bool OpenUntQr(const std::optional<std::string>& unitFamily);

  // The state the filters share.
  std::string NameFilter;       // empty = off
  std::string AllowedSfKey;     // "2", "3", "7" or "D"
  bool IncScrollNotify = false;
  Dataset* BrowseTable = nullptr;
  Dataset* DtSrcDataSet = nullptr;
  bool ExtinctUse = true;       // settings [Options] "Extinct Use"
  bool ObsoleteUse = true;      // settings [Options] "Obsolete Use"
  // F7: the value of each ticked box of the reaction example search (SF1, SF2, SF3, SF4, SF5-8);
  // nullopt for a box that is not ticked.
  std::array<std::optional<std::string>, 5> ReactionExample;

  // Asks the main window to fill its dictionary panel (called at the end of DataModuleCreate).
  std::function<void()> OnFillPanel;
  // Tells that the store changed: after a store was opened (at the end of DataModuleCreate) and
  // after one was closed (DataModuleDestroy, also when DataModuleCreate replaces it). Whoever keeps
  // something made from Store() makes it again here.
  std::function<void()> OnStoreChanged;
  // Refreshes the combination list of the process dialog; called on every move of IncTbl's
  // cursor while IncScrollNotify is true.
  std::function<void()> OnIncScroll;

 private:
  friend class Dataset;
  std::shared_ptr<const LoadedRows> TableRows(const std::string& table);

  std::unique_ptr<DictionaryStore> store_;
  std::vector<std::unique_ptr<Dataset>> datasets_;
  std::map<std::string, std::shared_ptr<const LoadedRows>, std::less<>> tables_;
};

}  // namespace quillet
