// The wizard's and the dummy's writers over the real entries: each entry's subentry 001
// information (TITLE, AUTHOR, INSTITUTE, REFERENCE) and its data subentries' REACTION, STATUS and
// COMMON columns are put into the dialogs' choices as a compiler would type them, and the written
// entry must be complete and give back the same words, codes, pointers and COMMON cells.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <iostream>
#include <string>
#include <vector>

#include "core/keyword_lookup.h"
#include "core/memory_lines.h"
#include "core/structure.h"
#include "core/text_file.h"
#include "creation/dummy_entry.h"
#include "creation/wizard_entry.h"
#include "entry_checks.h"
#include "shared_data.h"

namespace quillet {
namespace {

using Lines = std::vector<std::string>;

// The keyword's lines as its frame would hold them; none when the subentry lacks it.
Lines FrameLines(const MemoryLines& page, const TSubent& s, const std::string& keyword) {
  const int position = FindKeyword(keyword, s);
  if (position == 0) return {};
  return KeywordText(page, KeywordRange(s, position)).Lines;
}

// What a compiler compares: the characters without blanks, AUTHOR without letter case (the author
// rules put names typed in one case into proper case).
std::string Compared(const Lines& lines, bool ignoreCase) {
  std::string text;
  for (const std::string& line : lines)
    for (const char c : line)
      if (c != ' ') text += ignoreCase ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
  return text;
}

std::vector<TCmnRec> CommonColumns(const MemoryLines& page, const TSubent& s) {
  TCommonTable table;
  if (!s.HasCommon || !ReadCommonSection(page, s, table)) return {};
  return {table.Columns.begin(), table.Columns.begin() + table.Count};
}

struct Figures {
  int entries = 0;
  int skipped = 0;  // more than 20 subentries or not one entry
  int keywords = 0;
  int commons = 0;
  int differing = 0;
};

TEST(RealEntriesRebuildTest, WizardAndDummyGiveBackWordsCodesAndCells) {
  const auto files = testing_support::EntryFiles("entries");
  ASSERT_FALSE(files.empty()) << "no real entries under " << testing_support::ExforDir();
  Figures figures;
  for (const auto& file : files) {
    const TextFileResult text = ReadTextFile(file.string());
    ASSERT_TRUE(text.ok) << file;
    const MemoryLines page = MemoryLines::FromText(text.bytes);
    const std::vector<TSubent> original = ParseStructure(page, KeywordCodes());
    if (original.size() < 2 || original.size() > static_cast<std::size_t>(kMaxCreatedSubentries) ||
        original.front().SeqNo != 1) {
      ++figures.skipped;
      continue;
    }
    ++figures.entries;
    const TSubent& first = original.front();
    WizardEntry wizard;
    DummyEntry dummy;
    wizard.accession = dummy.accession = first.Number.substr(0, 5);
    wizard.title = dummy.title = FrameLines(page, first, "TITLE");
    wizard.author = dummy.author = FrameLines(page, first, "AUTHOR");
    wizard.institute = dummy.institute = FrameLines(page, first, "INSTITUTE");
    wizard.reference = dummy.reference = FrameLines(page, first, "REFERENCE");
    wizard.commonOn = first.HasCommon;
    wizard.common = CommonColumns(page, first);
    wizard.subentryCount = dummy.subentryCount = static_cast<int>(original.size());
    dummy.subentries.ResetForDummy();
    for (std::size_t i = 1; i < original.size(); ++i) {
      const int k = static_cast<int>(i) + 1;
      TSubDiscript& w = wizard.subentries.Of(k);
      TSubDiscript& d = dummy.subentries.Of(k);
      w.ReactionLines = d.ReactionLines = FrameLines(page, original[i], "REACTION");
      w.KeyOn[kKeyStatus] = FindKeyword("STATUS", original[i]) > 0;
      w.KeyText[kKeyStatus] = d.KeyText[kKeyStatus] = FrameLines(page, original[i], "STATUS");
      w.CommonOn = original[i].HasCommon;
      w.SetCommonColumns(CommonColumns(page, original[i]));
      d.SetCommonColumns(w.CommonColumns());
    }
    for (const bool isDummy : {false, true}) {
      const Lines written = isDummy ? WriteEntry(dummy) : WriteEntry(wizard);
      const std::vector<TSubent> rebuilt = testing_support::ExpectCompleteEntry(written);
      ASSERT_EQ(rebuilt.size(), original.size()) << file;
      const MemoryLines out(written);
      for (std::size_t i = 0; i < original.size(); ++i) {
        const Lines names = i == 0 ? Lines{"TITLE", "AUTHOR", "INSTITUTE", "REFERENCE"} : Lines{"REACTION", "STATUS"};
        for (const std::string& keyword : names) {
          const bool author = keyword == "AUTHOR";
          const std::string was = Compared(FrameLines(page, original[i], keyword), author);
          const std::string is = Compared(FrameLines(out, rebuilt[i], keyword), author);
          ++figures.keywords;
          if (was != is) ++figures.differing;
          EXPECT_EQ(was, is) << file << " " << original[i].Number << " " << keyword;
        }
        const std::vector<TCmnRec> columns = CommonColumns(page, original[i]);
        // The dummy's subentry 001 has no COMMON section.
        if (!columns.empty() && !(isDummy && i == 0)) {
          ++figures.commons;
          EXPECT_EQ(CommonColumns(out, rebuilt[i]), columns) << file << " " << original[i].Number;
        }
      }
    }
  }
  std::cout << "[ figures ] " << figures.entries << " entries rebuilt twice (wizard, dummy), " << figures.skipped
            << " skipped; " << figures.keywords << " keywords compared, " << figures.differing << " differ; "
            << figures.commons << " COMMON sections compared\n";
  EXPECT_GT(figures.entries, 0);
}

}  // namespace
}  // namespace quillet
