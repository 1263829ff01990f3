// Keywords of real entries read back for editing (KeywordText) and written again
// (FormatKeywordRecords, InsertKeyword in place of the keyword), judged as a compiler reads them:
// the same pointers, the same codes and the same words in the same order; only line breaks and the
// blanks between words may differ, and no record passes column 66.
//
// How the records are read (the formats manual): a pointer stands in column 11; a code begins with
// "(" in column 12 of a record (after its pointer) and runs to its closing ")", going on in column 12
// of the next records without a blank at the break; everything else is free text, a word being what
// stands between blanks or record ends. Blanks in a code are compared as the manual allows them to
// vary: runs of blanks as one, and none after a comma. AUTHOR lists are compared without regard to
// case and without blanks around full stops (the author rules put names typed in capitals into
// proper case and close up initials: "P.M .Tutakin" is written "P.M.Tutakin").
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>

#include "core/keyword_lookup.h"
#include "core/memory_lines.h"
#include "core/records.h"
#include "core/structure.h"
#include "core/text_file.h"
#include "core/windows1251.h"
#include "editors/keyword_insertion.h"
#include "editors/keyword_rewrite.h"
#include "shared_data.h"

namespace quillet {
namespace {

using testing_support::EntryFiles;

// What a compiler reads in a keyword's records.
struct Information {
  std::vector<std::string> tokens;  // "P:x" pointer, "C:..." code, "W:..." word, in order
  int illegalCodeBreaks = 0;        // records ending inside a code elsewhere than after a comma or separator

