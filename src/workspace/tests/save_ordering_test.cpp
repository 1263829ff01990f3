// What saving does to counts and identifications: counts recomputed with every other byte kept,
// identifications only where the file has them (or a new file), text in columns 67-80 that is no
// identification named and kept when the compiler chooses so, only changed lines replaced; and
// over the real entries, a save of an entry as published changes nothing.
#include "workspace/save_ordering.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/memory_lines.h"
#include "core/records.h"
#include "core/text_file.h"
#include "external/record_order.h"
#include "shared_data.h"

namespace quillet {
namespace {

using Lines = std::vector<std::string>;

// A subentry as a creation dialog writes it: end records without numbers, no identifications.
const Lines kBare = {
    "ENTRY            12345   20261213",
    "SUBENT        12345001   20261213",
    "BIB",
    "TITLE      A title",
    "           continued",
    "AUTHOR     (A.Person)",
    "ENDBIB",
    "NOCOMMON",
    "ENDSUBENT",
    "ENDENTRY"};

std::string Id(const std::string& line) { return line.size() >= 79 ? line.substr(66, 13) : std::string(); }

TEST(SaveOrdering, WithoutIdentificationsOnlyTheCountsChange) {
  const Lines saved = CountsAndIdentifications(kBare, false, {});
  ASSERT_EQ(saved.size(), kBare.size());
  EXPECT_EQ(saved[2], "BIB                  2          3");
  EXPECT_EQ(saved[6], "ENDBIB               3          0");
  EXPECT_EQ(saved[8], "ENDSUBENT            6          0");
  EXPECT_EQ(saved[9], "ENDENTRY             1          0");
  for (std::size_t i : {0u, 1u, 3u, 4u, 5u, 7u}) EXPECT_EQ(saved[i], kBare[i]);
  // Saved again: nothing more changes.
  EXPECT_EQ(CountsAndIdentifications(saved, false, {}), saved);
}

TEST(SaveOrdering, ANewFileGetsIdentifications) {
  const Lines saved = CountsAndIdentifications(kBare, true, {});
  EXPECT_EQ(Id(saved[0]), "1234500000001");
  EXPECT_EQ(Id(saved[3]), "1234500100003");
  EXPECT_EQ(Id(saved[8]), "1234500199999");
  EXPECT_EQ(Id(saved[9]), "1234599999999");
  EXPECT_TRUE(CarriesIdentifications(saved));
  // Once there, a save renumbers them: a record put in moves the ones after it.
  Lines edited = saved;
  edited.insert(edited.begin() + 5, "           more title");
  const Lines again = CountsAndIdentifications(edited, false, {});
  EXPECT_EQ(Id(again[5]), "1234500100005");
  EXPECT_EQ(Id(again[6]), "1234500100006");
  EXPECT_EQ(TrimRight(again[2].substr(0, 66)), "BIB                  2          4");
}

TEST(SaveOrdering, CountsThatAreRightKeepTheirColumns) {
  Lines lines = kBare;
  lines[2] = "BIB        2          3";  // right numbers, written off the usual columns
  const Lines saved = CountsAndIdentifications(lines, false, {});
  EXPECT_EQ(saved[2], "BIB                  2          3");  // FieldInt reads them elsewhere: rewritten
  lines[2] = "BIB                  2          3    ";
  EXPECT_EQ(CountsAndIdentifications(lines, false, {})[2], lines[2]);
}

// A TITLE running to column 76 in a file with identifications: named, overwritten on Yes, kept on No.
TEST(SaveOrdering, TextInTheIdentificationColumnsIsNamedAndKeptWhenChosen) {
  Lines lines = CountsAndIdentifications(kBare, true, {});
  lines[3] = "TITLE      A title that runs on past the sixty-sixth column up to column 76.";
  ASSERT_EQ(lines[3].size(), 76u);
  EXPECT_EQ(RecordsToAskAbout(lines, false), std::vector<int>{4});
  const Lines kept = CountsAndIdentifications(lines, false, {4});
  EXPECT_EQ(kept[3], lines[3]);
  const Lines overwritten = CountsAndIdentifications(lines, false, {});
  EXPECT_EQ(Id(overwritten[3]), "1234500100003");
  // A file without identifications is never asked about: its columns 67-80 stay.
  Lines plain = kBare;
  plain[3] = lines[3];
  EXPECT_TRUE(RecordsToAskAbout(plain, false).empty());
  EXPECT_EQ(CountsAndIdentifications(plain, false, {})[3], plain[3]);
  // A new file would get identifications: it is asked about.
  EXPECT_EQ(RecordsToAskAbout(plain, true), std::vector<int>{4});
}

TEST(SaveOrdering, TheQuestionNamesTheRecords) {
  EXPECT_EQ(OtherTextQuestion({12}),
            "Columns 67-80 of record 12 holds text that is not a record identification. Write identifications "
            "over it? (No keeps the text of this record.)");
  std::vector<int> many;
  for (int n = 1; n <= 12; ++n) many.push_back(n * 10);
  EXPECT_EQ(OtherTextQuestion(many),
            "Columns 67-80 of records 10, 20, 30, 40, 50, 60, 70, 80, 90, 100 and 2 more hold text that is not a "
            "record identification. Write identifications over it? (No keeps the text of these records.)");
}

TEST(SaveOrdering, IdentificationsAreRecognised) {
  const std::string head(66, ' ');
  EXPECT_TRUE(HoldsIdentification(head + "1234500100003"));
  EXPECT_TRUE(HoldsIdentification(head + "12345  1    3 "));
  EXPECT_TRUE(HoldsIdentification(head + "             "));
  EXPECT_TRUE(HoldsIdentification("TITLE      short"));
  EXPECT_FALSE(HoldsIdentification(head + "column 76"));
  EXPECT_FALSE(HoldsIdentification(head + "12345 more"));
  EXPECT_FALSE(HoldsIdentification(head + "12345"));
}

TEST(SaveOrdering, OnlyChangedLinesAreReplaced) {
  MemoryLines page(kBare);
  const Lines saved = CountsAndIdentifications(kBare, false, {});
  EXPECT_EQ(ReplaceChangedLines(page, saved), 4);
  EXPECT_EQ(page.Lines(), saved);
  EXPECT_EQ(ReplaceChangedLines(page, saved), 0);
}

TEST(SaveOrdering, ANewFileIsCompletedThenOrdered) {
  Lines written(kBare.begin(), kBare.end() - 2);  // no ENDSUBENT, no ENDENTRY
  const Lines opened = NewFileLines(written);
  ASSERT_EQ(opened.size(), kBare.size());
  EXPECT_EQ(KeywordKey(opened[8]), "ENDSUBENT");
  EXPECT_EQ(TrimRight(opened[9].substr(0, 66)), "ENDENTRY             1          0");
  for (const std::string& line : opened) EXPECT_EQ(line.size(), 80u) << line;
}

// The entries as published are ordered: saving one unchanged changes no byte (their counts and
// identifications are already those of the ordering), or tells which records differ.
TEST(SaveOrdering, RealEntriesSaveUnchanged) {
  int files = 0;
  int changedFiles = 0;
  long changedRecords = 0;
  for (const char* folder : {"entries", "corpus"}) {
    for (const auto& path : testing_support::EntryFiles(folder)) {
      const TextFileResult file = ReadTextFile(path.string());
      if (!file.ok) continue;
      const Lines lines = SplitLines(file.bytes);
      ++files;
      const Lines saved = CountsAndIdentifications(lines, false, RecordsToAskAbout(lines, false));
      ASSERT_EQ(saved.size(), lines.size());
      long changed = 0;
      for (std::size_t i = 0; i < lines.size(); ++i)
        if (saved[i] != lines[i]) {
          if (changed == 0) ADD_FAILURE() << path << ":" << i + 1 << "\n" << lines[i] << "\n" << saved[i];
          ++changed;
        }
      changedRecords += changed;
      changedFiles += changed > 0;
    }
  }
  std::cout << files << " real entries saved, " << changedFiles << " changed, " << changedRecords << " records\n";
  EXPECT_GT(files, 1000);
}

}  // namespace
}  // namespace quillet
