/*
 * Tests the compiled-help and page helpers and the search helpers. They cover parsing of system
 * records, the contents sitemap and links into a help file, detection of the declared charset,
 * escaping, and the pages shown when a help file or page is missing. The second part covers search
 * words, snippets and the results page. Each test builds its input inline. It compares either the
 * whole output or only chosen fragments, so only those fragments are pinned.
 */
#include "help/help_pages.h"

#include <gtest/gtest.h>

#include <string>

namespace quillet {
namespace {

// Record layout: a two-byte code, then a two-byte data length, each low byte first, then the data.
// Record(3, "ab") gives 3, 0, 2, 0, 'a', 'b'.
std::string Record(unsigned code, std::string_view data) {
  std::string out;
  out += static_cast<char>(code & 0xFF);
  out += static_cast<char>(code >> 8);
  out += static_cast<char>(data.size() & 0xFF);
  out += static_cast<char>(data.size() >> 8);
  out += data;
  return out;
}

TEST(HelpPagesTest, SystemObjectOfACompiledHelp) {
  using namespace std::string_literals;
  // Four bytes precede the records. A record of another code, as 9, leaves the checked fields
  // untouched. The trailing zeros of "idx.hhk" are dropped. The last record's length field claims
  // more bytes than the five that follow.
  const std::string bytes = "\x03\x00\x00\x00"s + Record(9, "Compiler\0"s) + Record(0, "toc.hhc\0"s) +
                            Record(2, "start/Welcome.htm\0"s) + Record(3, "Rules of EXFOR\0"s) +
                            Record(1, "idx.hhk\0\0\0"s) + "\x04\x00\x50\x00short"s;
  const ChmSystemInfo info = ParseChmSystem(bytes);
  EXPECT_EQ(info.contentsFile, "toc.hhc");
  EXPECT_EQ(info.indexFile, "idx.hhk");
  EXPECT_EQ(info.defaultTopic, "start/Welcome.htm");
  EXPECT_EQ(info.title, "Rules of EXFOR");

  const ChmSystemInfo empty = ParseChmSystem("");
  EXPECT_TRUE(empty.contentsFile.empty() && empty.defaultTopic.empty() && empty.title.empty());
  // A record cut short gives nothing of itself.
  EXPECT_TRUE(ParseChmSystem("\x03\x00\x00\x00"s + "\x02\x00\x10\x00"s + "abc"s).defaultTopic.empty());
}

TEST(HelpPagesTest, SitemapWithNestedLists) {
  // The nesting of UL lists sets each entry's level. Tag and attribute names match in any case,
  // and values may use double, single or no quotes, with entities decoded. An object inside an
  // HTML comment is ignored, the site-properties object makes no entry, and an entry without a
  // Local value gets "".
  const std::string hhc = R"(<!DOCTYPE HTML PUBLIC "-//IETF//DTD HTML//EN">
<HTML><HEAD></HEAD><BODY>
<OBJECT type="text/site properties"><param name="ImageType" value="Folder"></OBJECT>
<UL>
  <LI> <OBJECT type="text/sitemap">
      <param name="Name" value="Introduction">
      <param name="Local" value="intro.htm">
      </OBJECT>
  <UL>
    <li><object TYPE="text/sitemap"><PARAM NAME="name" VALUE="Keys &amp; codes"><param name="local" value='sub/keys.htm'></object>
    <!-- <object type="text/sitemap"><param name="Name" value="Hidden"></object> -->
  </UL>
  <LI> <OBJECT type="text/sitemap"><param name="Name" value="Chapter without page"></OBJECT>
  <UL><LI><OBJECT type="text/sitemap"><param name="Name" value="Rule &#233;"><param name="Local" value=rule.htm></OBJECT></UL>
</UL>
</BODY></HTML>)";
  const std::vector<SitemapEntry> expected = {{1, "Introduction", "intro.htm"},
                                              {2, "Keys & codes", "sub/keys.htm"},
                                              {1, "Chapter without page", ""},
                                              {2, "Rule \xC3\xA9", "rule.htm"}};
  EXPECT_EQ(ParseSitemap(hhc), expected);
  EXPECT_TRUE(ParseSitemap("<html><body>no contents</body></html>").empty());
}

TEST(HelpPagesTest, ContentsPageNestsItsLists) {
  // Levels 1, 2, 3, 1 open one list per step down and close two on the jump back. An entry without
  // a file is plain text, and the title is escaped in both places.
  const std::string html = ContentsPageHtml(
      "Rules <1>", {{1, "A", "a.htm"}, {2, "B \"quoted\"", "b.htm"}, {3, "C", ""}, {1, "D", "d.htm"}});
  EXPECT_NE(html.find("<title>Rules &lt;1&gt;</title>"), std::string::npos);
  const std::string body = html.substr(html.find("<h2>"));
  EXPECT_EQ(body,
            "<h2>Rules &lt;1&gt;</h2>\n<ul>\n<li><a href=\"a.htm\">A</a></li>\n<ul>\n"
            "<li><a href=\"b.htm\">B &quot;quoted&quot;</a></li>\n<ul>\n<li>C</li>\n</ul>\n</ul>\n"
            "<li><a href=\"d.htm\">D</a></li>\n</ul>\n</body></html>\n");
}

TEST(HelpPagesTest, PageListLinksEveryPage) {
  // The leading slash of each path is dropped, both in the link and in its text.
  const std::string html = PageListHtml("LEXFOR HELP", {"/Title1.htm", "/sub/Monitor1.htm"});
  EXPECT_NE(html.find("<a href=\"Title1.htm\">Title1.htm</a>"), std::string::npos);
  EXPECT_NE(html.find("<a href=\"sub/Monitor1.htm\">sub/Monitor1.htm</a>"), std::string::npos);
}

struct TextCase {
  std::string_view in;
  std::string_view out;
};

class HtmlCharsetTest : public ::testing::TestWithParam<TextCase> {};

// The charset comes from an http-equiv content or a meta charset, quoted or not, in lowercase.
// Text opening with the three bytes shown gives utf-8. A charset outside any meta tag, and empty
// input, give "".
TEST_P(HtmlCharsetTest, DeclaredCharacterSet) { EXPECT_EQ(HtmlCharset(GetParam().in), GetParam().out); }

INSTANTIATE_TEST_SUITE_P(
    Pages, HtmlCharsetTest,
    ::testing::Values(
        TextCase{R"(<HTML><HEAD><META HTTP-EQUIV="Content-Type" CONTENT="text/html; charset=windows-1251">)",
                 "windows-1251"},
        TextCase{R"(<html><head><meta charset="UTF-8"></head>)", "utf-8"},
        TextCase{R"(<head><meta name=generator content="x"><meta charset=iso-8859-1></head>)", "iso-8859-1"},
        TextCase{"\xEF\xBB\xBF<html>", "utf-8"}, TextCase{"<html><body>charset=koi8-r</body>", ""},
        TextCase{"", ""}));

class ChmLinkTest : public ::testing::TestWithParam<std::pair<std::string_view, std::optional<ChmLink>>> {};

// Three scheme prefixes, or none, are accepted before "file::path", and the path gains a leading
// slash when it lacks one. Without a "::", or with no file before it, there is no link.
TEST_P(ChmLinkTest, LinksIntoCompiledHelp) { EXPECT_EQ(ParseChmLink(GetParam().first), GetParam().second); }

INSTANTIATE_TEST_SUITE_P(
    Links, ChmLinkTest,
    ::testing::Values(
        std::pair<std::string_view, std::optional<ChmLink>>{"ms-its:LEXFOR HELP.chm::/Monitor1.htm",
                                                            ChmLink{"LEXFOR HELP.chm", "/Monitor1.htm"}},
        std::pair<std::string_view, std::optional<ChmLink>>{"mk:@MSITStore:Help_Quillet.chm::/Data.htm",
                                                            ChmLink{"Help_Quillet.chm", "/Data.htm"}},
        std::pair<std::string_view, std::optional<ChmLink>>{"its:a.chm::b/c.htm", ChmLink{"a.chm", "/b/c.htm"}},
        std::pair<std::string_view, std::optional<ChmLink>>{"Other.chm::/x.htm", ChmLink{"Other.chm", "/x.htm"}},
        std::pair<std::string_view, std::optional<ChmLink>>{"Title.htm", std::nullopt},
        std::pair<std::string_view, std::optional<ChmLink>>{"::/x.htm", std::nullopt}));

TEST(HelpPagesTest, EscapingForHtml) {
  // All four of &, <, > and " are replaced, and text without them comes back unchanged.
  EXPECT_EQ(HtmlEscape(R"(a < b & "c" > d)"), "a &lt; b &amp; &quot;c&quot; &gt; d");
  EXPECT_EQ(HtmlEscape("plain"), "plain");
}

TEST(HelpPagesTest, MissingHelpFileNamesFileFolderAndPage) {
  // The page names the file in bold, the folder with its trailing slash, a folder named like the
  // file without ".chm", and the page. It says nothing of LEXFOR for other help files.
  const std::string page =
      MissingHelpFilePage("/opt/quillet/Help_Quillet.chm", "Editor_Options.htm", HelpFileFault::Missing);
  EXPECT_NE(page.find("<title>Help not found</title>"), std::string::npos);
  EXPECT_NE(page.find("<b>Help_Quillet.chm</b> is not in the program folder <b>/opt/quillet/</b>"),
            std::string::npos);
  EXPECT_NE(page.find("no folder <b>Help_Quillet</b>"), std::string::npos);
  EXPECT_NE(page.find("<b>Editor_Options.htm</b>"), std::string::npos);
  EXPECT_EQ(page.find("LEXFOR"), std::string::npos);
}

TEST(HelpPagesTest, MissingLexforHelpSaysWhereToPutIt) {
  // For the LEXFOR help, the page offers either the compiled file or a folder of the same name.
  const std::string page = MissingHelpFilePage("/opt/quillet/LEXFOR HELP.chm", "", HelpFileFault::Missing);
  EXPECT_NE(page.find("put <b>LEXFOR HELP.chm</b>, or a folder <b>LEXFOR HELP</b>"), std::string::npos);
  EXPECT_NE(page.find("into the program folder <b>/opt/quillet/</b>"), std::string::npos);
  EXPECT_NE(page.find("compilation rules (LEXFOR)"), std::string::npos);
  EXPECT_NE(page.find("table of contents"), std::string::npos);
}

TEST(HelpPagesTest, UnreadableHelpFile) {
  // An unreadable file is named by its full path, and the wording for a missing file does not
  // appear.
  const std::string page = MissingHelpFilePage("/q/Help_Quillet.chm", "Data.htm", HelpFileFault::Unreadable);
  EXPECT_NE(page.find("<b>/q/Help_Quillet.chm</b> is there, but it cannot be read"), std::string::npos);
  EXPECT_EQ(page.find("is not in the program folder"), std::string::npos);
}

TEST(HelpPagesTest, MissingPageNamesPageAndSource) {
  // An empty contents link leaves out the anchor entirely.
  const std::string page = MissingPagePage("Monitor1.htm", "/q/LEXFOR HELP/", "/");
  EXPECT_NE(page.find("The page <b>Monitor1.htm</b> is not in <b>/q/LEXFOR HELP/</b>."), std::string::npos);
  EXPECT_NE(page.find("<a href=\"/\">Go to the contents</a>"), std::string::npos);
  EXPECT_EQ(MissingPagePage("a.htm", "x.chm", "").find("<a "), std::string::npos);
}

}  // namespace
}  // namespace quillet

