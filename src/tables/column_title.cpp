/*
 * Checks heading and unit codes for the column title picker. TitleCode reads the code out of the
 * box text and upper-cases it, and CheckTitleCode looks it up through the caller's CodeExists.
 * AcceptColumnTitle checks the heading before the units and stops at the first failure, so it
 * shows at most one error. UnitListRefresh remembers the last heading it handed out, so that the
 * units list is refilled only when the heading changes.
 */
#include "tables/column_title.h"

#include "core/records.h"
#include "dictionary/dictionary_text.h"

namespace quillet {

namespace {

// The code a box's text names, upper-cased.
std::string TitleCode(std::string_view text) {
  std::string code = ReadListCode(text);
  // Only ASCII letters are upper-cased; other bytes pass unchanged.
  for (char& ch : code)
    if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
  return code;
}

}  // namespace

std::optional<std::string> CheckTitleCode(std::string_view text, const CodeExists& exists, Prompter& prompter) {
  std::string code = TitleCode(text);
  if (!code.empty() && exists(code)) return code;
  // Text holding " - " counts as a line chosen from the list, so its failure gives no message.
  if (text.find(" - ") == std::string_view::npos) prompter.ErrorDialog("Code " + code + " does not exist");
  return std::nullopt;
}

bool TitleAcceptEnabled(std::string_view heading, std::string_view units) {
  return !Trim(heading).empty() && !Trim(units).empty();
}

std::optional<std::string> UnitFamily(std::string_view unitCode) {
  const std::string code = Trim(unitCode);
  if (code.empty() || code.front() == '*' || code == "S") return std::nullopt;
  return code;
}

std::optional<std::string> UnitListRefresh::HeadingToHandle(std::string_view headingText, const CodeExists& exists) {
  std::string code = TitleCode(headingText);
  // last_ changes only for a known code that differs from it. An unknown heading leaves last_
  // alone, so going back to the previous heading does not refill the list.
  if (code.empty() || code == last_ || !exists(code)) return std::nullopt;
  last_ = code;
  return code;
}

std::optional<ColumnTitle> AcceptColumnTitle(std::string_view heading, std::string_view units,
                                             const CodeExists& headingExists, const CodeExists& unitsExists,
                                             Prompter& prompter) {
  std::optional<std::string> h = CheckTitleCode(heading, headingExists, prompter);
  if (!h) return std::nullopt;
  // The units are reached only when the heading passed, which keeps a failing accept to one error
  // dialog.
  std::optional<std::string> u = CheckTitleCode(units, unitsExists, prompter);
  if (!u) return std::nullopt;
  return ColumnTitle{std::move(*h), std::move(*u)};
}

}  // namespace quillet
