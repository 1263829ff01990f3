// The records of the heading-based editors MONITOR, ASSUMED, MISC-COL, EN-SEC and MOM-SEC: the
// heading code of a list's text, the pieces of their "Add" buttons and the line of each
// "New Record". Which headings each list offers, and how a heading is checked against the
// dictionary, is in nuclide_lists.h.
#pragma once

#include <string>
#include <string_view>

namespace quillet {

// The heading code of a list's text: the text before " - " (else the whole text) trimmed and
// upper-cased: "MONIT - Monitor value" and "monit" give "MONIT".
std::string HeadingCode(std::string_view listText);
// Whether the text names its code through " - " (a list item) rather than typed alone.
bool IsListItem(std::string_view listText);

// The reaction of the compact reaction frame without its empty trailing fields: up to two final
// commas go ("...,SIG,," gives "...,SIG"); a final one-letter field ("...,DA,A") stays whole.
std::string TrimReactionCommas(std::string_view reaction);

// MONITOR "New Record": [pointer] "(" ["(" heading ")"] reaction ")":
// ((MONIT)26-FE-56(N,P)25-MN-56,,SIG); 1(26-FE-56(N,P)25-MN-56,,SIG).
std::string MonitorRecord(std::string_view pointer, std::string_view heading, std::string_view reaction);

// ASSUMED: heading "Add" opens "(ASSUM1,"; "New Record" gives (ASSUM1,26-FE-56(N,G)26-FE-57,,SIG).
std::string AssumedOpening(std::string_view heading);
std::string AssumedRecord(std::string_view heading, std::string_view reaction);

// MISC-COL: "Add" writes "(MISC1)", followed by the explanation the user types.
std::string MiscColLine(std::string_view heading);

// EN-SEC and MOM-SEC: heading "Add" opens "(E"; "New Record" gives (E,N), (E,A+2-HE-4), (E,26-FE-56).
std::string SecondaryOpening(std::string_view heading);
std::string SecondaryRecord(std::string_view heading, std::string_view particle, std::string_view nucleus);

}  // namespace quillet
