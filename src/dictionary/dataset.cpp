/*
 * Implements Dataset, a cursor over the rows of one table or query, and LoadedRows' name lists,
 * which are built the first time they are needed. Open loads the rows, then builds order_ (row
 * indexes in sort order), then visible_ (the entries of order_ that pass the filter), then moves
 * to the first visible row; cursor_ indexes visible_. The filter reads shared state of the module:
 * NameFilter, the status options, AllowedSfKey, ReactionExample and TpRctTbl's current row. A
 * change to that state therefore shows only when the filter runs again through Open, SetFiltered
 * or SetSort. Each cursor move calls AfterScroll.
 */
#include "dictionary/dataset.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

#include "dictionary/data_module.h"
#include "dictionary/dictionary_text.h"

namespace quillet {

// There is one slot per NameRule, built on first request and then kept. Each list is indexed by
// loaded row, not by visible position, so every dataset sharing these rows and this rule shares
// the lists. The elm list is filled only for N14 and is empty otherwise.
const LoadedRows::Names& LoadedRows::NamesFor(NameRule rule) const {
  auto& slot = names_[static_cast<std::size_t>(rule)];
  if (!slot) {
    auto names = std::make_unique<Names>();
    const std::size_t count = rows_.RowCount();
    names->name.reserve(count);
    names->upper.reserve(count);
    const NameMaker maker(rule, rows_);
    for (std::size_t row = 0; row < count; ++row) {
      names->name.push_back(maker.Name(row));
      names->upper.push_back(UpperAscii(names->name.back()));
      if (rule == NameRule::N14) names->elm.push_back(maker.NameElm(row));
    }
    slot = std::move(names);
  }
  return *slot;
}

// sql_ is a copy, so SetSql can change the SQL without touching the definition; filtered_ starts
// from the definition's flag.
Dataset::Dataset(TDtMd& module, DatasetDef def)
    : module_(module), def_(std::move(def)), sql_(def_.sql), filtered_(def_.filterOnAtStart) {}

// Any earlier value of the same name is removed, so each parameter appears once and holds the
// latest value.
void Dataset::SetParam(const std::string& name, std::string value) {
  std::erase_if(params_, [&](const QueryParam& p) { return p.name == name; });
  params_.push_back({name, std::move(value)});
}

void Dataset::SetParam(const std::string& name, bool value) {
  std::erase_if(params_, [&](const QueryParam& p) { return p.name == name; });
  params_.push_back({name, value});
}

bool Dataset::Open() {
  // Closing first means any failure below leaves the dataset inactive, with no rows and the reason
  // in error_.
  Close();
  error_.clear();
  const DictionaryStore* store = module_.Store();
  if (store == nullptr) {
    error_ = "no dictionary store is connected";
    return false;
  }
  try {
    if (IsQuery()) {
      data_ = std::make_shared<const LoadedRows>(store->Query(sql_, params_));
    } else {
      data_ = module_.TableRows(def_.table);
    }
  } catch (const std::exception& e) {
    error_ = e.what();
    data_.reset();
    return false;
  }
  names_ = HasName() ? &data_->NamesFor(def_.nameRule) : nullptr;
  active_ = true;
  // Each Open resets the sort to the definition's orderBy, so a sort set with SetSort does not
  // survive a reopen. An orderBy column that is missing gives -1, which leaves the rows in their
  // loaded order.
  sortColumn_ = -1;
  sortDescending_ = false;
  if (!def_.orderBy.empty()) sortColumn_ = Column(def_.orderBy);
  ApplyOrder();
  ApplyFilter();
  First();
  return true;
}

void Dataset::Close() {
  active_ = false;
  data_.reset();
  names_ = nullptr;
  order_.clear();
  visible_.clear();
  cursor_ = 0;
  eof_ = true;
}

// The result is -1 both when the dataset is closed and when the column does not exist.
int Dataset::Column(std::string_view name) const { return data_ ? data_->Rows().ColumnIndex(name) : -1; }

// The stable sort keeps the loaded order among equal values. With the values null, "B", "A",
// ascending gives null, A, B and descending gives B, A, null.
void Dataset::ApplyOrder() {
  order_.resize(data_ ? data_->Rows().RowCount() : 0);
  std::iota(order_.begin(), order_.end(), 0);
  if (sortColumn_ < 0) return;
  const RowSet& rows = data_->Rows();
  const auto column = static_cast<std::size_t>(sortColumn_);
  // NULL before every text; texts compared byte by byte.
  std::stable_sort(order_.begin(), order_.end(), [&](int a, int b) {
    const bool nullA = rows.IsNull(static_cast<std::size_t>(a), column);
    const bool nullB = rows.IsNull(static_cast<std::size_t>(b), column);
    if (nullA || nullB) return sortDescending_ ? (nullB && !nullA) : (nullA && !nullB);
    const int compared = rows.Value(static_cast<std::size_t>(a), column).compare(rows.Value(static_cast<std::size_t>(b), column));
    return sortDescending_ ? compared > 0 : compared < 0;
  });
}

namespace {

// What the filter of a dataset compares, looked up once per application of the filter.
struct FilterInputs {
  int status = -1;
  int code = -1;
  int expansion = -1;
  int allowedSf = -1;
  int reactionType = -1;
  std::array<int, kReactionExampleColumns.size()> exampleColumns{};
  std::string nameFilterUpper;
  std::optional<std::string> currentReactionType;  // F6: Trim(Code) of TpRctTbl's current row
};

}  // namespace

void Dataset::ApplyFilter() {
  visible_.clear();
  // With the filter off, or no rule, every row of order_ is visible, in sort order.
  if (!filtered_ || def_.filter == FilterRule::None) {
    visible_ = order_;
    return;
  }
  // A missing column stays -1, and the text lambda below then treats it as null.
  FilterInputs in;
  in.status = Column("statFlag");
  in.code = Column("Code");
  in.expansion = Column("Expansion");
  in.allowedSf = Column("AllowedSF");
  in.reactionType = Column("ReactionType");
  for (std::size_t box = 0; box < kReactionExampleColumns.size(); ++box)
    in.exampleColumns[box] = Column(kReactionExampleColumns[box]);
  in.nameFilterUpper = UpperAscii(module_.NameFilter);
  // Without an open TpRctTbl that has a non-null Code, currentReactionType stays empty and F6
  // rejects every row.
  if (def_.filter == FilterRule::F6) {
    const Dataset* types = module_.FindDataSet("TpRctTbl");
    if (types != nullptr && types->Active() && types->HasField("Code") && !types->FieldIsNull("Code"))
      in.currentReactionType = std::string(TrimText(types->FieldByName("Code")));
  }

  const RowSet& rows = data_->Rows();
  const bool extinct = module_.ExtinctUse;
  const bool obsolete = module_.ObsoleteUse;
  const std::string& key = module_.AllowedSfKey;
  visible_.reserve(order_.size());
  for (int rowIndex : order_) {
    const auto row = static_cast<std::size_t>(rowIndex);
    auto text = [&](int column) -> std::optional<std::string_view> {
      if (column < 0 || rows.IsNull(row, static_cast<std::size_t>(column))) return std::nullopt;
      return rows.Value(row, static_cast<std::size_t>(column));
    };
    // A null or missing statFlag becomes empty, which is neither TRA nor EXT nor OBS.
    const std::string_view status = TrimText(text(in.status).value_or(std::string_view{}));
    const bool transmitted = status == "TRA";
    const bool optionalStatus = (extinct && status == "EXT") || (obsolete && status == "OBS");
    // An empty filter passes every row. Once a filter is set, a dataset without a name rule
    // rejects every row; the match uses the uppercase name of the loaded row.
    auto namePasses = [&] {
      if (in.nameFilterUpper.empty()) return true;
      return names_ != nullptr && NameFilterMatches(in.nameFilterUpper, names_->upper[row]);
    };
    bool accepted = true;
    switch (def_.filter) {
      case FilterRule::None:
        break;
      case FilterRule::F1:
        accepted = (transmitted || optionalStatus) && namePasses();
        break;
      // This rule tests the upper-cased Expansion, with null read as empty, instead of the name
      // list.
      case FilterRule::F1OnExpansion:
        accepted = (transmitted || optionalStatus) &&
                   NameFilterMatches(in.nameFilterUpper, UpperAscii(text(in.expansion).value_or(std::string_view{})));
        break;
      case FilterRule::F2:
        accepted = transmitted || optionalStatus;
        break;
      case FilterRule::F3:
        // F3 ignores the status: any Code containing ERR passes, such as "ERR-1" or "XERR", if the
        // name also passes.
        accepted = text(in.code).value_or(std::string_view{}).find("ERR") != std::string_view::npos && namePasses();
        break;
      case FilterRule::F4:
        accepted = namePasses();
        break;
      case FilterRule::F5: {
        // An empty key occurs nowhere; EXT and OBS rows pass by the options whatever AllowedSF holds.
        const std::string_view allowed = text(in.allowedSf).value_or(std::string_view{});
        // For example, with key "3", a TRA row whose AllowedSF is "23" passes, while one whose
        // AllowedSF is "2" fails.
        const bool keyAllowed = !key.empty() && allowed.find(key) != std::string_view::npos;
        accepted = ((keyAllowed && transmitted) || optionalStatus) && namePasses();
        break;
      }
      case FilterRule::F6: {
        const auto reactionType = text(in.reactionType);
        // Both sides are trimmed, and a row with a null ReactionType never passes.
        accepted = reactionType && in.currentReactionType && TrimText(*reactionType) == *in.currentReactionType;
        break;
      }
      case FilterRule::F7:
        // The ticked boxes in order; the first one that the row fails rejects it.
        for (std::size_t box = 0; box < kReactionExampleColumns.size() && accepted; ++box) {
          const auto& wanted = module_.ReactionExample[box];
          if (!wanted) continue;
          const auto value = text(in.exampleColumns[box]);
          accepted = value && value->find(*wanted) != std::string_view::npos;
        }
        break;
    }
    if (accepted) visible_.push_back(rowIndex);
  }
}

void Dataset::Scrolled() const {
  if (AfterScroll) AfterScroll();
}

void Dataset::First() {
  // The cursor goes to 0 even when nothing is visible; eof_ then marks the dataset as having no
  // current row.
  cursor_ = 0;
  eof_ = visible_.empty();
  Scrolled();
}

void Dataset::Next() {
  // Moving past the last row sets eof_ but keeps the cursor on that last row; AfterScroll is still
  // called.
  if (cursor_ + 1 < static_cast<int>(visible_.size())) {
    ++cursor_;
  } else {
    eof_ = true;
  }
  Scrolled();
}

// recNo is 1-based: 1 selects visible_[0]. An out-of-range number returns false and leaves the
// cursor where it was.
bool Dataset::MoveTo(int recNo) {
  if (recNo < 1 || recNo > static_cast<int>(visible_.size())) return false;
  cursor_ = recNo - 1;
  eof_ = false;
  Scrolled();
  return true;
}

// An index outside visible_, an unknown column and a null value all give an empty view.
// FieldIsNull is what tells null apart from empty text.
std::string_view Dataset::FieldAt(int index, std::string_view column) const {
  if (index < 0 || index >= static_cast<int>(visible_.size())) return {};
  const int col = Column(column);
  if (col < 0) return {};
  const auto row = static_cast<std::size_t>(visible_[static_cast<std::size_t>(index)]);
  const RowSet& rows = data_->Rows();
  return rows.IsNull(row, static_cast<std::size_t>(col)) ? std::string_view{} : rows.Value(row, static_cast<std::size_t>(col));
}

std::string_view Dataset::FieldByName(std::string_view column) const {
  return visible_.empty() ? std::string_view{} : FieldAt(cursor_, column);
}

bool Dataset::FieldIsNull(std::string_view column) const {
  const int row = CurrentRow();
  const int col = Column(column);
  // No current row or an unknown column counts as null.
  if (row < 0 || col < 0) return true;
  return data_->Rows().IsNull(static_cast<std::size_t>(row), static_cast<std::size_t>(col));
}

bool Dataset::HasField(std::string_view column) const {
  // Name and NameElm are computed from the name rule rather than stored as columns, so they are
  // answered from the definition.
  if (column == "Name") return HasName();
  if (column == "NameElm") return def_.nameRule == NameRule::N14;
  return Column(column) >= 0;
}

std::string_view Dataset::Name() const { return visible_.empty() ? std::string_view{} : NameAt(cursor_); }

std::string_view Dataset::NameElm() const {
  const int row = CurrentRow();
  if (row < 0 || names_ == nullptr || names_->elm.empty()) return {};
  return names_->elm[static_cast<std::size_t>(row)];
}

std::string_view Dataset::NameAt(int index) const {
  if (names_ == nullptr || index < 0 || index >= static_cast<int>(visible_.size())) return {};
  return names_->name[static_cast<std::size_t>(visible_[static_cast<std::size_t>(index)])];
}

// On a closed dataset only the flag is stored, and the next Open applies it.
void Dataset::SetFiltered(bool on) {
  filtered_ = on;
  if (!active_) return;
  ApplyFilter();
  First();
}

bool Dataset::Locate(std::string_view code) {
  // This is an exact, untrimmed byte comparison against Code, among visible rows only, and the
  // first match wins. When nothing matches, the cursor stays where it was.
  const int col = Column("Code");
  if (col < 0) return false;
  const RowSet& rows = data_->Rows();
  for (std::size_t i = 0; i < visible_.size(); ++i) {
    const auto row = static_cast<std::size_t>(visible_[i]);
    if (!rows.IsNull(row, static_cast<std::size_t>(col)) && rows.Value(row, static_cast<std::size_t>(col)) == code) {
      cursor_ = static_cast<int>(i);
      eof_ = false;
      Scrolled();
      return true;
    }
  }
  return false;
}

// "Code desc" sorts by Code descending, and "Code" sorts ascending. An empty text restores
// orderBy, or the loaded order. Any direction other than ASC or DESC, in any case, or an unknown
// column returns false and keeps the current sort.
bool Dataset::SetSort(std::string_view order) {
  order = TrimText(order);
  int column = -1;
  bool descending = false;
  if (order.empty()) {
    if (!def_.orderBy.empty()) column = Column(def_.orderBy);
  } else {
    const std::size_t blank = order.find(' ');
    const std::string_view name = order.substr(0, blank);
    if (blank != std::string_view::npos) {
      const std::string direction = UpperAscii(TrimText(order.substr(blank)));
      if (direction == "DESC") {
        descending = true;
      } else if (direction != "ASC") {
        return false;
      }
    }
    column = Column(name);
    if (column < 0) return false;
  }
  sortColumn_ = column;
  sortDescending_ = descending;
  // While the dataset is closed the sort is only stored, and the next Open replaces it with
  // orderBy.
  if (!active_) return true;
  ApplyOrder();
  ApplyFilter();
  First();
  return true;
}

}  // namespace quillet
