#include "workspace/entry_numbering.h"

#include <algorithm>
#include <cctype>

#include "core/position.h"

namespace quillet {

namespace {

// Columns first..last (1-based, inclusive) of a line; shorter lines give what they have.
std::string Columns(std::string_view line, int first, int last = -1) {
  // A line that ends before column first gives an empty string.
  const auto start = static_cast<std::size_t>(first - 1);
  if (line.size() <= start) return {};
  if (last < 0) return std::string(line.substr(start));
  // substr clamps the length, so a 30-character line asked for columns 26-33 gives its characters
  // 26 to 30.
  return std::string(line.substr(start, static_cast<std::size_t>(last - first + 1)));
}

bool AllDigits(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Sequence 7 gives "007".
std::string SequenceDigits(int seqNo) { return PadLeftTo(std::to_string(seqNo), '0', 3); }

// Puts the new ENTRY record in place of line 1 when that is an ENTRY record, else before it.
void PutEntryRecord(EditorLines& lines, const std::string& record) {
  // Replacing keeps two ENTRY records from stacking at the top.
  if (lines.LineCount() >= 1 && IsEntryRecord(lines.Line(1)))
    lines.ReplaceLine(1, record);
  else
    lines.InsertLineAt(1, record);
}

// The subentries a target names, as indices of the list.
std::vector<int> Subjects(const std::vector<TSubent>& subentries, SubentTarget target, const std::vector<int>& selected,
                          int current) {
  std::vector<int> subjects;
  const int count = static_cast<int>(subentries.size());
  switch (target) {
    case SubentTarget::EntryRecord:
      break;
    case SubentTarget::Subent001:
      if (count > 0) subjects.push_back(0);
      break;
    case SubentTarget::Current:
      if (current >= 0 && current < count) subjects.push_back(current);
      break;
    case SubentTarget::Selected:
      for (int index : selected)
        if (index >= 0 && index < count) subjects.push_back(index);
      break;
    case SubentTarget::All:
      for (int index = 0; index < count; ++index) subjects.push_back(index);
      break;
  }
  return subjects;
}

}  // namespace

bool IsEntryRecord(std::string_view line) {
  // A line starting with a blank is never an ENTRY record, even if its key reads ENTRY.
  return !line.empty() && line.front() != ' ' && KeywordKey(line) == "ENTRY";
}

bool HasEndEntryRecord(const EditorLines& lines) {
  // Searches from the end; a line keyed ENDENTRY anywhere in the buffer counts.
  for (int n = lines.LineCount(); n >= 1; --n)
    if (LineKey(lines.Line(n)) == "ENDENTRY") return true;
  return false;
}

int FindEntryLine(const EditorLines& lines) {
  for (int n = 1; n <= lines.LineCount(); ++n)
    if (IsEntryRecord(lines.Line(n))) return n;
  // -1 when no line is an ENTRY record.
  return -1;
}

std::string EntryDateOf(const EditorLines& lines) {
  if (lines.LineCount() < 1) return {};
  return Trim(Columns(lines.Line(1), 26, 33));
}

std::string EntryRecordWithNumber(std::string_view entryLine, std::string_view entryNumber) {
  // Columns 1-17 are kept, the number is put from column 18, and the text from column 23 on is
  // kept, so a five-character number fills columns 18-22.
  return PlaceAtColumn(Columns(entryLine, 1, 17), 18, entryNumber) + Columns(entryLine, 23);
}

std::string EntryRecordWithDate(std::string_view entryLine, std::string_view date) {
  // Likewise, an eight-character date fills columns 26-33 between the kept columns 1-25 and 34
  // onward.
  return PlaceAtColumn(Columns(entryLine, 1, 25), 26, date) + Columns(entryLine, 34);
}

int RewriteSubentRecords(EditorLines& lines, const KeywordCodes& codes, std::string_view entryNumber,
                         std::string_view entryDate, bool setDate, bool renumber) {
  const std::vector<TSubent> subentries = ParseStructure(lines, codes);
  const Caret caret = lines.GetCaret();
  int rewritten = 0;
  {
    RedrawOff redrawOff(lines);
    for (const TSubent& subent : subentries) {
      // The entry number plus the three-digit sequence: "12345" with SeqNo 2 gives "12345002".
      const std::string expected = std::string(entryNumber) + SequenceDigits(subent.SeqNo);
      // A header already holding that number is skipped only when the date is not being set.
      if (subent.Number == expected && !setDate) continue;
      const std::string old = lines.Line(subent.SubentLine);
      // With setDate the old keyword columns 1-14 are kept; otherwise the keyword is rebuilt from
      // IsNoSubent.
      std::string record = setDate ? PadRightTo(Columns(old, 1, 14), 14, true)
                                   : PadRightTo(subent.IsNoSubent ? "NOSUBENT" : "SUBENT", 14, true);
      // renumber writes the expected number; otherwise the new entry number goes before the old
      // sequence in columns 20-22.
      record += renumber ? expected : std::string(entryNumber) + PadRightTo(Columns(old, 20, 22), 3, true);
      // With setDate the date goes at column 26 and the old text from column 34 follows; without
      // it, the old text from column 23 follows.
      if (setDate)
        record = PlaceAtColumn(record, 26, entryDate) + Columns(old, 34);
      else
        record += Columns(old, 23);
      // Only records that changed are replaced and counted.
      if (record != old) {
        lines.ReplaceLine(subent.SubentLine, record);
        ++rewritten;
      }
    }
  }
  // The caret is restored after the RedrawOff scope has ended.
  lines.SetCaret(caret);
  return rewritten;
}

EntryHeaderChange SetEntryNumber(EditorLines& lines, const KeywordCodes& codes, std::string_view boxText,
                                 const CalendarDate& today) {
  EntryHeaderChange change;
  const std::string text = Trim(boxText);
  // Trimmed text of four characters or fewer does nothing; "123456" uses "12345".
  if (text.size() <= 4) return change;
  change.entryNumber = text.substr(0, 5);
  const std::string first = lines.LineCount() >= 1 ? lines.Line(1) : std::string();
  change.entryDate = Columns(first, 26, 33);
  const bool entryRecord = IsEntryRecord(first);
  if (!entryRecord && !(change.entryDate.size() == 8 && AllDigits(change.entryDate)))
    change.entryDate = DateStamp(today);
  // An existing ENTRY record keeps its date and gets only the new number; otherwise a new record
  // is made.
  const std::string record = entryRecord ? EntryRecordWithNumber(first, change.entryNumber)
                                         : MakeEntryRecord(change.entryNumber, change.entryDate, false, today);
  {
    RedrawOff redrawOff(lines);
    PutEntryRecord(lines, record);
    // Every subentry header gets the new entry number before its old sequence, and the entry date.
    RewriteSubentRecords(lines, codes, change.entryNumber, change.entryDate, true, false);
    lines.SetCaret({1, 1});
  }
  change.applied = true;
  return change;
}

EntryHeaderChange SetEntryDate(EditorLines& lines, const KeywordCodes& codes, std::string_view entryNumber,
                               std::string_view dateText) {
  EntryHeaderChange change;
  // Text shorter than eight characters does nothing; longer text is cut to eight.
  if (dateText.size() <= 7) return change;
  change.entryDate = std::string(dateText.substr(0, 8));
  change.entryNumber = std::string(entryNumber);
  const std::string first = lines.LineCount() >= 1 ? lines.Line(1) : std::string();
  const std::string record = IsEntryRecord(first) ? EntryRecordWithDate(first, change.entryDate)
                                                  : MakeEntryRecord(entryNumber, change.entryDate, false);
  {
    RedrawOff redrawOff(lines);
    PutEntryRecord(lines, record);
    RewriteSubentRecords(lines, codes, entryNumber, change.entryDate, true, false);
    lines.SetCaret({1, 1});
  }
  change.applied = true;
  return change;
}

std::string FileNameForEntry(const std::string& path, std::string_view entryNumber) {
  const std::size_t slash = path.find_last_of("/\\");
  const std::string folder = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
  const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  const std::size_t dot = name.find_last_of('.');
  const std::string extension = dot == std::string::npos ? std::string() : name.substr(dot);
  return folder + std::string(entryNumber) + extension;
}

std::string ProposedEntryNumber(const std::vector<TSubent>& subentries) {
  if (subentries.empty()) return {};
  // The first five characters of the first subentry's number, or all of them when it is shorter.
  return subentries.front().Number.substr(0, std::min<std::size_t>(5, subentries.front().Number.size()));
}

void InsertEntryTitle(EditorLines& lines, std::string_view entryNumber, bool flagC, const CalendarDate& today) {
  std::string number(entryNumber);
  // The entry number is upper-cased before the record is made.
  for (char& c : number) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  {
    RedrawOff redrawOff(lines);
    lines.InsertLineAt(1, MakeEntryRecord(number, DateStamp(today), flagC, today));
    // Opening a file already ends it with ENDENTRY: a second one would close an entry twice.
    if (!HasEndEntryRecord(lines)) lines.InsertLineAt(lines.LineCount() + 1, SectionWord(kEndEntry));
  }
  lines.SetCaret({1, 12});
}

void FlagSubent(EditorLines& lines, const TSubent& subent, char flag, bool flagInColumn80, const CalendarDate& today) {
  // A header line outside the buffer leaves the buffer unchanged.
  if (subent.SubentLine < 1 || subent.SubentLine > lines.LineCount()) return;
  lines.ReplaceLine(subent.SubentLine, RebuildFlaggedHeader(lines.Line(subent.SubentLine), flag, flagInColumn80, today));
}

bool FlagEntry(EditorLines& lines, bool flagInColumn80, const CalendarDate& today) {
  const int entryLine = FindEntryLine(lines);
  // Returns false, with no edit, when no line is an ENTRY record.
  if (entryLine < 0) return false;
  lines.ReplaceLine(entryLine, RebuildFlaggedHeader(lines.Line(entryLine), 'C', flagInColumn80, today));
  return true;
}

int CurrentSubentIndex(const std::vector<TSubent>& subentries, int caretLine, bool report, Prompter* prompter) {
  const PositionAnalysis position = AnalysePosition(subentries, caretLine, report, prompter);
  // -1 when the caret is not inside a subentry.
  return position.Context.InSubent ? position.CurrentSubent : -1;
}

int ApplyAlterationFlag(EditorLines& lines, const KeywordCodes& codes, char flag, SubentTarget target,
                        const std::vector<int>& selected, bool flagInColumn80, Prompter& prompter,
                        const CalendarDate& today) {
  const std::vector<TSubent> subentries = ParseStructure(lines, codes);
  const Caret caret = lines.GetCaret();
  int current = -1;
  if (target == SubentTarget::Current) {
    // Here the position analysis may report through the prompter; AddHistoryACommand asks it for
    // no report.
    current = CurrentSubentIndex(subentries, caret.line, true, &prompter);
    if (current < 0) {
      prompter.InformDialog(kSelectSubentMessage);
      return 0;
    }
  }
  // Flag 'C' also flags the ENTRY record, except when only the current subentry is targeted.
  const bool withEntry = flag == 'C' && target != SubentTarget::Current;
  int flagged = 0;
  {
    RedrawOff redrawOff(lines);
    // The ENTRY record counts only when one was found and flagged.
    if (withEntry && FlagEntry(lines, flagInColumn80, today)) ++flagged;
    for (int index : Subjects(subentries, target, selected, current)) {
      FlagSubent(lines, subentries[static_cast<std::size_t>(index)], flag, flagInColumn80, today);
      ++flagged;
    }
  }
  lines.SetCaret(caret);
  return flagged;
}

int AddHistoryA(EditorLines& lines, const TSubent& subent, const CalendarDate& today) {
  for (const TKeyword& keyword : subent.Keywords) {
    // The record goes right after the first HISTORY keyword that has a line. Failing that, it goes
    // before the subentry's EndBibLine. Returns the inserted line, or 0 when there is neither.
    if (keyword.Name != "HISTORY" || keyword.Line < 1) continue;
    lines.InsertLineAt(keyword.Line + 1, MakeHistoryARecord(true, today));
    return keyword.Line + 1;
  }
  if (subent.EndBibLine < 1) return 0;
  lines.InsertLineAt(subent.EndBibLine, MakeHistoryARecord(false, today));
  return subent.EndBibLine;
}

int AddHistoryACommand(EditorLines& lines, const KeywordCodes& codes, SubentTarget target,
                       const std::vector<int>& selected, Prompter& prompter, const CalendarDate& today) {
  std::vector<TSubent> subentries = ParseStructure(lines, codes);
  Caret caret = lines.GetCaret();
  int current = -1;
  if (target == SubentTarget::Current) {
    current = CurrentSubentIndex(subentries, caret.line, false, nullptr);
    if (current < 0) {
      prompter.InformDialog(kSelectSubentMessage);
      return 0;
    }
  }
  int inserted = 0;
  {
    RedrawOff redrawOff(lines);
    for (int index : Subjects(subentries, target, selected, current)) {
      if (index >= static_cast<int>(subentries.size())) continue;
      const int line = AddHistoryA(lines, subentries[static_cast<std::size_t>(index)], today);
      if (line == 0) continue;
      ++inserted;
      // An insertion at or above the caret moves it down one line, so it stays on the same text.
      if (line <= caret.line) ++caret.line;
      // Each insertion shifts the following lines, so the structure is parsed again before the
      // next subject. The indices from Subjects are used against each fresh parse.
      subentries = ParseStructure(lines, codes);
    }
  }
  lines.SetCaret(caret);
  return inserted;
}

}  // namespace quillet
