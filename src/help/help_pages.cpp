/*
 * Turns compiled-help data into the HTML that the help viewer shows. ParseChmSystem reads the
 * title and file names from the system record block. ParseSitemap walks the tags of a contents
 * file, using ReadTag and DecodeEntities, into depth-tagged entries that ContentsPageHtml renders
 * as nested lists. The other builders produce the page list, the search results and the pages
 * shown when a help file or page is missing; each starts with PageHead and passes every inserted
 * text through HtmlEscape. SearchWords, SearchSnippet and MarkedSnippet compare lower-cased text
 * byte for byte.
 */
#include "help/help_pages.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>

#include "help/help_topics.h"

namespace quillet {

namespace {

// Converts through unsigned char because passing a negative char to std::tolower is undefined.
char Lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

std::string ToLower(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(), Lower);
  return out;
}

bool StartsWithNoCase(std::string_view text, std::string_view head) {
  // Lower-cases only a prefix as long as head, so a long text is not copied whole.
  return text.size() >= head.size() && ToLower(text.substr(0, head.size())) == ToLower(head);
}

unsigned ReadLittleEndian16(std::string_view bytes, std::size_t at) {
  // Low byte first: bytes 0x34 0x12 give 0x1234. The caller must make sure that at + 1 lies inside
  // bytes.
  return static_cast<unsigned char>(bytes[at]) | (static_cast<unsigned>(static_cast<unsigned char>(bytes[at + 1])) << 8);
}

// The text of a record's data up to its first zero byte.
std::string ZeroEnded(std::string_view data) { return std::string(data.substr(0, data.find('\0'))); }

// Encodes cp as UTF-8 in one to four bytes; for example, 0xE9 gives 0xC3 0xA9 (0xC0|3, then
// 0x80|0x29). Values from 0x110000 upward append nothing.
void AppendCodePoint(std::string& out, unsigned long cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x110000) {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// Decodes &amp; &lt; &gt; &quot; &apos; &nbsp; and numeric references; others stay as written.
std::string DecodeEntities(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Only an '&' with a ';' no more than ten bytes after it starts a reference; any other byte is
    // copied as it is.
    const std::size_t end = text[i] == '&' ? text.find(';', i) : std::string_view::npos;
    if (end == std::string_view::npos || end - i > 10) {
      out += text[i];
      continue;
    }
    // Names are compared in lower case, so &AMP; and &#X41; decode as well.
    const std::string name = ToLower(text.substr(i + 1, end - i - 1));
    if (name == "amp") out += '&';
    else if (name == "lt") out += '<';
    else if (name == "gt") out += '>';
    else if (name == "quot") out += '"';
    else if (name == "apos") out += '\'';
    else if (name == "nbsp") out += ' ';
    else if (name.size() > 1 && name[0] == '#') {
      const bool hex = name[1] == 'x';
      char* stop = nullptr;
      // For example, "#x41" parses "41" in base 16 to 65 and appends 'A'. If anything is left
      // unparsed, as in "#12a", the reference is kept as written.
      const unsigned long cp = std::strtoul(name.c_str() + (hex ? 2 : 1), &stop, hex ? 16 : 10);
      if (stop == nullptr || *stop != '\0') {
        out += text.substr(i, end - i + 1);
      } else {
        AppendCodePoint(out, cp);
      }
    } else {
      out += text.substr(i, end - i + 1);
    }
    // Jumps to the ';' so that the loop's ++i resumes just after the reference.
    i = end;
  }
  return out;
}

// One HTML tag: its name in lower case, whether it closes, and its attributes (names in lower
// case, values decoded).
struct Tag {
  std::string name;
  bool closing = false;
  std::vector<std::pair<std::string, std::string>> attributes;

