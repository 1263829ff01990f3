#include "checker/keyword_code_rules.h"

#include <array>
#include <cctype>
#include <string>
#include <string_view>

#include "core/exfor_number.h"
#include "checker/record_order.h"

namespace quillet {

namespace {

enum class Rule {
  AllItems,                 // every item in the dictionary
  FirstItemThenInstitutes,  // FACILITY: facility, then institutes
  FirstItem,                // STATUS, REL-REF: the first item only
  History,                  // date and code letter
  Reference,                // type, then the code of the type's dictionary
  Heading,                  // the first item is a data heading (Dictionary 24)
  HeadingAndParticle,       // a heading, then the particle it belongs to
  AfterNuclide,             // RAD-DET: a nuclide, then particles
  Flag,                     // a number
  Particles,                // particles of Dictionary 33 or nuclides
};

struct KeywordRule {
  std::string_view keyword;
  Rule rule;
  int dictionary;
};

constexpr std::array<KeywordRule, 22> kRules = {{
    {"INSTITUTE", Rule::AllItems, 3},
    {"METHOD", Rule::AllItems, 21},
    {"ANALYSIS", Rule::AllItems, 23},
    {"ADD-RES", Rule::AllItems, 20},
    {"RESULT", Rule::AllItems, 37},
    {"DETECTOR", Rule::AllItems, 22},
    {"INC-SOURCE", Rule::AllItems, 19},
    {"PART-DET", Rule::Particles, 33},
    {"FACILITY", Rule::FirstItemThenInstitutes, 18},
    {"STATUS", Rule::FirstItem, 16},
    {"REL-REF", Rule::FirstItem, 17},
    {"HISTORY", Rule::History, 15},
    {"REFERENCE", Rule::Reference, 4},
    {"ERR-ANALYS", Rule::Heading, 24},
    {"MISC-COL", Rule::Heading, 24},
    {"EN-SEC", Rule::HeadingAndParticle, 24},
    {"MOM-SEC", Rule::HeadingAndParticle, 24},
    {"EMS-SEC", Rule::HeadingAndParticle, 24},
    {"ANG-SEC", Rule::HeadingAndParticle, 24},
    {"RAD-DET", Rule::AfterNuclide, 33},
    {"FLAG", Rule::Flag, 0},
    {"N-SOURCE", Rule::AllItems, 19},
}};

// An item without the parentheses that group it: "(COIN)" gives "COIN".
std::string Bare(std::string item) {
  std::string out;
  for (char c : item)
    if (c != '(' && c != ')') out += c;
  return out;
}

class KeywordCodeCheck {
 public:
  KeywordCodeCheck(const BibCode& code, const std::string& line, CodeLookup& lookup)
      : code_(code), line_(line), lookup_(lookup) {}

  void Run(const KeywordRule& rule) {
    const std::vector<std::string> items = SplitCodeItems(code_.text);
    switch (rule.rule) {
      case Rule::AllItems:
        // "MPH=24-CR-0(N,G)": a code with the reaction that makes the particles.
        for (const std::string& item : items) Item(rule.dictionary, Bare(item.substr(0, item.find('='))));
        break;
      case Rule::FirstItemThenInstitutes:
        // Facilities, then the institutes where they stand: (ISOCY,CYCLO), (VDG,1USAANL).
        for (std::size_t i = 0; i < items.size(); ++i) {
          const std::string item = Bare(items[i]);
          Item(i == 0 || lookup_.Tables().Find(3, item) == nullptr ? rule.dictionary : 3, item);
        }
        break;
      case Rule::Particles:
        for (const std::string& item : items) Particle(Bare(item));
        break;
      case Rule::FirstItem:
        Item(rule.dictionary, Bare(items[0]));
        break;
      case Rule::History:
        History(items[0]);
        break;
      case Rule::Reference:
        Reference(code_.text);
        break;
      case Rule::Heading:
        Item(24, HeadingOf(items[0]));
        break;
      case Rule::HeadingAndParticle:
        Item(24, HeadingOf(items[0]));
        if (items.size() > 1) Particle(Bare(items[1]));
        break;
      case Rule::AfterNuclide:
        for (std::size_t i = 1; i < items.size(); ++i) Item(rule.dictionary, Bare(items[i]));
        break;
      case Rule::Flag:
        if (!IsExforNumber(items[0]))
          lookup_.Report().Error(code_.record, code_.column, "The flag \"" + items[0] + "\" is not a number.");
        break;
    }
  }

