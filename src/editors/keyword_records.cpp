/*
 * Builds the small records and dialog settings of the free-text keyword editors: FLAG lines with a
 * stepping counter, the four-character EXP-YEAR record, the dated HISTORY code checked against a
 * dataset, AUTHOR lines with the list's enclosing parentheses removed, transliterated lines, edit
 * captions, and the generic free-text dialog setup. Almost all functions are pure string work.
 * HistoryCode alone touches a dataset, moving its cursor, and may raise an error dialog through
 * the Prompter. FreeTextDialogFor matches the trimmed keyword exactly against a fixed four-entry
 * table.
 */
#include "editors/keyword_records.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "dictionary/dataset.h"
#include "dictionary/dictionary_text.h"

namespace quillet {

std::string FlagLine(int flag, std::string_view comment) {
  std::string line = "(" + std::to_string(flag) + ".) ";
  line += comment;
  return line;
}

std::string AddFlag(FlagInput& input) {
  std::string line = FlagLine(input.flag, input.comment);
  // The line is built before the increment, so a first Add with flag 1 writes "(1.) ..." and
  // leaves 2 for the next call.
  ++input.flag;
  input.comment.clear();
  return line;
}

bool YearRecordAllowed(std::string_view text) { return TrimText(text).size() > 3; }

std::string YearRecord(std::string_view text) {
  if (!YearRecordAllowed(text)) return {};
  return "(" + std::string(TrimText(text).substr(0, 4)) + ")";
}

std::string HistoryEntryCode(const HistoryDate& date, std::string_view code) {
  char digits[32];
  // Zero padding keeps the fields aligned: year 987, month 3, day 5 gives "09870305". snprintf
  // truncates rather than overrunning the 32-byte buffer.
  std::snprintf(digits, sizeof digits, "%04d%02d%02d", date.year, date.month, date.day);
  return std::string(digits) + std::string(code);
}

std::optional<std::string> HistoryCode(std::string_view listText, Dataset& histTbl, Prompter& prompter) {
  const std::string code = ReadListCode(listText);
  // The code is returned only when it is non-empty, the dataset is active and Locate finds it.
  if (!code.empty() && histTbl.Active() && histTbl.Locate(code)) return code;
  // Only text without " - " reports an error; a list line whose code is missing gives nothing
  // silently.
  if (listText.find(" - ") == std::string_view::npos) prompter.ErrorDialog(std::string(kCodeDoesNotExist));
  return std::nullopt;
}

TextLines AuthorEditLines(TextLines lines) {
  if (lines.empty()) return lines;
  std::string& first = lines.front();
  // A list with pointers ("1(A.B.Smith)") is edited as it stands: each list keeps its parentheses.
  if (first.size() >= 2 && first[0] != '(' && first[0] != ' ' && first[1] == '(') return lines;
  const std::size_t start = first.find_first_not_of(' ');
  // Any leading blanks are erased along with the first "(".
  if (start != std::string::npos && first[start] == '(') first.erase(0, start + 1);
  std::string& last = lines.back();
  last = std::string(TrimRightText(last));
  // The final ")" goes when it closes the list; text after the list ("(A.Smith) A.Smith = A.Smyth (in
  // SNP,20,574)") keeps its own parentheses.
  int depth = 1;
  // depth starts at 1 for the "(" already removed, and the scan stops as soon as depth reaches 0.
  // For {"A.Smith,", "B.Jones)"}, the ")" brings depth to 0 on the last character of the last
  // line, so it is dropped.
  bool closesAtTheEnd = false;
  for (std::size_t k = 0; k < lines.size() && depth > 0; ++k) {
    for (std::size_t i = 0; i < lines[k].size() && depth > 0; ++i) {
      depth += lines[k][i] == '(' ? 1 : lines[k][i] == ')' ? -1 : 0;
      closesAtTheEnd = depth == 0 && k + 1 == lines.size() && i + 1 == lines[k].size();
    }
  }
  // The right-trim above ensures trailing blanks cannot hide the closing ")" from this check.
  if (closesAtTheEnd) last.pop_back();
  return lines;
}

TextLines TransliterateLines(const TextLines& lines) {
  TextLines converted;
  converted.reserve(lines.size());
  for (const std::string& line : lines) converted.push_back(CyrillicToLatin(line));
  return converted;
}

std::string EditCaption(std::string_view caption) {
  // A caption of five characters or fewer becomes just "Edit".
  const std::size_t keep = caption.size() > 5 ? caption.size() - 5 : 0;
  return std::string(caption.substr(0, keep)) + "Edit";
}

std::string KeywordSentenceCase(std::string_view keyword) {
  return ConvertCase(TrimText(keyword), CaseRule::Sentence);
}

namespace {

struct FreeTextKeyword {
  std::string_view keyword;
  std::string_view caption;
  std::string_view programTopic;
};

constexpr std::array<FreeTextKeyword, 4> kFreeTextKeywords = {{
    {"COMMENT", "Pertinent Information", "Comment"},
    {"CORRECTION", "Data Corrections", "Correction"},
    {"CRITIQUE", "Comments on Data Quality", "Critique"},
    {"INC-SPECT", "Characteristics of Incident-Projectile Beam", "Inc_spect"},
}};

}  // namespace

std::optional<FreeTextDialogSetup> FreeTextDialogFor(std::string_view keyword, bool editMode) {
  const std::string_view name = TrimText(keyword);
  for (const FreeTextKeyword& k : kFreeTextKeywords) {
    if (k.keyword != name) continue;
    FreeTextDialogSetup setup;
    setup.label = std::string(k.keyword) + " :";
    if (editMode) {
      const std::string sentence = KeywordSentenceCase(k.keyword);
      setup.caption = sentence + " Editing";
      setup.lexforTopic = sentence;
      setup.programTopic = sentence;
    } else {
      setup.caption = k.caption;
      setup.programTopic = k.programTopic;
      // For a new COMMENT this gives caption "Pertinent Information", programTopic "Comment" and
      // lexforTopic "Comment1". In edit mode it gives "Comment Editing" and "Comment" for both
      // topics.
      setup.lexforTopic = std::string(k.programTopic) + "1";
    }
    return setup;
  }
  return std::nullopt;
}

}  // namespace quillet
