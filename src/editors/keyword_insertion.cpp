/*
 * Decides where a keyword dialog's text goes in the file and writes it there as records.
 * InsertKeyword checks the chosen option against the cursor context, asks through the Prompter
 * whether to cancel, replace or add, and then deletes and inserts lines through EditorLines. The
 * records come from FormatKeywordRecords; with option 4, WriteEditedRecords first tries to rewrite
 * only the records whose lines changed. DefaultInputOptions fills a dialog's option panel from the
 * same cursor context. PlanCurrentEdit finds what the current-edit command edits at the caret
 * line, and the text its dialog starts with.
 */
#include "editors/keyword_insertion.h"

#include <algorithm>
#include <array>

#include "core/records.h"
#include "core/windows1251.h"
#include "editors/free_text.h"
#include "editors/keyword_edit.h"
#include "editors/keyword_records.h"

namespace quillet {

namespace {

// Step 3 of InsertKeyword checks these keywords: writing one into the current subentry when its
// SeqNo is not 1 asks whether to cancel.
constexpr std::array<std::string_view, 5> kFirstSubentryKeywords = {"TITLE", "AUTHOR", "INSTITUTE", "REFERENCE",
                                                                    "HISTORY"};

// CurrentEditKeyword looks only in this table; PlanCurrentEdit's editable callback can narrow it
// further but never widen it.
constexpr std::array<std::string_view, 35> kEditableKeywords = {
    "CORRECTION", "INC-SPECT",  "COMMENT",   "CRITIQUE",  "INC-SOURCE", "INSTITUTE", "DETECTOR",
    "METHOD",     "ANALYSIS",   "ADD-RES",   "RESULT",    "AUTHOR",     "TITLE",     "FACILITY",
    "REFERENCE",  "REACTION",   "HISTORY",   "DECAY-DATA", "DECAY-MON", "STATUS",    "FLAG",
    "HALF-LIFE",  "REL-REF",    "MONIT-REF", "PART-DET",  "SAMPLE",     "ERR-ANALYS", "ASSUMED",
    "EXP-YEAR",   "MISC-COL",   "LEVEL-PROP", "MONITOR",  "RAD-DET",    "EN-SEC",    "MOM-SEC"};

template <std::size_t N>
bool OneOf(const std::array<std::string_view, N>& words, const std::string& word) {
  return std::find(words.begin(), words.end(), word) != words.end();
}

// Line numbers are 1-based and ranges are inclusive. A reversed range, or one that starts at 0 or
// ends past LineCount, is refused, and callers then delete nothing.
bool ValidRange(const EditorLines& lines, LineRange range) {
  return range.First >= 1 && range.First <= range.Last && range.Last <= lines.LineCount();
}

int InsertRecords(EditorLines& lines, int insertBefore, const std::vector<std::string>& records) {
  insertBefore = std::clamp(insertBefore, 1, lines.LineCount() + 1);
  for (std::size_t k = 0; k < records.size(); ++k)
    lines.InsertLineAt(insertBefore + static_cast<int>(k), records[k]);
  const int count = static_cast<int>(records.size());
  // The caret lands on the line after the last inserted record, and the page is marked modified
  // only if a record was inserted.
  lines.SetCaret({insertBefore + count, 1});
  if (count > 0) lines.SetModified(true);
  return count;
}

const TSubent* SubentAt(const std::vector<TSubent>& subentries, int index) {
  // An index of -1 (no current subentry) or one past the list gives null, which every caller
  // checks before using it.
  if (index < 0 || index >= static_cast<int>(subentries.size())) return nullptr;
  return &subentries[static_cast<std::size_t>(index)];
}

// The ENDBIB line of a subentry, or the end of the file when it has none.
int BeforeEndBib(const EditorLines& lines, const TSubent* subent) {
  // A subentry with no ENDBIB line, or with one outside the page, sends the records to the end of
  // the file.
  if (subent == nullptr || subent->EndBibLine < 1 || subent->EndBibLine > lines.LineCount())
    return lines.LineCount() + 1;
  return subent->EndBibLine;
}

// Option 4 record by record: when the dialog was given the keyword's text one line per record, the
// records whose line did not change stay (EditedKeywordRecords) and only the lines that differ are
// replaced, deleted or inserted. False when the text was not given so (the caller writes the whole).
bool WriteEditedRecords(EditorLines& lines, const KeywordInsertion& insertion) {
  // Returns false for a text the dialog was not given, author or no-title mode, or a range outside
  // the page. InsertKeyword then deletes the edited range and writes the whole text.
  if (!insertion.given || insertion.authorMode || insertion.noTitle || !ValidRange(lines, insertion.edited))
    return false;
  const LineRange range = insertion.edited;
  const KeywordTextResult shown = KeywordText(lines, range);
  // When the text the records show now differs from what the dialog was given, the line-to-record
  // mapping no longer holds, so the whole keyword is rewritten instead.
  if (KeywordTextChanged(shown.Lines, *insertion.given)) return false;
  KeywordEdit edit;
  edit.keyword = insertion.keyword;
  for (int n = range.First; n <= range.Last; ++n) edit.records.push_back(lines.RawLine(n));
  edit.given = *insertion.given;
  edit.returned = insertion.lines;
  // Pointer mode holds when the caller asks for it or when the existing records already use
  // pointers.
  edit.pointerMode = insertion.pointerMode || shown.UsesPointers;
  const std::optional<std::vector<std::string>> records = EditedKeywordRecords(edit);
  if (!records) return false;
  const std::vector<std::string>& before = edit.records;
  const std::vector<std::string>& after = *records;
  std::size_t head = 0;
  while (head < before.size() && head < after.size() && before[head] == after[head]) ++head;
  std::size_t tail = 0;
  // tail counts only over what head left, so the shared start and end never overlap. Example: 5
  // old and 6 new records, with the first 2 and last 3 equal, give head 2, tail 3, removed 0 and
  // added 1, so one line is inserted at First + 2.
  while (tail < before.size() - head && tail < after.size() - head &&
         before[before.size() - 1 - tail] == after[after.size() - 1 - tail])
    ++tail;
  const int first = range.First + static_cast<int>(head);
  const std::size_t removed = before.size() - head - tail;
  const std::size_t added = after.size() - head - tail;
  // With equal counts, the changed block is replaced line by line, and lines that already match
  // are not touched. Otherwise the old block is deleted and the new one inserted at the same
  // place.
  if (removed == added) {
    for (std::size_t k = 0; k < added; ++k)
      if (before[head + k] != after[head + k]) lines.ReplaceLine(first + static_cast<int>(k), after[head + k]);
  } else {
    if (removed > 0) lines.DeleteLines(first, static_cast<int>(removed));
    for (std::size_t k = 0; k < added; ++k) lines.InsertLineAt(first + static_cast<int>(k), after[head + k]);
  }
  lines.SetCaret({first, 1});
  // When every record matched, nothing is written and the page stays unmodified, but true is still
  // returned, so the caller writes nothing more.
  if (removed > 0 || added > 0) lines.SetModified(true);
  return true;
}

}  // namespace

InputOptions DefaultInputOptions(OptionRule rule, const CursorContext& context, int currentSeqNo) {
  const CursorContext& c = context;
  // These are the positions that take no keyword text at the cursor, the same list as step 2 of
  // InsertKeyword.
  const bool blocked = c.InCommon || c.OnSubentBounds || c.OnBibLine || c.OnNoCommon;
  const bool cursorOk = c.InSubent && !blocked && !c.InData;
  const bool first = c.InSubent && currentSeqNo == 1;
  const bool notFirst = c.InSubent && currentSeqNo != 1;

  InputOptions o;
  // End of File is always enabled, and Subentry 001 is enabled for every rule except
  // NotInFirstSubentry and Reaction.
  o.subentry001 = true;
  o.endOfFile = true;
  switch (rule) {
    case OptionRule::General:
      // Example: with the cursor in a DATA section of a subentry, cursorOk is false, so the
      // default option is Current Subentry and Cursor Position is disabled.
      o.option = cursorOk ? kCursorPosition : c.InSubent ? kCurrentSubentry : kSubentry001;
      o.cursorPosition = cursorOk;
      o.currentSubentry = c.InSubent;
      break;
    case OptionRule::FirstSubentryOnly:
    case OptionRule::Author: {
      // AUTHOR may go before a line of a DATA section too.
      const bool ok = rule == OptionRule::Author ? c.InSubent && !blocked : cursorOk;
      o.option = ok && first ? kCursorPosition : first ? kCurrentSubentry : kSubentry001;
      o.cursorPosition = ok && first;
      o.currentSubentry = first;
      break;
    }
    case OptionRule::NotInFirstSubentry:
    case OptionRule::Reaction:
      // Outside the later subentries both rules default to End of File, an enabled choice.
      o.option = cursorOk && notFirst ? kCursorPosition : notFirst ? kCurrentSubentry : kEndOfFile;
      o.cursorPosition = cursorOk && notFirst;
      o.subentry001 = false;
      o.currentSubentry = notFirst;
      break;
    case OptionRule::Common:
      o.option = c.InSubent ? kCurrentSubentry : kSubentry001;
      o.cursorPosition = false;
      o.currentSubentry = c.InSubent;
      break;
  }
  return o;
}

int AskReplaceOrAdd(const std::string& keyword, bool silent, Prompter& prompter,
                    const std::function<int(const std::string&)>& chooseInputMode) {
  // Silent means replace without asking. For TITLE, the only question is yes or no: No cancels,
  // and TITLE is never added to.
  if (silent) return 0;
  if (keyword == "TITLE")
    return prompter.ConfirmDialog("ENTRY already contains TITLE. Replace information?", false) == DialogResult::Yes
               ? 0
               : -1;
  if (!chooseInputMode) return -1;
  const int way = chooseInputMode(keyword);
  // Without a chooser, or for any answer other than 0 or 1, the result is cancel.
  return way == 0 || way == 1 ? way : -1;
}

std::string CleanLine(std::string_view line, int index, int lastIndex, bool isLast, bool authorMode,
                      bool useSpaceInAuthorList) {
  // The last line is the one isLast names; lastIndex only tells the caller's count.
  static_cast<void>(lastIndex);
  return CleanTextLine(line, index == 0, isLast, authorMode, useSpaceInAuthorList, ",");
}

int WriteKeywordText(EditorLines& lines, int insertBefore, const std::string& keyword,
                     const std::vector<std::string>& textLines, bool pointerMode, bool authorMode, bool noTitle,
                     bool useSpaceInAuthorList) {
  const std::vector<std::string> records =
      FormatKeywordRecords(keyword, textLines, pointerMode, authorMode, noTitle, useSpaceInAuthorList);
  RedrawOff redraw(lines);
  return InsertRecords(lines, insertBefore, records);
}

bool InsertKeyword(InsertionContext& context, const KeywordInsertion& insertion) {
  EditorLines& lines = context.lines;
  const std::string& k = insertion.keyword;
  const int option = insertion.option;
  auto records = [&](const std::string& keyword) {
    return FormatKeywordRecords(keyword, insertion.lines, insertion.pointerMode, insertion.authorMode,
                                insertion.noTitle, context.useSpaceInAuthorList);
  };
  // A text that gives no record changes nothing; in particular the keyword being edited stays. So
  // does a dialog closed with OK on the text it was given: the records stay byte for byte.
  const std::vector<std::string> formatted = records(k);
  // Both checks come before any question, so an empty or unchanged text never prompts the user.
  if (formatted.empty()) return false;
  if (insertion.given && !KeywordTextChanged(*insertion.given, insertion.lines)) return false;

  // 1. A file of fewer than two lines takes the text at its end.
  if (lines.LineCount() < 2) {
    RedrawOff redraw(lines);
    return InsertRecords(lines, lines.LineCount() + 1, formatted) > 0;
  }

  // Step 2 stops only on a Yes answer; answering No goes on and inserts at the cursor anyway.
  const CursorContext& c = context.position.Context;
  const TSubent* current = SubentAt(context.subentries, context.position.CurrentSubent);
  const TSubent* first = SubentAt(context.subentries, 0);
  Prompter& prompter = context.prompter;

  // 2. Positions that take no keyword text.
  if (option == kCursorPosition && (c.InCommon || c.InData || c.OnSubentBounds || c.OnBibLine || c.OnNoCommon) &&
      prompter.ConfirmDialog("Keyword input is not allowed at this cursor position . Cancel?", false) ==
          DialogResult::Yes)
    return false;

  // 3. Entry-wide keywords belong to the first subentry.
  const bool intoCurrent = (option == kCursorPosition && c.InBib) || option == kCurrentSubentry;
  // The check runs only when the current subentry is known; a No answer writes the entry-wide
  // keyword into the later subentry.
  if (intoCurrent && OneOf(kFirstSubentryKeywords, k) && current != nullptr && current->SeqNo != 1 &&
      prompter.ConfirmDialog(k + " information is not allowed in this SUBENTRY. Cancel?", false) == DialogResult::Yes)
    return false;

  // 4. Replace or add when the subentry already holds the keyword.
  enum class Way { New, Replace, Add } way = Way::New;
  const TSubent* holder = nullptr;
  // A holder is looked up only for the current subentry (cursor in BIB, or Current Subentry) and
  // for Subentry 001. Cursor positions outside BIB, End of File and option 4 never ask about
  // replacing or adding.
  if (intoCurrent && current != nullptr && FindKeyword(k, *current) > 0)
    holder = current;
  else if (option == kSubentry001 && first != nullptr && FindKeyword(k, *first) > 0)
    holder = first;
  if (holder != nullptr) {
    const int answer = AskReplaceOrAdd(k, insertion.silent, prompter, context.chooseInputMode);
    if (answer < 0) return false;
    way = answer == 0 ? Way::Replace : Way::Add;
  }

  // 5. Where the records go.
  RedrawOff redraw(lines);
  const int endOfFile = lines.LineCount() + 1;
  // The keyword is cleared only for Add. Step 6 then formats the text again with columns 1-10
  // blank, so it continues the existing keyword after that keyword's last line.
  std::string keyword = k;
  int at = endOfFile;
  // If the record-by-record rewrite applies, it is the whole write. Otherwise the edited lines are
  // deleted and the full text goes in their place, or at the end of the file if the range is
  // invalid.
  if (option == kInPlaceOfEdited) {
    if (WriteEditedRecords(lines, insertion)) return true;
    if (ValidRange(lines, insertion.edited)) {
      lines.DeleteLines(insertion.edited.First, insertion.edited.Last - insertion.edited.First + 1);
      at = insertion.edited.First;
    }
  } else if (way != Way::New) {
    // An invalid range (for example, a subentry without ENDBIB) replaces nothing, and the records
    // go to the end of the file.
    const LineRange range = KeywordRange(*holder, FindKeyword(k, *holder));
    if (ValidRange(lines, range)) {
      if (way == Way::Replace) {
        lines.DeleteLines(range.First, range.Last - range.First + 1);
        at = range.First;
      } else {
        keyword.clear();
        at = range.Last + 1;
      }
    }
  } else if (option == kCursorPosition) {
    const int caretLine = lines.GetCaret().line;
    // The caret may stand on the line just past the end of the file; that position appends the
    // records.
    if (caretLine >= 1 && caretLine <= endOfFile) at = caretLine;
  } else if (option == kCurrentSubentry) {
    at = BeforeEndBib(lines, current);
  } else if (option == kSubentry001) {
    at = BeforeEndBib(lines, first);
  }

  // 6. The records.
  InsertRecords(lines, at, keyword == k ? formatted : records(keyword));
  return true;
}

bool CurrentEditKeyword(const std::string& keyword) { return OneOf(kEditableKeywords, keyword); }

std::vector<std::string> AuthorLinesForEditing(std::vector<std::string> lines) {
  return AuthorEditLines(std::move(lines));
}

CurrentEditPlan PlanCurrentEdit(const EditorLines& lines, const std::vector<TSubent>& subentries, int caretLine,
                                Prompter& prompter, const std::function<bool(const std::string&)>& editable) {
  CurrentEditPlan plan;
  static constexpr std::string_view kNotProvided = "Edit is not provided for this keyword";
  // The scan passes the prompter, so fault messages are shown to the user before any check below.
  const PositionAnalysis position = AnalysePosition(subentries, caretLine, true, &prompter);
  const CursorContext& c = position.Context;
  const TSubent* subent = SubentAt(subentries, position.CurrentSubent);
  if (!c.InSubent || subent == nullptr) {
    prompter.InformDialog("Select position for editing in file");
    return plan;
  }
  if (!ConfirmEditDespiteErrors(*subent, prompter)) return plan;
  if (c.OnSubentBounds || c.OnBibLine || c.OnEndBibLine) {
    prompter.InformDialog(std::string(kNotProvided));
    return plan;
  }
  // The subentry is recorded before the Common and Data cases return, so those editors know which
  // subentry to open.
  plan.subentry = position.CurrentSubent;
  if (c.InCommon || c.OnNoCommon) {
    plan.target = EditTarget::Common;
    return plan;
  }
  if (c.InData) {
    plan.target = EditTarget::Data;
    return plan;
  }
  // A caret in a subentry but outside BIB, or a BIB without keywords, gives target None with no
  // message.
  if (!c.InBib || subent->KeywordCount < 1) {
    plan.subentry = -1;
    return plan;
  }
  // p is the keyword's 1-based index within the subentry, which is why the lookup into Keywords
  // subtracts one.
  const int p = KeywordAtLine(*subent, caretLine);
  const std::string& keyword = subent->Keywords[static_cast<std::size_t>(p - 1)].Name;
  if (!CurrentEditKeyword(keyword) || (editable && !editable(keyword))) {
    prompter.InformDialog(std::string(kNotProvided));
    plan.subentry = -1;
    return plan;
  }
  plan.target = EditTarget::Keyword;
  plan.keyword = keyword;
  plan.range = KeywordRange(*subent, p);
  const KeywordTextResult text = KeywordText(lines, plan.range);
  plan.text = text.Lines;
  plan.usesPointers = text.UsesPointers;
  // A range of one record with no text means the keyword line stands alone. Its dialog then
  // replaces it without asking.
  plan.silent = plan.range.First == plan.range.Last && plan.text.empty();
  return plan;
}

}  // namespace quillet
