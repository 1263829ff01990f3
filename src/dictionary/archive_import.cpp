/*
 * Imports a fixed-column dictionary archive into a new store. ImportArchiveDictionaries reads and
 * parses the index file, writes the list of dictionaries (table 950), then reads each listed
 * dictionary file and turns its lines into rows with ParseArchiveDictionary. All rows go through a
 * StoreWriter into "<target>.new", which replaces the store only after every listed file was read
 * and Close succeeded; any failure on the way removes the build file and leaves the old store as
 * it was. Problems of single lines or files are gathered in the report, and ImportSummaryLines
 * turns the report into one text line per dictionary.
 */
#include "dictionary/archive_import.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <optional>

#include "core/text_file.h"
#include "dictionary/dictionary_text.h"

namespace quillet {
namespace {

// 0-based offsets of the record columns.
constexpr std::size_t kAlterColumn = 0;      // column 1
constexpr std::size_t kStatusStart = 1;      // columns 2-4
constexpr std::size_t kDateStart = 5;        // columns 6-11
constexpr std::size_t kDateWidth = 6;
// 12 + 30 = 42, so the key ends just before the gap column.
constexpr std::size_t kKeyStart = 12;        // columns 13-42
constexpr std::size_t kKeyWidth = 30;
constexpr std::size_t kGapColumn = 42;       // column 43
// Both the record fields and the comment text start here.
constexpr std::size_t kFieldsStart = 43;     // column 44

// A start past the end gives an empty piece and substr clamps the width, so parts missing from
// short lines count as blank.
std::string_view Cut(std::string_view line, std::size_t start, std::size_t width) {
  if (start >= line.size()) return {};
  return line.substr(start, width);
}

bool IsBlank(std::string_view text) { return TrimRightText(text).empty(); }

// The lines of a file without their line ends; CR LF, LF and CR alone (as old Mac tools saved
// files) each end a line, and a final line end adds no empty line.
std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t end = text.find_first_of("\r\n", pos);
    if (end == std::string_view::npos) end = text.size();
    lines.push_back(text.substr(pos, end - pos));
    pos = end + 1;
    // A CR followed by LF is taken as one line end. "a\r\nb\n" gives "a" and "b", while "a\n\nb"
    // keeps an empty line between them; after a final line end pos reaches the size and the loop
    // stops.
    if (end < text.size() && text[end] == '\r' && pos < text.size() && text[pos] == '\n') ++pos;
  }
  return lines;
}

// Offsets are 0-based and columns 1-based: offset 3 gives "column 4".
std::string ColumnWord(std::size_t offset) { return "column " + std::to_string(offset + 1); }

// Why the general record layout does not hold for the line, or nothing.
std::optional<std::string> RecordLayoutFault(std::string_view line) {
  // Control characters are checked first, so a tab at offset 3 is reported as "control character
  // in column 4" before any column test.
  for (std::size_t i = 0; i < line.size(); ++i) {
    const auto c = static_cast<unsigned char>(line[i]);
    if (c < ' ' || c == 0x7F) return "control character in " + ColumnWord(i);
  }
  // The accepted alteration flags are blank, A, D, M and S.
  const char alter = line.empty() ? ' ' : line[kAlterColumn];
  if (alter != ' ' && alter != 'A' && alter != 'D' && alter != 'M' && alter != 'S')
    return "unknown alteration flag \"" + std::string(1, alter) + "\" in column 1";
  const std::string_view status = Cut(line, kStatusStart, 3);
  // The status must be known to FindStatus and must also be three non-blank characters after
  // trimming, so a shorter status padded with blanks is refused even if FindStatus accepts it.
  if (FindStatus(status) == nullptr || TrimText(status).size() != 3)
    return "unknown status \"" + std::string(TrimRightText(status)) + "\" in columns 2-4";
  // Columns 5, 12 and 43 separate the fields and must be blank, or lie past the end of the line.
  if (!IsBlank(Cut(line, 4, 1))) return "text in column 5";
  if (!IsBlank(Cut(line, 11, 1))) return "text in column 12";
  if (!IsBlank(Cut(line, kGapColumn, 1))) return "text in column 43";
  return std::nullopt;
}

