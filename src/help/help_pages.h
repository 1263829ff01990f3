// What the help window reads from a help file besides its pages, and the few pages it writes
// itself: a table of contents, a list of pages, the "not found" pages that stand in for a
// missing help file or page, and the results of a search over all pages of a help.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillet {

// What the "#SYSTEM" object of a compiled help file tells.
struct ChmSystemInfo {
  std::string contentsFile;  // the table of contents (.hhc)
  std::string indexFile;     // the keyword index (.hhk)
  std::string defaultTopic;  // the page shown first
  std::string title;         // the title of the help
};

// Reads a "#SYSTEM" object: a 4-byte version, then records of a 2-byte code, a 2-byte length and
// that many bytes of data, little-endian, texts ending with a zero byte. Unknown codes are skipped;
// a cut record ends the reading.
ChmSystemInfo ParseChmSystem(std::string_view bytes);

// One entry of a table of contents.
struct SitemapEntry {
  int depth = 1;      // 1 for the outer list, 2 for a list inside it, ...
  std::string name;   // the text shown
  std::string local;  // the page, relative to the help file's root; may be empty (a heading)

  friend bool operator==(const SitemapEntry&, const SitemapEntry&) = default;
};

// The entries of a table of contents in the sitemap form of compiled help (.hhc): every
// <OBJECT type="text/sitemap"> with its "Name" and "Local" parameters, at the depth of the <UL>
// lists around it. Tag and attribute names in any letter case; the common character entities of
// the values are decoded.
std::vector<SitemapEntry> ParseSitemap(std::string_view html);

// A contents page: the title as heading and the entries as nested lists of links; an entry
// without a page is shown as plain text.
std::string ContentsPageHtml(std::string_view title, const std::vector<SitemapEntry>& entries);

// A page that lists the given pages as links (for a help without a contents page).
std::string PageListHtml(std::string_view title, const std::vector<std::string>& pages);

// The character set that an HTML page declares in a meta element, in lower case ("windows-1251",
// "utf-8"); "utf-8" for a page that starts with the UTF-8 byte-order mark; "" when it declares
// none.
std::string HtmlCharset(std::string_view html);

// The text with &, <, > and " written as character entities.
std::string HtmlEscape(std::string_view text);

// A link into a compiled help file: "ms-its:X.chm::/page.htm", "mk:@MSITStore:X.chm::/page.htm",
// "its:X.chm::/page.htm" or "X.chm::/page.htm". The file is given as written; the page gets a
// leading "/". Nothing for any other link.
struct ChmLink {
  std::string file;
  std::string page;

  friend bool operator==(const ChmLink&, const ChmLink&) = default;
};
std::optional<ChmLink> ParseChmLink(std::string_view href);

// Why a help file could not be shown.
enum class HelpFileFault {
  Missing,     // neither the .chm file nor the folder of its pages is there
  Unreadable,  // the .chm file is there but is no compiled help file that can be read
};

// The page shown in place of a help file that cannot be shown. helpFile is the full path of the
// .chm file; page the page that was asked for (empty for the table of contents).
std::string MissingHelpFilePage(std::string_view helpFile, std::string_view page, HelpFileFault fault);

// The page shown in place of a missing page; where names the help file or folder that was
// searched, contentsHref (when not empty) is the link to its table of contents.
std::string MissingPagePage(std::string_view page, std::string_view where, std::string_view contentsHref);

// ---- Searching the pages of a help ----

// The words of a search, in lower case (ASCII letters), in the order typed, each once.
std::vector<std::string> SearchWords(std::string_view query);

// Whether a page's plain text holds every word (letter case aside); then a piece of the text
// around the first place of the first word, blanks collapsed, cut between words.
std::optional<std::string> SearchSnippet(std::string_view text, const std::vector<std::string>& words);

struct SearchHit {
  std::string page;     // path from the help's root ("/Institute1.htm")
  std::string title;    // the page's title, or its name when it has none
  std::string snippet;
};

// The page of search results: the query, how many of the pages searched hold it, and one link
// per page with its snippet, the words in bold. Everything from the pages is escaped.
std::string SearchResultsHtml(std::string_view query, const std::vector<SearchHit>& hits, std::size_t pagesSearched);

}  // namespace quillet
