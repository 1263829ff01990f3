/*
 * Runs the code checks subentry by subentry, grouping consecutive subentries that share their
 * first five characters into one entry. For each subentry it reads the BIB, checks its keywords
 * and codes, and checks its headings. The headings are checked against its own facts and those of
 * the entry's common subentry, whether seen in the range or supplied from outside. When the prefix
 * changes, and once at the end, EntryState::Close checks the required keywords across the entry.
 * In a whole-file check it also checks that the common subentry's definitions are used.
 */
#include "checker/code_pass.h"

#include <deque>
#include <string>

#include "checker/bib_codes.h"
#include "checker/code_lookup.h"
#include "checker/keyword_code_rules.h"
#include "checker/reaction_rules.h"
#include "checker/record_map.h"
#include "core/records.h"

namespace quillet {

namespace {

// An eight-character number ending in "001", such as "12345001", marks the common subentry.
bool IsCommonSubentry(const TSubent& s) { return s.Number.size() == 8 && s.Number.ends_with("001"); }

int BibLastRecord(const RecordRange& lines, const TSubent& s, int subentryLast) {
  // When ENDBIB follows BIB, the section ends one record before it; otherwise
  // SectionEndWithoutEndRecord finds the end.
  return s.EndBibLine > s.BibLine ? s.EndBibLine - 1 : SectionEndWithoutEndRecord(lines, s.BibLine, subentryLast);
}

// A BIB counts only when its line is known and its ENDBIB, if any, is on a different line.
bool HasBib(const TSubent& s) { return !s.IsNoSubent && s.BibLine > 0 && s.EndBibLine != s.BibLine; }

BibContents ReadBib(const RecordRange& lines, const TSubent& s, int subentryLast) {
  if (!HasBib(s)) return {};
  return ReadBibContents(lines, s.BibLine + 1, BibLastRecord(lines, s, subentryLast));
}

// Keywords and their codes; returns the facts of the REACTION codes.
ReactionFacts CheckBib(const RecordRange& lines, const BibContents& bib, int bibLast, const CodeContext& context,
                       CodeLookup& lookup) {
  if (context.demands != nullptr) CheckKeywordTexts(bib, *context.demands, lookup.Report());
  // Keyword names are checked here only for a retired status in Dictionary 2; a name the table
  // lacks is not reported.
  for (const BibKeyword& keyword : bib.keywords)
    if (const CodeInfo* info = lookup.Tables().Find(2, keyword.name))
      lookup.WarnIfRetired(2, keyword.name, *info, {keyword.record, 1, "keyword"});
  for (const BibCode& code : bib.codes) {
    // An unclosed code is reported once and is not looked up.
    if (!code.closed) {
      lookup.Report().Error(code.record, code.column, "The code of " + code.keyword + " is never closed.");
      continue;
    }
    // REACTION codes are read again below, over the keyword's whole run of records.
    if (code.keyword != "REACTION") CheckKeywordCode(code, lines.Line(code.record), lookup);
  }
  ReactionFacts reactions;
  for (std::size_t k = 0; k < bib.keywords.size(); ++k) {
    if (bib.keywords[k].name != "REACTION") continue;
    // A REACTION keyword runs until the record before the next keyword, or to the BIB's end. For
    // example, REACTION at 20 with the next keyword at 24 covers 20 to 23.
    const int last = k + 1 < bib.keywords.size() ? bib.keywords[k + 1].record - 1 : bibLast;
    ReactionFacts found = CheckReactionCodes(lines, bib.keywords[k].record, last, lookup);
    reactions.families.merge(found.families);
    reactions.records.merge(found.records);
  }
  return reactions;
}

// The subentries of one entry as the pass goes: the common subentry's facts and definitions, and
// every subentry's tables for the definitions of 001.
struct EntryState {
  std::string prefix;
  const SubentryFacts* common = nullptr;
  BibContents commonBib;
  // A deque keeps pointers to earlier facts valid while more are appended, and `common` and the
  // users lists rely on that.
  std::deque<SubentryFacts> facts;

  void Close(const CodeContext& context, Findings& findings) {
    if (context.demands != nullptr) {
      std::vector<const SubentryKeywords*> keywords;
      for (const SubentryFacts& f : facts) keywords.push_back(&f.keywords);
      // An outside common subentry may belong to another entry, so its keywords count only when
      // its prefix matches.
      const bool sameEntry = common != nullptr && common->number.substr(0, 5) == prefix;
      CheckRequiredKeywords(keywords, sameEntry ? &common->keywords : nullptr, context.wholeFile,
                            *context.demands, findings);
    }
    CheckCommonDefinitions(context.wholeFile, findings);
  }

  void CheckCommonDefinitions(bool wholeFile, Findings& findings) {
    if (!wholeFile || common == nullptr) return;
    std::vector<const SubentryFacts*> users;
    for (const SubentryFacts& f : facts) users.push_back(&f);
    CheckDefinitionsUsed(commonBib, users, findings);
  }
};

}  // namespace

void CheckCodes(const RecordRange& lines, const std::vector<TSubent>& subentries, const CodeTables& tables,
                const CodeContext& context, Findings& findings) {
  CodeLookup lookup(tables, findings);
  EntryState entry;
  entry.common = context.commonOutside;
  for (const TSubent& s : subentries) {
    if (s.IsNoSubent) continue;
    const std::string prefix = s.Number.substr(0, 5);
    // The first subentry finds an empty prefix and closes nothing.
    if (prefix != entry.prefix && !entry.prefix.empty()) {
      entry.Close(context, findings);
      // The reset also clears `common`, so an outside common subentry serves only the first entry.
      entry = EntryState{};
    }
    entry.prefix = prefix;
    const int subentryLast = SubentryLastRecord(lines, s);
    const BibContents bib = ReadBib(lines, s, subentryLast);
    const ReactionFacts reactions =
        HasBib(s) ? CheckBib(lines, bib, BibLastRecord(lines, s, subentryLast), context, lookup) : ReactionFacts{};
    entry.facts.push_back(ReadSubentryFacts(lines, s, subentryLast, bib));
    const SubentryFacts& own = entry.facts.back();
    if (IsCommonSubentry(s)) {
      entry.common = &own;
      entry.commonBib = bib;
      CheckHeadings(own, nullptr, reactions, lookup);
      continue;
    }
    // A common subentry from another entry is not used for this subentry's headings or
    // definitions.
    const SubentryFacts* common = entry.common != nullptr && entry.common->number.substr(0, 5) == prefix
                                      ? entry.common
                                      : nullptr;
    CheckHeadings(own, common, reactions, lookup);
    std::vector<const SubentryFacts*> users = {&own};
    if (common != nullptr) users.push_back(common);
    CheckDefinitionsUsed(bib, users, findings);
  }
  // This runs even when no subentry was visited, closing the last or empty entry.
  entry.Close(context, findings);
}

// The first common subentry in the range gives the facts; without one, the result is empty facts.
SubentryFacts CommonSubentryFacts(const RecordRange& lines, const std::vector<TSubent>& subentries) {
  for (const TSubent& s : subentries) {
    if (s.IsNoSubent || !IsCommonSubentry(s)) continue;
    const int subentryLast = SubentryLastRecord(lines, s);
    return ReadSubentryFacts(lines, s, subentryLast, ReadBib(lines, s, subentryLast));
  }
  return {};
}

}  // namespace quillet
