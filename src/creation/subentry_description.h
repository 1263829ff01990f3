// TSubDiscript: what the new-file wizard and the dummy-entry dialog keep of one data subentry
// (subentries 2 to 20) while its pages are not shown: which further keywords it has and their
// lines, its REACTION lines, its COMMON columns and (the wizard only) its DATA table. The dialogs hold one record per data subentry
// (TSubDiscripts), reset them when they open, move a record into their shared data pages when
// the subentry's node is selected and back when it is left, and hand the records to their
// writers (wizard_entry.h, dummy_entry.h).
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/structure.h"
#include "tables/common_section.h"
#include "tables/data_sheet.h"

namespace quillet {

// The further keywords of a wizard data subentry, in the order of KeyOn and KeyText; the writer
// writes them in this order too.
inline constexpr std::array<std::string_view, 6> kSubentryKeywords = {"METHOD",  "ANALYSIS",   "DETECTOR",
                                                                      "SAMPLE",  "ERR-ANALYS", "STATUS"};
enum SubentryKeyword : int { kKeyMethod, kKeyAnalysis, kKeyDetector, kKeySample, kKeyErrAnalys, kKeyStatus };

// The most subentries a wizard or dummy entry holds, subentry 001 included.
inline constexpr int kMaxCreatedSubentries = 20;
inline constexpr int kMinCreatedSubentries = 2;

// The STATUS a dummy subentry starts with.
inline constexpr std::string_view kDummyStatus = "(UNOBT)";

struct TSubDiscript {
  std::array<bool, kSubentryKeywords.size()> KeyOn{};
  bool CommonOn = false;
  std::array<std::vector<std::string>, kSubentryKeywords.size()> KeyText;
  std::vector<std::string> ReactionLines;
  int CommonFieldCount = 0;
  std::array<std::string, kMaxTableColumns> CommonHeadings;
  std::array<std::string, kMaxTableColumns> CommonUnits;
  std::array<std::string, kMaxTableColumns> CommonValues;
  // The wizard's DATA section: on, the table is written (NODATA while it has no column).
  bool DataOn = false;
  TDataSheet Data;

  // The first CommonFieldCount columns as the COMMON frame shows them.
  std::vector<TCmnRec> CommonColumns() const;
  // Takes the frame's columns (at most 18): the count and the three texts of each column.
  void SetCommonColumns(const std::vector<TCmnRec>& columns);

  // The record as the wizard opens it: every keyword and COMMON flag off, every list and COMMON
  // text empty, DATA on with an empty table.
  void ResetForWizard();
  // The record as the dummy dialog opens it: no keyword flag, COMMON on, STATUS "(UNOBT)", no
  // REACTION and no COMMON column.
  void ResetForDummy();
};

// The records of the data subentries 2 .. 20.
class TSubDiscripts {
 public:
  // The record of data subentry k (2 .. 20).
  TSubDiscript& Of(int k);
  const TSubDiscript& Of(int k) const;
  void ResetForWizard();
  void ResetForDummy();

 private:
  std::array<TSubDiscript, kMaxCreatedSubentries - 1> records_;
};

}  // namespace quillet
