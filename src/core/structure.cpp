/*
 * Scans a page's lines once, in order, building one TSubent per subentry start record and filling
 * it in as later records appear. StructureScanner holds the scan position as shared state: whether
 * a subentry and its BIB section are open, and how far a DATA table has been read (headings,
 * units, data lines). Two ContinuedText members collect the REACTION and STATUS text while inside
 * BIB. A malformed table throws MalformedTable, which Run catches to stop the scan and mark the
 * last subentry.
 */
#include "core/structure.h"

#include <algorithm>
#include <string_view>

#include "core/records.h"

namespace quillet {

namespace {

// Thrown from the table readers and caught only in Run, so the scan can stop from any depth
// without threading an error flag back up.
struct MalformedTable {};

// The stages of a DATA table in the order they are read: headings, then units, then data lines
// until ENDDATA.
enum class DataState { None, Headings, Units, Lines };

// The records that end a BIB section that has no ENDBIB: those of the sections after it. They are
// never keywords.
bool LeavesBib(const std::string& key) {
  return key == "COMMON" || key == "DATA" || key == "NOCOMMON" || key == "NODATA" || key == "ENDCOMMON" ||
         key == "ENDDATA";
}

// Appends the information of a BIB line (columns 11-66) to a keyword's running text.
class ContinuedText {
 public:
  ContinuedText(std::string_view keyword, std::string TSubent::*text) : keyword_(keyword), text_(text) {}

  void Reset() { on_ = false; }

  // keywordKey is empty on continuation lines. Such lines extend the text only while the last
  // keyword seen was this one, and any other keyword ends it.
  void Feed(TSubent& subent, std::string_view line, const std::string& keywordKey) {
    if (keywordKey == keyword_) {
      on_ = true;
      subent.*text_ = FieldText(line, 11, 67);
    } else if (keywordKey.empty()) {
      if (on_) subent.*text_ += " " + FieldText(line, 11, 67);
    } else {
      on_ = false;
    }
  }

 private:
  std::string_view keyword_;
  std::string TSubent::*text_;
  bool on_ = false;
};

class StructureScanner {
 public:
  StructureScanner(const EditorLines& lines, const KeywordCodes& keywords) : lines_(lines), keywords_(keywords) {}

  std::vector<TSubent> Run() {
    const int count = lines_.LineCount();
    try {
      // Lines are numbered from 1, and every line number stored in a TSubent uses this numbering.
      for (int n = 1; n <= count; ++n) ScanLine(n, lines_.Line(n));
    } catch (const MalformedTable&) {
      // The scan ends at the malformed table; the subentries built so far stand.
      if (TSubent* subent = Current()) subent->ScanStopped = true;
    }
    return std::move(subentries_);
  }

 private:
  TSubent* Current() { return subentries_.empty() ? nullptr : &subentries_.back(); }

  void ScanLine(int n, const std::string& line) {
    const std::string key = LineKey(line);

    if (IsSubentStartKey(key)) {
      StartSubent(n, line, key);
      return;
    }
    TSubent* subent = Current();
    if (subent == nullptr || subent->IsNoSubent) return;

    // These records leave EndSubentLine at -1, so the subentry still shows its ENDSUBENT as
    // missing.
    if (key == "ENTRY" || key == "ENDENTRY" || key == "ENDTRANS") {
      // A subentry never runs into the end of its entry or into the next entry, even without its
      // ENDSUBENT: completion puts the missing one just before this record.
      inSubent_ = inBib_ = false;
      data_ = DataState::None;
      return;
    }
    if (key == "ENDSUBENT") {
      inSubent_ = inBib_ = false;
      data_ = DataState::None;
      subent->EndSubentLine = n;
      ++closedCount_;
      return;
    }
    if (!inSubent_) return;

    // A repeated BIB record restarts the REACTION and STATUS text, so only the last BIB section's
    // text is kept.
    if (key == "BIB") {
      inBib_ = true;
      data_ = DataState::None;
      subent->BibLine = n;
      reaction_.Reset();
      status_.Reset();
      subent->ReactionText.clear();
      subent->StatusText.clear();
      return;
    }
    if (key == "ENDBIB") {
      inBib_ = false;
      data_ = DataState::None;
      subent->EndBibLine = n;
      return;
    }
    if (key == "NOBIB") {
      inBib_ = false;
      data_ = DataState::None;
      subent->BibLine = subent->EndBibLine = n;
      return;
    }

    if (inBib_) {
      if (!key.empty()) {
        // After leaving BIB here, the same line falls through to ScanOutsideBib, so the COMMON or
        // DATA record that ended BIB is still handled.
        if (LeavesBib(key)) {
          inBib_ = false;
        } else {
          AddKeyword(*subent, n, key);
        }
      }
      if (inBib_) {
        const std::string keywordKey = KeywordKey(line);
        reaction_.Feed(*subent, line, keywordKey);
        status_.Feed(*subent, line, keywordKey);
        return;
      }
    }
    ScanOutsideBib(*subent, n, line, key);
  }

  void StartSubent(int n, const std::string& line, const std::string& key) {
    TSubent subent;
    subent.SubentLine = n;
    subent.IsNoSubent = key.find("NOSUBENT") != std::string::npos;
    // SeqNo is the number of subentries closed so far by ENDSUBENT or NOSUBENT, plus one. SUBENT,
    // ENDSUBENT, NOSUBENT, SUBENT gives 1, 2, 3. A subentry with no ENDSUBENT does not advance the
    // count, so the next subentry shares its number.
    subent.SeqNo = closedCount_ + 1;
    if (subent.IsNoSubent) {
      subent.EndSubentLine = n;
      ++closedCount_;
    }
    if (line.size() >= 13) subent.Number = FieldText(line, 12, 23);
    subentries_.push_back(std::move(subent));
    inSubent_ = true;
    inBib_ = false;
    data_ = DataState::None;
    reaction_.Reset();
    status_.Reset();
  }

