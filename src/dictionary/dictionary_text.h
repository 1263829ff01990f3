// Small text rules shared by the dictionary store, its importer and its datasets: trimming and
// upper-casing as the dictionary lists do them, the seven status codes, the way every code list
// reads the code out of a line it shows, and the numbers of the archive files.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace quillet {

// Without the characters up to and including blank at both ends (line breaks included).
std::string_view TrimText(std::string_view text);
// Without blanks at the right end.
std::string_view TrimRightText(std::string_view text);
// ASCII letters a-z made capitals; every other byte kept.
std::string UpperAscii(std::string_view text);
// Every CR LF replaced by separator.
std::string FlattenLines(std::string_view text, std::string_view separator);

// The status codes of a dictionary row (statFlag).
struct StatusInfo {
  std::string_view code;         // "TRA"
  std::string_view name;         // "transmitted"
  std::string_view description;  // "is sent to all centers on Dictionary transmission file"
};
inline constexpr StatusInfo kStatuses[] = {
    {"CIN", "CINDA", "is used only by CINDA"},
    {"EXT", "extinct", "is no longer applied, but valid for older data sets"},
    {"INT", "internal", "is used only by KALVER System"},
    {"OBS", "obsolete", "not to be used on EXFOR exchange file"},
    {"PRE", "preliminary", "do not need approval or are approved"},
    {"PRO", "proposed", "is not yet approved"},
    {"TRA", "transmitted", "is sent to all centers on Dictionary transmission file"},
};

// The status of that code (blanks around it ignored), or nullptr for any other text.
const StatusInfo* FindStatus(std::string_view statFlag);
// Its name and description; empty for an unknown status.
std::string_view StatusName(std::string_view statFlag);
std::string_view StatusDescription(std::string_view statFlag);

// The code that a code list reads out of one of its lines ("26-FE-56 - Iron 56"): the trimmed
// text before the first " - "; without " - ", the whole text trimmed and upper-cased.
std::string ReadListCode(std::string_view line);

// Whether filter (when not empty) occurs in text, both upper-cased (ASCII letters only). An empty
// filter lets every text pass.
bool NameFilterMatches(std::string_view filterUpper, std::string_view textUpper);

// An I field of an archive file: blanks around an optional sign and digits. False for anything else
// (an all-blank field is not a number).
bool ParseArchiveInteger(std::string_view text, std::int64_t& value);
// An E field: blanks around a decimal number with an optional sign and exponent ("1.E-6", "99.9855").
bool ParseArchiveReal(std::string_view text, double& value);

}  // namespace quillet
