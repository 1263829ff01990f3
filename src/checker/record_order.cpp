/*
 * Walks the system identifier records of a range in order and checks that each may follow the one
 * before, as a state machine keyed by the last identifier seen. Records the map marks as BIB or
 * table records are skipped, and every other non-blank record must be an identifier. ENTRY,
 * SUBENT, NOSUBENT and ENDENTRY records also have their numbers, dates and subentry count checked,
 * with the entry's state carried from record to record. A range that is not the whole file starts
 * from the context's entry number.
 */
#include "checker/record_order.h"

#include <array>
#include <cctype>
#include <string>
#include <vector>

#include "core/records.h"

namespace quillet {

namespace {

constexpr std::array<std::string_view, 16> kSystemIdentifiers = {
    "TRANS",     "ENDTRANS", "ENTRY",  "ENDENTRY", "SUBENT",  "ENDSUBENT", "NOSUBENT", "BIB",   "ENDBIB",
    "NOBIB",     "COMMON",   "ENDCOMMON", "NOCOMMON", "DATA", "ENDDATA",   "NODATA"};

// The system identifier of a record's key (flagged SUBENT and NOSUBENT keys included), or empty.
std::string_view IdentifierOf(const std::string& key) {
  // Flagged SUBENT and NOSUBENT keys map to the plain identifier, so the successor rules need only
  // one case for each.
  if (IsSubentStartKey(key)) return IsNoSubentKey(key) ? "NOSUBENT" : "SUBENT";
  // Every view returned refers to a string with static storage, which previous_ relies on after
  // the key is gone.
  for (std::string_view id : kSystemIdentifiers)
    if (key == id) return id;
  return {};
}

// The identifiers that may follow `previous`; firstSubentry: the current subentry is the common
// subentry (number 001), which has no DATA section.
std::vector<std::string_view> Successors(std::string_view previous, bool firstSubentry, bool wholeFile) {
  // With no previous identifier, a whole file must open with ENTRY or TRANS, while a partial range
  // may start at a subentry or entry boundary.
  if (previous.empty()) {
    if (wholeFile) return {"ENTRY", "TRANS"};
    return {"SUBENT", "NOSUBENT", "ENTRY", "ENDENTRY"};
  }
  if (previous == "TRANS") return {"ENTRY"};
  if (previous == "ENTRY") return {"SUBENT", "NOSUBENT"};
  if (previous == "ENDENTRY") return {"ENTRY", "ENDTRANS"};
  if (previous == "SUBENT") return {"BIB", "NOBIB"};
  if (previous == "ENDSUBENT" || previous == "NOSUBENT") return {"SUBENT", "NOSUBENT", "ENDENTRY"};
  if (previous == "BIB") return {"ENDBIB"};
  if (previous == "ENDBIB" || previous == "NOBIB") return {"COMMON", "NOCOMMON"};
  if (previous == "COMMON") return {"ENDCOMMON"};
  if (previous == "ENDCOMMON" || previous == "NOCOMMON") {
    // The common subentry (001) ends after COMMON or NOCOMMON and has no DATA section.
    if (firstSubentry) return {"ENDSUBENT"};
    return {"DATA", "NODATA"};
  }
  if (previous == "DATA") return {"ENDDATA"};
  if (previous == "ENDDATA" || previous == "NODATA") return {"ENDSUBENT"};
  // ENDTRANS has no successors; Follow treats an empty list as allowing anything except after
  // ENDTRANS.
  return {};
}

// {"A","B","C"} gives "A, B or C", and two words give "A or B".
std::string Join(const std::vector<std::string_view>& words) {
  std::string text;
  for (std::size_t i = 0; i < words.size(); ++i) {
    if (i > 0) text += i + 1 == words.size() ? " or " : ", ";
    text += words[i];
  }
  return text;
}

bool AllDigits(std::string_view text) {
  if (text.empty()) return false;
  for (char c : text)
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  return true;
}

class OrderWalk {
 public:
  OrderWalk(const RecordRange& lines, const RecordMap& map, const OrderContext& context, Findings& findings)
      : lines_(lines), map_(map), context_(context), findings_(findings), entryNumber_(context.entryNumber) {}

  void Run() {
    const int count = lines_.LineCount();
    int lastNonBlank = 0;
    for (int n = 1; n <= count; ++n) {
      // Records inside BIB sections and tables are left to other checks.
      if (map_.KindOf(n) != RecordKind::Other) continue;
      const std::string line = lines_.Line(n);
      // Blank records are held back and reported only when a later non-blank record follows, so
      // blank lines at the end of the range are never errors.
      if (Trim(line).empty()) {
        blankLines_.push_back(n);
        continue;
      }
      for (int blank : blankLines_) findings_.Error(blank, 1, "Blank record inside the file.");
      blankLines_.clear();
      lastNonBlank = n;
      const std::string key = LineKey(line);
      const std::string_view id = IdentifierOf(key);
      // A record that is not an identifier leaves previous_ unchanged, so the walk goes on from
      // the last identifier.
      if (id.empty()) {
        const auto expected = Successors(previous_, firstSubentry_, context_.wholeFile);
        findings_.Error(n, 1,
                        "Record outside every section" +
                            (expected.empty() ? std::string(".") : ": expected " + Join(expected) + "."));
        continue;
      }
      Follow(n, id);
      Record(n, line, id);
    }
    // Only a whole file must end at ENDENTRY or ENDTRANS, and the error is placed on its last
    // non-blank record.
    if (context_.wholeFile && lastNonBlank > 0 && previous_ != "ENDENTRY" && previous_ != "ENDTRANS") {
      const auto expected = Successors(previous_, firstSubentry_, true);
      findings_.Error(lastNonBlank, 1, "The file ends without ENDENTRY" +
                                           (expected.empty() ? std::string(".") : ": expected " + Join(expected) + "."));
    }
  }