  bool operator==(const Information& other) const { return tokens == other.tokens; }
};

std::string CodeForm(std::string code, bool author) {
  std::string out;
  for (const char c : code) {
    if (c == ' ' && (out.empty() || out.back() == ' ' || out.back() == ',' || (author && out.back() == '.')))
      continue;
    if ((c == ',' || (author && c == '.')) && !out.empty() && out.back() == ' ') out.pop_back();
    out += author ? ToUpper1251(c) : c;
  }
  return out;
}

// The records of one keyword (identification columns removed).
Information Read(const std::vector<std::string>& records, bool author) {
  Information info;
  std::string code;
  int depth = 0;
  auto words = [&info](std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
      while (i < text.size() && text[i] == ' ') ++i;
      const std::size_t start = i;
      while (i < text.size() && text[i] != ' ') ++i;
      if (i > start) info.tokens.push_back("W:" + std::string(text.substr(start, i - start)));
    }
  };
  for (const std::string& raw : records) {
    const std::string record = TrimRight(raw);
    const char column11 = record.size() >= 11 ? record[10] : ' ';
    std::string_view text = record.size() > 11 ? std::string_view(record).substr(11) : std::string_view();
    if (column11 == '(') {
      text = std::string_view(record).substr(10);
    } else if (column11 != ' ') {
      info.tokens.push_back(std::string("P:") + column11);
    }
    std::size_t i = 0;
    if (depth == 0 && (text.empty() || text.front() != '(')) {
      words(text);
      continue;
    }
    if (depth > 0) i = text.find_first_not_of(' ') == std::string_view::npos ? text.size() : text.find_first_not_of(' ');
    for (; i < text.size() && (depth > 0 || code.empty()); ++i) {
      const char c = text[i];
      code += c;
      if (c == '(') ++depth;
      if (c == ')' && --depth == 0) break;
    }
    if (depth > 0) {
      const char last = code.empty() ? ' ' : code.back();
      const bool legal = last == ',' || (code.size() > 1 && code[code.size() - 2] == ')' &&
                                         std::string_view("/=+-*").find(last) != std::string_view::npos);
      if (!legal) ++info.illegalCodeBreaks;
      continue;
    }
    info.tokens.push_back("C:" + CodeForm(code, author));
    code.clear();
    if (i < text.size()) words(text.substr(i + 1));
  }
  if (!code.empty()) info.tokens.push_back("C:" + CodeForm(code, author));
  return info;
}

// The keyword's records without their identification (columns 67-79). Text that an entry puts past
// column 66 is read too: it is part of the information the writer must keep (in columns 12-66).
std::vector<std::string> RecordsOf(const EditorLines& page, LineRange range, bool* beyond66 = nullptr) {
  std::vector<std::string> records;
  for (int n = range.First; n <= range.Last; ++n) {
    std::string line = page.Line(n);
    if (line.size() > 66) {
      const std::string tail = TrimRight(std::string_view(line).substr(66));
      if (tail.size() >= 13 && EndsWithRecordIdentification(tail.substr(0, 13)))
        line.resize(66);
      else if (beyond66 != nullptr && !tail.empty())
        *beyond66 = true;
    }
    records.push_back(TrimRight(line));
  }
  return records;
}

bool SpacedAuthorList(const std::vector<std::string>& records) {
  return std::any_of(records.begin(), records.end(),
                     [](const std::string& r) { return r.find(", ") != std::string::npos; });
}

MemoryLines LoadEntry(const std::filesystem::path& path) {
  const TextFileResult file = ReadTextFile(path.string());
  EXPECT_TRUE(file.ok) << file.error;
  return MemoryLines::FromText(file.bytes);
}

struct Figures {
  int keywords = 0;
  int unchanged = 0;       // the same records, byte for byte in columns 1-66
  int breaksOrBlanks = 0;  // other line breaks or blanks between words only
  int changed = 0;         // other words, codes or pointers
  int codeUnitsCut = 0;    // a code unit longer than a record, cut as the original cut it
  int beyond66 = 0;        // keywords with text past column 66 in the entry (written within 66)
};

// Every keyword of the files read and written back as rewrite-keywords does, then judged.
Figures CheckFiles(const std::vector<std::filesystem::path>& files) {
  Figures figures;
  for (const auto& path : files) {
    const MemoryLines page = LoadEntry(path);
    // The author lists of an entry written with blanks after commas are written with the setting on.
    bool spaced = false;
    for (const RewrittenKeyword& k : RewriteKeywords(page, false))
      if (k.keyword == "AUTHOR") spaced = SpacedAuthorList(RecordsOf(page, k.range));
    for (const RewrittenKeyword& k : RewriteKeywords(page, spaced)) {
      ++figures.keywords;
      bool beyond66 = false;
      const std::vector<std::string> original = RecordsOf(page, k.range, &beyond66);
      figures.beyond66 += beyond66 ? 1 : 0;
      const bool author = k.keyword == "AUTHOR";
      const Information before = Read(original, author);
      const Information after = Read(k.written, author);
      SCOPED_TRACE(path.filename().string() + ": " + k.keyword + " at line " + std::to_string(k.range.First));
      for (const std::string& record : k.written) EXPECT_LE(record.size(), 66u) << record;
      EXPECT_EQ(KeywordKey(k.written.front()), k.keyword);
      for (std::size_t r = 1; r < k.written.size(); ++r) EXPECT_EQ(KeywordKey(k.written[r]), "") << k.written[r];
      if (k.written == original) {
        ++figures.unchanged;
      } else if (before == after) {
        ++figures.breaksOrBlanks;
      } else {
        ++figures.changed;
        ADD_FAILURE() << "words, codes or pointers changed:\n  " << testing::PrintToString(original) << "\n  "
                      << testing::PrintToString(k.written);
      }
      // A code is broken only after a comma or a separator, unless its unit is too long for a record.
      EXPECT_LE(after.illegalCodeBreaks, before.illegalCodeBreaks) << testing::PrintToString(k.written);
      figures.codeUnitsCut += after.illegalCodeBreaks;
    }
  }
  std::cout << files.size() << " files, " << figures.keywords << " keywords: " << figures.unchanged
            << " unchanged byte for byte, " << figures.breaksOrBlanks << " changed only in line breaks or blanks, "
            << figures.changed << " with other words, codes or pointers; " << figures.beyond66
            << " with text past column 66 in the entry; " << figures.codeUnitsCut
            << " records ending inside a code unit too long for a record\n";
  return figures;
}

TEST(KeywordRoundTripTest, EntriesKeepTheirWordsCodesAndPointers) {
  const Figures figures = CheckFiles(EntryFiles("entries"));
  EXPECT_GT(figures.keywords, 3000);
  EXPECT_EQ(figures.changed, 0);
}

// A third of the corpus keeps the run short; QUILLET_FULL_CORPUS=1 takes all of it.
TEST(KeywordRoundTripTest, CorpusKeepsItsWordsCodesAndPointers) {
  const std::vector<std::filesystem::path> all = EntryFiles("corpus");
  const bool full = std::getenv("QUILLET_FULL_CORPUS") != nullptr;
  std::vector<std::filesystem::path> files;
  for (std::size_t i = 0; i < all.size(); ++i)
    if (full || i % 3 == 0) files.push_back(all[i]);
  const Figures figures = CheckFiles(files);
  EXPECT_GT(figures.keywords, 10000);
  EXPECT_EQ(figures.changed, 0);
}

// The judge itself: what it reads in records.
TEST(KeywordRoundTripTest, ReadsPointersCodesAndWords) {
  const Information info = Read({"REACTION  1(92-U-235(N,F),,", "           SIG) Text  here", "          2(A)."}, false);
  const std::vector<std::string> expected = {"P:1", "C:(92-U-235(N,F),,SIG)", "W:Text", "W:here", "P:2", "C:(A)",
                                             "W:."};
  EXPECT_EQ(info.tokens, expected);
  EXPECT_EQ(info.illegalCodeBreaks, 0);
  EXPECT_EQ(Read({"REACTION   (92-U-", "           235(N,F),,SIG)"}, false).illegalCodeBreaks, 1);
  // Free text with "(" right of column 12 is words, in column 12 a code.
  EXPECT_EQ(Read({"COMMENT     (a b)"}, false).tokens, (std::vector<std::string>{"W:(a", "W:b)"}));
  EXPECT_EQ(Read({"COMMENT    (a b)"}, false).tokens, (std::vector<std::string>{"C:(a b)"}));
}

// Every keyword of an entry replaced in the file by the current edit's insertion (option 4) with its
// own text gives the records rewrite-keywords gives, and the rest of the file stays as it was; the
// same insertion with the text the dialog was given, unchanged, leaves the file byte for byte.
TEST(KeywordRoundTripTest, KeywordsReplacedInPlaceGiveTheRewrittenRecords) {
  const KeywordCodes codes = [] {
    const TextFileResult file = ReadTextFile(testing_support::KeywordDictionaryFile().string());
    EXPECT_TRUE(file.ok) << file.error;
    return ReadArchiveDictionaryCodes(file.bytes);
  }();
  int rewritten = 0;
  for (const auto& path : EntryFiles("entries")) {
    // The two entries of 1.5 MB would only make the run long: each insertion moves the lines below.
    if (std::filesystem::file_size(path) > 1000000) continue;
    SCOPED_TRACE(path.filename().string());
    const MemoryLines original = LoadEntry(path);
    const std::vector<TSubent> subentries = ParseStructure(original, codes);
    MemoryLines edited = original;
    MemoryLines untouched = original;
    ScriptedPrompter prompter;
    const PositionAnalysis nowhere;
    std::vector<RewrittenKeyword> expected;
    for (const TSubent& subent : subentries) {
      for (int p = 1; p <= subent.KeywordCount; ++p) {
        RewrittenKeyword k;
        k.keyword = subent.Keywords[static_cast<std::size_t>(p - 1)].Name;
        k.range = KeywordRange(subent, p);
        if (k.range.First < 1 || k.range.Last < k.range.First) continue;
        expected.push_back(k);
      }
    }
    // From the bottom up, so that the line numbers of the keywords above stay valid.
    for (auto k = expected.rbegin(); k != expected.rend(); ++k) {
      const KeywordTextResult text = KeywordText(original, k->range);
      KeywordInsertion insertion;
      insertion.keyword = k->keyword;
      insertion.lines = k->keyword == "AUTHOR" ? AuthorLinesForEditing(text.Lines) : text.Lines;
      insertion.pointerMode = text.UsesPointers;
      insertion.authorMode = k->keyword == "AUTHOR";
      insertion.option = kInPlaceOfEdited;
      insertion.edited = k->range;
      k->written = FormatKeywordRecords(k->keyword, insertion.lines, text.UsesPointers, insertion.authorMode, false,
                                        false);
      InsertionContext context{edited, subentries, nowhere, prompter, nullptr, false};
      if (InsertKeyword(context, insertion)) ++rewritten;
      if (k->written.empty())
        for (int n = k->range.First; n <= k->range.Last; ++n) k->written.push_back(original.RawLine(n));

      insertion.given = insertion.lines;
      InsertionContext same{untouched, subentries, nowhere, prompter, nullptr, false};
      EXPECT_FALSE(InsertKeyword(same, insertion)) << k->keyword;
    }
    EXPECT_TRUE(prompter.Messages().empty());
    EXPECT_EQ(untouched.Lines(), original.Lines());
    EXPECT_FALSE(untouched.IsModified());
    EXPECT_EQ(edited.Lines(), RewrittenLines(original, expected));
  }
  EXPECT_GT(rewritten, 1000);
}

}  // namespace
}  // namespace quillet
