/*
 * Chooses subentry numbers and places new subentries in the editor's lines. A number is read from
 * the last three characters of a SUBENT number and falls back to SeqNo. SuggestedSubentryNumber
 * proposes a free number and ReadSubentryNumber checks a typed one against those in use. The Place
 * functions then find the insertion line (before ENDENTRY, after the current subentry, or in place
 * of subentry 001) and insert the whole subentry in one step with the caret on its SUBENT record.
 * Line numbers are 1-based.
 */
#include "creation/subentry_placement.h"

#include <algorithm>
#include <charconv>
#include <string_view>

#include "creation/new_subentry.h"

namespace quillet {

namespace {

// The subentry before line `before` in one insertion, the caret on its SUBENT record.
void InsertSubentry(EditorLines& lines, int before, const std::vector<std::string>& records) {
  // Redrawing stays off until this scope ends, and all records go in with one InsertLines call,
  // each given the same line `before`.
  RedrawOff redraw(lines);
  std::vector<LineInsertion> insertions;
  insertions.reserve(records.size());
  for (const std::string& record : records) insertions.push_back({before, record});
  lines.InsertLines(insertions);
  // The caret goes to column 1 of line `before`, where the SUBENT record now sits.
  lines.SetCaret({before, 1});
}

// A subentry counts as ended only when its ENDSUBENT line comes after its SUBENT line.
bool HasEnd(const TSubent& subent) { return subent.EndSubentLine > subent.SubentLine; }

// The highest number a SUBENT record's three digits hold.
constexpr int kMaxSubentryNumber = 999;

}  // namespace

int SubentryNumberOf(const TSubent& subent) {
  const std::string& number = subent.Number;
  // Only the last three characters are read: a Number ending in "007" gives 7, and "000",
  // non-digits or a Number shorter than three characters fall back to SeqNo.
  if (number.size() >= 3) {
    const std::string_view last = std::string_view(number).substr(number.size() - 3);
    int value = 0;
    const auto [end, ec] = std::from_chars(last.data(), last.data() + last.size(), value);
    if (ec == std::errc() && end == last.data() + last.size() && value > 0) return value;
  }
  return subent.SeqNo;
}

std::vector<int> SubentryNumbersInUse(const std::vector<TSubent>& subentries) {
  std::vector<int> numbers;
  numbers.reserve(subentries.size());
  for (const TSubent& subent : subentries) numbers.push_back(SubentryNumberOf(subent));
  return numbers;
}

int SuggestedSubentryNumber(const std::vector<TSubent>& subentries, int currentSubent, SubentryPlace place) {
  const std::vector<int> used = SubentryNumbersInUse(subentries);
  const auto free = [&](int n) { return std::find(used.begin(), used.end(), n) == used.end(); };
  const int count = static_cast<int>(subentries.size());
  int start = 2;
  // AfterCurrent starts just above the current subentry's number; otherwise the scan starts above
  // the highest number in use, and an entry with no subentries starts at 2. With numbers {1, 2, 5}
  // and current index 1, AfterCurrent gives 3 and the other place gives 6.
  if (place == SubentryPlace::AfterCurrent && currentSubent >= 0 && currentSubent < count)
    start = used[static_cast<std::size_t>(currentSubent)] + 1;
  else if (!used.empty())
    start = *std::max_element(used.begin(), used.end()) + 1;
  // Keeps the scan from starting below 1 when a fallback SeqNo is zero or negative.
  start = std::max(start, 1);
  for (int n = start; n <= kMaxSubentryNumber; ++n)
    if (free(n)) return n;
  // A second scan from 2 finds any gap below start; if no number from 2 to 999 is free, start is
  // returned unchanged.
  for (int n = 2; n <= kMaxSubentryNumber; ++n)
    if (free(n)) return n;
  return start;
}

// Pads to three digits with leading zeros, so 7 becomes "007".
std::string SubentryNumberText(int number) { return PadLeftTo(std::to_string(number), '0', 3); }

std::string SubentryNumberInUseMessage(int number) {
  return "SUBENTRY " + SubentryNumberText(number) + " already exists in this ENTRY";
}

std::optional<int> ReadSubentryNumber(const std::string& text, Prompter& prompter, const std::vector<int>& inUse) {
  const std::string trimmed = Trim(text);
  int value = 0;
  const auto [end, ec] = std::from_chars(trimmed.data(), trimmed.data() + trimmed.size(), value);
  // The whole trimmed text must parse, so " 12a" or an empty box fails; the message quotes the
  // text as typed, untrimmed.
  if (trimmed.empty() || ec != std::errc() || end != trimmed.data() + trimmed.size()) {
    prompter.ErrorDialog("'" + text + "' is not a valid integer value");
    return std::nullopt;
  }
  // Checks run in order: the text must parse, then lie in 1 .. 999, then be unused. Each failure
  // shows one error dialog and returns nothing.
  if (value < 1 || value > kMaxSubentryNumber) {
    prompter.ErrorDialog("Subentry number " + trimmed + " is out of range 1 to 999");
    return std::nullopt;
  }
  if (std::find(inUse.begin(), inUse.end(), value) != inUse.end()) {
    prompter.ErrorDialog(SubentryNumberInUseMessage(value));
    return std::nullopt;
  }
  return value;
}

int EndOfFileLine(const EditorLines& lines) {
  const int count = lines.LineCount();
  if (count > 0 && Trim(lines.Line(count).substr(0, 11)) == "ENDENTRY") return count;
  return count + 1;
}

void PlaceDataSubentry(EditorLines& lines, const std::vector<TSubent>& subentries, int currentSubent,
                       SubentryPlace place, const std::string& entryNumber, int number,
                       const std::vector<std::string>& body, const CalendarDate& today) {
  // Falls back to the end of the file when the place isn't AfterCurrent, the index is out of
  // range, or the current subentry has no ENDSUBENT.
  int before = EndOfFileLine(lines);
  if (place == SubentryPlace::AfterCurrent && currentSubent >= 0 &&
      currentSubent < static_cast<int>(subentries.size())) {
    const TSubent& current = subentries[static_cast<std::size_t>(currentSubent)];
    if (HasEnd(current)) before = current.EndSubentLine + 1;
  }
  InsertSubentry(lines, before, WholeSubentry(entryNumber, number, body, today));
}

bool PlaceFirstSubentry(EditorLines& lines, const std::vector<TSubent>& subentries, const std::string& entryNumber,
                        const std::vector<std::string>& body, const ChooseFirstSubentryMode& chooseMode,
                        const CalendarDate& today) {
  int before = 0;
  if (lines.LineCount() < 2) {
    before = std::max(lines.LineCount(), 1);
  } else if (!subentries.empty() && subentries.front().Number.size() >= 3 &&
             subentries.front().Number.ends_with("001")) {
    // A chooser result below zero cancels before anything is changed; 0 replaces the old subentry
    // 001 and any other value adds the new one after it.
    const int mode = chooseMode(kFirstSubentryExists);
    if (mode < 0) return false;
    const TSubent& first = subentries.front();
    if (!HasEnd(first)) {
      // An old subentry 001 without an end can be neither replaced nor followed, so the new one
      // goes to the end of the file.
      before = EndOfFileLine(lines);
    } else if (mode == 0) {
      RedrawOff redraw(lines);
      // The deletion runs before the insertion, so first.SubentLine is still valid when it becomes
      // the insertion line.
      lines.DeleteLines(first.SubentLine, first.EndSubentLine - first.SubentLine + 1);
      before = first.SubentLine;
    } else {
      before = first.EndSubentLine + 1;
    }
  } else {
    // When the first subentry isn't numbered 001, the new subentry 001 is placed at the end, like
    // a data subentry.
    before = EndOfFileLine(lines);
  }
  InsertSubentry(lines, before, WholeSubentry(entryNumber, 1, body, today));
  return true;
}

}  // namespace quillet