  // The first matching key wins. An absent key and an empty value both give "".
  std::string Attribute(std::string_view key) const {
    for (const auto& [k, v] : attributes)
      if (k == key) return v;
    return {};
  }
};

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f'; }

// Reads the tag that starts at html[at] == '<'; returns the position after its '>'.
std::size_t ReadTag(std::string_view html, std::size_t at, Tag& tag) {
  // Reset so that attributes from the previous tag do not carry over.
  tag = Tag{};
  std::size_t i = at + 1;
  // A comment is skipped whole up to '-->', or to the end of html if it is never closed, so tags
  // inside it are not read.
  if (html.substr(i, 3) == "!--") {
    const std::size_t end = html.find("-->", i);
    tag.name = "!--";
    return end == std::string_view::npos ? html.size() : end + 3;
  }
  if (i < html.size() && html[i] == '/') {
    tag.closing = true;
    ++i;
  }
  // The name ends at a blank, '>' or '/', so <br/> yields "br".
  const std::size_t nameStart = i;
  while (i < html.size() && !IsSpace(html[i]) && html[i] != '>' && html[i] != '/') ++i;
  tag.name = ToLower(html.substr(nameStart, i - nameStart));
  while (i < html.size() && html[i] != '>') {
    // A '/' among the attributes is skipped, which lets self-closing tags parse.
    if (IsSpace(html[i]) || html[i] == '/') {
      ++i;
      continue;
    }
    const std::size_t keyStart = i;
    while (i < html.size() && !IsSpace(html[i]) && html[i] != '=' && html[i] != '>') ++i;
    std::string key = ToLower(html.substr(keyStart, i - keyStart));
    while (i < html.size() && IsSpace(html[i])) ++i;
    std::string value;
    if (i < html.size() && html[i] == '=') {
      ++i;
      while (i < html.size() && IsSpace(html[i])) ++i;
      // Quoted values may hold blanks and '>'. An unclosed quote runs to the end of html.
      if (i < html.size() && (html[i] == '"' || html[i] == '\'')) {
        const char quote = html[i];
        const std::size_t end = html.find(quote, i + 1);
        const std::size_t stop = end == std::string_view::npos ? html.size() : end;
        value = DecodeEntities(html.substr(i + 1, stop - i - 1));
        i = end == std::string_view::npos ? html.size() : end + 1;
      } else {
        const std::size_t valueStart = i;
        while (i < html.size() && !IsSpace(html[i]) && html[i] != '>') ++i;
        value = DecodeEntities(html.substr(valueStart, i - valueStart));
      }
    }
    // A key with no '=' is kept with an empty value. For example, <param name="Local"
    // value="a.htm"> yields ("name","Local") and ("value","a.htm").
    tag.attributes.emplace_back(std::move(key), std::move(value));
  }
  // Returns the position past the '>', or html.size() for an unterminated tag, so the caller's
  // next search from there finds nothing.
  return i < html.size() ? i + 1 : html.size();
}

std::string PageHead(std::string_view title) {
  return "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\"><title>" +
         HtmlEscape(title) + "</title></head>\n<body>\n";
}

// For "/a/b.chm" this gives "b.chm" and FolderOf gives "/a/", slash included. With no slash, this
// returns the whole path and FolderOf returns "".
std::string FileNameOf(std::string_view path) {
  const std::size_t slash = path.find_last_of('/');
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

std::string FolderOf(std::string_view path) {
  const std::size_t slash = path.find_last_of('/');
  return slash == std::string_view::npos ? std::string() : std::string(path.substr(0, slash + 1));
}

}  // namespace

ChmSystemInfo ParseChmSystem(std::string_view bytes) {
  ChmSystemInfo info;
  std::size_t at = 4;  // after the version
  // Each record is a 16-bit code and a 16-bit length followed by that many data bytes; the loop
  // runs only while the 4-byte header fits.
  while (at + 4 <= bytes.size()) {
    const unsigned code = ReadLittleEndian16(bytes, at);
    const std::size_t length = ReadLittleEndian16(bytes, at + 2);
    at += 4;
    // A record that runs past the end stops parsing, and the fields read so far are kept.
    if (at + length > bytes.size()) break;
    const std::string_view data = bytes.substr(at, length);
    switch (code) {
      // Codes not listed are skipped by their length, and a repeated code overwrites the earlier
      // value.
      case 0: info.contentsFile = ZeroEnded(data); break;
      case 1: info.indexFile = ZeroEnded(data); break;
      case 2: info.defaultTopic = ZeroEnded(data); break;
      case 3: info.title = ZeroEnded(data); break;
      default: break;
    }
    at += length;
  }
  return info;
}

std::vector<SitemapEntry> ParseSitemap(std::string_view html) {
  std::vector<SitemapEntry> entries;
  // depth counts the open <ul> tags; closing tags never take it below 0.
  int depth = 0;
  bool inSitemapObject = false;
  SitemapEntry current;
  std::size_t i = 0;
  while ((i = html.find('<', i)) != std::string_view::npos) {
    Tag tag;
    i = ReadTag(html, i, tag);
    if (tag.name == "ul") {
      depth = tag.closing ? std::max(0, depth - 1) : depth + 1;
    } else if (tag.name == "object") {
      if (!tag.closing && ToLower(tag.Attribute("type")) == "text/sitemap") {
        inSitemapObject = true;
        // Entries outside any <ul> still get depth 1, so ContentsPageHtml always places them
        // inside a list.
        current = SitemapEntry{std::max(depth, 1), {}, {}};
      } else if (tag.closing && inSitemapObject) {
        inSitemapObject = false;
        // An object with neither a name nor a local page adds no entry.
        if (!current.name.empty() || !current.local.empty()) entries.push_back(current);
      }
    } else if (tag.name == "param" && inSitemapObject) {
      const std::string key = ToLower(tag.Attribute("name"));
      // Only the first name param and the first local param of an object are used.
      if (key == "name" && current.name.empty()) current.name = tag.Attribute("value");
      else if (key == "local" && current.local.empty()) current.local = tag.Attribute("value");
    }
  }
  return entries;
}

std::string ContentsPageHtml(std::string_view title, const std::vector<SitemapEntry>& entries) {
  std::string html = PageHead(title) + "<h2>" + HtmlEscape(title) + "</h2>\n";
  int depth = 0;
  for (const SitemapEntry& entry : entries) {
    // Opens or closes lists until depth matches the entry. Depths 1, 2, 1 give <ul>, item, <ul>,
    // item, </ul>, item, and the final loop adds the last </ul>.
    for (; depth < entry.depth; ++depth) html += "<ul>\n";
    for (; depth > entry.depth; --depth) html += "</ul>\n";
    // Falls back to the page path when an entry has no name; an entry without a page becomes a
    // plain item with no link.
    const std::string name = HtmlEscape(entry.name.empty() ? entry.local : entry.name);
    html += entry.local.empty() ? "<li>" + name + "</li>\n"
                                : "<li><a href=\"" + HtmlEscape(entry.local) + "\">" + name + "</a></li>\n";
  }
  for (; depth > 0; --depth) html += "</ul>\n";
  return html + "</body></html>\n";
}

std::string PageListHtml(std::string_view title, const std::vector<std::string>& pages) {
  std::string html = PageHead(title) + "<h2>" + HtmlEscape(title) + "</h2>\n<ul>\n";
  for (const std::string& page : pages) {
    // A leading '/' is dropped so the link is relative to the list page; "/" on its own stays.
    const std::string shown = page.size() > 1 && page.front() == '/' ? page.substr(1) : page;
    html += "<li><a href=\"" + HtmlEscape(shown) + "\">" + HtmlEscape(shown) + "</a></li>\n";
  }
  return html + "</ul>\n</body></html>\n";
}

std::string HtmlCharset(std::string_view html) {
  // A UTF-8 byte order mark decides the answer at once.
  if (html.substr(0, 3) == "\xEF\xBB\xBF") return "utf-8";
  // Only the first 4096 bytes are searched, and they are lower-cased, so the result is lower case:
  // content="text/html; charset=Windows-1251" gives "windows-1251".
  const std::string head = ToLower(html.substr(0, 4096));
  std::size_t at = 0;
  while ((at = head.find("<meta", at)) != std::string::npos) {
    const std::size_t end = head.find('>', at);
    const std::string meta = head.substr(at, end == std::string::npos ? std::string::npos : end - at);
    const std::size_t key = meta.find("charset");
    if (key != std::string::npos) {
      std::size_t i = key + 7;
      while (i < meta.size() && (IsSpace(meta[i]) || meta[i] == '=' || meta[i] == '"' || meta[i] == '\'')) ++i;
      const std::size_t start = i;
      while (i < meta.size() && (std::isalnum(static_cast<unsigned char>(meta[i])) || meta[i] == '-' ||
                                 meta[i] == '_' || meta[i] == ':' || meta[i] == '.'))
        ++i;
      if (i > start) return meta.substr(start, i - start);
    }
    // A meta tag without a usable charset value moves the search past it to the next "<meta".
    at += 5;
  }
  return {};
}

std::string HtmlEscape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    // Single quotes are left as they are; every attribute written in this file is double-quoted.
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
  return out;
}