 private:
  CodePlace Place(std::string_view item) const {
    return {code_.record, ColumnOf(line_, item, code_.column, code_.column), code_.keyword};
  }

  void Item(int dictionary, const std::string& item) {
    if (!item.empty()) lookup_.Expect(dictionary, item, Place(item));
  }

  // A heading may carry a pointer-like suffix in ERR-ANALYS ("ERR-1" stays), never blanks.
  static std::string HeadingOf(const std::string& item) { return Bare(item); }

  // Particles joined by "+" (emitted together) or "/" (alternatives): each one known.
  void Particle(const std::string& item) {
    std::string part;
    for (std::size_t i = 0; i <= item.size(); ++i) {
      const bool separator = i == item.size() || ((item[i] == '+' || item[i] == '/') && i > 0);
      if (!separator) {
        part += item[i];
        continue;
      }
      if (!part.empty() && !lookup_.IsParticleOrNucleus(part)) {
        lookup_.Report().Error(code_.record, Place(item).column,
                               "Unknown particle \"" + part + "\" in " + code_.keyword + ".");
        return;
      }
      part.clear();
    }
  }

  void History(const std::string& item) {
    // yyyymmdd and the code; older entries kept yymmdd.
    const std::string text = Bare(item);
    std::size_t digits = 0;
    while (digits < text.size() && std::isdigit(static_cast<unsigned char>(text[digits]))) ++digits;
    const std::string date = digits == 6 ? "19" + text.substr(0, 6) : text.substr(0, digits);
    if (!IsCalendarDate(date))
      lookup_.Report().Error(code_.record, Place(text).column, "The HISTORY date \"" + text.substr(0, digits) +
                                                                   "\" is not a date (YYYYMMDD).");
    if (digits < text.size()) Item(15, text.substr(digits));
  }

  void Reference(const std::string& text) {
    // Several references of one work: "(J,...)=(R,...)" within the outer parentheses.
    if (!text.empty() && text[0] == '(') {
      int depth = 0;
      std::size_t start = 0;
      for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '(') {
          if (depth++ == 0) start = i + 1;
        } else if (text[i] == ')' && --depth == 0) {
          OneReference(text.substr(start, i - start));
        }
      }
      return;
    }
    OneReference(text);
  }

  void OneReference(const std::string& text) {
    const std::vector<std::string> items = SplitCodeItems(text);
    const CodeInfo* type = lookup_.Expect(4, items[0], Place(items[0]));
    if (type == nullptr || items.size() < 2 || items[1].empty()) return;
    const std::string& code = items[1];
    const int dictionary = items[0] == "B" ? 207 : std::atoi(type->extra.c_str());
    if (dictionary == 6) {
      // A report code is a code of Dictionary 6 followed by the report's number.
      for (std::size_t length = code.size(); length > 0; --length) {
        const std::string prefix = code.substr(0, length);
        if (const CodeInfo* info = lookup_.Tables().Find(6, prefix)) {
          lookup_.WarnIfRetired(6, prefix, *info, Place(code));
          return;
        }
      }
      if (lookup_.Tables().Has(6))
        lookup_.Report().Error(code_.record, Place(code).column,
                               "Unknown REFERENCE report code \"" + code + "\" (Dictionary 6).");
    } else if (dictionary == 5 || dictionary == 7 || dictionary == 207) {
      Item(dictionary, code);
    }
  }

  const BibCode& code_;
  const std::string& line_;
  CodeLookup& lookup_;
};

}  // namespace

void CheckKeywordCode(const BibCode& code, const std::string& line, CodeLookup& lookup) {
  for (const KeywordRule& rule : kRules) {
    if (rule.keyword != code.keyword) continue;
    KeywordCodeCheck(code, line, lookup).Run(rule);
    return;
  }
}

}  // namespace quillet
