// The lists of the decay-data, nuclide-field and heading editors, read from the dictionary
// datasets when an editor is set up: nuclides (Dictionary 227), compounds (209), time units (025),
// decay radiations (033) and the heading lists of Dictionary 024, each with the codes it was
// filled with; and the two ways a heading code is checked.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/prompter.h"

namespace quillet {

class Dataset;
class TDtMd;

// The texts of a list and the trimmed codes behind them, in the same order.
struct CodeList {
  std::vector<std::string> items;
  std::vector<std::string> codes;
};

// Which nuclides of Dictionary 227 a list offers.
enum class NuclideRows {
  All,             // every row (SAMPLE, the nucleus of EN-SEC and MOM-SEC)
  WithIsomers,     // not the rows whose UseFlag holds "Z"; the isomers Z-S-A-G, Z-S-A-M, ... kept, as
                   // decay data is often about exactly those (DECAY-DATA, DECAY-MON, HALF-LIFE,
                   // RAD-DET, LEVEL-PROP)
  WithoutIsomers,  // not the "Z" rows nor the isomers (codes with more than two "-"): PART-DET
};

// The nuclides of IstpTbl (its filter applies) that rows takes, each as its trimmed NameElm when
// elementSort is non-zero, else its trimmed Name.
CodeList LoadNuclideList(TDtMd& module, int elementSort, NuclideRows rows);
// The compounds of CmpndTbl, shown the same way.
CodeList LoadCompoundList(TDtMd& module, int elementSort);
// The time units of UntTbl: the rows whose UnitCode holds "TIME", as trimmed Names.
CodeList LoadTimeUnits(TDtMd& module);
// The decay radiations and detected particles of IncTbl in ascending code order: AllowedSF holds
// "D" and the status is TRA; the items are the trimmed Names.
CodeList LoadDecayRadiations(TDtMd& module);

// The heading lists of Dictionary 024 (HdTbl).
enum class HeadingListKind {
  DecayMonitor,  // DECAY-MON: DataType 1, DataSubtype 1, Name with "MONIT"; HdTbl left unfiltered
  Monitor,       // MONITOR: DataType 1, DataSubtype 1; HdTbl left unfiltered
  Assumed,       // ASSUMED: the status filter with NameFilter "ASSUM", both restored afterwards
  MiscCol,       // MISC-COL: the status filter with NameFilter "MISC", both restored afterwards
  EnSec,         // EN-SEC: the status filter, NameFilter cleared; DataType 5, DataSubtype 1-3, Name
                 // beginning with "E"
  MomSec,        // MOM-SEC: as EN-SEC with DataSubtype 8 and "MOM" in the Name
};
// The Names of the rows the editor takes (never a Name holding "ERR"), with their codes.
CodeList LoadHeadingList(TDtMd& module, HeadingListKind kind);

// The heading of a list text looked up in HdTbl by exact Code (MONITOR, DECAY-MON, EN-SEC and
// MOM-SEC). A code typed alone that is not found shows "Code " + code + " does not exist"; a list
// item that is not found fails silently.
std::optional<std::string> CheckHeadingInDictionary(std::string_view listText, Dataset& headings,
                                                    Prompter& prompter);
// The heading of a list text among the codes its list was filled with (ASSUMED, MISC-COL); "Code
// does not exist" when it is not one of them.
std::optional<std::string> CheckHeadingInList(std::string_view listText, const std::vector<std::string>& kept,
                                              Prompter& prompter);

}  // namespace quillet