std::optional<ChmLink> ParseChmLink(std::string_view href) {
  // At most one prefix is removed, compared without regard to case; a bare "file::page" has no
  // prefix.
  for (const std::string_view prefix : {"mk:@msitstore:", "ms-its:", "its:"}) {
    if (StartsWithNoCase(href, prefix)) {
      href.remove_prefix(prefix.size());
      break;
    }
  }
  const std::size_t split = href.find("::");
  // Needs a "::" with a file name before it. For example, "mk:@MSITStore:help.chm::/a.htm" gives
  // file "help.chm" and page "/a.htm".
  if (split == std::string_view::npos || split == 0) return std::nullopt;
  ChmLink link{std::string(href.substr(0, split)), std::string(href.substr(split + 2))};
  // Pages always start with '/'; an empty page becomes "/".
  if (link.page.empty() || link.page.front() != '/') link.page.insert(link.page.begin(), '/');
  return link;
}

std::string MissingHelpFilePage(std::string_view helpFile, std::string_view page, HelpFileFault fault) {
  const std::string file = HtmlEscape(FileNameOf(helpFile));
  const std::string programDir = HtmlEscape(FolderOf(helpFile));
  std::string folderPath = HelpFolderFor(helpFile);
  folderPath.pop_back();  // the trailing "/"
  // The folder's name is taken from the folder path with its trailing slash removed.
  const std::string folder = HtmlEscape(FileNameOf(folderPath));

  std::string html = PageHead("Help not found") + "<h2>Help not found</h2>\n";
  if (fault == HelpFileFault::Missing) {
    html += "<p>The help file <b>" + file + "</b> is not in the program folder <b>" + programDir +
            "</b>, and there is no folder <b>" + folder + "</b> with its pages there either.</p>\n";
  } else {
    html += "<p>The help file <b>" + programDir + file +
            "</b> is there, but it cannot be read as a compiled help file.</p>\n";
  }
  html += "<p>To read this help here, put <b>" + file + "</b>, or a folder <b>" + folder +
          "</b> holding its pages (one .htm file for each topic), into the program folder <b>" + programDir +
          "</b>.</p>\n";
  // The file name is matched without regard to case.
  if (ToLower(FileNameOf(helpFile)) == "lexfor help.chm") {
    html +=
        "<p>This help holds the EXFOR compilation rules (LEXFOR) and the EXFOR formats. It comes with the "
        "EXFOR documentation of the Nuclear Reaction Data Centres and is not part of Quillet.</p>\n";
  }
  // An empty page means the table of contents was requested.
  html += page.empty() ? std::string("<p>You asked for its table of contents.</p>\n")
                       : "<p>You asked for the page <b>" + HtmlEscape(page) + "</b>.</p>\n";
  return html + "</body></html>\n";
}