// The comment lines of one code as one text: empty lines at either end dropped, the indentation
// that all its lines share removed (comments start in column 44, 45 or 46 depending on the
// dictionary), the lines joined with CR LF.
std::string JoinComments(const std::vector<std::string>& lines) {
  // Example: {"", "   a", "    b", ""} gives indent 3 and "a\r\n b". Empty lines inside the run
  // stay as empty lines; if all lines are empty the result is empty.
  std::size_t first = 0;
  std::size_t last = lines.size();
  while (first < last && lines[first].empty()) ++first;
  while (last > first && lines[last - 1].empty()) --last;
  std::size_t indent = std::string::npos;
  for (std::size_t i = first; i < last; ++i) {
    if (!lines[i].empty()) indent = std::min(indent, lines[i].find_first_not_of(' '));
  }
  std::string joined;
  for (std::size_t i = first; i < last; ++i) {
    if (i > first) joined += "\r\n";
    if (!lines[i].empty()) joined.append(lines[i], indent, std::string::npos);
  }
  return joined;
}

// 5 gives "005"; numbers above 999 come out with more digits.
std::string ThreeDigits(int number) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%03d", number);
  return buffer;
}

// "1 comment line", "2 comment lines".
std::string CountOf(int count, const std::string& thing) {
  return std::to_string(count) + " " + thing + (count == 1 ? "" : "s");
}

// Whether path names nothing or a regular file (a link is followed); never a folder or a device.
bool IsRegularOrAbsent(const std::string& path) {
  std::error_code ec;
  const auto status = std::filesystem::status(path, ec);
  if (status.type() == std::filesystem::file_type::not_found) return true;
  return !ec && status.type() == std::filesystem::file_type::regular;
}

// The file that the store replaces: storePath, or the file its link points to. The store goes only
// into a regular file; a folder, a device or a FIFO is refused and stays as it is.
std::string StoreTargetPath(const std::string& storePath, std::string& target) {
  std::error_code ec;
  if (!IsRegularOrAbsent(storePath))
    return "Cannot write the dictionary store: " + storePath + " is not a regular file.";
  target = storePath;
  if (std::filesystem::is_symlink(storePath, ec) && std::filesystem::exists(storePath, ec)) {
    const auto resolved = std::filesystem::canonical(storePath, ec);
    if (ec) return "Cannot write the dictionary store: the link " + storePath + " cannot be followed.";
    target = resolved.string();
  }
  return {};
}

// An empty dir gives the bare name; a trailing slash is not doubled.
std::string JoinPath(const std::string& dir, std::string_view name) {
  if (dir.empty()) return std::string(name);
  return dir.back() == '/' ? dir + std::string(name) : dir + "/" + std::string(name);
}

}  // namespace

// 5 gives "DICT_ARC_NEW.005".
std::string ArchiveFileName(int number) { return "DICT_ARC_NEW." + ThreeDigits(number); }

// A line of 0 or less marks a problem with a whole file, and is then left out of the text.
std::string FormatImportProblem(const ImportProblem& problem) {
  if (problem.line <= 0) return problem.file + ": " + problem.message;
  return problem.file + ":" + std::to_string(problem.line) + ": " + problem.message;
}

