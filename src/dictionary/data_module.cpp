/*
 * Builds the fixed list of dataset definitions and implements TDtMd, which owns the read-only
 * store connection, the datasets built from that list and a cache of loaded tables keyed by table
 * name. DataModuleCreate first drops any earlier connection, then opens the store, opens the start
 * datasets and calls the panel and store-change callbacks. DataModuleDestroy closes every dataset
 * before it empties the cache and releases the store. Table datasets get their rows through
 * TableRows, so datasets that name the same table share one loaded copy until the store is closed.
 * Query datasets are reopened by the Open... helpers, which close them and reset their parameters
 * first.
 */
#include "dictionary/data_module.h"

#include <cstdio>
#include <stdexcept>

#include "dictionary/dictionary_tables.h"

namespace quillet {
namespace {

// The Name rule of each browse dataset.
NameRule BrowseNameRule(int number) {
  // Any number without a case, such as 2, 213 or 950, gets N3.
  switch (number) {
    case 1:
      return NameRule::N8;
    case 4: case 5: case 15:
      return NameRule::N5;
    case 7: case 16: case 31: case 32: case 36: case 207:
      return NameRule::N9;
    case 8:
      return NameRule::N6;
    case 21: case 22: case 24: case 25: case 33: case 34: case 35: case 37: case 43: case 209:
      return NameRule::N10;
    case 27: case 144:
      return NameRule::N11;
    case 47:
      return NameRule::N7;
    case 52:
      return NameRule::N12;
    case 113:
      return NameRule::N4;
    case 236:
      return NameRule::N13;
    default:  // 002, 003, 006, 017, 018, 019, 020, 023, 030, 045, 048, 213, 227, 235
      return NameRule::N3;
  }
}

// A table dataset has an empty SQL text, and its table name is derived from the dictionary number.
DatasetDef Table(std::string name, int number, NameRule rule, FilterRule filter, bool on) {
  return {std::move(name), DictionaryTableName(number), "", rule, filter, on, ""};
}

// A query dataset has an empty table name, so Open runs its SQL instead of reading a cached table.
DatasetDef Query(std::string name, std::string sql, NameRule rule, FilterRule filter, bool on) {
  return {std::move(name), "", std::move(sql), rule, filter, on, ""};
}

std::vector<DatasetDef> DatasetDefinitions() {
  using R = NameRule;
  using F = FilterRule;
  // The order of this list is the module's order: FindDataSet returns the first dataset of a name,
  // and DataSetNames lists them in this order. A table can back several datasets, as 24 backs
  // HdTbl and ErrAnlTbl. Such datasets share the cached rows but keep their own order, filter and
  // cursor.
  std::vector<DatasetDef> d = {
      Table("InstTbl", 3, R::N1, F::F1, true),
      Table("FacilTbl", 18, R::N2, F::F4, false),
      Table("DtctTbl", 22, R::N2, F::F1, true),
      Table("MthdTbl", 21, R::N2, F::F1, true),
      Table("AnlzTbl", 23, R::N2, F::F1, true),
      Table("StTbl", 16, R::N1, F::None, true),
      Table("InsTbl", 19, R::N2, F::F1, true),
      Table("HdTbl", 24, R::N1, F::F1, true),
      Query("UntQr", "select * from Dictionary024", R::N1, F::None, false),
      Table("ErrAnlTbl", 24, R::N1, F::F3, true),
      Table("AddTbl", 20, R::N1, F::F1, true),
      Table("IstpTbl", 227, R::N14, F::F2, true),
      Table("IncTbl", 33, R::N1, F::F5, false),
      Table("PrcTbl", 30, R::N1, F::F2, false),
      Query("RctCdQr", "select * from Dictionary236", R::N4, F::F1, true),
      Table("BrnTbl", 31, R::N1, F::F2, true),
      Table("KeyTbl", 2, R::None, F::None, false),
      Table("JrnTbl", 5, R::N1, F::F1, true),
      Table("RfrTpTbl", 4, R::None, F::None, false),
      Table("RptTbl", 6, R::N1, F::F1, true),
      Table("BkTbl", 207, R::N1, F::F1, true),
      Table("PrmTbl", 32, R::N1, F::F2, true),
      Table("ModTbl", 34, R::N1, F::None, false),
      Table("DtTpTbl", 35, R::N1, F::F2, true),
      Table("CnfTbl", 7, R::N1, F::F1, true),
      Table("UntTbl", 25, R::N1, F::None, false),
      Query("IstpQr",
            "select * from Dictionary227 where (Code LIKE :Numb) and (statFlag = 'TRA')"
            " and (:BeTgt or substr(coalesce(UseFlag, ''), 1, 1) <> 'Z')",
            R::None, F::None, false),
      Table("RctTpTbl", 213, R::N3, F::F2, true),
      Query("CmpndQr", "select  * from Dictionary209  WHERE (Code LIKE :Numb)  AND (statFlag = 'TRA')", R::N3,
            F::None, false),
      Table("CmpndTbl", 209, R::N14, F::None, false),
      Table("RctCdTbl", 236, R::N4, F::F2, false),
      Table("HistTbl", 15, R::N5, F::None, false),
      Table("Dic950Tbl", 950, R::N3, F::F4, false),
  };
  // The browse datasets come after the fixed ones and all use F1; the last argument is false only
  // for dictionary 17.
  for (int number : kBrowseDictionaries) {
    d.push_back(Table(BrowseDatasetName(number), number, BrowseNameRule(number), F::F1, number != 17));
  }
  d.push_back(Table("RelRefTbl", 17, R::N1, F::None, false));
  d.push_back(Table("RsltTbl", 37, R::N1, F::F1, true));
  d.push_back(Table("LbrTbl", 144, R::N1, F::F1, true));
  // TpRctTbl has no name rule, and F1OnExpansion compares NameFilter with its Expansion column.
  // The F6 filter of QntTbl reads this dataset's current Code.
  d.push_back(Table("TpRctTbl", 213, R::None, F::F1OnExpansion, false));
  // orderBy is applied on every Open, so QntTbl is always sorted by ReactionType when it opens.
  DatasetDef quantities = Table("QntTbl", 236, R::N5, F::F6, true);
  quantities.orderBy = "ReactionType";
  d.push_back(quantities);
  // RctSrchTbl reads the table REACSTR directly rather than a numbered dictionary, and F7 filters
  // it by the ticked ReactionExample boxes.
  d.push_back({"RctSrchTbl", "REACSTR", "", R::None, F::F7, true, ""});
  return d;
}

}  // namespace

// A non-empty reason replaces the default first line; the lines are joined with CR LF.
std::string StoreUnavailableMessage(const std::string& storePath, const std::string& reason) {
  std::string message = reason.empty() ? "The dictionary store \"" + storePath + "\" cannot be used." : reason;
  message += "\r\nBuild it with: quillet-cli import-dictionaries <folder of DICT_ARC.TOP> -o \"" + storePath + "\"";
  message += "\r\nThe editor runs on without dictionaries.";
  return message;
}

std::string BrowseDatasetName(int number) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "Dic%03d", number);
  return buffer;
}

