// Every real entry of the shared folders scans, and what holds for every well-formed entry holds.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

#include "core/keyword_lookup.h"
#include "core/memory_lines.h"
#include "core/records.h"
#include "core/structure.h"
#include "core/text_file.h"
#include "shared_data.h"

namespace quillet {
namespace {

using testing_support::EntryFiles;

// The dictionary is read once into a function-local static, so every entry in both tests shares
// the same codes. If the read fails, that is recorded as a test failure, but the parse still runs
// on whatever bytes came back.
const KeywordCodes& Codes() {
  static const KeywordCodes codes = [] {
    const TextFileResult file = ReadTextFile(testing_support::KeywordDictionaryFile().string());
    EXPECT_TRUE(file.ok) << file.error;
    return ReadArchiveDictionaryCodes(file.bytes);
  }();
  return codes;
}

// SUBENT counts (NOSUBENT records not included) that the folder's manifest gives, by entry.
std::map<std::string, int> ManifestSubentryCounts() {
  // Keys are entry names taken from the first column; values are subentry counts taken from the
  // fifth.
  std::map<std::string, int> counts;
  std::ifstream in(testing_support::ExforDir() / "entries" / "MANIFEST.tsv");
  std::string line;
  // The first line of the manifest is a header and is skipped.
  std::getline(in, line);
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    std::string entry, area, size80, size66, subentries;
    // A line with fewer than five tab-separated fields is left out. The middle columns are read
    // only to step past them. std::stoi throws if the count is not a number.
    if (std::getline(fields, entry, '\t') && std::getline(fields, area, '\t') && std::getline(fields, size80, '\t') &&
        std::getline(fields, size66, '\t') && std::getline(fields, subentries, '\t'))
      counts[entry] = std::stoi(subentries);
  }
  return counts;
}

int CountSubentStarts(const MemoryLines& lines) {
  int count = 0;
  for (int n = 1; n <= lines.LineCount(); ++n) count += IsSubentStartKey(LineKey(lines.Line(n))) ? 1 : 0;
  return count;
}

// Checks every structural rule on one entry file. An ASSERT returns only from this call, so the
// loops in the tests go on to the next file.
void CheckEntry(const std::filesystem::path& path, const std::map<std::string, int>& manifest) {
  SCOPED_TRACE(path.filename().string());
  const TextFileResult file = ReadTextFile(path.string());
  ASSERT_TRUE(file.ok) << file.error;
  MemoryLines lines = MemoryLines::FromText(file.bytes);
  const std::vector<TSubent> subs = ParseStructure(lines, Codes());

  ASSERT_FALSE(subs.empty());
  EXPECT_EQ(static_cast<int>(subs.size()), CountSubentStarts(lines));
  // Entries missing from the manifest skip this check, as does every corpus entry, since the
  // corpus passes an empty map. NOSUBENT records are left out of the comparison.
  if (auto it = manifest.find(path.stem().string()); it != manifest.end()) {
    const auto withSections = std::count_if(subs.begin(), subs.end(), [](const TSubent& s) { return !s.IsNoSubent; });
    EXPECT_EQ(static_cast<int>(withSections), it->second);
  }

  for (std::size_t i = 0; i < subs.size(); ++i) {
    const TSubent& s = subs[i];
    SCOPED_TRACE("subentry " + s.Number);
    EXPECT_FALSE(s.ScanStopped);
    // SeqNo is 1-based and follows the order of subentries in the file.
    EXPECT_EQ(s.SeqNo, static_cast<int>(i) + 1);
    // The number is the five-character entry number followed by the three-digit subentry number.
    EXPECT_EQ(s.Number.size(), 8u);
    if (s.IsNoSubent) {
      // A NOSUBENT record is a single line that opens and closes itself, so it has no sections to
      // check.
      EXPECT_EQ(s.EndSubentLine, s.SubentLine);
      continue;
    }
    ASSERT_GT(s.EndSubentLine, s.SubentLine);
    EXPECT_EQ(LineKey(lines.Line(s.EndSubentLine)), "ENDSUBENT");
    if (i + 1 < subs.size()) {
      // No two subentries overlap: each ENDSUBENT comes before the next subentry starts.
      EXPECT_LT(s.EndSubentLine, subs[i + 1].SubentLine);
    }
    EXPECT_GT(s.BibLine, s.SubentLine);
    EXPECT_GT(s.EndBibLine, s.BibLine);
    EXPECT_GT(s.KeywordCount, 0);
    for (int k = 0; k < s.KeywordCount; ++k) {
      const TKeyword& keyword = s.Keywords[static_cast<std::size_t>(k)];
      EXPECT_EQ(KeywordCandidate(LineKey(lines.Line(keyword.Line))), keyword.Name);
    }
    if (s.HasData) {
      EXPECT_EQ(LineKey(lines.Line(s.EndDataLine)), "ENDDATA");
      // Columns 12 to 22 of the DATA record hold the field count. The scanner's value must match
      // the number in the file.
      EXPECT_EQ(s.DataFields, FieldInt(lines.Line(s.DataLine), 12, 23));
      // The table, from FirstDataLine up to ENDDATA, holds exactly rows times lines per row. For
      // example, 8 fields take 2 lines per row, so 125 rows fill 250 lines.
      EXPECT_EQ(s.DataRows * s.LinesPerRow, s.EndDataLine - s.FirstDataLine);
      // The DATA record's second number is the row count.
      EXPECT_EQ(s.DataRows, FieldInt(lines.Line(s.DataLine), 23, 34));
      // Headings take (N1-1) div 6 + 1 lines, and so do units.
      EXPECT_EQ(s.FirstDataLine, s.DataLine + 1 + 2 * s.LinesPerRow);
      // Only the first kMaxTableColumns headings and units are kept, so wider tables are checked
      // only up to that column.
      for (int k = 0; k < std::min(s.DataFields, kMaxTableColumns); ++k) {
        EXPECT_FALSE(s.Headings[static_cast<std::size_t>(k)].empty()) << "heading " << k + 1;
        EXPECT_FALSE(s.Units[static_cast<std::size_t>(k)].empty()) << "unit " << k + 1;
      }
    }
    if (s.HasCommon) {
      EXPECT_EQ(LineKey(lines.Line(s.EndCommonLine)), "ENDCOMMON");
      EXPECT_EQ(s.CommonFields, FieldInt(lines.Line(s.CommonLine), 12, 23));
    }
    // A positive result means the subentry has a REACTION keyword, and its text must then have
    // been gathered.
    if (FindKeyword("REACTION", s) > 0) {
      EXPECT_FALSE(s.ReactionText.empty());
    }
  }

  // A complete real entry needs no completion.
  EXPECT_FALSE(CompleteStructure(lines, subs));
}

// The chosen set must hold at least 40 entries and a non-empty manifest. A missing data folder
// then fails the test instead of passing with nothing checked.
TEST(RealEntriesTest, ChosenEntriesScan) {
  const auto files = EntryFiles("entries");
  ASSERT_GE(files.size(), 40u) << "no entries under " << testing_support::ExforDir();
  const auto manifest = ManifestSubentryCounts();
  ASSERT_FALSE(manifest.empty());
  for (const auto& path : files) CheckEntry(path, manifest);
}

// The large corpus has no manifest, so only the rules in CheckEntry are checked.
TEST(RealEntriesTest, CorpusScans) {
  const auto files = EntryFiles("corpus");
  ASSERT_GE(files.size(), 1000u) << "no corpus under " << testing_support::ExforDir();
  for (const auto& path : files) CheckEntry(path, {});
}

}  // namespace
}  // namespace quillet