 private:
  void Follow(int n, std::string_view id) {
    const auto expected = Successors(previous_, firstSubentry_, context_.wholeFile);
    // An empty successor list allows any identifier, except after ENDTRANS, where nothing may
    // follow.
    bool allowed = previous_ == "ENDTRANS" ? false : expected.empty();
    for (std::string_view e : expected) allowed = allowed || e == id;
    if (!allowed) {
      findings_.Error(n, 1,
                      std::string(id) + " cannot follow " + (previous_.empty() ? std::string("the start of the file")
                                                                                : std::string(previous_)) +
                          ": expected " + Join(expected) + ".");
    }
    // previous_ moves on even after an error, so one misplaced record gives one finding and the
    // records after it are judged from it.
    previous_ = id;
  }

  void Record(int n, const std::string& line, std::string_view id) {
    if (id == "ENTRY") {
      StartEntry(n, line);
    } else if (id == "SUBENT" || id == "NOSUBENT") {
      StartSubentry(n, line, id == "NOSUBENT");
    } else if (id == "ENDENTRY") {
      EndEntry(n, line);
    }
  }

  void StartEntry(int n, const std::string& line) {
    entryNumber_ = FieldText(line, 12, 23);
    entryLine_ = n;
    subentryCount_ = 0;
    lastSubentry_.clear();
    // A malformed accession number is cleared, which turns off the check that the following
    // subentries belong to this entry.
    if (entryNumber_.size() != 5) {
      findings_.Error(n, FieldTextColumn(line, 12), "The accession number of ENTRY must have 5 characters.");
      entryNumber_.clear();
    }
    CheckDate(n, line, "ENTRY", false);
  }

  void StartSubentry(int n, const std::string& line, bool noSubent) {
    // Every SUBENT or NOSUBENT counts toward ENDENTRY's N1, even one whose number is malformed.
    ++subentryCount_;
    const std::string number = FieldText(line, 12, 23);
    const int column = FieldTextColumn(line, 12);
    // Set before the number is validated, so the successor rules for this subentry follow it even
    // when the number is reported.
    firstSubentry_ = number.size() == 8 && number.ends_with("001");
    // Only the last three characters must be digits; the accession part is compared with the
    // entry's number but not checked for digits.
    if (number.size() != 8 || !AllDigits(number.substr(5))) {
      findings_.Error(n, column, "The subentry number must have 8 characters, the last three digits.");
      return;
    }
    // A subentry from another entry gets this error in place of an order error. The order test
    // compares 8-character strings, which orders same-length digit strings by number, and a
    // repeated number is also an error.
    if (!entryNumber_.empty() && number.substr(0, 5) != entryNumber_) {
      findings_.Error(n, column,
                      "Subentry " + number + " does not belong to entry " + entryNumber_ + ".");
    } else if (!lastSubentry_.empty() && number <= lastSubentry_) {
      findings_.Error(n, column, "Subentry " + number + " does not follow subentry " + lastSubentry_ + ".");
    }
    // The number is remembered even after an error, so the next subentry is compared with this
    // one.
    lastSubentry_ = number;
    CheckDate(n, line, noSubent ? "NOSUBENT" : "SUBENT", noSubent);
  }

  void EndEntry(int n, const std::string& line) {
    const std::string text = FieldText(line, 12, 23);
    // N1 is checked only after an ENTRY in the range. For example, three SUBENT or NOSUBENT
    // records since the ENTRY require N1 = 3, and a blank N1 is an error.
    if (entryLine_ > 0 && (text.empty() || FieldInt(line, 12, 23) != subentryCount_)) {
      findings_.Error(n, FieldTextColumn(line, 12),
                      "ENDENTRY N1 must count the " + std::to_string(subentryCount_) + " subentries of the entry.");
    }
    entryLine_ = 0;
    entryNumber_.clear();
  }

  void CheckDate(int n, const std::string& line, const char* record, bool mayBeBlank) {
    const std::string date = FieldText(line, 23, 34);
    // Only NOSUBENT may leave its date blank.
    if (date.empty() && mayBeBlank) return;
    if (!IsCalendarDate(date))
      findings_.Error(n, FieldTextColumn(line, 23), std::string("The date of ") + record + " is not a date (YYYYMMDD).");
  }

  const RecordRange& lines_;
  const RecordMap& map_;
  const OrderContext& context_;
  Findings& findings_;
  std::string_view previous_;
  bool firstSubentry_ = false;
  std::string entryNumber_;
  int entryLine_ = 0;
  int subentryCount_ = 0;
  std::string lastSubentry_;
  std::vector<int> blankLines_;
};

}  // namespace

bool IsCalendarDate(std::string_view text) {
  if (text.size() != 8 || !AllDigits(text)) return false;
  const int year = std::stoi(std::string(text.substr(0, 4)));
  const int month = std::stoi(std::string(text.substr(4, 2)));
  const int day = std::stoi(std::string(text.substr(6, 2)));
  // Years before 1900 are rejected.
  if (year < 1900 || month < 1 || month > 12 || day < 1) return false;
  // February allows 29 here, and the leap year is checked afterwards: 19000229 fails because 1900
  // divides by 100 but not by 400, while 20000229 passes.
  static constexpr std::array<int, 12> kDays = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (day > kDays[static_cast<std::size_t>(month - 1)]) return false;
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return !(month == 2 && day == 29 && !leap);
}

void CheckRecordOrder(const RecordRange& lines, const RecordMap& map, const OrderContext& context,
                      Findings& findings) {
  // The walk holds references to its arguments, so it lives only for this call, and every call
  // starts from a fresh state.
  OrderWalk(lines, map, context, findings).Run();
}

}  // namespace quillet