// Every dataset starts closed. IncTbl's AfterScroll forwards cursor moves to OnIncScroll only
// while IncScrollNotify is set.
TDtMd::TDtMd() {
  for (auto& def : DatasetDefinitions()) datasets_.push_back(std::make_unique<Dataset>(*this, std::move(def)));
  Dataset& particles = DataSet("IncTbl");
  particles.AfterScroll = [this] {
    if (IncScrollNotify && OnIncScroll) OnIncScroll();
  };
}

TDtMd::~TDtMd() = default;

bool TDtMd::DataModuleCreate(const std::string& storePath, std::string* error) {
  // Destroying first releases the rows of the old store and fires OnStoreChanged for it before
  // anything of the new store is opened.
  DataModuleDestroy();
  std::string reason;
  store_ = DictionaryStore::OpenReadOnly(storePath, &reason);
  NameFilter.clear();
  IncScrollNotify = false;
  // On failure, NameFilter and IncScrollNotify have still been reset, and every dataset stays
  // closed.
  if (!store_) {
    if (error != nullptr) *error = reason;
    return false;
  }
  // The result of each Open is ignored: a start dataset that fails stays inactive and keeps its
  // own error text.
  for (std::string_view name : kStartDatasets) DataSet(name).Open();
  NameFilter.clear();
  IncScrollNotify = false;
  if (OnFillPanel) OnFillPanel();
  if (OnStoreChanged) OnStoreChanged();
  return true;
}

void TDtMd::DataModuleDestroy() {
  // The start datasets close in start order, then every dataset is closed. Close only resets
  // state, so closing a dataset twice does no harm.
  for (std::string_view name : kStartDatasets) DataSet(name).Close();
  for (auto& dataset : datasets_) dataset->Close();
  BrowseTable = nullptr;
  // The datasets have dropped their pointers by now, so clearing the cache frees the loaded tables
  // before the store goes.
  tables_.clear();
  // OnStoreChanged fires here only when a store was open, so the first DataModuleCreate does not
  // report a closing.
  const bool closing = store_ != nullptr;
  store_.reset();
  if (closing && OnStoreChanged) OnStoreChanged();
}

// Linear search by name; with duplicate names the first in the module's order wins.
Dataset* TDtMd::FindDataSet(std::string_view name) {
  for (auto& dataset : datasets_) {
    if (dataset->DatasetName() == name) return dataset.get();
  }
  return nullptr;
}

