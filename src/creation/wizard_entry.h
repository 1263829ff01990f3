// The writer of the new-file wizard "EXFOR file wizard": the whole entry from the wizard's
// choices. Subentry 001 holds TITLE, AUTHOR, INSTITUTE and REFERENCE (always, in this order), the
// further keywords ticked on its context page, HISTORY and its COMMON section or NOCOMMON; each
// data subentry holds its REACTION, its ticked keywords (METHOD, ANALYSIS, DETECTOR, SAMPLE,
// ERR-ANALYS, STATUS), its COMMON section or NOCOMMON, and its DATA table (NODATA when it is
// off or has no column). The wizard reads its controls
// into WizardEntry when "CREATE" closes it; the main window writes the records into the new file.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/records.h"
#include "creation/subentry_description.h"
#include "tables/common_section.h"

namespace quillet {

// The further keywords of subentry 001 in the order they are written.
inline constexpr std::array<std::string_view, 7> kWizardFirstKeywords = {
    "METHOD", "FACILITY", "DETECTOR", "ANALYSIS", "INC-SOURCE", "SAMPLE", "ERR-ANALYS"};

struct WizardEntry {
  std::string accession;  // the text of "ENTRY:" as typed (the records use its first five characters)
  std::vector<std::string> title;
  std::vector<std::string> author;
  std::vector<std::string> institute;
  std::vector<std::string> reference;
  // By kWizardFirstKeywords: the frame's lines of a ticked keyword, nullopt for an unticked one.
  std::array<std::optional<std::vector<std::string>>, kWizardFirstKeywords.size()> firstKeywords;
  bool commonOn = false;             // "COMMON section" of subentry 001
  std::vector<TCmnRec> common;       // the columns of subentry 001's COMMON frame
  int subentryCount = kMinCreatedSubentries;  // subentry 001 included
  TSubDiscripts subentries;          // the records of subentries 2 .. subentryCount
  bool useSpaceInAuthorList = false;
};

std::vector<std::string> WriteEntry(const WizardEntry& entry, const CalendarDate& today = Today());

}  // namespace quillet