  void AddKeyword(TSubent& subent, int n, const std::string& key) {
    std::string candidate = KeywordCandidate(key);
    // Unknown keywords, and any after the 50th, are dropped without a warning.
    if (!keywords_.Contains(candidate) || subent.KeywordCount >= kMaxKeywords) return;
    subent.Keywords[static_cast<std::size_t>(subent.KeywordCount)] = {std::move(candidate), n};
    ++subent.KeywordCount;
  }

  void ScanOutsideBib(TSubent& subent, int n, const std::string& line, const std::string& key) {
    if (key == "COMMON") {
      subent.HasCommon = true;
      subent.CommonLine = n;
      subent.CommonFields = line.size() >= 13 ? FieldInt(line, 12, 23) : 0;
      subent.CommonIsEmpty = LineKey(lines_.Line(n + 1)) == "ENDCOMMON";
      data_ = DataState::None;
    } else if (key == "NOCOMMON") {
      subent.CommonLine = subent.EndCommonLine = n;
      data_ = DataState::None;
    } else if (key == "ENDCOMMON") {
      subent.EndCommonLine = n;
    } else if (key == "DATA" && data_ != DataState::Headings) {
      StartData(subent, n, line);
    } else if (key == "NODATA") {
      subent.HasData = false;
      subent.DataLine = subent.EndDataLine = n;
    } else if (key == "ENDDATA") {
      // ENDDATA ends the table in every state, also while headings or units are still expected.
      if (data_ == DataState::Lines) subent.DataRows = dataLineCount_ / subent.LinesPerRow;
      data_ = DataState::None;
      subent.EndDataLine = n;
    } else if (data_ == DataState::Headings) {
      ReadHeadingLine(subent, line);
    } else if (data_ == DataState::Units) {
      if (ReadTableFields(subent.Units, line)) {
        data_ = DataState::Lines;
        subent.FirstDataLine = n + 1;
        dataLineCount_ = 0;
      }
    } else if (data_ == DataState::Lines) {
      ++dataLineCount_;
    }
  }

  void StartData(TSubent& subent, int n, const std::string& line) {
    const int fields = FieldInt(line, 12, 23);
    if (fields < -128 || fields > 127) throw MalformedTable{};
    data_ = DataState::Headings;
    subent.HasData = true;
    // A negative count becomes 0, which makes ReadHeadingLine take the count from the heading line
    // itself.
    subent.DataFields = std::max(fields, 0);
    subent.LinesPerRow = LinesPerRowFor(subent.DataFields);
    subent.DataLine = n;
    remaining_ = subent.DataFields;
    fieldIndex_ = 0;
  }

  void ReadHeadingLine(TSubent& subent, const std::string& line) {
    // The headings are counted as consecutive 11-column fields up to the first empty one, all on
    // this single line; a 19th non-empty field throws.
    if (subent.DataFields == 0) {
      int counted = 0;
      for (int k = 1;; ++k) {
        const int first = (k - 1) * 11 + 1;
        if (FieldText(line, first, first + 11).empty()) break;
        if (counted >= kMaxTableColumns) throw MalformedTable{};
        subent.Headings[static_cast<std::size_t>(counted++)] = FieldText(line, first, first + 11);
      }
      subent.DataFields = counted;
      subent.LinesPerRow = LinesPerRowFor(counted);
      StartUnits(subent);
      return;
    }
    if (ReadTableFields(subent.Headings, line)) StartUnits(subent);
  }

  void StartUnits(const TSubent& subent) {
    data_ = DataState::Units;
    remaining_ = subent.DataFields;
    fieldIndex_ = 0;
  }

  // Takes up to six fields of the line into the table; true when the last line of the block was read.
  bool ReadTableFields(BoundedList<std::string, kMaxTableColumns>& texts, const std::string& line) {
    // With 8 fields, the first line takes 6 and leaves 2, and the second takes 2 and ends the
    // block. With 20 fields, the lines take 6, 6 and 6, and the fourth line throws at index 18.
    const int take = std::min(6, remaining_);
    for (int k = 1; k <= take; ++k) {
      if (fieldIndex_ >= kMaxTableColumns) throw MalformedTable{};
      texts[static_cast<std::size_t>(fieldIndex_++)] = TableField(line, k);
    }
    if (remaining_ <= 6) return true;
    remaining_ -= 6;
    return false;
  }

  const EditorLines& lines_;
  const KeywordCodes& keywords_;
  std::vector<TSubent> subentries_;
  bool inSubent_ = false;
  bool inBib_ = false;
  DataState data_ = DataState::None;
  // The fields of the current heading or units block that are still to be read.
  int remaining_ = 0;
  // The next slot of Headings or Units to fill; it runs on across the lines of one block.
  int fieldIndex_ = 0;
  // Lines counted since the units block ended; ENDDATA turns this count into DataRows.
  int dataLineCount_ = 0;
  // Subentries closed by ENDSUBENT or NOSUBENT; it sets the SeqNo of the next subentry.
  int closedCount_ = 0;
  ContinuedText reaction_{"REACTION", &TSubent::ReactionText};
  ContinuedText status_{"STATUS", &TSubent::StatusText};
};

}  // namespace

// For example, 6 fields give 1 line, 7 give 2 and 13 give 3; zero or negative gives 1.
int LinesPerRowFor(int fields) { return fields <= 0 ? 1 : (fields - 1) / 6 + 1; }

std::vector<TSubent> ParseStructure(const EditorLines& lines, const KeywordCodes& keywords) {
  return StructureScanner(lines, keywords).Run();
}

}  // namespace quillet
