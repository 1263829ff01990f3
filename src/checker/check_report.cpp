/*
 * Builds the built-in checker's report and writes it beside the checked file. WriteCheckReport
 * reads the file, parses its structure, runs the checker over every line, and joins the lines of
 * CheckReportLines with CRLF before replacing the report. Each diagnostic line is padded to fixed
 * widths, and its message passes through ReportText. This keeps the last four blank-separated
 * words as "col", the column, the subentry and the line, which ReadReportColumn reads back.
 */
#include "checker/check_report.h"

#include <algorithm>

#include "core/file_replace.h"
#include "core/memory_lines.h"
#include "core/records.h"
#include "core/text_file.h"
#include "external/program_commands.h"
#include "external/truv_report.h"

namespace quillet {

namespace {

// Padded only appends blanks, so a longer message is not cut. It pushes the later columns right,
// which ReadReportColumn tolerates by counting words from the end.
constexpr int kMessageWidth = 60;
const std::string kRule(96, '-');

// The message on one line of the report: no control bytes, and nothing that the filter or the
// jump reads as its own ("**" sends a click to the next line; two texts make the filter drop lines).
std::string ReportText(std::string_view message) {
  std::string text;
  for (char c : message) text += static_cast<unsigned char>(c) < 0x20 ? ' ' : c;
  // Each "**" becomes "* ", and the search repeats, so "***" ends as "* *".
  for (std::size_t at; (at = text.find("**")) != std::string::npos;) text.replace(at, 2, "* ");
  // The first letter of each matched text is lowered so the exact text no longer occurs. Each pass
  // removes one match, so the loop ends.
  for (std::string_view dropped : {std::string_view("Label invalid or missing"),
                                   std::string_view("End-of-file found while looking")})
    for (std::size_t at; (at = text.find(dropped)) != std::string::npos;)
      text[at] = static_cast<char>(text[at] - 'A' + 'a');
  text = Trim(text);
  // A message that is empty after trimming becomes "-", so the message column is never blank.
  return text.empty() ? std::string("-") : text;
}

std::string Padded(std::string text, std::size_t width) {
  if (text.size() < width) text.append(width - text.size(), ' ');
  return text;
}

std::string RightAligned(const std::string& text, std::size_t width) {
  return text.size() < width ? std::string(width - text.size(), ' ') + text : text;
}

}  // namespace

std::vector<std::string> CheckReportLines(const std::string& file, int lineCount, const std::vector<TSubent>& structure,
                                          const std::vector<Diagnostic>& diagnostics, bool withDictionaries) {
  std::vector<std::string> report;
  report.push_back(ReportText("EXFOR check of " + file));
  report.push_back("Checked by the built-in EXFOR checker");
  report.push_back(withDictionaries ? "Dictionaries: structure, layout and codes checked"
                                    : "Dictionaries: none; structure and layout checked, codes not");
  // Ends in no number: a click on it leads nowhere. It stays after the panel's filter, so that the
  // panel too says what was checked.
  report.push_back("Subentries: " + std::to_string(structure.size()) + ", records: " + std::to_string(lineCount) +
                   (withDictionaries ? "; structure, layout and codes checked."
                                     : "; structure and layout checked, codes not (no dictionary store)."));
  // The width 9 + kMessageWidth matches the type column plus the message column, so "Col" stands
  // above the "col N" of the diagnostic lines.
  report.push_back(Padded("Type     Message", 9 + kMessageWidth) + " Col   Subentry   Line");
  report.push_back(kRule);
  int errors = 0;
  int warnings = 0;
  for (const Diagnostic& d : diagnostics) {
    const bool error = d.severity == Severity::Error;
    (error ? errors : warnings) += 1;
    const ReportWords words = ReportWordsOfLine(structure, d.line);
    // A column below 1 is shown as 1; for example, column 0 prints "col   1".
    report.push_back(Padded(error ? "ERROR" : "WARNING", 9) + Padded(ReportText(d.message), kMessageWidth) +
                     " col " + RightAligned(std::to_string(std::max(d.column, 1)), 3) + "   " + words.subent + " " +
                     RightAligned(std::to_string(words.line), 6));
  }
  report.push_back(kRule);
  report.push_back("ERRORS:   " + std::to_string(errors));
  report.push_back("WARNINGS: " + std::to_string(warnings));
  return report;
}

int ReadReportColumn(std::string_view reportLine) {
  std::vector<std::string_view> words;
  for (std::size_t at = 0; at < reportLine.size();) {
    const std::size_t from = reportLine.find_first_not_of(' ', at);
    if (from == std::string_view::npos) break;
    const std::size_t to = std::min(reportLine.find(' ', from), reportLine.size());
    words.push_back(reportLine.substr(from, to - from));
    at = to;
  }
  // The subentry and the line are the last two words; "col N" stands before them.
  if (words.size() < 4 || words[words.size() - 4] != "col") return 0;
  const std::string_view digits = words[words.size() - 3];
  // At most six digits keeps std::stoi in range, and any other character gives 0. The word cannot
  // be empty, because words hold at least one non-blank.
  if (digits.size() > 6 || digits.find_first_not_of("0123456789") != std::string_view::npos) return 0;
  return std::stoi(std::string(digits));
}

std::string WriteCheckReport(const Checker& checker, const KeywordCodes& keywords, bool withDictionaries,
                             const std::string& file, FileSystem& fs) {
  const TextFileResult text = ReadTextFile(file);
  // A file that cannot be read returns its message, and no report is written.
  if (!text.ok) return text.error;
  const MemoryLines lines = MemoryLines::FromText(text.bytes);
  const std::vector<TSubent> structure = ParseStructure(lines, keywords);
  const std::vector<Diagnostic> diagnostics = checker.CheckFile(lines.Lines());
  std::string bytes;
  for (const std::string& line : CheckReportLines(file, lines.LineCount(), structure, diagnostics, withDictionaries))
    bytes += line + "\r\n";
  return ReplaceFile(fs, TruvReportPath(file), bytes, false);
}

}  // namespace quillet
