/*
 * Reads the keyword demands off the Dictionary 2 flags, reports BIB keywords that hold no text or
 * lack a required code, and reports required or one-of keywords that are missing from data
 * subentries. FromTables must build the demands first, because IsRequired relies on its sorted
 * list.
 */
#include "checker/keyword_presence.h"

#include <algorithm>

namespace quillet {

namespace {

std::string JoinOr(const std::vector<std::string>& words) {
  std::string text;
  for (std::size_t i = 0; i < words.size(); ++i) {
    // ["A","B","C"] gives "A, B or C"; a single word stands alone, and an empty list gives "".
    if (i > 0) text += i + 1 == words.size() ? " or " : ", ";
    text += words[i];
  }
  return text;
}

}  // namespace

KeywordDemands KeywordDemands::FromTables(const CodeTables& tables) {
  KeywordDemands demands;
  tables.ForEach(2, [&demands](const std::string& keyword, const CodeInfo& info) {
    // Retired keywords impose no demand at all.
    if (IsRetiredStatus(info.status)) return;
    // Only a keyword whose two flags are both R counts as required; STATUS, with an optional code,
    // is left out here.
    if (info.extra == "R" && info.second == "R") demands.required.push_back(keyword);
    if (info.extra == "B") demands.oneOf.push_back(keyword);
  });
  // Sorting keeps binary_search in IsRequired valid and puts the messages in alphabetical order.
  std::sort(demands.required.begin(), demands.required.end());
  std::sort(demands.oneOf.begin(), demands.oneOf.end());
  return demands;
}

bool KeywordDemands::IsRequired(const std::string& keyword) const {
  return std::binary_search(required.begin(), required.end(), keyword);
}

// The number must be 8 characters ending in 001, for example "12345001"; NOSUBENT and shorter
// numbers are not common.
bool SubentryKeywords::IsCommon() const { return number.size() == 8 && number.ends_with("001"); }

bool SubentryKeywords::Has(const std::string& keyword) const {
  return std::find(keywords.begin(), keywords.end(), keyword) != keywords.end();
}

void CheckKeywordTexts(const BibContents& bib, const KeywordDemands& demands, Findings& findings) {
  for (const BibKeyword& keyword : bib.keywords) {
    const bool required = demands.IsRequired(keyword.name);
    // An empty keyword is an error when a code is required, and a warning otherwise; both are
    // placed at column 12, where the text begins.
    if (!keyword.hasText) {
      if (required)
        findings.Error(keyword.record, 12, keyword.name + " holds no information: it must have coded information.");
      else
        findings.Warning(keyword.record, 12, keyword.name + " holds no information.");
    } else if (required && !keyword.hasCode) {
      // The keyword has free text but no code in parentheses.
      findings.Error(keyword.record, 12, keyword.name + " must have coded information (in parentheses from column 12).");
    }
  }
}

void CheckRequiredKeywords(const std::vector<const SubentryKeywords*>& subentries, const SubentryKeywords* common,
                           bool wholeEntry, const KeywordDemands& demands, Findings& findings) {
  // Only data subentries carry demands; subentry 001 only lifts them.
  std::vector<const SubentryKeywords*> data;
  for (const SubentryKeywords* s : subentries)
    if (!s->IsCommon()) data.push_back(s);
  // A range without a data subentry demands nothing, not even at 001.
  if (data.empty()) return;
  for (const std::string& keyword : demands.required) {
    // A keyword given in 001 covers every data subentry.
    if (common != nullptr && common->Has(keyword)) continue;
    bool anyHas = false;
    for (const SubentryKeywords* s : data) anyHas = anyHas || s->Has(keyword);
    for (const SubentryKeywords* s : data)
      if (!s->Has(keyword))
        findings.Error(s->record, 1, keyword + " is missing: subentry " + s->number +
                                         " must have it, unless subentry 001 gives it for all.");
    // Given nowhere: the common subentry is where it belongs for all.
    const bool commonInRange = common != nullptr && std::find(subentries.begin(), subentries.end(), common) != subentries.end();
    // The extra error goes at 001 only when the whole entry is checked and 001 is in the range;
    // otherwise an unchecked data subentry might still give the keyword.
    if (!anyHas && wholeEntry && commonInRange)
      findings.Error(common->record, 1, keyword + " is missing: neither subentry 001 nor a data subentry gives it.");
  }
  if (demands.oneOf.empty()) return;
  for (const SubentryKeywords* s : data) {
    bool given = false;
    for (const std::string& keyword : demands.oneOf)
      given = given || s->Has(keyword) || (common != nullptr && common->Has(keyword));
    if (!given)
      findings.Warning(s->record, 1, "None of " + JoinOr(demands.oneOf) + " is given for subentry " + s->number + ".");
  }
}

}  // namespace quillet
