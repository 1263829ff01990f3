// The parts the page colours, as a table of short files: each line with a picture of its spans, one
// letter per column (K keyword, P pointer, C code, T free text, S system word, N N1/N2, H heading,
// U unit, V value, I identification, M misplaced, '.' no span). Then properties over the real
// entries: every line is covered the same way whatever the line before, and values sit in fields.
#include "editors/record_spans.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/memory_lines.h"
#include "core/text_file.h"
#include "shared_data.h"

namespace quillet {
namespace {

// Letter maps each SpanKind to its letter in the pictures below. The '?' after the switch is
// reached only for a value outside the listed enumerators, so a kind with no letter shows as '?'
// in a failing picture.
char Letter(SpanKind kind) {
  switch (kind) {
    case SpanKind::Keyword: return 'K';
    case SpanKind::Pointer: return 'P';
    case SpanKind::Code: return 'C';
    case SpanKind::FreeText: return 'T';
    case SpanKind::SystemWord: return 'S';
    case SpanKind::SystemNumber: return 'N';
    case SpanKind::Heading: return 'H';
    case SpanKind::Unit: return 'U';
    case SpanKind::Value: return 'V';
    case SpanKind::Identification: return 'I';
    case SpanKind::Misplaced: return 'M';
  }
  return '?';
}

// One letter per byte of the line; a byte in two spans shows '#'.
std::string Picture(std::string_view line, const std::vector<RecordSpan>& spans) {
  // The picture starts as one '.' per byte of the line, so before trailing blanks are trimmed it
  // is exactly as long as the line.
  std::string picture(line.size(), '.');
  for (const RecordSpan& span : spans)
    for (int i = span.start; i < span.start + span.length; ++i) {
      // A span that starts before byte 0 or runs past the last byte replaces the whole picture
      // with a fixed message. The comparison then fails and shows why, instead of writing out of
      // range.
      if (i < 0 || i >= static_cast<int>(picture.size())) return "span outside the line";
      // The first span to touch a byte writes its letter; a second span finding a letter there
      // writes '#'. No expected picture in the table contains '#', so any overlap fails the test.
      picture[static_cast<std::size_t>(i)] = picture[static_cast<std::size_t>(i)] == '.' ? Letter(span.kind) : '#';
    }
  // Trailing blanks of the line show as nothing.
  while (!picture.empty() && picture.back() == '.' && line[picture.size() - 1] == ' ') picture.pop_back();
  // Example: for "ERR-4      DATA       " with heading spans over ERR-4 and DATA, the seven
  // trailing blanks are '.' and are dropped, giving "HHHHH......HHHH". The blanks between the
  // words stay as '.'.
  return picture;
}

// Row pairs one record with its expected picture. The picture may be shorter than the line,
// because trailing blanks outside any span are trimmed.
struct Row {
  std::string line;
  std::string picture;
};

// The name is turned into the generated test name by the lambda at the end of the instantiation.
// It must therefore be unique and made only of letters, digits and underscores, as gtest requires.
struct SpanCase {
  const char* name;
  std::vector<Row> rows;
};

class RecordSpansTest : public ::testing::TestWithParam<SpanCase> {};

// Each row's state comes from ClassifyRecord on the row before, so the rows of a case are
// consecutive records and their order matters. In code_continued_over_records, "
// 1USAANL) and text" reads as code only because the record before left a parenthesis open.
TEST_P(RecordSpansTest, EachLineShowsItsParts) {
  // Every case starts from kStartOfFile, as the first record of a file does, so no state carries
  // over from one case to the next.
  RecordState state = kStartOfFile;
  // One spans vector is reused for every row. The expected pictures can match only if
  // ClassifyRecord leaves in it just the spans of the current line.
  std::vector<RecordSpan> spans;
  for (const Row& row : GetParam().rows) {
    state = ClassifyRecord(row.line, state, spans);
    // Streaming the line names the failing record when one case holds several rows.
    EXPECT_EQ(Picture(row.line, spans), row.picture) << row.line;
  }
}

// Columns:        1         2         3         4         5         6         7         8
//        12345678901234567890123456789012345678901234567890123456789012345678901234567890
INSTANTIATE_TEST_SUITE_P(
    Records, RecordSpansTest,
    ::testing::Values(
        SpanCase{"system_records_with_numbers_and_identification",
                 {{"ENTRY            10115   20000202                             00001011500000001",
                   "SSSSS............NNNNN...NNNNNNNN.............................TTTTIIIIIIIIIIIII"},
                  {"SUBENT        10115001   20000202",
                   "SSSSSS........NNNNNNNN...NNNNNNNN"},
                  {"BIB                 11         24",
                   "SSS.................NN.........NN"}}},
        SpanCase{"keyword_code_and_free_text",
                 {{"BIB                  2          3",
                   "SSS..................N..........N"},
                  {"INSTITUTE  (1USALAS)",
                   "KKKKKKKKK..CCCCCCCCC"},
                  {"STATUS     (APRVD) Approved by author.",
                   "KKKKKK.....CCCCCCC.TTTTTTTTTTTTTTTTTTT"},
                  {"           Values from table in reference.",
                   "...........TTTTTTTTTTTTTTTTTTTTTTTTTTTTTTT"}}},
        SpanCase{"code_continued_over_records",
                 {{"BIB                  1          2",
                   "SSS..................N..........N"},
                  {"INSTITUTE  (1USALAS,",
                   "KKKKKKKKK..CCCCCCCCC"},
                  {"           1USAANL) and text",
                   "...........CCCCCCCC.TTTTTTTT"},
                  {"           (3JPNTOH)",
                   "...........CCCCCCCCC"}}},
        SpanCase{"nested_reaction_code",
                 {{"REACTION   ((92-U-235(N,F),,SIG)/(94-PU-239(N,F),,SIG)) ratio",
                   "KKKKKKKK...CCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCC.TTTTT"}}},
        SpanCase{"pointer_in_column_11",
                 {{"REACTION  1(92-U-235(N,F),,SIG)",
                   "KKKKKKKK..PCCCCCCCCCCCCCCCCCCCC"},
                  {"          2(94-PU-239(N,F),,SIG)",
                   "..........PCCCCCCCCCCCCCCCCCCCCC"}}},
        SpanCase{"a_code_not_in_column_12_is_free_text",
                 {{"INSTITUTE   (1USALAS)",
                   "KKKKKKKKK...TTTTTTTTT"}}},
        SpanCase{"a_new_keyword_ends_an_unclosed_code",
                 {{"INSTITUTE  (1USALAS",
                   "KKKKKKKKK..CCCCCCCC"},
                  {"AUTHOR     (A.B.Smith)",
                   "KKKKKK.....CCCCCCCCCCC"}}},
        SpanCase{"text_where_the_keyword_belongs",
                 {{"  METHOD   (TOF)",
                   "..MMMMMM...CCCCC"}}},
        SpanCase{"text_past_column_66",
                 {{"TITLE      Some words that run on beyond the information columns and more",
                   "KKKKK......TTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTMMMMMMM"},
                  {"TITLE      Short                                                  1011500100006",
                   "KKKKK......TTTTT..................................................IIIIIIIIIIIII"},
                  {"TITLE      Short                                                  1011500100006 and on",
                   "KKKKK......TTTTT..................................................IIIIIIIIIIIII.MMMMMM"}}},
        SpanCase{"common_headings_units_and_value",
                 {{"COMMON               2          3",
                   "SSSSSS...............N..........N"},
                  {"EN-RES     MONIT     1",
                   "HHHHHH.....HHHHH.....P"},
                  {"EV         MB",
                   "UU.........UU"},
                  {" 3.77          2.5",
                   ".VVVV..........VVV"},
                  {"ENDCOMMON            3          0",
                   "SSSSSSSSS............N..........N"}}},
        SpanCase{"data_table_of_eight_columns_takes_two_records_a_row",
                 {{"DATA                 8          1",
                   "SSSS.................N..........N"},
                  {"EN         DATA       ERR-S      ERR-1      ERR-2      ERR-3",
                   "HH.........HHHH.......HHHHH......HHHHH......HHHHH......HHHHH"},
                  {"ERR-4      DATA       ",
                   "HHHHH......HHHH"},
                  {"MEV        B          PER-CENT   PER-CENT   PER-CENT   PER-CENT",
                   "UUU........U..........UUUUUUUU...UUUUUUUU...UUUUUUUU...UUUUUUUU"},
                  {"PER-CENT   MB",
                   "UUUUUUUU...UU"},
                  {"1.0        2.0        3.0        4.0        5.0        6.0",
                   "VVV........VVV........VVV........VVV........VVV........VVV"},
                  {"7.0        8.0",
                   "VVV........VVV"},
                  {"ENDDATA              4",
                   "SSSSSSS..............N"}}},
        SpanCase{"a_value_across_a_field_boundary_is_two_values",
                 {{"DATA                 2          1",
                   "SSSS.................N..........N"},
                  {"EN         DATA",
                   "HH.........HHHH"},
                  {"MEV        B",
                   "UUU........U"},
                  {"     1.2345678",
                   ".....VVVVVVVVV"}}},
        SpanCase{"a_heading_named_data_stays_a_heading",
                 {{"DATA                 1          1",
                   "SSSS.................N..........N"},
                  {"DATA",
                   "HHHH"},
                  {"B",
                   "U"},
                  {"2.0",
                   "VVV"},
                  {"ENDDATA              3",
                   "SSSSSSS..............N"},
                  {"ENDSUBENT            9",
                   "SSSSSSSSS............N"}}},
        SpanCase{"an_end_record_inside_the_headings_ends_the_table",
                 {{"DATA                 3          1",
                   "SSSS.................N..........N"},
                  {"ENDDATA",
                   "SSSSSSS"},
                  {"REACTION   (1-H-1(N,EL),,SIG)",
                   "KKKKKKKK...CCCCCCCCCCCCCCCCCC"}}},
        SpanCase{"a_record_past_column_80",
                 {{"COMMENT    x                                                      1011500100006C",
                   "KKKKKKK....T......................................................IIIIIIIIIIIIII"},
                  {"COMMENT    x                                                      1011500100006  overflow",
                   "KKKKKKK....T......................................................IIIIIIIIIIIII..MMMMMMMM"}}},
        SpanCase{"blank_and_short_lines", {{"", ""}, {"   ", ""}, {"X", "K"}}}),
    [](const auto& info) { return std::string(info.param.name); });

// IsSystemWord must accept each of these fifteen words.
TEST(RecordSpans, SystemWordsAreThoseOfDictionaryOne) {
  for (const char* word : {"ENTRY", "SUBENT", "NOSUBENT", "BIB", "ENDBIB", "COMMON", "ENDCOMMON", "NOCOMMON",
                           "DATA", "ENDDATA", "NODATA", "ENDSUBENT", "ENDENTRY", "TRANS", "ENDTRANS"})
    EXPECT_TRUE(IsSystemWord(word)) << word;
  // The rejected words are an empty string, an ordinary keyword, DATA followed by a hyphenated
  // suffix, ENTRY followed by a letter, and ENTRY in lower case. So a match must be the whole word
  // and in capitals, not a prefix.
  for (const char* word : {"", "REACTION", "DATA-ERR", "ENTRYX", "entry"}) EXPECT_FALSE(IsSystemWord(word)) << word;
}

// Over every line of the real entries: the spans stay inside the line and in order, every
// non-blank byte of columns 1-66 belongs to a span, and no real record has misplaced text.
TEST(RecordSpans, RealEntriesAreCoveredAndNothingIsMisplaced) {
  // Failing on an empty file list stops the test from passing without checking any record.
  const auto files = testing_support::EntryFiles("entries");
  ASSERT_FALSE(files.empty());
  std::vector<RecordSpan> spans;
  std::size_t lines = 0;
  std::size_t misplaced = 0;
  std::size_t identified = 0;
  for (const auto& path : files) {
    const TextFileResult file = ReadTextFile(path.string());
    ASSERT_TRUE(file.ok) << path;
    // The state is reset for each file, so a record left open at the end of one file does not
    // change how the next file starts.
    RecordState state = kStartOfFile;
    // MemoryLines splits the file's bytes into lines, and each line is classified in file order.
    const MemoryLines entry = MemoryLines::FromText(file.bytes);
    for (const std::string& line : entry.Lines()) {
      ++lines;
      state = ClassifyRecord(line, state, spans);
      // end is where the previous span stopped. Checking start >= end proves the spans are sorted
      // and never overlap, while spans that touch are allowed.
      int end = 0;
      // covered marks with 'x' every byte that some span includes. Bytes that stay ' ' are outside
      // every span.
      std::string covered(line.size(), ' ');
      for (const RecordSpan& span : spans) {
        ASSERT_GE(span.start, end) << path << ": " << line;
        // A span must end by the end of the line; together with the order check, this keeps every
        // index written into covered in range.
        ASSERT_LE(span.start + span.length, static_cast<int>(line.size())) << line;
        end = span.start + span.length;
        for (int i = span.start; i < end; ++i) covered[static_cast<std::size_t>(i)] = 'x';
        // The bool adds 1 for each Misplaced span and 0 otherwise; the Identification count below
        // works the same way.
        misplaced += span.kind == SpanKind::Misplaced;
        identified += span.kind == SpanKind::Identification;
      }
      // Coverage is checked only for the first 66 bytes, or fewer on a short line, so bytes beyond
      // 66 may lie outside every span. i is zero-based, so the message reports column i + 1.
      for (std::size_t i = 0; i < std::min<std::size_t>(line.size(), 66); ++i) {
        if (line[i] != ' ') {
          ASSERT_EQ(covered[i], 'x') << path << " column " << i + 1 << ": " << line;
        }
      }
    }
  }
  // The line count guards against reading only part of the entries. identified > 0 shows that
  // identification columns are recognised somewhere in the real files.
  EXPECT_GT(lines, 40000u);
  EXPECT_GT(identified, 0u);
  EXPECT_EQ(misplaced, 0u);
}

}  // namespace
}  // namespace quillet
