// The current edit writes back only what the compiler changed: cases of one keyword each, then every
// keyword of the real entries edited as a compiler edits one value (OK unchanged, one digit changed,
// one value made longer), with the records kept byte for byte counted and printed.
#include "editors/keyword_edit.h"

#include <gtest/gtest.h>

#include <iostream>

#include "core/keyword_lookup.h"
#include "core/memory_lines.h"
#include "core/records.h"
#include "core/structure.h"
#include "core/text_file.h"
#include "editors/keyword_format.h"
#include "editors/keyword_insertion.h"
#include "shared_data.h"

namespace quillet {
namespace {

using Lines = std::vector<std::string>;

// A record with its identification in columns 67-79.
std::string R(const std::string& text, const std::string& id) { return PadRightTo(text, 66, false) + id; }

// The keyword's records (identifications included) as a page, and the text its dialog is given.
struct Keyword {
  MemoryLines page;
  KeywordTextResult text;
  explicit Keyword(const Lines& records) : page(records), text(KeywordText(page, {1, static_cast<int>(records.size())})) {}
};

Lines Edit(const Lines& records, const std::string& keyword, const std::function<void(Lines&)>& change) {
  Keyword k(records);
  KeywordEdit edit;
  edit.keyword = keyword;
  edit.records = records;
  edit.given = k.text.Lines;
  edit.returned = k.text.Lines;
  change(edit.returned);
  edit.pointerMode = k.text.UsesPointers;
  const std::optional<Lines> out = EditedKeywordRecords(edit);
  EXPECT_TRUE(out.has_value());
  return out.value_or(Lines{});
}

const Lines kDecay = {
    R("DECAY-DATA ((3.)34-SE-83-G,22.6MIN,DG,356.7,0.686)", "1096600200004"),
    R("           ((8.)38-SR-91,9.5HR,DG,652.9,0.111,DG,749.8,0.231,", "1096600200009"),
    R("                               DG,1024.3,0.335)", "1096600200010"),
    R("           ((9.)38-SR-92,2.71HR,DG,1383.9,0.90)", "1096600200011"),
};

TEST(KeywordEdit, OneValueRewritesOneRecordAndKeepsItsIdentification) {
  const Lines out = Edit(kDecay, "DECAY-DATA", [](Lines& l) { l[0].replace(l[0].find("22.6"), 4, "22.5"); });
  ASSERT_EQ(out.size(), kDecay.size());
  EXPECT_EQ(out[0], R("DECAY-DATA ((3.)34-SE-83-G,22.5MIN,DG,356.7,0.686)", "1096600200004"));
  EXPECT_EQ(Lines(out.begin() + 1, out.end()), Lines(kDecay.begin() + 1, kDecay.end()));
  EXPECT_EQ(RecordsKept(kDecay, out), 3);
}

TEST(KeywordEdit, ContinuationKeepsItsPlaceUnderTheFirstType) {
  const Lines out = Edit(kDecay, "DECAY-DATA", [](Lines& l) { l[2] = "DG,1024.4,0.335)"; });
  ASSERT_EQ(out.size(), kDecay.size());
  EXPECT_EQ(out[2], R("                               DG,1024.4,0.335)", "1096600200010"));
  EXPECT_EQ(RecordsKept(kDecay, out), 3);
}

TEST(KeywordEdit, LineTooLongReflowsToTheEndOfItsParagraph) {
  const Lines comment = {
      R("COMMENT    First paragraph of text that goes on", "1234500200005"),
      R("           over three records of the keyword,", "1234500200006"),
      R("           and ends here.", "1234500200007"),
      R("           (A) A code with its text", "1234500200008"),
  };
  const Lines out = Edit(comment, "COMMENT", [](Lines& l) {
    l[1] = "over three records of the keyword with many more words than one record holds,";
  });
  ASSERT_GE(out.size(), 4U);
  EXPECT_EQ(out[0], comment[0]);
  EXPECT_EQ(out.back(), comment[3]);
  // From the changed line to the end of its paragraph, laid out again without identifications.
  const Lines middle(out.begin() + 1, out.end() - 1);
  EXPECT_EQ(middle, FormatKeywordPieces("COMMENT", {"x", "over three records of the keyword with many more words "
                                                          "than one record holds,", "and ends here."},
                                        false, {true, true, false})
                        .back()
                        .records);
  for (const std::string& record : out) EXPECT_LE(TrimRight(record.substr(0, 66)).size(), 66U);
}

TEST(KeywordEdit, KeywordFieldFollowsTheFirstRecord) {
  const Lines records = {R("METHOD     (ACTIV) Activation", "1234500200003"),
                         R("           (GSPEC) Gamma spectrometry", "1234500200004")};
  // A line before the first: the first record gives its keyword to the new one and keeps the rest.
  const Lines added = Edit(records, "METHOD", [](Lines& l) { l.insert(l.begin(), "(COINC) Coincidence"); });
  EXPECT_EQ(added, (Lines{"METHOD     (COINC) Coincidence", R("           (ACTIV) Activation", "1234500200003"),
                          records[1]}));
  // The first line deleted: the next record takes the keyword.
  const Lines removed = Edit(records, "METHOD", [](Lines& l) { l.erase(l.begin()); });
  EXPECT_EQ(removed, (Lines{R("METHOD     (GSPEC) Gamma spectrometry", "1234500200004")}));
}

TEST(KeywordEdit, CommaThatCannotBeginARecordJoinsTheLineBefore) {
  const Lines records = {R("DECAY-DATA (26-FE-59,44.6D,DG,1099.2", "1234500200003"),
                         R("           ,0.565)", "1234500200004")};
  // The open code ends without its comma: a record cannot end there, so both lines are laid out
  // again as one.
  const Lines out = Edit(records, "DECAY-DATA", [](Lines& l) { l[1] = ",0.566)"; });
  EXPECT_EQ(out, (Lines{"DECAY-DATA (26-FE-59,44.6D,DG,1099.2,0.566)"}));
}

TEST(KeywordEdit, PointerLinesEachTheirOwnRecord) {
  const Lines records = {R("REACTION  1(92-U-235(N,F),,SIG)", "1234500200003"),
                         R("          2(92-U-238(N,F),,SIG)", "1234500200004")};
  const Lines out = Edit(records, "REACTION", [](Lines& l) { l[1] = "2(92-U-238(N,G),,SIG)"; });
  EXPECT_EQ(out, (Lines{records[0], R("          2(92-U-238(N,G),,SIG)", "1234500200004")}));
}

TEST(KeywordEdit, TextNotGivenOneLinePerRecordIsWrittenWhole) {
  KeywordEdit edit;
  edit.keyword = "COMMENT";
  edit.records = {"COMMENT    a", "           b"};
  edit.given = {"a b"};
  edit.returned = {"a c"};
  EXPECT_FALSE(EditedKeywordRecords(edit).has_value());
}

// ---- The real entries ----

MemoryLines LoadEntry(const std::filesystem::path& path) {
  const TextFileResult file = ReadTextFile(path.string());
  EXPECT_TRUE(file.ok) << file.error;
  return MemoryLines::FromText(file.bytes);
}

// The text of records as a compiler compares it: information without blanks (columns 12-66).
std::string Information(const Lines& records) {
  std::string out;
  for (const std::string& r : records)
    for (std::size_t c = 10; c < std::min<std::size_t>(r.size(), 66); ++c)
      if (static_cast<unsigned char>(r[c]) > ' ' && r[c] != 0x7F) out += r[c] == '`' ? '\'' : r[c];
  return out;
}

// One value changed in the first line that holds a digit: the digit replaced (same length), or a
// digit added after it (one value made longer). False when no line holds a digit.
bool ChangeOneValue(Lines& lines, bool longer) {
  for (std::string& line : lines) {
    const std::size_t d = line.find_first_of("0123456789");
    if (d == std::string::npos) continue;
    if (longer)
      line.insert(d + 1, "7");
    else
      line[d] = line[d] == '9' ? '8' : static_cast<char>(line[d] + 1);
    return true;
  }
  return false;
}

struct EditFigures {
  int keywords = 0;
  int records = 0;
  int kept = 0;
};

TEST(KeywordEditRealEntries, OnlyTheChangedRecordsAreWrittenAgain) {
  const KeywordCodes codes = [] {
    const TextFileResult file = ReadTextFile(testing_support::KeywordDictionaryFile().string());
    EXPECT_TRUE(file.ok) << file.error;
    return ReadArchiveDictionaryCodes(file.bytes);
  }();
  EditFigures unchanged, oneDigit, longer;
  for (const std::string folder : {"entries", "corpus"}) {
    for (const auto& path : testing_support::EntryFiles(folder)) {
      if (std::filesystem::file_size(path) > 1000000) continue;
      SCOPED_TRACE(path.filename().string());
      const MemoryLines page = LoadEntry(path);
      const std::vector<TSubent> subentries = ParseStructure(page, codes);
      for (const TSubent& subent : subentries) {
        for (int p = 1; p <= subent.KeywordCount; ++p) {
          const std::string keyword = subent.Keywords[static_cast<std::size_t>(p - 1)].Name;
          const LineRange range = KeywordRange(subent, p);
          if (range.First < 1 || range.Last < range.First || keyword == "AUTHOR" || keyword == "TITLE") continue;
          const KeywordTextResult text = KeywordText(page, range);
          Lines records;
          for (int n = range.First; n <= range.Last; ++n) records.push_back(page.RawLine(n));
          for (EditFigures* figures : {&unchanged, &oneDigit, &longer}) {
            Lines returned = text.Lines;
            if (figures != &unchanged && !ChangeOneValue(returned, figures == &longer)) continue;
            // Through the insertion of the current edit, on a page of the keyword between two
            // records (a page of fewer than two lines takes new text at its end).
            Lines framed = {"BIB"};
            framed.insert(framed.end(), records.begin(), records.end());
            framed.emplace_back("ENDBIB");
            MemoryLines edited(framed);
            const PositionAnalysis nowhere;
            ScriptedPrompter prompter;
            InsertionContext context{edited, {}, nowhere, prompter, nullptr, false};
            KeywordInsertion insertion;
            insertion.keyword = keyword;
            insertion.lines = returned;
            insertion.pointerMode = text.UsesPointers;
            insertion.option = kInPlaceOfEdited;
            insertion.edited = {2, static_cast<int>(records.size()) + 1};
            insertion.given = text.Lines;
            const bool changed = InsertKeyword(context, insertion);
            Lines after = edited.Lines();
            ASSERT_GE(after.size(), 2U);
            EXPECT_EQ(after.front(), "BIB");
            EXPECT_EQ(after.back(), "ENDBIB");
            after = Lines(after.begin() + 1, after.end() - 1);
            ++figures->keywords;
            figures->records += static_cast<int>(records.size());
            figures->kept += RecordsKept(records, after);
            if (figures == &unchanged) {
              EXPECT_FALSE(changed);
              EXPECT_EQ(after, records);
              continue;
            }
            // The records before the changed line stay, and the information is the new text's.
            std::size_t first = 0;
            while (first < returned.size() && returned[first] == text.Lines[first]) ++first;
            ASSERT_GE(after.size(), first) << keyword;
            EXPECT_EQ(Lines(after.begin(), after.begin() + static_cast<std::ptrdiff_t>(first)),
                      Lines(records.begin(), records.begin() + static_cast<std::ptrdiff_t>(first)))
                << keyword;
            EXPECT_EQ(Information(after),
                      Information(FormatKeywordRecords(keyword, returned, text.UsesPointers, false, false, false)))
                << keyword << " line " << first + 1;
            for (const std::string& record : after) EXPECT_LE(TrimRight(record.substr(0, 66)).size(), 66U) << record;
          }
        }
      }
    }
  }
  auto print = [](const char* name, const EditFigures& f) {
    std::cout << name << ": " << f.keywords << " keywords, " << f.records << " records, " << f.kept
              << " kept byte for byte, " << f.records - f.kept << " written again\n";
  };
  print("OK unchanged", unchanged);
  print("one digit changed", oneDigit);
  print("one value made longer", longer);
  EXPECT_EQ(unchanged.kept, unchanged.records);
  EXPECT_GT(oneDigit.keywords, 1000);
}

}  // namespace
}  // namespace quillet
