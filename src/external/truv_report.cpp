/*
 * Turns the TRUV report into what the error panel shows, and a clicked report or grid line into a
 * file line to select. FilterCheckReport drops lines and asks HoldsFinding whether to add the OK
 * line. HoldsFinding in turn uses ReadReportPlace, which reads the last two words of a line after
 * ReportPlaceIndex has moved past a "**" line. ReportJumpTarget maps that place to a file line
 * through each subentry's SUBENT line and number. ReportWordsOfLine produces the words that lead
 * back to a given line.
 */
#include "external/truv_report.h"

#include <algorithm>

#include "core/records.h"

namespace quillet {

namespace {

// An optional sign followed by digits, within int.
int ReadInteger(std::string_view text) {
  std::string_view digits = text;
  bool negative = false;
  if (!digits.empty() && (digits.front() == '-' || digits.front() == '+')) {
    negative = digits.front() == '-';
    digits.remove_prefix(1);
  }
  // At most nine digits keeps value * 10 within int. Empty or longer text reads as -1.
  if (digits.empty() || digits.size() > 9) return -1;
  int value = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return -1;
    value = value * 10 + (c - '0');
  }
  return negative ? -value : value;
}

// The subentry's own number: the last three digits of its accession number (12345007 gives 7).
int SubentDigits(const TSubent& subent) {
  // Characters 6 to 8 of the trimmed number: "12345007" gives 7, and a number shorter than 8
  // characters gives -1.
  const std::string number = Trim(subent.Number);
  return number.size() >= 8 ? ReadInteger(std::string_view(number).substr(5, 3)) : -1;
}

bool Contains(const std::string& line, std::string_view part) { return line.find(part) != std::string::npos; }

}  // namespace

void FilterCheckReport(std::vector<std::string>& lines) {
  std::size_t i = 0;
  // Clamps to the end of the vector, so a removal of two or three lines near the end removes only
  // what is there.
  auto erase = [&lines](std::size_t at, std::size_t count) {
    const std::size_t end = std::min(lines.size(), at + count);
    if (at < end) lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(at), lines.begin() + static_cast<std::ptrdiff_t>(end));
  };
  while (i < lines.size()) {
    // Index 1 is reached again after every removal there, so the two lines after whatever sits at
    // index 1 are dropped each time, not just once.
    if (i == 1) {
      erase(1, 2);
      // A report of one or two lines ends here after losing its second line.
      if (i >= lines.size()) break;
    }
    const std::string text = Trim(lines[i]);
    if (text.empty()) {
      erase(i, 1);
    } else if (Contains(text, "Label invalid or missing")) {
      // Drops the label line and the two after it. i stays put so the line moved into place is
      // examined next.
      erase(i, 3);
    } else if (Contains(text, "End-of-file found while looking")) {
      erase(i, 1);
    } else {
      ++i;
    }
  }
  // Only a report of exactly seven lines after filtering can gain the OK line.
  if (lines.size() == 7 && !HoldsFinding(lines)) lines.emplace_back(kEverythingOk);
}

bool HoldsFinding(const std::vector<std::string>& lines) {
  // The first line is the heading, which names the file (whatever its name says).
  for (std::size_t i = 1; i < lines.size(); ++i) {
    const std::string text = Trim(lines[i]);
    if (Contains(text, "**")) return true;
    std::string upper = text;
    for (char& c : upper)
      if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    // A summary that counts no error or warning tells of none.
    bool summary = false;
    for (std::string_view head : {std::string_view("ERRORS:"), std::string_view("WARNINGS:")})
      if (upper.starts_with(head)) {
        summary = true;
        // A summary of "ERRORS:   0" passes on, while "ERRORS: 2" or any other text after the head
        // is a finding.
        if (Trim(std::string_view(upper).substr(head.size())) != "0") return true;
      }
    // The check runs on the upper-cased text, so "error" and "Error" both count. A summary line is
    // judged only by its count.
    if (!summary && (Contains(upper, "ERROR") || Contains(upper, "WARNING"))) return true;
    // A line that names a place of the file (a subentry and a line, as a click reads them).
    const ReportPlace place = ReadReportPlace({text}, 0);
    // The line must be positive, while subentry 0 still counts.
    if (place.subent >= 0 && place.line > 0) return true;
  }
  return false;
}

