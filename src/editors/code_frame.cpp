/*
 * Turns a code frame's list text into a dictionary code and decides what text the frame inserts.
 * ExtractCode reads the code with ReadListCode and looks it up in the dataset. CodeToInsert then
 * adds the status question, and SearchFilterText reuses the lookup silently to decide whether a
 * search keeps its filter text. The ERR-ANALYS helpers format values and record lines, and the
 * FACILITY helpers join an INSTITUTE keyword's lines and split its parenthesised list. Every
 * dialog goes through the Prompter passed in, so dialogs appear in the order of the calls.
 */
#include "editors/code_frame.h"

#include <algorithm>
#include <cctype>

#include "core/keyword_lookup.h"
#include "dictionary/dataset.h"
#include "dictionary/dictionary_text.h"
#include "editors/keyword_records.h"

namespace quillet {

namespace {

// Marks a list entry that carries a description after its code; ExtractInstituteCode uses its
// presence to stay silent about a missing code.
constexpr std::string_view kListSeparator = " - ";

}  // namespace

const CodedKeywordDialog* FindCodedKeywordDialog(std::string_view keyword) {
  const auto it = std::find_if(kCodedKeywordDialogs.begin(), kCodedKeywordDialogs.end(),
                               [keyword](const CodedKeywordDialog& d) { return d.keyword == keyword; });
  return it == kCodedKeywordDialogs.end() ? nullptr : &*it;
}

DialogText CodedEditDialogText(std::string_view keyword) {
  const std::string word = KeywordSentenceCase(keyword);
  return {word + " edit", word + "1", word};
}

DialogText CodedNewDialogText(const CodedKeywordDialog& dialog) {
  return {std::string(dialog.caption), std::string(dialog.lexforTopic), std::string(dialog.programTopic)};
}

std::optional<std::string> ExtractCode(std::string_view listText, Dataset& dataset, bool reportMissing,
                                       Prompter& prompter) {
  const std::string code = ReadListCode(listText);
  // An empty code is never looked up. Locate also moves the cursor, which
  // StatusAllowsInsert(dataset) in CodeToInsert relies on.
  if (!code.empty() && dataset.Locate(code)) return code;
  if (reportMissing) prompter.ErrorDialog("Code does not exist");
  return std::nullopt;
}

bool StatusAllowsInsert(std::string_view statFlag, Prompter& prompter) {
  const std::string_view status = TrimText(statFlag);
  // The status is trimmed first, so a padded field such as "PRE " still passes.
  if (status == "PRE" || status == "TRA") return true;
  const std::string question = "Code " + std::string(StatusDescription(status)) + ". Continue to insert?";
  return prompter.ConfirmDialog(question, false) == DialogResult::Yes;
}

bool StatusAllowsInsert(const Dataset& dataset, Prompter& prompter) {
  return StatusAllowsInsert(dataset.FieldByName("statFlag"), prompter);
}

std::optional<std::string> CodeToInsert(std::string_view listText, Dataset& dataset, Prompter& prompter) {
  std::optional<std::string> code = ExtractCode(listText, dataset, true, prompter);
  // The status question comes only after the code is found, so a missing code gives one error and
  // no question.
  if (code && !StatusAllowsInsert(dataset, prompter)) code.reset();
  return code;
}

std::string SearchFilterText(std::string_view listText, Dataset& dataset) {
  if (TrimText(listText).empty()) return {};
  // With reportMissing false, ExtractCode never calls the prompter, so this one is never asked
  // anything.
  ScriptedPrompter unused;  // a lookup that does not report asks nothing
  if (ExtractCode(listText, dataset, false, unused)) return {};
  return std::string(listText);
}

std::string ErrValueText(std::string_view value) {
  std::string text(TrimText(value));
  // "5" becomes "5." while "0.5" stays as it is.
  if (!text.empty() && text.find('.') == std::string::npos) text += '.';
  return text;
}

std::string ErrValueInsertion(std::string_view value, bool correlationCoefficient) {
  std::string text = "," + ErrValueText(value);
  if (correlationCoefficient) text += ')';
  return text;
}

std::string ErrAnalysRecord(std::string_view code, std::string_view minimum, std::string_view maximum,
                            std::string_view correlation, Prompter& prompter) {
  const std::string low = ErrValueText(minimum);
  const std::string high = ErrValueText(maximum);
  const std::string coefficient = ErrValueText(correlation);
  std::string line = "(" + std::string(code);
  // With low empty and high "2.", the else branch writes ",," then "2.", giving (ERR-1,,2.).
  if (low.empty() && high.empty()) {
    if (!coefficient.empty()) prompter.InformDialog("Attention: Error Values are abcent");
  } else {
    line += "," + low;
    if (!high.empty()) line += "," + high;
    if (!coefficient.empty()) {
      // The extra comma leaves an empty maximum, so the coefficient keeps the fourth place:
      // (ERR-1,0.5,,0.3).
      if (high.empty()) line += ',';
      line += "," + coefficient;
    }
  }
  line += ')';
  return line;
}

std::vector<std::string> InstituteCodesOfText(const std::vector<std::string>& keywordLines) {
  std::string text;
  // Lines are joined with a blank, so a list broken across lines still splits only at commas.
  for (std::size_t i = 0; i < keywordLines.size(); ++i) {
    if (i > 0) text += ' ';
    text += keywordLines[i];
  }
  std::vector<std::string> codes;
  const std::size_t open = text.find('(');
  if (open == std::string::npos) return codes;
  const std::size_t close = text.find(')', open + 1);
  const std::string_view list =
      std::string_view(text).substr(open + 1, close == std::string::npos ? std::string::npos : close - open - 1);
  std::size_t start = 0;
  // The "<=" reads the piece after the last comma. For "A, ,B" this gives "A" and "B"; an empty
  // list yields one empty piece, which is skipped.
  while (start <= list.size()) {
    std::size_t comma = list.find(',', start);
    if (comma == std::string_view::npos) comma = list.size();
    const std::string_view code = TrimText(list.substr(start, comma - start));
    if (!code.empty()) codes.emplace_back(code);
    start = comma + 1;
  }
  return codes;
}

std::vector<std::string> FirstSubentryInstituteCodes(const EditorLines& lines, const std::vector<TSubent>& subentries) {
  if (subentries.empty()) return {};
  const TSubent& first = subentries.front();
  const int position = FindKeyword("INSTITUTE", first);
  // A position of 0 is taken to mean the first subentry has no INSTITUTE keyword.
  if (position == 0) return {};
  return InstituteCodesOfText(KeywordText(lines, KeywordRange(first, position)).Lines);
}

bool ListNamedInstitutesOnly(const std::vector<std::string>& namedCodes) { return namedCodes.size() >= 2; }

std::optional<std::string> ExtractInstituteCode(std::string_view listText, Dataset& institutes, Prompter& prompter) {
  // The separator is checked on the raw list text, before ReadListCode takes the code out of it.
  const bool withExpansion = listText.find(kListSeparator) != std::string_view::npos;
  const std::string code = ReadListCode(listText);
  if (!code.empty() && institutes.Locate(code)) return code;
  if (!withExpansion) prompter.ErrorDialog("Institute code does not exist");
  return std::nullopt;
}

}  // namespace quillet