std::string MissingPagePage(std::string_view page, std::string_view where, std::string_view contentsHref) {
  std::string html = PageHead("Page not found") + "<h2>Page not found</h2>\n<p>The page <b>" + HtmlEscape(page) +
                     "</b> is not in <b>" + HtmlEscape(where) + "</b>.</p>\n";
  // The contents link is added only when a target is given.
  if (!contentsHref.empty())
    html += "<p><a href=\"" + HtmlEscape(contentsHref) + "\">Go to the contents</a></p>\n";
  return html + "</body></html>\n";
}

namespace {

// UTF-8 continuation bytes have the bit form 10xxxxxx.
bool IsUtf8Continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Runs of blanks, \v included, become one space, and leading and trailing blanks are dropped: "
// a\n\n b " gives "a b".
std::string CollapseBlanks(std::string_view text) {
  std::string out;
  for (const char c : text) {
    const bool blank = IsSpace(c) || c == '\v';
    if (blank) {
      if (!out.empty() && out.back() != ' ') out += ' ';
    } else {
      out += c;
    }
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

// The snippet escaped, with every place of a search word in bold.
std::string MarkedSnippet(std::string_view snippet, const std::vector<std::string>& words) {
  const std::string lower = ToLower(snippet);
  std::string html;
  std::size_t at = 0;
  // Each pass bolds the earliest match of any word from at onward, and on a tie the longer word
  // wins: with words "ab" and "abc", "xABCd" gives x<b>ABC</b>d. The words come from SearchWords,
  // which never yields an empty one.
  while (at < snippet.size()) {
    std::size_t best = std::string::npos;
    std::size_t length = 0;
    for (const std::string& word : words) {
      const std::size_t found = lower.find(word, at);
      if (found < best || (found == best && word.size() > length)) {
        best = found;
        length = word.size();
      }
    }
    if (best == std::string::npos) break;
    html += HtmlEscape(snippet.substr(at, best - at)) + "<b>" + HtmlEscape(snippet.substr(best, length)) + "</b>";
    at = best + length;
  }
  // Escapes whatever text follows the last match.
  return html + HtmlEscape(snippet.substr(std::min(at, snippet.size())));
}

}  // namespace

std::vector<std::string> SearchWords(std::string_view query) {
  std::vector<std::string> words;
  std::size_t i = 0;
  // Splits on blanks, lower-cases each word and drops repeats, keeping the first order: "Foo bar
  // foo" gives "foo", "bar".
  while (i < query.size()) {
    while (i < query.size() && IsSpace(query[i])) ++i;
    const std::size_t start = i;
    while (i < query.size() && !IsSpace(query[i])) ++i;
    // Reached only at trailing blanks, after which the outer loop ends.
    if (i == start) continue;
    std::string word = ToLower(query.substr(start, i - start));
    if (std::find(words.begin(), words.end(), word) == words.end()) words.push_back(std::move(word));
  }
  return words;
}

std::optional<std::string> SearchSnippet(std::string_view text, const std::vector<std::string>& words) {
  if (words.empty()) return std::nullopt;
  const std::string lower = ToLower(text);
  // Every word must occur somewhere; a single missing word means no snippet.
  for (const std::string& word : words)
    if (lower.find(word) == std::string::npos) return std::nullopt;
  constexpr std::size_t kAround = 90;
  const std::size_t first = lower.find(words.front());
  // The window spans 90 bytes on each side of the first word's first place. With the word at 200
  // and 5 bytes long, it runs from 110 to 295 before trimming.
  std::size_t begin = first > kAround ? first - kAround : 0;
  std::size_t end = std::min(text.size(), first + words.front().size() + kAround);
  // Whole words only: the piece starts after a blank and ends before one.
  if (begin > 0) {
    const std::size_t blank = text.find_first_of(" \t\r\n", begin);
    if (blank != std::string_view::npos && blank < first) begin = blank + 1;
  }
  if (end < text.size()) {
    const std::size_t blank = text.find_last_of(" \t\r\n", end);
    if (blank != std::string_view::npos && blank > first + words.front().size()) end = blank;
  }
  while (begin > 0 && IsUtf8Continuation(text[begin])) --begin;
  while (end < text.size() && IsUtf8Continuation(text[end])) ++end;
  std::string snippet = CollapseBlanks(text.substr(begin, end - begin));
  // Ellipses mark text that was cut off at either side.
  if (begin > 0) snippet = "... " + snippet;
  if (end < text.size()) snippet += " ...";
  return snippet;
}

std::string SearchResultsHtml(std::string_view query, const std::vector<SearchHit>& hits, std::size_t pagesSearched) {
  const std::vector<std::string> words = SearchWords(query);
  const std::string title = "Search: " + std::string(query);
  std::string html = PageHead(title) + "<h2>" + HtmlEscape(title) + "</h2>\n<p>";
  // The sentence depends on the number of hits and on whether the query has one word or more.
  if (hits.empty()) html += "No page of the " + std::to_string(pagesSearched) + " pages holds ";
  else html += std::to_string(hits.size()) + " of " + std::to_string(pagesSearched) + " pages hold ";
  html += words.size() > 1 ? "all these words.</p>\n" : "this word.</p>\n";
  for (const SearchHit& hit : hits) {
    // The leading '/' is dropped as in PageListHtml, and a hit without a title shows its link
    // instead.
    const std::string href = hit.page.size() > 1 && hit.page.front() == '/' ? hit.page.substr(1) : hit.page;
    html += "<p><a href=\"" + HtmlEscape(href) + "\">" + HtmlEscape(hit.title.empty() ? href : hit.title) + "</a><br>" +
            MarkedSnippet(hit.snippet, words) + "</p>\n";
  }
  return html + "</body></html>\n";
}

}  // namespace quillet
