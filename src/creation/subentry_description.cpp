/*
 * Stores one data subentry's dialog state between page visits and converts its COMMON part to and
 * from the column list the frame uses. The COMMON texts sit in three fixed arrays of
 * kMaxTableColumns, with CommonFieldCount saying how many are live. TSubDiscripts holds one record
 * for each subentry from 2 to 20 and indexes them by subentry number.
 */
#include "creation/subentry_description.h"

#include <algorithm>
#include <stdexcept>

namespace quillet {

std::vector<TCmnRec> TSubDiscript::CommonColumns() const {
  std::vector<TCmnRec> columns;
  // Clamping keeps a negative or oversized count from indexing past the fixed arrays; a count of 0
  // gives no columns.
  const int count = std::clamp(CommonFieldCount, 0, kMaxTableColumns);
  for (int i = 0; i < count; ++i) {
    const auto c = static_cast<std::size_t>(i);
    columns.push_back({CommonHeadings[c], CommonUnits[c], CommonValues[c]});
  }
  return columns;
}

void TSubDiscript::SetCommonColumns(const std::vector<TCmnRec>& columns) {
  // Columns past kMaxTableColumns are dropped.
  CommonFieldCount = std::min(static_cast<int>(columns.size()), kMaxTableColumns);
  // Every slot past the count is cleared, so texts from an earlier, wider frame are not carried
  // over.
  for (std::size_t c = 0; c < static_cast<std::size_t>(kMaxTableColumns); ++c) {
    const bool given = c < static_cast<std::size_t>(CommonFieldCount);
    CommonHeadings[c] = given ? columns[c].Heading : std::string();
    CommonUnits[c] = given ? columns[c].Units : std::string();
    CommonValues[c] = given ? columns[c].Value : std::string();
  }
}

void TSubDiscript::ResetForWizard() {
  *this = TSubDiscript{};
  DataOn = true;
}

void TSubDiscript::ResetForDummy() {
  *this = TSubDiscript{};
  CommonOn = true;
  // STATUS gets the one line "(UNOBT)" while its KeyOn flag stays off.
  KeyText[kKeyStatus] = {std::string(kDummyStatus)};
}

TSubDiscript& TSubDiscripts::Of(int k) {
  // Subentry k maps to slot k - 2, so 2 .. 20 fill slots 0 .. 18.
  if (k < kMinCreatedSubentries || k > kMaxCreatedSubentries) throw std::out_of_range("no record of subentry");
  return records_[static_cast<std::size_t>(k - kMinCreatedSubentries)];
}

// The const overload reuses the checked lookup; the non-const call only reads.
const TSubDiscript& TSubDiscripts::Of(int k) const { return const_cast<TSubDiscripts*>(this)->Of(k); }

void TSubDiscripts::ResetForWizard() {
  for (TSubDiscript& record : records_) record.ResetForWizard();
}

void TSubDiscripts::ResetForDummy() {
  for (TSubDiscript& record : records_) record.ResetForDummy();
}

}  // namespace quillet