// A negative column index is treated as "the table has no such column", and the value is dropped;
// fields whose column name is empty map to -1 but still use up their width.
ParsedDictionary ParseArchiveDictionary(std::string_view text, const std::string& fileName, const TableDef& table,
                                        const ArchiveLayout& layout, std::vector<ImportProblem>& problems) {
  ParsedDictionary parsed;
  const int statCol = table.ColumnIndex("statFlag");
  const int dateCol = table.ColumnIndex("DateUp");
  const int codeCol = table.ColumnIndex("Code");
  const int longCol = layout.longColumn.empty() ? -1 : table.ColumnIndex(layout.longColumn);
  std::vector<int> fieldCols;
  for (const auto& field : layout.fields) fieldCols.push_back(field.column.empty() ? -1 : table.ColumnIndex(field.column));

  // current gathers the comment lines that follow a good code line until the next code line or the
  // end; after a rejected code line, skippingComments makes the following comments counted but not
  // stored.
  std::optional<StoreWriter::Row> current;  // the row of the last good code, still taking comments
  std::vector<std::string> comments;
  bool skippingComments = false;            // the last code line was malformed

  // Joined comments go into the long text column, after any text the record already put there
  // (separated by CR LF). The row is then pushed; without a current row nothing happens, so extra
  // calls are harmless.
  auto finishRow = [&]() {
    if (!current) return;
    if (longCol >= 0 && !comments.empty()) {
      const std::string joined = JoinComments(comments);
      auto& value = (*current)[static_cast<std::size_t>(longCol)];
      if (!joined.empty()) {
        if (value && !value->empty()) {
          *value += "\r\n" + joined;
        } else {
          value = joined;
        }
      }
    }
    parsed.rows.push_back(std::move(*current));
    current.reset();
    comments.clear();
  };

  const auto lines = SplitLines(text);
  for (std::size_t index = 0; index < lines.size(); ++index) {
    const std::string_view line = lines[index];
    const int lineNumber = static_cast<int>(index) + 1;
    // Blank lines are neither counted nor stored, and they do not end a run of comments.
    if (IsBlank(line)) continue;
    const bool hasCode = !IsBlank(Cut(line, kKeyStart, kKeyWidth));
    // codeRecords counts every line with text in the key columns, including those rejected further
    // on.
    if (hasCode) ++parsed.codeRecords;

    auto reject = [&](const std::string& why) {
      problems.push_back({fileName, lineNumber, why + "; line skipped"});
      ++parsed.malformedLines;
    };

    // A faulty code line closes the previous row and makes its own comments skipped; a faulty
    // comment line is dropped alone and the current row keeps taking comments.
    if (auto fault = RecordLayoutFault(line)) {
      reject(*fault);
      if (hasCode) {
        finishRow();
        skippingComments = true;
      }
      continue;
    }

    if (!hasCode) {
      // A line with a date but no code is rejected, not taken as a comment.
      if (!IsBlank(Cut(line, kDateStart, kDateWidth))) {
        reject("a date without a code");
        continue;
      }
      // The order decides the count: comments of a skipped record are counted as such, even before
      // the first good code.
      if (skippingComments) {
        ++parsed.commentsOfSkippedRecords;
      } else if (!current) {
        ++parsed.commentsBeforeFirstCode;
      } else if (longCol < 0) {
        ++parsed.commentsWithoutColumn;
      } else {
        ++parsed.commentLines;
        comments.emplace_back(TrimRightText(Cut(line, kFieldsStart, std::string_view::npos)));
      }
      continue;
    }

    // A MASTER record: check every piece before anything of it is kept.
    const std::string_view date = Cut(line, kDateStart, kDateWidth);
    // The date must be exactly six digits; a line that ends inside the date gives a shorter piece
    // and fails.
    bool dateOk = date.size() == kDateWidth;
    for (char c : date) dateOk = dateOk && c >= '0' && c <= '9';
    std::optional<std::string> fault;
    if (!dateOk) fault = "date \"" + std::string(TrimRightText(date)) + "\" in columns 6-11 is not yyyymm";

    StoreWriter::Row row(table.columns.size());
    std::size_t pos = kFieldsStart;
    // Fields lie side by side from column 44, and the last one takes the rest of the line. With a
    // first field of width 10 the message names columns 44-53. The loop stops at the first fault.
    for (std::size_t f = 0; f < layout.fields.size() && !fault; ++f) {
      const ArchiveField& field = layout.fields[f];
      const bool last = f + 1 == layout.fields.size();
      const std::string_view raw = Cut(line, pos, last ? std::string_view::npos : static_cast<std::size_t>(field.width));
      const std::size_t firstColumn = pos + 1;
      pos += static_cast<std::size_t>(field.width);
      // A field without a column still moves pos by its width.
      if (fieldCols[f] < 0) continue;
      const ColumnDef& column = table.columns[static_cast<std::size_t>(fieldCols[f])];
      std::string value;
      // Alpha text keeps its leading blanks; numbers are trimmed on both sides and parsed only to
      // check them, and the trimmed text is what gets stored.
      if (field.kind == FieldKind::Alpha) {
        value = std::string(TrimRightText(raw));
      } else {
        value = std::string(TrimText(raw));
        if (!value.empty()) {
          std::int64_t integer = 0;
          double real = 0;
          const bool ok = field.kind == FieldKind::Integer ? ParseArchiveInteger(value, integer)
                                                           : ParseArchiveReal(value, real);
          if (!ok) {
            fault = "\"" + value + "\" in columns " + std::to_string(firstColumn) + "-" +
                    std::to_string(firstColumn + static_cast<std::size_t>(field.width) - 1) + " is not " +
                    (field.kind == FieldKind::Integer ? "an integer" : "a number") + " (" + field.column + ")";
            break;
          }
        }
      }
      const bool numericColumn = column.type == ColumnType::Integer || column.type == ColumnType::Float;
      // An empty numeric field stays unset (NULL), while an empty text field is stored as an empty
      // string.
      if (value.empty() && numericColumn) continue;  // NULL
      row[static_cast<std::size_t>(fieldCols[f])] = std::move(value);
    }

    // The previous row is closed either way, and a faulty record's row is discarded.
    finishRow();
    if (fault) {
      reject(*fault);
      skippingComments = true;
      continue;
    }
    skippingComments = false;
    // The status is kept as its three raw characters, the date as its six digits and the code
    // trimmed.
    if (statCol >= 0) row[static_cast<std::size_t>(statCol)] = std::string(Cut(line, kStatusStart, 3));
    if (dateCol >= 0) row[static_cast<std::size_t>(dateCol)] = std::string(date);
    if (codeCol >= 0) row[static_cast<std::size_t>(codeCol)] = std::string(TrimText(Cut(line, kKeyStart, kKeyWidth)));
    current = std::move(row);
  }
  // Flushes the last record and its comments.
  finishRow();
  return parsed;
}

