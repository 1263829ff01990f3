// The rules of the reference editors: the coded reference string of REFERENCE (type, code, volume,
// issue, page, date), the data-source sentence of STATUS, and the records of REL-REF and MONIT-REF
// (relation code or monitor heading, subaccession, author, and a reference or a data library).
//
// The widgets read their fields into the forms below and write back what these functions build;
// every message and question goes through the Prompter.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/prompter.h"
#include "editors/free_text.h"

namespace quillet {

class Dataset;
class TDtMd;

// ---- Reference types (Dictionary004) ----

struct ReferenceType {
  std::string code;  // the type code, trimmed: "J"
  std::string text;  // what the type list shows (LongExpansion): "Journal"
  int dictNum = 0;   // the dictionary of its codes; 0 for none; 207 for "B" whatever the table says
};

// The type list holds at most this many types; further rows of Dictionary004 are left out.
inline constexpr std::size_t kMaxReferenceTypes = 21;
// The rows of Dictionary004 before the first reference type.
inline constexpr int kSkippedTypeRows = 3;
// The type selected at start (the fourth entry of the list).
inline constexpr int kDefaultTypeIndex = 3;

// The code dictionary of a type: DictNum read as a number (0 when empty or not a number), 207 for
// type "B".
int TypeDictionary(std::string_view typeCode, std::string_view dictNum);

// The types of Dictionary004 (dataset RfrTpTbl): every row after the first three in stored order,
// at most kMaxReferenceTypes. The dataset is opened for the walk and closed afterwards.
std::vector<ReferenceType> LoadTypes(Dataset& referenceTypes);

// The dataset of a code dictionary: 5 JrnTbl, 6 RptTbl, 7 CnfTbl, 207 BkTbl; empty for any other.
std::string_view CodeDatasetName(int dictNum);
// The dataset "Search" opens: JrnTbl unless the dictionary is 6, 7 or 207.
std::string_view SearchDatasetName(int dictNum);

// Which fields the selected type uses.
struct FieldEnabling {
  bool code = false;    // "Edition (or Code) :" and its list
  bool volume = false;  // "Vol:"
  bool issue = false;   // "Issue (Part):"
  bool author = false;  // "Author :"
  bool number = false;  // "Number( Reports/Preprint):"
  bool newRecordOn = false;  // "New Record" is switched on (never switched off by this rule)
};
FieldEnabling EnableFields(int dictNum);

// ---- The reference string ----

// What the base frame's fields hold.
struct ReferenceForm {
  std::string typeCode;  // "J"
  int dictNum = 0;       // the type's code dictionary
  std::string codeText;  // the list's text: a Name ("PR/C - Phys.Rev. C") or a typed code
  std::string volume;
  std::string issue;
  std::string page;
  std::string date;
  std::string author;
  std::string number;    // the report number
};

// The date with its century: nullopt for at most one character or when the first two characters
// are not a whole number; "19" or "20" in front unless it starts with 19 or 20 ("20" below 41):
// 05 gives 2005, 41 gives 1941, 98 gives 1998, 0512 gives 200512, 2003 stays.
std::optional<std::string> NormaliseDate(std::string_view date);

// The code of the list's text when the dataset holds it. With " -" in the text, the trimmed text
// before it, looked up silently. Otherwise the text upper-cased; not found: "Code does not exist"
// (when report); a report type (dictionary 6) without a number: "Number field is need for Reports"
// (when report) and no code. The dataset's cursor stands on the code found.
std::optional<std::string> CheckCode(std::string_view listText, Dataset& dataset, int dictNum,
                                     std::string_view number, bool report, Prompter& prompter);

// The status question of the row the dataset's cursor stands on: PRE and TRA pass; any other asks
// status + " code " + description + ". Continue to insert?".
bool CheckStatus(const Dataset& dataset, Prompter& prompter);
bool CheckStatus(std::string_view statFlag, Prompter& prompter);

// The string of a form whose code and date are already checked: the type code, ",", then the
// subfields of the type (report number and volume or issue, code with volume and issue, or the
// author), the page and the date.
std::string ReferenceString(const ReferenceForm& form, std::string_view code, std::string_view date);

// "New Record" (report true) and the silent variant of STATUS (report false): the date normalised
// ("Error in Date field" when it cannot be, with report), the code checked in the type's dictionary
// and its status asked about, then ReferenceString. nullopt when any step stops.
std::optional<std::string> BuildReference(const ReferenceForm& form, TDtMd& module, bool report,
                                          Prompter& prompter);

// The REFERENCE record of a reference string: "(" + string + ")".
std::string ReferenceRecord(std::string_view reference);
// The DOI line: "#doi:" + the DOI.
std::string DoiLine(std::string_view doi);

// ---- STATUS: the data source ----

inline constexpr std::array<std::string_view, 3> kDataSources = {"AUTHOR", "FIGURE", "TABLE"};
inline constexpr std::string_view kDataSourceStart = "Data were obtained from ";

// Whether the source takes a number and a reference (FIGURE and TABLE).
bool SourceTakesNumber(std::string_view source);

// "Data were obtained from " + the source (FIGURE written "Fig."); for FIGURE and TABLE " " +
// number + " of " and the reference string when there is one.
std::string DataSourceSentence(std::string_view source, std::string_view number,
                               const std::optional<std::string>& reference);

// ---- Data libraries (Dictionary144) ----

struct LibraryCode {
  std::string code;
  std::string dateUp;  // the library's DateUp
};

// The library of the list's text: the trimmed text before " - ", else the text upper-cased; looked
// up in LbrTbl from its first row. Not found: "Code does not exist" when report.
std::optional<LibraryCode> CheckLibrary(std::string_view listText, Dataset& libraries, bool report,
                                        Prompter& prompter);

struct LibraryForm {
  std::string codeText;  // the list's text
  std::string material;  // "Material Number: "
  std::string date;      // "Date:"
  std::string version;   // "Version:"
};

// The reference field of an evaluated data library: "3," + code + version + "," + material + "," +
// date, as the formats manual codes it ("(...,3,code-version,MAT-number,date)"): it follows the author
// field's comma like any reference, so that no empty field comes between them.
std::string LibraryString(std::string_view code, std::string_view version, std::string_view material,
                          std::string_view date);

// "New Record" of the library frame: CheckLibrary (reporting), the status question of the code
// frame, then LibraryString with the "Date:" field's text, or the library's DateUp when empty.
std::optional<std::string> BuildLibrary(const LibraryForm& form, Dataset& libraries, Prompter& prompter);

// ---- The information-reference frame ----

// An author name title-cased: the trimmed text with a capital after blank, "(", ",", "-" and ".",
// small letters elsewhere ("a.b.smith" gives "A.B.Smith").
std::string AuthorName(std::string_view author);
// The text of subaccession "Add": trimmed subaccession + ",".
std::string SubaccessionInfo(std::string_view subaccession);
// The text of author "Add": the title-cased trimmed author + ",".
std::string AuthorInfo(std::string_view author);
// The text of "New Record": trimmed subaccession + "," + title-cased author + "," + the reference
// or library string.
std::string ReferenceInfo(std::string_view subaccession, std::string_view author, std::string_view reference);

// Subaccession or author "Add" of REL-REF and MONIT-REF: the part goes on the record being built. A
// last line still open (more "(" than ")", as "(C," or "((MONIT)" after the code or heading "Add")
// takes it as it is, so that "((MONIT)" with "12345002," gives "((MONIT)12345002,"; a last line that
// closes its parentheses takes it before its final ")"; without lines the part is the first line.
TextLines AppendReferencePart(TextLines lines, std::string_view part);

// ---- REL-REF ----

// The relation code of the list's text, looked up in RelRefTbl (Dictionary017): the text before
// " - " trimmed and upper-cased, else the whole text upper-cased. A typed code that is not found
// shows "RELREF Code " + code + " does not exist", an empty one "RELREF Code is empty".
std::optional<std::string> CheckRelCode(std::string_view listText, Dataset& relations, Prompter& prompter);

// The line of the code's "Add": "(" + code + ",".
std::string RelRefCodeLine(std::string_view code);
// The record of "New Record": "(" + code + "," + information + ")".
std::string RelRefRecord(std::string_view code, std::string_view info);

// ---- MONIT-REF ----

// The Names of the monitor headings: HdTbl's filter switched off (and left off); the rows whose
// DataType is "1", whose DataSubtype is "1" and whose Name holds no "ERR".
std::vector<std::string> MonitorHeadingNames(Dataset& headings);

// The heading code of the list's text (the text before " - " trimmed and upper-cased, else the
// whole text upper-cased), looked up in HdTbl; a typed code not found shows "Code " + code +
// " does not exist".
std::optional<std::string> CheckHeading(std::string_view listText, Dataset& headings, Prompter& prompter);

// The line of the heading's "Add": "((" + heading + ")".
std::string MonitRefHeadingLine(std::string_view heading);
// The record of "New Record": "((" + heading + ")" (or "(" without one) + information + ")".
std::string MonitRefRecord(const std::optional<std::string>& heading, std::string_view info);

}  // namespace quillet