Dataset& TDtMd::DataSet(std::string_view name) {
  Dataset* dataset = FindDataSet(name);
  if (dataset == nullptr) throw std::out_of_range("no dataset " + std::string(name));
  return *dataset;
}

std::vector<std::string> TDtMd::DataSetNames() const {
  std::vector<std::string> names;
  for (const auto& dataset : datasets_) names.push_back(dataset->DatasetName());
  return names;
}

// DtSrc and TblDtSrc return pointers that callers set, possibly null; any other unknown source
// name gives null.
Dataset* TDtMd::DataSource(std::string_view source) {
  if (source == "DtSrc") return DtSrcDataSet;
  if (source == "DicDtSrc") return FindDataSet("Dic950Tbl");
  if (source == "TblDtSrc") return BrowseTable;
  if (source == "IncDtSrc") return FindDataSet("IncTbl");
  if (source == "PrcDtSrc") return FindDataSet("PrcTbl");
  if (source == "RctCdDtSrc") return FindDataSet("RctCdQr");
  if (source == "TpRctDtSrc") return FindDataSet("TpRctTbl");
  if (source == "RctSrchDtSrc") return FindDataSet("RctSrchTbl");
  return nullptr;
}

void TDtMd::OpenBrowseTables() {
  DataSet("Dic950Tbl").Open();
  for (int number : kBrowseDictionaries) DataSet(BrowseDatasetName(number)).Open();
  NameFilter.clear();
}

void TDtMd::CloseBrowseTables() {
  DataSet("Dic950Tbl").Close();
  for (int number : kBrowseDictionaries) DataSet(BrowseDatasetName(number)).Close();
  NameFilter.clear();
}

// BrowseTable stays null unless iNumber is all digits, at most 999 and in kBrowseDictionaries. For
// example, "024" gives 24 and selects Dic024. An empty field gives 0 and selects nothing, and so
// does a blank, a sign or 950.
void TDtMd::SelectBrowseTable() {
  BrowseTable = nullptr;
  Dataset& list = DataSet("Dic950Tbl");
  if (!list.Active() || list.RecordCount() == 0) return;
  int number = 0;
  for (char c : list.FieldByName("iNumber")) {
    if (c < '0' || c > '9') return;
    number = number * 10 + (c - '0');
    if (number > 999) return;
  }
  for (int browsed : kBrowseDictionaries) {
    if (browsed == number) BrowseTable = FindDataSet(BrowseDatasetName(number));
  }
}

// Closing before changing parameters means the new values take effect only through the Open that
// follows. Open returns false with the dataset's error set.
bool TDtMd::OpenIstpQr(const std::string& numb, bool beTgt) {
  Dataset& query = DataSet("IstpQr");
  query.Close();
  query.ClearParams();
  query.SetParam("Numb", numb);
  query.SetParam("BeTgt", beTgt);
  return query.Open();
}

bool TDtMd::OpenCmpndQr(const std::string& numb) {
  Dataset& query = DataSet("CmpndQr");
  query.Close();
  query.ClearParams();
  query.SetParam("Numb", numb);
  return query.Open();
}

// SetSql replaces the dataset's own SQL text, and that text persists until the next call changes
// it.
bool TDtMd::OpenRctCdQr(const std::optional<std::string>& reactionType) {
  Dataset& query = DataSet("RctCdQr");
  query.Close();
  query.ClearParams();
  if (reactionType) {
    query.SetSql("SELECT * from Dictionary236 where ReactionType = :RctCd");
    query.SetParam("RctCd", *reactionType);
  } else {
    query.SetSql("SELECT * FROM Dictionary236");
  }
  return query.Open();
}

bool TDtMd::OpenUntQr(const std::optional<std::string>& unitFamily) {
  Dataset& query = DataSet("UntQr");
  query.Close();
  query.ClearParams();
  if (unitFamily) {
    query.SetSql("SELECT Code, Expansion, UnitCode from Dictionary025 where UnitCode = :UnCd");
    query.SetParam("UnCd", *unitFamily);
  } else {
    query.SetSql("SELECT * FROM Dictionary025");
  }
  // The rows are read during Open, so clearing the parameter afterwards leaves the open result
  // unchanged.
  const bool opened = query.Open();
  query.ClearParams();  // the parameter is removed again after reading
  return opened;
}

// The first request for a table reads all of it from the store, and later requests share that
// copy. The throw when no store is connected reaches Dataset::Open, which catches it. If ReadTable
// throws, nothing is cached.
std::shared_ptr<const LoadedRows> TDtMd::TableRows(const std::string& table) {
  auto found = tables_.find(table);
  if (found != tables_.end()) return found->second;
  if (!store_) throw std::runtime_error("no dictionary store is connected");
  auto rows = std::make_shared<const LoadedRows>(store_->ReadTable(table));
  tables_.emplace(table, rows);
  return rows;
}

}  // namespace quillet
