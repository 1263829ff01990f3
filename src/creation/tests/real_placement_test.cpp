// New subentries placed into every real entry of the shared folder: a "New SUBENTRY" with COMMON
// and DATA after each subentry in turn, and a "New SUBENTRY001" added after the entry's own. The
// lines of the entry stay as they were around the inserted block, and the page reads back whole.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/memory_lines.h"
#include "core/position.h"
#include "core/text_file.h"
#include "creation/new_subentry.h"
#include "creation/subentry_placement.h"
#include "shared_data.h"

namespace quillet {
namespace {

constexpr CalendarDate kDay{2026, 12, 13};

std::vector<TSubent> Scan(const EditorLines& lines) { return ParseStructure(lines, KeywordCodes()); }

// The page as opening a file leaves it: missing end records completed.
MemoryLines Opened(const std::filesystem::path& file) {
  const TextFileResult text = ReadTextFile(file.string());
  EXPECT_TRUE(text.ok) << file;
  MemoryLines page = MemoryLines::FromText(text.bytes);
  CompleteStructure(page, Scan(page));
  return page;
}

// Whether the page is the old one with block inserted before line at.
bool IsInsertion(const std::vector<std::string>& old, const std::vector<std::string>& now, int at,
                 const std::vector<std::string>& block) {
  std::vector<std::string> expected(old.begin(), old.begin() + (at - 1));
  expected.insert(expected.end(), block.begin(), block.end());
  expected.insert(expected.end(), old.begin() + (at - 1), old.end());
  return expected == now;
}

TEST(RealEntries, NewSubentryAfterEverySubentry) {
  DataSubentryPattern pattern;
  pattern.CommonOn = true;
  pattern.CommonFieldCount = 8;
  pattern.DataOn = true;
  pattern.DataColumnCount = 14;
  pattern.DataRowCount = 45;
  const std::vector<std::string> body = DataSubentryRecords(pattern);
  int entries = 0;
  int placements = 0;
  int takenNext = 0;
  for (const auto& file : testing_support::EntryFiles("entries")) {
    const MemoryLines original = Opened(file);
    const std::vector<TSubent> subentries = Scan(original);
    ++entries;
    for (int current = 0; current < static_cast<int>(subentries.size()); ++current) {
      const TSubent& s = subentries[static_cast<std::size_t>(current)];
      if (s.IsNoSubent || s.EndSubentLine <= s.SubentLine) continue;
      MemoryLines page = original;
      const int number = SuggestedSubentryNumber(subentries, current, SubentryPlace::AfterCurrent);
      const std::vector<int> used = SubentryNumbersInUse(subentries);
      EXPECT_EQ(std::count(used.begin(), used.end(), number), 0) << file << " " << s.Number;
      // The number after the current one, as it was suggested before: how often it was taken.
      if (std::count(used.begin(), used.end(), SubentryNumberOf(s) + 1) > 0) ++takenNext;
      PlaceDataSubentry(page, subentries, current, SubentryPlace::AfterCurrent, "12345", number, body, kDay);
      const std::vector<std::string> block = WholeSubentry("12345", number, body, kDay);
      ASSERT_TRUE(IsInsertion(original.Lines(), page.Lines(), s.EndSubentLine + 1, block)) << file << " " << s.Number;
      const std::vector<TSubent> after = Scan(page);
      ASSERT_EQ(after.size(), subentries.size() + 1) << file;
      const TSubent& added = after[static_cast<std::size_t>(current + 1)];
      EXPECT_EQ(CheckSubent(added).Code, 0) << file;
      EXPECT_EQ(added.DataFields, 14);
      EXPECT_EQ(added.DataRows, 45);
      EXPECT_EQ(added.CommonFields, 8);
      ++placements;
    }
  }
  EXPECT_GE(entries, 40);
  RecordProperty("entries", entries);
  RecordProperty("placements", placements);
  std::printf("new subentries placed: %d in %d entries; the number after the current one was taken %d times\n",
              placements, entries, takenNext);
}

TEST(RealEntries, SubentryOneAddedAfterTheEntrysOwn) {
  const std::vector<std::string> body = FirstSubentryRecords(FirstSubentryPattern{}, kDay);
  int asked = 0;
  for (const auto& file : testing_support::EntryFiles("entries")) {
    MemoryLines page = Opened(file);
    const std::vector<std::string> old = page.Lines();
    const std::vector<TSubent> subentries = Scan(page);
    ASSERT_FALSE(subentries.empty()) << file;
    bool question = false;
    ASSERT_TRUE(PlaceFirstSubentry(page, subentries, "12345", body, [&](const std::string&) {
      question = true;
      return 1;
    }, kDay));
    asked += question ? 1 : 0;
    const int at = question ? subentries[0].EndSubentLine + 1 : EndOfFileLine(MemoryLines(old));
    EXPECT_TRUE(IsInsertion(old, page.Lines(), at, WholeSubentry("12345", 1, body, kDay))) << file;
    const std::vector<TSubent> after = Scan(page);
    ASSERT_EQ(after.size(), subentries.size() + 1);
    for (const TSubent& s : after)
      if (s.Number == "12345001") {
        EXPECT_EQ(CheckSubent(s).Code, 0) << file;
      }
  }
  EXPECT_GE(asked, 40);
  std::printf("entries whose subentry 001 was found: %d\n", asked);
}

}  // namespace
}  // namespace quillet