namespace quillet {
namespace {

TEST(HelpSearchTest, WordsOnceInLowerCase) {
  // Words are lowercased and kept once, in the order they first appear; a tab separates like a
  // blank.
  EXPECT_EQ(SearchWords("  Isomeric RATIO isomeric\t"), (std::vector<std::string>{"isomeric", "ratio"}));
  EXPECT_TRUE(SearchWords(" \t ").empty());
}

TEST(HelpSearchTest, SnippetOnlyWhenEveryWordIsThere) {
  // A snippet needs every word, and an empty list gives none. Words match in any case, as "ratios"
  // against "RATIOS". Newlines and runs of blanks are collapsed.
  const std::string text = "The first words of a page.\nAn isomeric state is coded with the\n  isomer code M, "
                           "and isomeric RATIOS with the separator / between the states.";
  EXPECT_FALSE(SearchSnippet(text, {"isomeric", "absent"}));
  EXPECT_FALSE(SearchSnippet(text, {}));
  const auto snippet = SearchSnippet(text, {"ratios", "isomeric"});
  ASSERT_TRUE(snippet);
  EXPECT_NE(snippet->find("and isomeric RATIOS with"), std::string::npos) << *snippet;
  EXPECT_EQ(snippet->find('\n'), std::string::npos);
  EXPECT_EQ(snippet->find("  "), std::string::npos);
  // Cut between words, with the cut shown.
  EXPECT_EQ(snippet->rfind("... ", 0), 0u) << *snippet;
  // The first word after the "... " marker must occur whole in the text, between blanks, which
  // shows the cut fell between words.
  const std::string first = snippet->substr(4, snippet->find(' ', 4) - 4);
  EXPECT_NE(text.find(" " + first + " "), std::string::npos) << first;
}

TEST(HelpSearchTest, SnippetKeepsWholeCharacters) {
  // The 100 x's and the 60 two-byte characters force cuts on both sides. The checks show that no
  // cut splits a two-byte character and that the last one kept is whole.
  std::string text(100, 'x');
  text += " \xCE\xB3\xCE\xB3\xCE\xB3 capture";  // Greek gammas before the word
  for (int i = 0; i < 60; ++i) text += " \xCE\xB1";
  const auto snippet = SearchSnippet(text, {"capture"});
  ASSERT_TRUE(snippet);
  EXPECT_NE(snippet->find("\xCE\xB3\xCE\xB3\xCE\xB3 capture"), std::string::npos);
  EXPECT_EQ(snippet->substr(snippet->size() - 4), " ...");
  EXPECT_EQ(snippet->substr(snippet->size() - 6, 2), "\xCE\xB1");
}

TEST(HelpSearchTest, ResultsEscapeWhatThePagesHold) {
  // The query is escaped in the heading, and titles and snippets are escaped. The search word is
  // set in bold in a snippet. A page without a title is linked by its path without the slash, and
  // with no hits the wording changes to give the page total.
  const std::vector<SearchHit> hits = {{"/Ratios.htm", "Ratios <A/B>", "coded as <b>A/B</b> & so on"},
                                       {"/sub/No title.htm", "", "a ratio here"}};
  EXPECT_NE(SearchResultsHtml("ratio <b>", {}, 3).find("Search: ratio &lt;b&gt;"), std::string::npos);
  const std::string html = SearchResultsHtml("ratio", hits, 42);
  EXPECT_NE(html.find("2 of 42 pages hold this word."), std::string::npos);
  EXPECT_NE(html.find("<a href=\"Ratios.htm\">Ratios &lt;A/B&gt;</a>"), std::string::npos);
  EXPECT_NE(html.find("coded as &lt;b&gt;A/B&lt;/b&gt; &amp; so on"), std::string::npos);
  EXPECT_NE(html.find("<a href=\"sub/No title.htm\">sub/No title.htm</a><br>a <b>ratio</b> here"), std::string::npos);
  EXPECT_NE(SearchResultsHtml("nothing", {}, 7).find("No page of the 7 pages holds this word."), std::string::npos);
}

}  // namespace
}  // namespace quillet