// A line is kept only with a number 1-999 in columns 1-3 and a format in columns 39 on that
// ParseFortranFormat accepts; the title comes from columns 5-34, trimmed. For a repeated number
// only the first line is kept. entry.line is kept so that later problems can name the index line.
std::vector<ArchiveIndexEntry> ParseArchiveIndex(std::string_view text, std::vector<ImportProblem>& problems) {
  std::vector<ArchiveIndexEntry> entries;
  const auto lines = SplitLines(text);
  for (std::size_t index = 0; index < lines.size(); ++index) {
    const std::string_view line = lines[index];
    const int lineNumber = static_cast<int>(index) + 1;
    if (IsBlank(line)) continue;
    auto reject = [&](const std::string& why) {
      problems.push_back({std::string(kArchiveIndexFileName), lineNumber, why + "; line skipped"});
    };
    std::int64_t number = 0;
    if (!ParseArchiveInteger(Cut(line, 0, 3), number) || number <= 0 || number > 999) {
      reject("no dictionary number in columns 1-3");
      continue;
    }
    ArchiveIndexEntry entry;
    entry.number = static_cast<int>(number);
    entry.title = std::string(TrimText(Cut(line, 4, 30)));
    // Every blank is dropped from the format, which is later compared with the known layout in
    // this form.
    for (char c : Cut(line, 38, std::string_view::npos)) {
      if (c != ' ') entry.format += c;
    }
    entry.line = lineNumber;
    std::vector<FormatItem> items;
    if (!ParseFortranFormat(entry.format, items)) {
      reject("no record format in columns 39-78");
      continue;
    }
    bool repeated = false;
    for (const auto& seen : entries) repeated = repeated || seen.number == entry.number;
    if (repeated) {
      reject("dictionary " + std::to_string(entry.number) + " is listed twice");
      continue;
    }
    entries.push_back(std::move(entry));
  }
  return entries;
}

// Each line starts with the number in three digits and the table name left-aligned in 14
// characters ("-" when there is none). Dictionaries that were not imported and have no table get
// "not imported"; all others show a row count, even 0, and their details. A line for 950 always
// comes last.
std::vector<std::string> ImportSummaryLines(const ArchiveImportReport& report) {
  std::vector<std::string> lines;
  auto line = [&lines](int number, const std::string& table, const std::string& rest) {
    char head[64];
    std::snprintf(head, sizeof head, "%03d %-14s", number, table.empty() ? "-" : table.c_str());
    lines.push_back(head + rest);
  };
  auto rows = [](int count) {
    char text[32];
    // The count is right-aligned in six characters.
    std::snprintf(text, sizeof text, "%6d rows", count);
    return std::string(text);
  };
  for (const auto& result : report.dictionaries) {
    if (!result.imported && result.table.empty()) {
      line(result.number, result.table, "not imported: " + result.note);
      continue;
    }
    std::string rest = rows(result.rows);
    std::string detail;
    if (result.commentLines > 0) detail = CountOf(result.commentLines, "comment line") + " joined";
    if (result.malformedLines > 0) {
      if (!detail.empty()) detail += "; ";
      detail += CountOf(result.malformedLines, "malformed line") + " skipped";
    }
    if (!result.note.empty()) {
      if (!detail.empty()) detail += "; ";
      detail += result.note;
    }
    if (!detail.empty()) rest += "  (" + detail + ")";
    line(result.number, result.table, rest);
  }
  line(950, DictionaryTableName(950), rows(report.indexRows) + "  (the list of dictionaries)");
  return lines;
}

