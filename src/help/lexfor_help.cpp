/*
 * Builds the pages of a LEXFOR help from the plain text of its manuals. SplitLexfor cuts LEXFOR
 * into an introduction, topics and index lines by page numbers and headings, SplitChapters cuts
 * the formats and dictionary manuals into chapters, and SplitKeywordSections finds keyword
 * sections inside a formats chapter. HelpBuilder's constructor does the splitting and fills its
 * lookup tables once: titles, printed page numbers, chapter numbers, keyword pages and keyword
 * mentions. Build then renders every page from those tables, turning "See also", "LEXFOR" and
 * "Chapter N" references into links between pages, and each page links back to index.htm.
 */
#include "help/lexfor_help.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <optional>
#include <unordered_map>

#include "help/help_pages.h"
#include "help/manual_text.h"

namespace quillet {

namespace {

char Lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

std::string ToLower(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(), Lower);
  return out;
}

bool IsAlnum(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }

// Lowers both sides and compares only head's length of text; a text shorter than head never
// matches.
bool StartsWithNoCase(std::string_view text, std::string_view head) {
  return text.size() >= head.size() && ToLower(text.substr(0, head.size())) == ToLower(head);
}

// "Assumed Values" gives "assumed-values"; "Light-Nuclei Reactions (Z<6)" "light-nuclei-reactions-z-6".
std::string Slug(std::string_view text) {
  // Each run of characters that are not letters or digits becomes one "-", and leading ones are
  // never added.
  std::string out;
  for (const char c : text) {
    if (IsAlnum(c)) out += Lower(c);
    else if (!out.empty() && out.back() != '-') out += '-';
  }
  while (!out.empty() && out.back() == '-') out.pop_back();
  // A text with no letters or digits gives "page", so no slug is empty.
  return out.empty() ? "page" : out;
}

// Whether two names are the same, one perhaps with a plural "s" ("Flags" and FLAG).
bool SameName(std::string_view a, std::string_view b) {
  // The plural test runs on the normalized forms, adding an "s" to either side.
  const std::string x = NormalizedName(a);
  const std::string y = NormalizedName(b);
  return x == y || x + "s" == y || y + "s" == x;
}

bool IsLetterPageNumber(std::string_view number) {
  // One capital letter, a dot and at least one digit: "A.12" passes, while "A." and "AB.1" do not;
  // SplitLexfor treats such pages as topic pages.
  return number.size() >= 3 && number[0] >= 'A' && number[0] <= 'Z' && number[1] == '.' &&
         std::all_of(number.begin() + 2, number.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool IsBlankPage(const ManualPage& page) {
  // A page with no lines counts as blank.
  if (page.lines.empty()) return true;
  std::size_t lines = 0;
  for (const std::string& line : page.lines)
    if (!IsBlankLine(line)) ++lines;
  // Otherwise the page is blank only when exactly one line is not blank and the page's first line,
  // trimmed and normalized, starts with "(blank page".
  return lines == 1 && NormalizedName(TrimmedLine(page.lines.front())).starts_with("(blank page");
}

bool HasDotLeader(std::string_view line) {
  // Either four full stops in a row or two copies of the three-byte sequence that ReadLexforIndex
  // also looks for mark a leader.
  return line.find("....") != std::string_view::npos || line.find("\xE2\x80\xA6\xE2\x80\xA6") != std::string_view::npos;
}

// A page of contents: most of its lines end in dot leaders and page numbers.
bool IsContentsPage(const ManualPage& page) {
  std::size_t lines = 0;
  std::size_t leaders = 0;
  for (const std::string& line : page.lines) {
    if (IsBlankLine(line)) continue;
    ++lines;
    if (HasDotLeader(line)) ++leaders;
  }
  // At least half of the non-blank lines must carry a leader: 10 lines with 5 leaders count, 10
  // with 4 do not; a page with no non-blank line never counts.
  return lines > 0 && leaders * 2 >= lines;
}

// Appends a page's lines to a section. A sentence that runs on over the page break stays one
// paragraph; otherwise a blank line separates the pages.
void AppendPageLines(std::vector<std::string>& lines, const std::vector<std::string>& page, std::size_t from) {
  // Lines before from are skipped, and so are blank lines after it; a page with nothing left adds
  // nothing, not even the separating blank line.
  if (from >= page.size()) return;
  std::size_t first = from;
  while (first < page.size() && IsBlankLine(page[first])) ++first;
  if (first >= page.size()) return;
  if (!lines.empty()) {
    const std::string_view last = TrimmedLine(lines.back());
    const std::string_view next = TrimmedLine(page[first]);
    // Example: a section ending "measured at 14 MeV," followed by a page starting "and corrected
    // for" runs on; "...in Table 3." followed by "The data" gets a blank line in between.
    const bool runsOn = !last.empty() && !next.empty() &&
                        (last.back() == ',' || last.back() == '-' || (next.front() >= 'a' && next.front() <= 'z'));
    if (!runsOn) lines.emplace_back();
  }
  lines.insert(lines.end(), page.begin() + static_cast<std::ptrdiff_t>(first), page.end());
}

// The index of the first non-blank line, or lines.size() when there is none.
std::size_t FirstContentLine(const std::vector<std::string>& lines) {
  std::size_t i = 0;
  while (i < lines.size() && IsBlankLine(lines[i])) ++i;
  return i;
}

// A topic that opens in the middle of a page shows by the "Covariance (continued)" of the page
// after it: the last topic is split at the heading of that name.
void SplitAtContinuedTopic(std::vector<ManualSection>& topics, const std::string& title) {
  ManualSection& last = topics.back();
  // Nothing is split when the continued heading names the last topic itself: the page simply
  // carries that topic on.
  if (SameName(last.title, title)) return;
  for (std::size_t i = 1; i < last.lines.size(); ++i) {
    // A candidate is a line right after a blank line, whose cleaned heading has the continued name
    // (plural aside) and which IsHeadingLine accepts given the line after it; starting at 1
    // guarantees a line before.
    if (!IsBlankLine(last.lines[i - 1]) || !SameName(CleanHeading(last.lines[i]), title)) continue;
    const std::string_view next = i + 1 < last.lines.size() ? std::string_view(last.lines[i + 1]) : std::string_view();
    if (!IsHeadingLine(last.lines[i], next)) continue;
    ManualSection topic;
    topic.title = CleanHeading(last.lines[i]);
    topic.page = "lexfor-" + Slug(topic.title) + ".htm";
    // The new topic opened in the middle of the previous topic's last recorded page, so it starts
    // with that page number; the heading line itself goes into neither part.
    topic.pageNumbers.push_back(last.pageNumbers.back());
    topic.lines.assign(last.lines.begin() + static_cast<std::ptrdiff_t>(i) + 1, last.lines.end());
    // The previous topic keeps the lines before the heading, with trailing blank lines trimmed;
    // only the first matching heading splits the topic.
    last.lines.resize(i);
    while (!last.lines.empty() && IsBlankLine(last.lines.back())) last.lines.pop_back();
    topics.push_back(std::move(topic));
    return;
  }
}

// ---- Links in the manuals' text ----

struct Link {
  // The offset of the linked characters in the text they were found in; length counts them, and
  // href is the page they point to.
  std::size_t at = 0;
  std::size_t length = 0;
  std::string href;
};

// The titles a text may name, looked up by their letters (case aside) rather than one by one, so
// that finding them takes the same time however many topics a manual has.
class TitleIndex {
 public:
  TitleIndex() = default;
  explicit TitleIndex(const std::vector<std::string>& titles) {
    for (std::size_t i = 0; i < titles.size(); ++i) {
      // Titles are keyed by their lower-case letters; a later title with the same letters keeps
      // the first index and adds no length.
      if (byLetters_.emplace(ToLower(titles[i]), i).second) lengths_.push_back(titles[i].size());
    }
    // Sorted and made unique so that At tries each length once and stops at the first one that
    // runs past the text's end.
    std::sort(lengths_.begin(), lengths_.end());
    lengths_.erase(std::unique(lengths_.begin(), lengths_.end()), lengths_.end());
  }

  // The longest of the titles that the text at `at` starts with (letter case aside), followed by
  // a word end or a plural "s": its index (the first title of those letters) and the length
  // matched; of two matches of the same length, the title listed first.
  std::optional<std::pair<std::size_t, std::size_t>> At(std::string_view text, std::size_t at) const {
    std::optional<std::pair<std::size_t, std::size_t>> best;
    // One hash lookup per distinct title length, instead of one comparison per title.
    for (const std::size_t size : lengths_) {
      if (at + size > text.size()) break;
      const auto found = byLetters_.find(ToLower(text.substr(at, size)));
      if (found == byLetters_.end()) continue;
      std::size_t length = size;
      // A plural "s" joins the match only when a word end follows it: at "Errors," with title
      // "Error" the length grows from 5 to 6; at "Errorsome" it does not, and the check below then
      // rejects the match.
      if (at + length < text.size() && Lower(text[at + length]) == 's' &&
          (at + length + 1 == text.size() || !IsAlnum(text[at + length + 1])))
        ++length;
      if (at + length < text.size() && IsAlnum(text[at + length])) continue;
      // The longer match wins, so "Light-Nuclei Reactions" beats "Light-Nuclei" when both are
      // titles; at equal length the lower index wins.
      if (!best || length > best->second || (length == best->second && found->second < best->first))
        best = std::make_pair(found->second, length);
    }
    return best;
  }

 private:
  // Lower-case title to the index of the first title with those letters.
  std::unordered_map<std::string, std::size_t> byLetters_;
  // The distinct title lengths, in ascending order.
  std::vector<std::size_t> lengths_;
};

// The titles named after each trigger ("LEXFOR, Ratios, Sums, Products", "See also Errors,
// Resolution"): one title after another, separated by commas, "and" or "/".
void FindTitleRuns(std::string_view text, std::string_view trigger, const TitleIndex& titles,
                   const std::vector<std::string>& hrefs, std::vector<Link>& links) {
  // Searches a lower-cased copy so the trigger matches in any case; positions carry over to text
  // because ToLower keeps one character for each character.
  const std::string lower = ToLower(text);
  const std::string lowerTrigger = ToLower(trigger);
  std::size_t from = 0;
  while ((from = lower.find(lowerTrigger, from)) != std::string::npos) {
    std::size_t at = from + trigger.size();
    from = at;
    // from minus the trigger's length is where the trigger began, so a trigger glued to a letter
    // or digit before it ("Oversee") is skipped. Commas, blanks and colons after the trigger are
    // passed over, so "LEXFOR, Ratios" starts the run at "Ratios".
    if (from - trigger.size() > 0 && IsAlnum(text[from - trigger.size() - 1])) continue;
    while (at < text.size() && (text[at] == ',' || text[at] == ' ' || text[at] == ':')) ++at;
    while (at < text.size()) {
      const auto match = titles.At(text, at);
      // The run ends at the first place that starts no title.
      if (!match) break;
      links.push_back({at, match->second, hrefs[match->first]});
      at += match->second;
      const std::size_t before = at;
      // Longer separators come first, so ", and " is taken whole instead of stopping after ", "
      // and leaving "and " behind; " / " likewise comes before "/".
      for (const std::string_view separator : {", and ", " and ", ", ", " / ", "/", " or "}) {
        if (StartsWithNoCase(text.substr(at), separator)) {
          at += separator.size();
          break;
        }
      }
      // Without a separator after a title the run stops: "See Errors for details" links only
      // Errors.
      if (at == before) break;
    }
  }
}

std::string LinkedHtml(std::string_view text, std::vector<Link> links) {
  // Sorted by start; a link that starts inside text already written is dropped, so overlapping
  // finds give a single anchor.
  std::sort(links.begin(), links.end(), [](const Link& a, const Link& b) { return a.at < b.at; });
  std::string html;
  std::size_t at = 0;
  for (const Link& link : links) {
    if (link.at < at) continue;  // overlaps one already made
    // Offsets refer to the unescaped text, so each piece is escaped only after it has been cut
    // out.
    html += HtmlEscape(text.substr(at, link.at - at));
    html += "<a href=\"" + HtmlEscape(link.href) + "\">" + HtmlEscape(text.substr(link.at, link.length)) + "</a>";
    at = link.at + link.length;
  }
  return html + HtmlEscape(text.substr(at));
}

// ---- Pages ----

std::string PageStart(std::string_view title) {
  // Each page starts with a UTF-8 charset meta, a shared style, a "Contents" link to index.htm and
  // the title as h1; the pages built below close with kPageEnd.
  return "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\"><title>" +
         HtmlEscape(title) +
         "</title>\n<style>pre { background-color: #f2f2ec; font-family: monospace; } "
         "h1 { color: #1f3864; } h2 { color: #1f3864; margin-top: 18px; } .nav { color: #555555; }</style>"
         "</head>\n<body>\n<p class=\"nav\"><a href=\"index.htm\">Contents</a></p>\n<h1>" +
         HtmlEscape(title) + "</h1>\n";
}

constexpr std::string_view kPageEnd = "</body></html>\n";

std::string LinkItem(std::string_view href, std::string_view text) {
  return "<a href=\"" + HtmlEscape(href) + "\">" + HtmlEscape(text) + "</a>";
}

// Only the first and last printed numbers are shown: {"A.3","A.4","A.5"} with manual "LEXFOR"
// gives "LEXFOR, pages A.3 to A.5"; no numbers give an empty string.
std::string PagesLine(const std::vector<std::string>& numbers, std::string_view manual) {
  if (numbers.empty()) return {};
  std::string pages = numbers.front();
  if (numbers.size() > 1) pages += " to " + numbers.back();
  return "<p class=\"nav\">" + HtmlEscape(manual) + ", " + (numbers.size() > 1 ? "pages " : "page ") +
         HtmlEscape(pages) + "</p>\n";
}

// A keyword as a whole word in a text (not part of "REACTIONS" or "SF-REACTION").
bool MentionsWord(std::string_view text, std::string_view word) {
  std::size_t at = 0;
  while ((at = text.find(word, at)) != std::string_view::npos) {
    // A hyphen counts as part of a word on both sides, and the match is case-sensitive.
    const bool startOk = at == 0 || !(IsAlnum(text[at - 1]) || text[at - 1] == '-');
    const std::size_t end = at + word.size();
    const bool endOk = end == text.size() || !(IsAlnum(text[end]) || text[end] == '-');
    if (startOk && endOk) return true;
    // The search resumes after the rejected match, not one character further on.
    at = end;
  }
  return false;
}

std::string JoinLines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

// Everything the pages are made of, with the links between them.
class HelpBuilder {
 public:
  // Order matters: lexfor_ and formats_ are split before any table is built from them,
  // keywordPage_ must exist before FindMentions keys mentions_ by it, and index_ must be read
  // before TopicsOfKeyword consults it.
  HelpBuilder(const ManualTexts& manuals, const KeywordCodes& keywords, const std::vector<LexforDialogTopic>& topics)
      : keywords_(keywords), dialogTopics_(topics) {
    lexfor_ = SplitLexfor(manuals.lexfor);
    formats_ = SplitChapters(manuals.formats, "formats-");
    if (!manuals.dictionary.empty()) dictionary_ = SplitChapters(manuals.dictionary, "dictionaries-");
    for (std::size_t c = 0; c < formats_.size(); ++c)
      for (ManualSection& section : SplitKeywordSections(formats_[c], keywords_)) {
        // A keyword section's href is its chapter page plus an anchor named after the keyword, the
        // name ChapterPage writes above each section.
        section.page = formats_[c].page + "#" + section.title;
        std::string keyword = section.title;
        // emplace leaves an existing key alone, so a keyword with sections in several chapters
        // keeps the first chapter's section.
        keywordSections_.emplace(std::move(keyword), std::make_pair(c, std::move(section)));
      }
    std::vector<std::string> titles;
    for (std::size_t i = 0; i < lexfor_.topics.size(); ++i) {
      const ManualSection& topic = lexfor_.topics[i];
      titles.push_back(topic.title);
      lexforHrefs_.push_back(topic.page);
      topicByHref_.emplace(topic.page, i);
      // As with every emplace here, the first topic for a key stays.
      topicByName_.emplace(NormalizedName(topic.title), i);
      for (const std::string& number : topic.pageNumbers) topicByPage_.emplace(number, i);
      topicTexts_.push_back(JoinLines(topic.lines));
    }
    lexforTitles_ = TitleIndex(titles);
    for (std::size_t c = 0; c < formats_.size(); ++c) {
      const std::string& title = formats_[c].title;
      if (!title.starts_with("Chapter ")) continue;
      // Position 8 is just past "Chapter ", so "Chapter 7. ANALYSIS" maps "7" to this chapter; a
      // title without a dot gets no entry.
      const std::size_t dot = title.find('.', 8);
      if (dot != std::string::npos) chapterByNumber_.emplace(title.substr(8, dot - 8), c);
    }
    for (const LexforDialogTopic& t : dialogTopics_)
      if (!t.keyword.empty() && !keywordPage_.count(t.keyword)) keywordPage_[t.keyword] = t.topic + ".htm";
    index_ = ReadLexforIndex(lexfor_.index);
    FindMentions();
    keywordsOfTopic_.resize(lexfor_.topics.size());
    for (const auto& [keyword, page] : keywordPage_) {
      keywordTopics_[keyword] = TopicsOfKeyword(keyword);
      // keywordPage_ is a std::map, so each topic's keyword list fills in name order.
      for (const std::size_t topic : keywordTopics_[keyword]) keywordsOfTopic_[topic].push_back(keyword);
    }
  }

  LexforHelp Build() {
    LexforHelp help;
    // The contents page comes first, then LEXFOR's introduction, index and topics, the formats
    // chapters, the dictionary chapters and one page per dialog topic; figures counts what was
    // built.
    help.pages.push_back(ContentsPage());
    help.pages.push_back(LexforIntroductionPage());
    help.pages.push_back(LexforIndexPage());
    for (std::size_t i = 0; i < lexfor_.topics.size(); ++i) help.pages.push_back(LexforTopicPage(i));
    for (std::size_t c = 0; c < formats_.size(); ++c) help.pages.push_back(ChapterPage(formats_[c], "EXFOR Formats Manual", true));
    for (const ManualSection& chapter : dictionary_) help.pages.push_back(ChapterPage(chapter, "EXFOR/CINDA Dictionary Manual", false));
    for (const LexforDialogTopic& t : dialogTopics_) help.pages.push_back(DialogPage(t));
    help.figures.lexforTopics = lexfor_.topics.size();
    help.figures.formatsChapters = formats_.size();
    help.figures.keywordSections = keywordSections_.size();
    help.figures.dictionaryChapters = dictionary_.size();
    help.figures.dialogTopics = dialogTopics_.size();
    help.figures.pages = help.pages.size();
    return help;
  }

 private:
  // Links of LEXFOR's text: "See also Errors, Resolution" to those topics, "Chapter 7: ANALYSIS"
  // to the formats manual's chapter and the keyword's page.
  std::string LexforTextHtml(std::string_view text) const {
    std::vector<Link> links;
    // The "See" search also meets each "See also", where its run starts at "also" and makes a link
    // only if that is a title.
    for (const std::string_view trigger : {"See also", "See"})
      FindTitleRuns(text, trigger, lexforTitles_, lexforHrefs_, links);
    ChapterLinks(text, links);
    return LinkedHtml(text, std::move(links));
  }

  // "Chapter 7" to that chapter of the formats manual, and "Chapter 7: ANALYSIS" the keyword to
  // its page.
  void ChapterLinks(std::string_view text, std::vector<Link>& links) const {
    std::size_t at = 0;
    while ((at = text.find("Chapter ", at)) != std::string_view::npos) {
      // 8 is the length of "Chapter "; the digits after it form the number, which may be empty,
      // and then FormatsChapter gives nothing.
      std::size_t end = at + 8;
      while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) ++end;
      const std::string number(text.substr(at + 8, end - at - 8));
      const ManualSection* chapter = FormatsChapter(number);
      if (chapter != nullptr) {
        links.push_back({at, end - at, chapter->page});
        // The keyword is linked only after a chapter that exists and only when ": " follows the
        // number at once; it runs over capitals and hyphens, so "Chapter 7: ANALYSIS." links
        // "ANALYSIS".
        if (text.substr(end, 2) == ": ") {
          std::size_t wordEnd = end + 2;
          while (wordEnd < text.size() && (std::isupper(static_cast<unsigned char>(text[wordEnd])) || text[wordEnd] == '-'))
            ++wordEnd;
          const std::string word(text.substr(end + 2, wordEnd - end - 2));
          const auto page = keywordPage_.find(word);
          // A word with no dialog page stays plain text, while the chapter number is still linked.
          if (page != keywordPage_.end()) links.push_back({end + 2, word.size(), page->second});
        }
      }
      at = end;
    }
  }

  // Links of the formats manual's text: "LEXFOR, Half-lives" to that topic, "Chapter 6" to the
  // chapter.
  std::string FormatsTextHtml(std::string_view text) const {
    std::vector<Link> links;
    FindTitleRuns(text, "LEXFOR", lexforTitles_, lexforHrefs_, links);
    ChapterLinks(text, links);
    return LinkedHtml(text, std::move(links));
  }

  // The topics that name each keyword of a dialog page as a whole word, found in one pass over
  // LEXFOR: a keyword of letters, digits and "-" is mentioned where a run of such characters is
  // the keyword itself (as MentionsWord finds it).
  void FindMentions() {
    // operator[] creates an empty list for each keyword, so the scan below looks up only these
    // keys.
    for (const auto& [keyword, page] : keywordPage_) mentions_[keyword];
    for (std::size_t i = 0; i < topicTexts_.size(); ++i) {
      const std::string& text = topicTexts_[i];
      std::size_t at = 0;
      while (at < text.size()) {
        // Words are runs of letters, digits and hyphens, the same boundaries MentionsWord uses, so
        // one hash lookup per run replaces a search per keyword and topic.
        if (!IsWordByte(text[at])) {
          ++at;
          continue;
        }
        std::size_t end = at;
        while (end < text.size() && IsWordByte(text[end])) ++end;
        const auto found = mentions_.find(text.substr(at, end - at));
        // Topics are scanned in increasing order and each is added once, so every list stays
        // sorted and free of duplicates, as the binary_search in Mentions needs.
        if (found != mentions_.end() && (found->second.empty() || found->second.back() != i)) found->second.push_back(i);
        at = end;
      }
    }
  }

  static bool IsWordByte(char c) { return IsAlnum(c) || c == '-'; }

  bool Mentions(std::size_t topic, const std::string& keyword) const {
    // A keyword with other characters, such as a blank, can never be a single run, so it falls
    // back to scanning the joined text.
    if (!std::all_of(keyword.begin(), keyword.end(), IsWordByte)) return MentionsWord(topicTexts_[topic], keyword);
    const auto found = mentions_.find(keyword);
    return found != mentions_.end() && std::binary_search(found->second.begin(), found->second.end(), topic);
  }

  // The first chapter of the formats manual titled "Chapter " + number + ".".
  const ManualSection* FormatsChapter(const std::string& number) const {
    if (number.empty()) return nullptr;
    const auto found = chapterByNumber_.find(number);
    return found == chapterByNumber_.end() ? nullptr : &formats_[found->second];
  }

  // The first topic printed on that page.
  std::optional<std::size_t> TopicOnPage(std::string_view number) const {
    const auto found = topicByPage_.find(std::string(number));
    if (found == topicByPage_.end()) return std::nullopt;
    return found->second;
  }

  // The first topic of that name (SameName: one of the two perhaps with a plural "s").
  std::optional<std::size_t> TopicNamed(std::string_view name) const {
    const std::string normalized = NormalizedName(name);
    std::optional<std::size_t> first;
    const auto consider = [this, &first](const std::string& key) {
      const auto found = topicByName_.find(key);
      // Of the forms tried, the lowest topic index wins, which is the first of them in manual
      // order.
      if (found != topicByName_.end() && (!first || found->second < *first)) first = found->second;
    };
    // The name is tried as it is, with an "s" added, and without a final "s", so "FLAG" finds a
    // topic titled "Flags" and the reverse.
    consider(normalized);
    consider(normalized + "s");
    if (normalized.ends_with('s')) consider(normalized.substr(0, normalized.size() - 1));
    return first;
  }

  // The LEXFOR topics on a keyword: the one of its name, those the index gives for it, those
  // its formats section refers to.
  std::vector<std::size_t> TopicsOfKeyword(const std::string& keyword) const {
    std::vector<std::size_t> topics;
    const auto add = [&topics](std::optional<std::size_t> topic) {
      // Keeps the order of finding without duplicates: the name match first, then index
      // references, then the section's LEXFOR references.
      if (topic && std::find(topics.begin(), topics.end(), *topic) == topics.end()) topics.push_back(*topic);
    };
    add(TopicNamed(keyword));
    for (const LexforIndexEntry& entry : index_) {
      // An index term must equal the keyword exactly, letter case included.
      if (entry.term != keyword) continue;
      for (const std::string& ref : entry.refs) add(TopicOnPage(ref));
    }
    if (const ManualSection* section = FormatsSection(keyword)) {
      std::vector<Link> links;
      // Example blocks are skipped, so a "LEXFOR" inside a coded example does not count as a
      // reference.
      for (const TextBlock& block : ReadBlocks(section->lines))
        if (block.kind != BlockKind::Example) FindTitleRuns(block.text, "LEXFOR", lexforTitles_, lexforHrefs_, links);
      // Links carry hrefs; topicByHref_ turns each href back into its first topic.
      for (const Link& link : links)
        if (const auto found = topicByHref_.find(link.href); found != topicByHref_.end()) add(found->second);
    }
    return topics;
  }

  const ManualSection* FormatsSection(const std::string& keyword) const {
    const auto it = keywordSections_.find(keyword);
    return it == keywordSections_.end() ? nullptr : &it->second.second;
  }

  // For a keyword without a section of its own (COMMON, DATA): the part of a chapter under a
  // heading that starts with the keyword ("COMMON Section"), up to the next heading.
  std::optional<std::pair<const ManualSection*, std::vector<TextBlock>>> ChapterPart(const std::string& keyword) const {
    for (const ManualSection& chapter : formats_) {
      const std::vector<TextBlock> blocks = ReadBlocks(chapter.lines);
      for (std::size_t i = 0; i < blocks.size(); ++i) {
        if (blocks[i].kind != BlockKind::Heading) continue;
        const std::string& heading = blocks[i].text;
        // The heading must be longer than the keyword with a blank right after it: "COMMON
        // Section" qualifies for COMMON, but "COMMON" alone or "COMMONS" do not.
        if (!StartsWithNoCase(heading, keyword) || heading.size() == keyword.size() || heading[keyword.size()] != ' ')
          continue;
        std::vector<TextBlock> part{blocks[i]};
        // The part runs to the next heading or the chapter's end; only the first such heading over
        // all chapters is used.
        for (std::size_t j = i + 1; j < blocks.size() && blocks[j].kind != BlockKind::Heading; ++j) part.push_back(blocks[j]);
        return std::make_pair(&chapter, part);
      }
    }
    return std::nullopt;
  }

  // The keywords whose pages show the topic, in the order of their names.
  const std::vector<std::string>& KeywordsShowing(std::size_t topic) const { return keywordsOfTopic_[topic]; }

  std::string KeywordLinks(const std::vector<std::string>& keywords) const {
    std::string html;
    for (const std::string& keyword : keywords) {
      if (!html.empty()) html += ", ";
      // at() needs a page for each keyword, and keywordsOfTopic_ is filled only from
      // keywordPage_'s own keys.
      html += LinkItem(keywordPage_.at(keyword), keyword);
    }
    return html;
  }

  HelpPage LexforTopicPage(std::size_t i) const {
    const ManualSection& topic = lexfor_.topics[i];
    std::string html = PageStart(topic.title) + PagesLine(topic.pageNumbers, "LEXFOR");
    // Topic text gets See and Chapter links; the "Keyword rules" list comes from keywordsOfTopic_,
    // filled in the constructor.
    html += BlocksHtml(ReadBlocks(topic.lines), [this](std::string_view t) { return LexforTextHtml(t); });
    const std::vector<std::string>& keywords = KeywordsShowing(i);
    if (!keywords.empty())
      html += "<h2>Keyword rules</h2>\n<p>The rules of the keywords that this topic is about, with the EXFOR "
              "Formats Manual: " + KeywordLinks(keywords) + "</p>\n";
    html += NeighbourLinks(i);
    return {topic.page, topic.title, html + std::string(kPageEnd)};
  }

  std::string NeighbourLinks(std::size_t i) const {
    std::string html = "<p class=\"nav\">";
    if (i > 0) html += "Previous topic: " + LinkItem(lexfor_.topics[i - 1].page, lexfor_.topics[i - 1].title);
    if (i + 1 < lexfor_.topics.size()) {
      // The separator appears only when both links do.
      if (i > 0) html += " &nbsp; ";
      html += "Next topic: " + LinkItem(lexfor_.topics[i + 1].page, lexfor_.topics[i + 1].title);
    }
    return html + "</p>\n";
  }

  HelpPage LexforIntroductionPage() const {
    const std::string title = "LEXFOR: Introduction";
    std::string html = PageStart(title);
    html += BlocksHtml(ReadBlocks(lexfor_.introduction), [](std::string_view t) { return HtmlEscape(t); });
    return {"lexfor-introduction.htm", title, html + std::string(kPageEnd)};
  }

  HelpPage LexforIndexPage() const {
    const std::string title = "LEXFOR: Index";
    std::string html = PageStart(title) + "<ul>\n";
    int depth = 1;
    for (const LexforIndexEntry& entry : index_) {
      // Opens or closes lists to step from the current depth to the entry's; ReadLexforIndex gives
      // only depths 1 and 2.
      for (; depth < entry.depth; ++depth) html += "<ul>\n";
      for (; depth > entry.depth; --depth) html += "</ul>\n";
      html += "<li>" + HtmlEscape(entry.term);
      std::string refs;
      for (const std::string& ref : entry.refs) {
        if (!refs.empty()) refs += ", ";
        std::optional<std::size_t> topic;
        // A reference "See X" links to the topic named X, any other is taken as a printed page
        // number, and one that resolves to no topic is printed as plain text.
        if (ref.starts_with("See ")) topic = TopicNamed(TrimmedLine(std::string_view(ref).substr(4)));
        else topic = TopicOnPage(ref);
        refs += topic ? LinkItem(lexfor_.topics[*topic].page, ref) : HtmlEscape(ref);
      }
      if (!refs.empty()) html += " &nbsp; " + refs;
      html += "</li>\n";
    }
    // Closes any inner list left open before the outer one.
    for (; depth > 1; --depth) html += "</ul>\n";
    return {"lexfor-index.htm", title, html + "</ul>\n" + std::string(kPageEnd)};
  }

  HelpPage ChapterPage(const ManualSection& chapter, std::string_view manual, bool formats) const {
    const std::string title = chapter.title + " (" + std::string(manual) + ")";
    std::string html = PageStart(title) + PagesLine(chapter.pageNumbers, manual);
    const LinkText link = [this, formats](std::string_view t) {
      return formats ? FormatsTextHtml(t) : HtmlEscape(t);
    };
    // Only formats chapters are split by keyword; dictionary chapters and chapters without keyword
    // sections are shown whole.
    std::vector<ManualSection> sections = formats ? SplitKeywordSections(chapter, keywords_) : std::vector<ManualSection>{};
    if (sections.empty()) {
      html += BlocksHtml(ReadBlocks(chapter.lines), link);
      return {chapter.page, title, html + std::string(kPageEnd)};
    }
    // The chapter's text before its first keyword section, then each section under its keyword.
    std::vector<std::string> lead;
    for (const std::string& line : chapter.lines) {
      // The lead ends at the first line equal to the first section's first line, which is that
      // section's keyword line.
      if (line == sections.front().lines.front()) break;
      lead.push_back(line);
    }
    html += BlocksHtml(ReadBlocks(lead), link);
    for (const ManualSection& section : sections) {
      // The anchor name is the keyword, so the "chapter#KEYWORD" hrefs made in the constructor
      // land here.
      html += "<h2><a name=\"" + HtmlEscape(section.title) + "\"></a>" + HtmlEscape(section.title) + "</h2>\n";
      const auto page = keywordPage_.find(section.title);
      if (page != keywordPage_.end())
        html += "<p class=\"nav\">With the LEXFOR rules: " + LinkItem(page->second, section.title) + "</p>\n";
      html += BlocksHtml(ReadBlocks(section.lines), link);
    }
    return {chapter.page, title, html + std::string(kPageEnd)};
  }

  HelpPage DialogPage(const LexforDialogTopic& t) const {
    if (t.keyword.empty()) return ExforPage(t.topic);
    const std::string& keyword = t.keyword;
    std::string html = PageStart(keyword);
    std::string contents;
    const auto topicsIt = keywordTopics_.find(keyword);
    // The empty fallback is never needed for a dialog keyword: each one gets a keywordPage_ entry,
    // and the constructor fills keywordTopics_ for every such entry.
    const std::vector<std::size_t> topics = topicsIt == keywordTopics_.end() ? std::vector<std::size_t>{} : topicsIt->second;
    const ManualSection* section = FormatsSection(keyword);
    // ChapterPart is searched only when the keyword has no section of its own.
    const auto part = section == nullptr ? ChapterPart(keyword) : std::nullopt;

    // A line of links to the parts below.
    html += "<p>";
    // Anchors are "lexfor-" plus the title's slug, the same names written at each topic's heading
    // below.
    for (const std::size_t topic : topics)
      html += LinkItem("#lexfor-" + Slug(lexfor_.topics[topic].title), "LEXFOR: " + lexfor_.topics[topic].title) + " &nbsp; ";
    if (section != nullptr || part) html += LinkItem("#formats", "EXFOR Formats Manual") + " &nbsp; ";
    html += "</p>\n";

    for (const std::size_t topic : topics) {
      const ManualSection& lexfor = lexfor_.topics[topic];
      html += "<h2><a name=\"lexfor-" + Slug(lexfor.title) + "\"></a>LEXFOR: " + LinkItem(lexfor.page, lexfor.title) + "</h2>\n";
      html += PagesLine(lexfor.pageNumbers, "LEXFOR");
      html += BlocksHtml(ReadBlocks(lexfor.lines), [this](std::string_view text) { return LexforTextHtml(text); });
    }
    const LinkText formatsLink = [this](std::string_view text) { return FormatsTextHtml(text); };
    if (section != nullptr) {
      // keywordSections_ keeps the chapter index beside the section, used here for a link to the
      // whole chapter.
      const ManualSection& chapter = formats_[keywordSections_.at(keyword).first];
      html += "<h2><a name=\"formats\"></a>EXFOR Formats Manual: " + LinkItem(section->page, keyword) + "</h2>\n";
      html += "<p class=\"nav\">" + LinkItem(chapter.page, chapter.title) + "</p>\n";
      html += BlocksHtml(ReadBlocks(section->lines), formatsLink);
    } else if (part) {
      html += "<h2><a name=\"formats\"></a>EXFOR Formats Manual: " + LinkItem(part->first->page, part->first->title) + "</h2>\n";
      html += BlocksHtml(part->second, formatsLink);
    }
    // The "elsewhere" list is made only for keywords in the keyword codes, and it leaves out
    // topics already shown above.
    if (keywords_.Contains(keyword)) {
      std::string mentions;
      for (std::size_t i = 0; i < lexfor_.topics.size(); ++i) {
        if (std::find(topics.begin(), topics.end(), i) != topics.end()) continue;
        if (!Mentions(i, keyword)) continue;
        if (!mentions.empty()) mentions += ", ";
        mentions += LinkItem(lexfor_.topics[i].page, lexfor_.topics[i].title);
      }
      if (!mentions.empty()) html += "<h2>" + HtmlEscape(keyword) + " elsewhere in LEXFOR</h2>\n<p>" + mentions + "</p>\n";
    }
    // Each dialog topic gets its own file even when several topics share a keyword, so every
    // "also" link on the contents page points to a page that exists.
    return {t.topic + ".htm", keyword, html + std::string(kPageEnd)};
  }

  // "EXFOR": the formats manual's introduction and the list of what this help holds.
  HelpPage ExforPage(const std::string& topic) const {
    const std::string title = "EXFOR";
    std::string html = PageStart(title);
    // The introduction is the first chapter whose normalized title is "introduction" and that is
    // neither a numbered chapter nor an appendix.
    const auto intro = std::find_if(formats_.begin(), formats_.end(), [](const ManualSection& chapter) {
      return !chapter.title.starts_with("Chapter") && !chapter.title.starts_with("Appendix") &&
             NormalizedName(chapter.title) == "introduction";
    });
    if (intro != formats_.end()) {
      html += "<h2>" + LinkItem(intro->page, "EXFOR Formats Manual: Introduction") + "</h2>\n";
      html += BlocksHtml(ReadBlocks(intro->lines), [this](std::string_view text) { return FormatsTextHtml(text); });
    }
    html += ManualsListHtml();
    return {topic + ".htm", title, html + std::string(kPageEnd)};
  }

  std::string ManualsListHtml() const {
    std::string html = "<h2>LEXFOR</h2>\n<p>" + LinkItem("lexfor-introduction.htm", "Introduction") + " &nbsp; " +
                       LinkItem("lexfor-index.htm", "Index") + "</p>\n<table cellspacing=\"2\" cellpadding=\"2\">\n";
    constexpr std::size_t kColumns = 3;
    // Topics fill the three columns top to bottom: with 7 topics there are 3 rows, column 0 holds
    // topics 0 to 2, and column 2 holds topic 6 and two empty cells.
    const std::size_t rows = (lexfor_.topics.size() + kColumns - 1) / kColumns;
    for (std::size_t r = 0; r < rows; ++r) {
      html += "<tr>";
      for (std::size_t c = 0; c < kColumns; ++c) {
        const std::size_t i = c * rows + r;
        html += "<td>" + (i < lexfor_.topics.size() ? LinkItem(lexfor_.topics[i].page, lexfor_.topics[i].title) : "") + "</td>";
      }
      html += "</tr>\n";
    }
    html += "</table>\n<h2>EXFOR Formats Manual</h2>\n<ul>\n";
    for (const ManualSection& chapter : formats_) html += "<li>" + LinkItem(chapter.page, chapter.title) + "</li>\n";
    html += "</ul>\n";
    if (!dictionary_.empty()) {
      html += "<h2>EXFOR/CINDA Dictionary Manual</h2>\n<ul>\n";
      for (const ManualSection& chapter : dictionary_) html += "<li>" + LinkItem(chapter.page, chapter.title) + "</li>\n";
      html += "</ul>\n";
    }
    return html;
  }

  HelpPage ContentsPage() const {
    const std::string title = "LEXFOR and the EXFOR Formats";
    std::string html = PageStart(title);
    html += "<p>The EXFOR compilation rules (LEXFOR), the EXFOR Formats Manual and the EXFOR/CINDA Dictionary "
            "Manual. The keyword pages show LEXFOR on a keyword with the formats manual's coding rules for it.</p>\n";
    html += "<h2>Keywords</h2>\n<table cellspacing=\"2\" cellpadding=\"2\">\n";
    std::map<std::string, std::vector<std::string>> namesByKeyword;
    std::vector<std::string> order;
    for (const LexforDialogTopic& t : dialogTopics_) {
      // The file wizard's topic has no keyword and is listed under "EXFOR".
      const std::string key = t.keyword.empty() ? "EXFOR" : t.keyword;
      if (!namesByKeyword.count(key)) order.push_back(key);
      namesByKeyword[key].push_back(t.topic);
    }
    // Keywords are listed alphabetically; within one keyword, names keep dialogTopics_ order, and
    // the first is the main link.
    std::sort(order.begin(), order.end());
    for (const std::string& key : order) {
      const std::vector<std::string>& names = namesByKeyword[key];
      html += "<tr><td>" + LinkItem(names.front() + ".htm", key) + "</td><td class=\"nav\">";
      for (std::size_t i = 1; i < names.size(); ++i) html += (i > 1 ? ", " : "also ") + LinkItem(names[i] + ".htm", names[i]);
      html += "</td></tr>\n";
    }
    html += "</table>\n" + ManualsListHtml();
    return {"index.htm", title, html + std::string(kPageEnd)};
  }

  // Held by reference, so the KeywordCodes given to the constructor must outlive the builder.
  const KeywordCodes& keywords_;
  std::vector<LexforDialogTopic> dialogTopics_;
  LexforManual lexfor_;
  std::vector<ManualSection> formats_;
  std::vector<ManualSection> dictionary_;
  std::map<std::string, std::pair<std::size_t, ManualSection>> keywordSections_;  // keyword -> chapter, section
  TitleIndex lexforTitles_;
  std::vector<std::string> lexforHrefs_;
  std::unordered_map<std::string, std::size_t> topicByHref_;    // a page -> the first topic on it
  std::unordered_map<std::string, std::size_t> topicByName_;    // a normalized title -> its first topic
  std::unordered_map<std::string, std::size_t> topicByPage_;    // a printed page number -> its first topic
  std::unordered_map<std::string, std::size_t> chapterByNumber_;  // "4" -> "Chapter 4. ..." of the formats manual
  std::vector<std::string> topicTexts_;                         // each topic's lines joined
  // Topic index to the keywords whose dialog pages show that topic, in name order.
  std::vector<std::vector<std::string>> keywordsOfTopic_;
  std::unordered_map<std::string, std::vector<std::size_t>> mentions_;  // keyword -> topics naming it, in order
  std::map<std::string, std::string> keywordPage_;  // keyword -> its dialog page
  // Keyword to the LEXFOR topics its dialog page shows, in TopicsOfKeyword's order.
  std::map<std::string, std::vector<std::size_t>> keywordTopics_;
  std::vector<LexforIndexEntry> index_;
};

}  // namespace

LexforManual SplitLexfor(std::string_view text) {
  LexforManual manual;
  bool topicsBegun = false;
  for (const ManualPage& page : ReadManualPages(text)) {
    // Pages without a running head and blank pages are dropped.
    if (!page.hasRunningHead || IsBlankPage(page)) continue;
    // Index pages, numbered "Index-...", collect in order into manual.index for ReadLexforIndex.
    if (page.number.starts_with("Index-")) {
      manual.index.insert(manual.index.end(), page.lines.begin(), page.lines.end());
      continue;
    }
    // Pages not numbered like "A.12" go to the introduction only until the first topic heading;
    // after that they are dropped.
    if (!IsLetterPageNumber(page.number)) {
      if (!topicsBegun) AppendPageLines(manual.introduction, page.lines, 0);
      continue;
    }
    const std::size_t first = FirstContentLine(page.lines);
    const std::string_view head = TrimmedLine(page.lines[first]);
    const std::string_view next = first + 1 < page.lines.size() ? std::string_view(page.lines[first + 1]) : std::string_view();
    // A page opening with "X (continued)" carries a topic on and never starts a new one, even when
    // its first line looks like a heading.
    const bool continued = head.ends_with("(continued)");
    if (!continued && IsHeadingLine(page.lines[first], next.empty() ? std::string_view() : next)) {
      topicsBegun = true;
      ManualSection topic;
      topic.title = CleanHeading(head);
      topic.page = "lexfor-" + Slug(topic.title) + ".htm";
      topic.pageNumbers.push_back(page.number);
      AppendPageLines(topic.lines, page.lines, first + 1);
      manual.topics.push_back(std::move(topic));
      continue;
    }
    // Topic pages before any topic heading are dropped.
    if (manual.topics.empty()) continue;
    // 11 is the length of "(continued)": "Covariance (continued)" gives "Covariance " to
    // CleanHeading, and if the last topic is not Covariance, it is split where Covariance began.
    if (continued) SplitAtContinuedTopic(manual.topics, CleanHeading(head.substr(0, head.size() - 11)));
    ManualSection& topic = manual.topics.back();
    topic.pageNumbers.push_back(page.number);
    // The continued heading line is skipped; any other page adds from its first non-blank line.
    AppendPageLines(topic.lines, page.lines, continued ? first + 1 : first);
  }
  return manual;
}

std::vector<ManualSection> SplitChapters(std::string_view text, std::string_view pagePrefix) {
  std::vector<ManualSection> chapters;
  for (const ManualPage& page : ReadManualPages(text)) {
    if (!page.hasRunningHead || IsBlankPage(page) || IsContentsPage(page)) continue;
    const std::size_t first = FirstContentLine(page.lines);
    // A chapter opens with "Chapter N" or "Appendix N" and no second blank, or with a line
    // indented at least 20 columns, longer than three characters, that has capitals and no
    // lower-case letters.
    const std::string_view head = TrimmedLine(page.lines[first]);
    const bool numbered = (head.starts_with("Chapter ") || head.starts_with("Appendix ")) &&
                          head.find(' ', head.find(' ') + 1) == std::string_view::npos;
    const bool centredTitle = LineIndent(page.lines[first]) >= 20 && head.size() > 3 &&
                              std::none_of(head.begin(), head.end(), [](char c) { return c >= 'a' && c <= 'z'; }) &&
                              std::any_of(head.begin(), head.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
    if (numbered || centredTitle) {
      ManualSection chapter;
      chapter.title = std::string(head);
      chapter.page = std::string(pagePrefix) + Slug(head) + ".htm";
      std::size_t from = first + 1;
      // A numbered opener takes the next non-blank line as its name: "Chapter 7" followed by
      // "ANALYSIS" gives "Chapter 7. ANALYSIS", the form chapterByNumber_ reads.
      if (numbered) {
        while (from < page.lines.size() && IsBlankLine(page.lines[from])) ++from;
        if (from < page.lines.size()) {
          chapter.title += ". " + std::string(TrimmedLine(page.lines[from]));
          ++from;
        }
      }
      chapter.pageNumbers.push_back(page.number);
      AppendPageLines(chapter.lines, page.lines, from);
      chapters.push_back(std::move(chapter));
      continue;
    }
    // Pages before the first chapter are dropped; every later page is appended to the last
    // chapter.
    if (chapters.empty()) continue;
    chapters.back().pageNumbers.push_back(page.number);
    AppendPageLines(chapters.back().lines, page.lines, 0);
  }
  return chapters;
}

std::vector<ManualSection> SplitKeywordSections(const ManualSection& chapter, const KeywordCodes& keywords) {
  std::vector<ManualSection> sections;
  for (std::size_t i = 0; i < chapter.lines.size(); ++i) {
    const std::string& line = chapter.lines[i];
    const std::size_t end = line.find(' ');
    const bool afterBlank = i == 0 || IsBlankLine(chapter.lines[i - 1]);
    // A section starts at an unindented line that follows a blank line (or is the first line) when
    // the word before its first blank is followed by a full stop or a capitalised word and is a
    // keyword code: "INSTITUTE. Designates" and "ASSUMED Gives" both qualify.
    if (afterBlank && end != std::string::npos && end > 1 && line[0] != ' ') {
      // "INSTITUTE. Designates ...", also without the full stop: "ASSUMED Gives ...".
      const bool fullStop = line[end - 1] == '.';
      const std::string word = line.substr(0, fullStop ? end - 1 : end);
      const bool sentenceFollows = end + 2 < line.size() && std::isupper(static_cast<unsigned char>(line[end + 1])) &&
                                   std::islower(static_cast<unsigned char>(line[end + 2]));
      if ((fullStop || sentenceFollows) && keywords.Contains(word)) {
        ManualSection section;
        section.title = word;
        sections.push_back(std::move(section));
      }
    }
    // Lines before the first section belong to none and are left out; each section includes its
    // own keyword line.
    if (!sections.empty()) sections.back().lines.push_back(line);
  }
  // Trailing blank lines of each section are trimmed.
  for (ManualSection& section : sections)
    while (!section.lines.empty() && IsBlankLine(section.lines.back())) section.lines.pop_back();
  return sections;
}

std::vector<LexforIndexEntry> ReadLexforIndex(const std::vector<std::string>& lines) {
  std::vector<LexforIndexEntry> entries;
  for (const std::string& line : lines) {
    if (IsBlankLine(line)) continue;
    LexforIndexEntry entry;
    // Any indent makes a sub-entry, so depth is only ever 1 or 2.
    entry.depth = LineIndent(line) > 0 ? 2 : 1;
    const std::string_view text = TrimmedLine(line);
    std::size_t leader = text.find("..");
    const std::size_t ellipsis = text.find("\xE2\x80\xA6");
    // The leader starts at the earlier of ".." and the three-byte sequence.
    if (ellipsis != std::string_view::npos && (leader == std::string_view::npos || ellipsis < leader)) leader = ellipsis;
    if (leader == std::string_view::npos) {
      entry.term = std::string(text);
    } else {
      entry.term = std::string(TrimmedLine(text.substr(0, leader)));
      std::size_t at = leader;
      // Skips dots, blanks and whole copies of the three-byte sequence; any other byte of 0x80 or
      // above ends the leader. Example: "Covariance ....... A.12, A.14" gives the term
      // "Covariance" and the refs "A.12" and "A.14".
      while (at < text.size() && (text[at] == '.' || text[at] == ' ' || static_cast<unsigned char>(text[at]) >= 0x80)) {
        if (static_cast<unsigned char>(text[at]) >= 0x80 && !text.substr(at).starts_with("\xE2\x80\xA6")) break;
        at += text.substr(at).starts_with("\xE2\x80\xA6") ? 3 : 1;
      }
      std::string_view refs = text.substr(at);
      while (!refs.empty()) {
        const std::size_t comma = refs.find(',');
        const std::string_view ref = TrimmedLine(refs.substr(0, comma));
        if (!ref.empty()) entry.refs.emplace_back(ref);
        if (comma == std::string_view::npos) break;
        // Empty pieces between commas are dropped.
        refs.remove_prefix(comma + 1);
      }
    }
    // Lines with an empty term, such as a line that starts with a leader, are dropped.
    if (!entry.term.empty()) entries.push_back(std::move(entry));
  }
  return entries;
}

LexforHelp BuildLexforHelp(const ManualTexts& manuals, const KeywordCodes& keywords,
                           const std::vector<LexforDialogTopic>& dialogTopics) {
  // The builder lives only for this call, so the manuals are split anew each time.
  return HelpBuilder(manuals, keywords, dialogTopics).Build();
}

}  // namespace quillet
