// Keywords of real entries read back for editing (KeywordText) and written again
// (FormatKeywordRecords, InsertKeyword in place of the keyword): the records must come out as the
// entry holds them wherever the entry follows the writer's layout, and the text must survive
// everywhere.
//
// The writer's layout: the keyword in columns 1-10, text from column 12 (a pointer in column 11),
// continuation records with columns 1-11 blank, single blanks between words, nothing past column
// 66, wrapped text filled word by word within 65 columns (the last piece of a run within 66), a
// code or "#DOI" beginning a record of its own. A keyword whose records leave that layout is put
// into one of the classes below; every keyword that follows it must be written unchanged, and no
// keyword may come out with other text than it had.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <map>

#include "core/keyword_lookup.h"
#include "core/memory_lines.h"
#include "core/records.h"
#include "core/structure.h"
#include "core/text_file.h"
#include "core/windows1251.h"
#include "shared_data.h"
#include "editors/keyword_insertion.h"

namespace quillet {
namespace {

using testing_support::EntryFiles;

const KeywordCodes& Codes() {
  static const KeywordCodes codes = [] {
    const TextFileResult file = ReadTextFile(testing_support::KeywordDictionaryFile().string());
    EXPECT_TRUE(file.ok) << file.error;
    return ReadArchiveDictionaryCodes(file.bytes);
  }();
  return codes;
}

// Why the writer's records differ from the entry's; the first that applies.
enum class Layout {
  Same,             // the writer gives the entry's records
  BeyondColumn66,   // the entry has information in columns 67-80 (no record identification there)
  AuthorList,       // AUTHOR: the writer puts names into proper case and sets the commas
  Blanks,           // doubled blanks, text indented past column 12, empty records
  Pointers,         // pointer text after a pointer ("2Sample ..."): the writer puts it in column 12
  TakenForPointer,  // free text whose first line starts with a character and "(", as "B(E1)"
  Column66,         // a wrapped record of the entry reaches column 66; the writer wraps within 65
  BrokenEarly,      // a record of the entry ends although the next word would fit
  BreakCharacter,   // the writer breaks after a hyphen or comma where the entry breaks at a blank
  Unexplained,      // same text, broken at other places for none of the reasons above
  OtherText,        // the text itself differs
};

constexpr const char* kLayoutNames[] = {"same",           "beyond-66",     "author-list",     "blanks",
                                        "pointers",       "taken-for-pointer", "column-66", "broken-early",
                                        "break-character", "unexplained", "other-text"};

struct KeywordCase {
  std::string file;
  std::string keyword;
  LineRange range;
  std::vector<std::string> original;  // columns 1-66, right-trimmed
  std::vector<std::string> written;
  std::vector<std::string> text;  // KeywordText, as the editor's dialog gets it
  bool pointers = false;
  bool codesOnly = false;  // every record holds one code group and nothing else
  Layout layout = Layout::Same;
};

std::string Columns1To66(const std::string& line) {
  return TrimRight(std::string_view(line).substr(0, std::min<std::size_t>(line.size(), 66)));
}

bool HasTextBeyond66(const std::string& line) {
  if (line.size() <= 66) return false;
  std::string tail = line.substr(66);
  if (tail.size() >= 13 && EndsWithRecordIdentification(tail.substr(0, 13))) tail.erase(0, 13);
  return !Trim(tail).empty();
}

// The characters of the information (columns 11 on) without blanks: what no layout may change.
std::string Characters(const std::vector<std::string>& records) {
  std::string out;
  for (const std::string& record : records)
    for (const char c : std::string_view(record).substr(std::min<std::size_t>(record.size(), 10)))
      if (static_cast<unsigned char>(c) > 32) out += c == '`' ? '\'' : c;
  return out;
}

// Text lines as the characters of records holding them.
std::string AsRecords(const std::vector<std::string>& lines) {
  std::vector<std::string> records;
  for (const std::string& line : lines) records.push_back(std::string(10, ' ') + line);
  return Characters(records);
}

bool HasLayoutBlanks(const std::vector<std::string>& original, bool pointers) {
  for (std::size_t k = 0; k < original.size(); ++k) {
    const std::string& r = original[k];
    if (r.size() > 11 && r.substr(11).find("  ") != std::string::npos) return true;
    if (r.size() > 11 && r[11] == ' ' && r[10] == ' ') return true;  // text indented past column 12
    if (k == 0) continue;
    if (Trim(r).empty()) return true;                             // an empty record
    if (!pointers && r.size() > 10 && r[10] != ' ') return true;  // text in column 11
  }
  return false;
}

bool StartsOwnRecord(const std::string& record) {
  const std::string info = Trim(std::string_view(record).substr(std::min<std::size_t>(record.size(), 10)));
  std::string head = info.substr(0, 4);
  for (char& ch : head) ch = ToUpper1251(ch);
  return (!info.empty() && info.front() == '(') || head == "#DOI";
}

// Records k and k+1 belong to one run of wrapped text.
bool WrappedPair(const std::vector<std::string>& original, std::size_t k) {
  return k + 1 < original.size() && !StartsOwnRecord(original[k + 1]);
}

bool ReachesColumn66(const std::vector<std::string>& original) {
  for (std::size_t k = 0; k < original.size(); ++k)
    if (WrappedPair(original, k) && original[k].size() > 65) return true;
  return false;
}

// A record of a run ends early: the next word would still fit within 65 columns, or the run's last
// two records would fit into one of 66.
bool BreaksEarly(const std::vector<std::string>& original) {
  for (std::size_t k = 0; k < original.size(); ++k) {
    if (!WrappedPair(original, k)) continue;
    const std::string next = Trim(original[k + 1]);
    const std::size_t word = std::min(next.find(' '), next.size());
    if (original[k].size() + 1 + word <= 65) return true;
    const bool runEnds = !WrappedPair(original, k + 1);
    if (runEnds && original[k].size() + 1 + next.size() <= 66) return true;
  }
  return false;
}

bool IsCodeGroup(std::string_view info) {
  if (info.size() < 2 || info.front() != '(' || info.back() != ')') return false;
  int depth = 0;
  for (std::size_t i = 0; i < info.size(); ++i) {
    depth += info[i] == '(' ? 1 : info[i] == ')' ? -1 : 0;
    if (info[i] == ' ' || (depth == 0 && i + 1 < info.size())) return false;
  }
  return depth == 0;
}

bool CodesOnly(const std::vector<std::string>& original) {
  return !original.empty() && std::all_of(original.begin(), original.end(), [](const std::string& r) {
           return r.size() > 12 && IsCodeGroup(std::string_view(r).substr(11));
         });
}

Layout Classify(const KeywordCase& c, const std::vector<std::string>& raw) {
  if (c.original == c.written) return Layout::Same;
  if (std::any_of(raw.begin(), raw.end(), HasTextBeyond66)) return Layout::BeyondColumn66;
  if (c.keyword == "AUTHOR") return Layout::AuthorList;
  if (HasLayoutBlanks(c.original, c.pointers)) return Layout::Blanks;
  if (c.pointers) return Layout::Pointers;
  if (!c.written.empty() && c.written.front().size() > 10 && c.written.front()[10] != ' ')
    return Layout::TakenForPointer;
  if (Characters(c.original) != Characters(c.written)) return Layout::OtherText;
  if (ReachesColumn66(c.original)) return Layout::Column66;
  if (BreaksEarly(c.original)) return Layout::BrokenEarly;
  for (std::size_t k = 0; k + 1 < c.written.size(); ++k)
    if ((c.written[k].back() == '-' || c.written[k].back() == ',') &&
        (k >= c.original.size() || c.original[k] != c.written[k]))
      return Layout::BreakCharacter;
  return Layout::Unexplained;
}

bool SpacedAuthorList(const std::vector<std::string>& raw) {
  return std::any_of(raw.begin(), raw.end(), [](const std::string& r) { return r.find(", ") != std::string::npos; });
}

std::vector<KeywordCase> RoundTrip(const std::filesystem::path& path, const MemoryLines& lines) {
  std::vector<KeywordCase> cases;
  for (const TSubent& subent : ParseStructure(lines, Codes())) {
    for (int p = 1; p <= subent.KeywordCount; ++p) {
      const LineRange range = KeywordRange(subent, p);
      if (range.First < 1 || range.Last < range.First) continue;
      KeywordCase c;
      c.file = path.filename().string();
      c.keyword = subent.Keywords[static_cast<std::size_t>(p - 1)].Name;
      c.range = range;
      std::vector<std::string> raw;
      for (int n = range.First; n <= range.Last; ++n) {
        raw.push_back(lines.Line(n));
        c.original.push_back(Columns1To66(raw.back()));
      }
      const KeywordTextResult text = KeywordText(lines, range);
      const bool author = c.keyword == "AUTHOR";
      c.pointers = text.UsesPointers;
      c.text = text.Lines;
      c.written = FormatKeywordRecords(c.keyword, text.Lines, text.UsesPointers, author, false,
                                       author && SpacedAuthorList(raw));
      c.codesOnly = !author && CodesOnly(c.original);
      c.layout = Classify(c, raw);
      cases.push_back(std::move(c));
    }
  }
  return cases;
}

MemoryLines LoadEntry(const std::filesystem::path& path) {
  const TextFileResult file = ReadTextFile(path.string());
  EXPECT_TRUE(file.ok) << file.error;
  return MemoryLines::FromText(file.bytes);
}

// What every keyword of the files shows; one line per class on standard output for the record.
void CheckFiles(const std::vector<std::filesystem::path>& files, double minimumAgreement) {
  std::map<Layout, int> counts;
  int total = 0;
  int codesOnly = 0;
  for (const auto& path : files) {
    SCOPED_TRACE(path.filename().string());
    for (const KeywordCase& c : RoundTrip(path, LoadEntry(path))) {
      ++total;
      ++counts[c.layout];
      SCOPED_TRACE(c.keyword + " at line " + std::to_string(c.range.First));
      // Nothing is lost or changed in the text, and every difference has a cause.
      EXPECT_NE(c.layout, Layout::OtherText);
      EXPECT_NE(c.layout, Layout::Unexplained);
      if (c.codesOnly) {
        ++codesOnly;
        EXPECT_EQ(c.written, c.original);
      }
      // The writer's own layout: the keyword on the first record only, nothing past column 66.
      ASSERT_FALSE(c.written.empty());
      EXPECT_EQ(KeywordKey(c.written.front()), c.keyword);
      for (std::size_t k = 0; k < c.written.size(); ++k) {
        EXPECT_LE(c.written[k].size(), 66u) << c.written[k];
        if (k > 0) {
          EXPECT_EQ(KeywordKey(c.written[k]), "") << c.written[k];
        }
      }
    }
  }
  std::cout << files.size() << " entries, " << total << " keywords, " << codesOnly << " of codes only\n";
  for (const auto& [layout, count] : counts)
    std::cout << "  " << kLayoutNames[static_cast<int>(layout)] << ": " << count << "\n";
  ASSERT_GT(total, 0);
  EXPECT_GE(static_cast<double>(counts[Layout::Same]) / total, minimumAgreement);
}

TEST(KeywordRoundTripTest, EntriesFollowingTheLayoutAreWrittenUnchanged) {
  CheckFiles(EntryFiles("entries"), 0.85);
}

// A third of the corpus keeps the run short; QUILLET_FULL_CORPUS=1 takes all of it.
TEST(KeywordRoundTripTest, CorpusFollowingTheLayoutIsWrittenUnchanged) {
  const std::vector<std::filesystem::path> all = EntryFiles("corpus");
  const bool full = std::getenv("QUILLET_FULL_CORPUS") != nullptr;
  std::vector<std::filesystem::path> files;
  for (std::size_t i = 0; i < all.size(); ++i)
    if (full || i % 3 == 0) files.push_back(all[i]);
  CheckFiles(files, 0.6);
}

// Every keyword of an entry replaced in the file by the current edit's insertion (option 4) with its
// own text: the file reads the same wherever the keyword was already in the writer's layout, the
// rest of the file stays as it was, and every keyword keeps its text.
TEST(KeywordRoundTripTest, KeywordsReplacedInPlaceLeaveTheFileAsItWas) {
  int rewritten = 0;
  for (const auto& path : EntryFiles("entries")) {
    // The two entries of 1.5 MB (one of 542 subentries) would only make the run long: each
    // insertion moves the lines below it.
    if (std::filesystem::file_size(path) > 1000000) continue;
    SCOPED_TRACE(path.filename().string());
    const MemoryLines original = LoadEntry(path);
    const std::vector<KeywordCase> cases = RoundTrip(path, original);
    MemoryLines page = original;
    const std::vector<TSubent> subentries = ParseStructure(page, Codes());
    ScriptedPrompter prompter;
    const PositionAnalysis nowhere;
    // From the bottom up, so that the line numbers of the keywords above stay valid.
    for (auto c = cases.rbegin(); c != cases.rend(); ++c) {
      const KeywordTextResult text = KeywordText(page, c->range);
      KeywordInsertion insertion;
      insertion.keyword = c->keyword;
      insertion.lines = text.Lines;
      insertion.pointerMode = text.UsesPointers;
      insertion.authorMode = c->keyword == "AUTHOR";
      insertion.option = kInPlaceOfEdited;
      insertion.edited = c->range;
      std::vector<std::string> raw;
      for (int n = c->range.First; n <= c->range.Last; ++n) raw.push_back(page.Line(n));
      InsertionContext context{page, subentries, nowhere, prompter, nullptr,
                               insertion.authorMode && SpacedAuthorList(raw)};
      ASSERT_TRUE(InsertKeyword(context, insertion)) << c->keyword;
      ++rewritten;
    }
    EXPECT_TRUE(prompter.Messages().empty());

    // Line by line: the same records where the keyword followed the layout.
    std::vector<std::string> expected;
    std::size_t next = 0;
    for (int n = 1; n <= original.LineCount(); ++n) {
      if (next < cases.size() && cases[next].range.First == n) {
        const KeywordCase& c = cases[next++];
        expected.insert(expected.end(), c.written.begin(), c.written.end());
        if (c.layout == Layout::Same) {
          EXPECT_EQ(c.written, c.original) << c.keyword;
        }
        n = c.range.Last;
        continue;
      }
      expected.push_back(Columns1To66(original.Line(n)));
    }
    std::vector<std::string> actual;
    for (int n = 1; n <= page.LineCount(); ++n) actual.push_back(Columns1To66(page.Line(n)));
    EXPECT_EQ(actual, expected);

    // The page scans to the same keywords, each with the text it had.
    const std::vector<TSubent> after = ParseStructure(page, Codes());
    ASSERT_EQ(after.size(), subentries.size());
    std::size_t k = 0;
    for (const TSubent& subent : after) {
      for (int p = 1; p <= subent.KeywordCount; ++p, ++k) {
        ASSERT_LT(k, cases.size());
        EXPECT_EQ(subent.Keywords[static_cast<std::size_t>(p - 1)].Name, cases[k].keyword);
        // Read from the records themselves: the written records hold no identification columns.
        const LineRange range = KeywordRange(subent, p);
        std::vector<std::string> records;
        for (int n = range.First; n <= range.Last; ++n) records.push_back(page.Line(n));
        if (cases[k].keyword != "AUTHOR") {
          EXPECT_EQ(Characters(records), AsRecords(cases[k].text));
        }
      }
    }
    EXPECT_EQ(k, cases.size());
  }
  EXPECT_GT(rewritten, 1000);
}

}  // namespace
}  // namespace quillet