ArchiveImportReport ImportArchiveDictionaries(const std::string& archiveDir, const std::string& storePath) {
  ArchiveImportReport report;
  // A file, a FIFO or a device named as the archive is not "missing its index": say what it is.
  std::error_code ec;
  const auto archive = std::filesystem::status(archiveDir, ec);
  if (!ec && std::filesystem::exists(archive) && !std::filesystem::is_directory(archive)) {
    report.error = "The archive " + archiveDir + " is not a folder.";
    return report;
  }
  const std::string indexPath = JoinPath(archiveDir, kArchiveIndexFileName);
  const TextFileResult indexFile = ReadTextFile(indexPath);
  if (!indexFile.ok) {
    report.error = indexFile.error;
    return report;
  }
  const std::vector<ArchiveIndexEntry> index = ParseArchiveIndex(indexFile.bytes, report.problems);
  // An index without a single usable line fails the whole import before anything is written.
  if (index.empty()) {
    report.error = "The dictionary index \"" + indexPath + "\" lists no dictionary.";
    return report;
  }

  std::string target;
  std::string error = StoreTargetPath(storePath, target);
  if (!error.empty()) {
    report.error = error;
    return report;
  }
  // The build file sits next to the resolved target, so the final rename stays inside one folder.
  const std::string buildPath = target + ".new";
  if (!IsRegularOrAbsent(buildPath)) {
    report.error = "Cannot write the dictionary store: " + buildPath + " is in the way and is not a regular file.";
    return report;
  }
  auto writer = StoreWriter::Create(buildPath, &error);
  if (!writer) {
    report.error = error;
    return report;
  }
  // The writer is released before the build file is removed; report.ok is set to false and the
  // report is returned.
  auto fail = [&](const std::string& why) {
    writer.reset();
    std::remove(buildPath.c_str());
    report.error = why;
    report.ok = false;
    return report;
  };

  // Dictionary950: the list of dictionaries.
  const TableDef& listTable = *FindDictionaryTable(950);
  std::vector<StoreWriter::Row> listRows;
  for (const auto& entry : index) {
    StoreWriter::Row row(listTable.columns.size());
    row[static_cast<std::size_t>(listTable.ColumnIndex("Code"))] = ThreeDigits(entry.number);
    row[static_cast<std::size_t>(listTable.ColumnIndex("iNumber"))] = std::to_string(entry.number);
    row[static_cast<std::size_t>(listTable.ColumnIndex("Expansion"))] = entry.title;
    listRows.push_back(std::move(row));
  }
  error = writer->InsertRows(listTable, listRows);
  if (!error.empty()) return fail(error);
  report.indexRows = static_cast<int>(listRows.size());

  // Counts listed files that are unreadable, empty or hold no readable record; all of them are
  // named before the import fails below.
  int unreadFiles = 0;
  for (const auto& entry : index) {
    DictionaryImport result;
    result.number = entry.number;
    result.title = entry.title;
    result.file = ArchiveFileName(entry.number);
    // An index entry numbered 950 gets no table here, so it is reported as having none.
    const TableDef* table = entry.number == 950 ? nullptr : FindDictionaryTable(entry.number);
    const ArchiveLayout* layout = FindArchiveLayout(entry.number);
    if (table == nullptr) {
      result.note = "the store has no table for this dictionary";
      report.dictionaries.push_back(std::move(result));
      continue;
    }
    result.table = table->name;
    if (layout == nullptr) {
      result.note = "no record layout is known for this dictionary; table left empty";
      report.problems.push_back({std::string(kArchiveIndexFileName), entry.line, "dictionary " +
                                 std::to_string(entry.number) + ": " + result.note});
      report.dictionaries.push_back(std::move(result));
      continue;
    }
    // A format that differs leaves the table empty but does not count as unread, so the import can
    // still succeed.
    if (entry.format != layout->topFormat) {
      result.note = "its format " + entry.format + " differs from the known " + layout->topFormat +
                    "; table left empty";
      report.problems.push_back({std::string(kArchiveIndexFileName), entry.line, "dictionary " +
                                 std::to_string(entry.number) + ": " + result.note});
      report.dictionaries.push_back(std::move(result));
      continue;
    }
    const std::string path = JoinPath(archiveDir, result.file);
    TextFileResult file = ReadTextFile(path);
    // A file of only blanks, tabs, line ends and \x1a bytes counts as empty.
    if (file.ok && file.bytes.find_first_not_of(" \t\r\n\x1a") == std::string::npos) {
      file.ok = false;
      file.error = "File " + path + " is empty.";
    }
    if (!file.ok) {
      // A dictionary that the index lists but that cannot be read would leave a store with an
      // empty table that looks whole: the import fails, after every such file was named.
      result.note = "file not read; table left empty";
      report.problems.push_back({path, 0, file.error});
      report.dictionaries.push_back(std::move(result));
      ++unreadFiles;
      continue;
    }
    // Line problems name the file by its archive name, not by its full path.
    ParsedDictionary parsed = ParseArchiveDictionary(file.bytes, result.file, *table, *layout, report.problems);
    if (parsed.rows.empty()) {
      // Text without a single record that can be read is not this dictionary (another format,
      // line ends the reader does not know): an empty table would pass for a whole one.
      result.note = "no record read; table left empty";
      report.problems.push_back({path, 0, "File " + path + " holds no record of the dictionary that can be read."});
      report.dictionaries.push_back(std::move(result));
      ++unreadFiles;
      continue;
    }
    // A failed insert aborts the whole import.
    error = writer->InsertRows(*table, parsed.rows);
    if (!error.empty()) return fail(error);
    result.imported = true;
    result.codeRecords = parsed.codeRecords;
    result.rows = static_cast<int>(parsed.rows.size());
    result.commentLines = parsed.commentLines;
    result.malformedLines = parsed.malformedLines;
    // Every comment line that was counted but not stored, whatever the reason.
    result.commentsNotStored =
        parsed.commentsBeforeFirstCode + parsed.commentsWithoutColumn + parsed.commentsOfSkippedRecords;
    std::string note;
    auto addNote = [&note](int count, const std::string& what) {
      if (count == 0) return;
      if (!note.empty()) note += "; ";
      note += CountOf(count, "comment line") + " " + what;
    };
    addNote(parsed.commentsBeforeFirstCode, "before the first code not stored");
    addNote(parsed.commentsWithoutColumn, "not stored, the table has no long text column");
    addNote(parsed.commentsOfSkippedRecords, "of skipped records not stored");
    result.note = note;
    report.dictionaries.push_back(std::move(result));
  }

  // Only now, after every listed file was tried, does an unread file fail the import.
  if (unreadFiles > 0)
    return fail("The archive in " + archiveDir + " is incomplete: " + CountOf(unreadFiles, "dictionary file") +
                " could not be read. The store was not written.");

  // Tables of the store that the index does not list stay empty.
  for (const auto& table : StoreTables()) {
    // Table number 0 is skipped, and 950 was written above; every other table that the index does
    // not list gets a report line and stays empty.
    if (table.number == 0 || table.number == 950) continue;
    bool listed = false;
    for (const auto& entry : index) listed = listed || entry.number == table.number;
    if (listed) continue;
    DictionaryImport result;
    result.number = table.number;
    result.table = table.name;
    result.file = ArchiveFileName(table.number);
    result.note = "not in the archive; table left empty";
    report.dictionaries.push_back(std::move(result));
  }

  // The writer is released whether Close succeeds or not.
  error = writer->Close();
  writer.reset();
  if (!error.empty()) {
    std::remove(buildPath.c_str());
    report.error = error;
    return report;
  }
  // The old store is replaced only at this step, so every earlier failure leaves it untouched; if
  // the rename fails the build file is removed.
  if (std::rename(buildPath.c_str(), target.c_str()) != 0) {
    std::remove(buildPath.c_str());
    report.error = "Cannot write the dictionary store \"" + storePath + "\".";
    return report;
  }
  report.ok = true;
  return report;
}

}  // namespace quillet