int ReportPlaceIndex(const std::vector<std::string>& lines, int index) {
  if (index < 0 || index >= static_cast<int>(lines.size())) return -1;
  const std::size_t at = static_cast<std::size_t>(index);
  // Moves to the next line only when there is one.
  return Contains(lines[at], "**") && at + 1 < lines.size() ? index + 1 : index;
}

ReportPlace ReadReportPlace(const std::vector<std::string>& lines, int index) {
  ReportPlace place;
  const int read = ReportPlaceIndex(lines, index);
  if (read < 0) return place;
  const std::size_t at = static_cast<std::size_t>(read);
  const std::string text = Trim(lines[at]);
  // The line number is the text after the last blank. The subentry is the word before it, of which
  // only the last three characters are read, so "12345002" gives 2.
  const std::size_t last = text.rfind(' ');
  if (last == std::string::npos) return place;
  const std::string lineText = Trim(std::string_view(text).substr(last + 1));
  const std::string before = Trim(std::string_view(text).substr(0, last));
  const std::size_t blank = before.rfind(' ');
  // Without a blank in the rest there is no subentry word, so nothing is read, not even the line.
  if (blank == std::string::npos) return place;
  const std::string word = before.substr(blank + 1);
  place.subent = ReadInteger(word.size() > 3 ? std::string_view(word).substr(word.size() - 3) : std::string_view(word));
  place.line = ReadInteger(lineText);
  return place;
}

JumpTarget ReportJumpTarget(const std::vector<TSubent>& structure, int lineCount, ReportPlace place) {
  const int s = place.subent;
  const int l = place.line;
  // Only the first subentry whose last three digits match is used.
  if (s > 0 && l > 0) {
    for (const TSubent& subent : structure) {
      if (SubentDigits(subent) != s) continue;
      const int target = subent.SubentLine + l - 1;
      if (target > lineCount) return {};
      return {JumpTarget::Kind::SelectLine, target};
    }
    return {};
  }
  if (l <= 0 && s != 0) return {JumpTarget::Kind::CancelSelection, 0};
  if (lineCount < 1) return {};
  return {JumpTarget::Kind::SelectLine, 1};
}

ReportWords ReportWordsOfLine(const std::vector<TSubent>& structure, int n) {
  ReportWords words{"00000000", 1};
  std::vector<int> seen;
  for (const TSubent& subent : structure) {
    // Relies on the structure being in file order.
    if (subent.SubentLine > n) break;
    const int digits = SubentDigits(subent);
    // A repeated number is skipped because the jump would reach the earlier subentry with those
    // digits. 000 is skipped because the jump treats subentry 0 as no subentry.
    if (digits <= 0 || std::find(seen.begin(), seen.end(), digits) != seen.end()) continue;
    seen.push_back(digits);
    // Line n is counted from the SUBENT record as 1.
    words = {Trim(subent.Number), n - subent.SubentLine + 1};
  }
  return words;
}

int ReadGridLine(std::string_view cell) {
  const std::string text = Trim(cell);
  // Trimmed first, so " 42 " reads as 42.
  return text.empty() ? -1 : ReadInteger(text);
}

JumpTarget GridJumpTarget(int gridLine, int lineCount) {
  // Zero and negative values cancel, including the -1 of an unreadable cell.
  if (gridLine <= 0) return {JumpTarget::Kind::CancelSelection, 0};
  if (gridLine > lineCount) return {};
  return {JumpTarget::Kind::SelectLine, gridLine};
}

}  // namespace quillet
