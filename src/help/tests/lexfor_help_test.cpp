/*
 * Tests the conversion of plain-text manuals (the LEXFOR manual, the EXFOR formats manual and the
 * dictionary manual) into linked HTML help pages. Small manuals built by Page, SmallLexfor and
 * SmallFormats mimic the printed layout: pages separated by form feeds, each with an indented
 * running head, a body and a footer that carries the page number. They are used to test
 * SplitLexfor, ReadLexforIndex, SplitChapters and SplitKeywordSections, and then the links,
 * escaping and contents page that BuildLexforHelp produces. RealManualsTest builds the help once
 * from the real manuals and the real keyword dictionary, and checks page counts, page sizes and
 * passages quoted from the manuals.
 */
#include "help/lexfor_help.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "dictionary/dictionary_store.h"
#include "dictionary/keyword_store.h"
#include "help/help_topics.h"
#include "testing/real_archive.h"

namespace quillet {
namespace {

// ---- Small manuals that show the structure the splitter reads ----

std::string Page(const std::string& head, const std::string& body, const std::string& number) {
  // Lays out one printed page: an indented running head, the body, three blank lines, and a footer
  // whose last field is the page number, such as "A.1" or "Index-1". The splitters use that number
  // to tell topic pages, continuation pages and index pages apart.
  return "                                 " + head + "\n\n\n" + body + "\n\n\nFebruary 2008            " + number + "\n";
}

std::string SmallLexfor() {
  // The cover has no running head and is not part of any topic. Page "1" is the introduction and
  // "Index-1" is the index. Absorption runs on to A.2 under an "(continued)" heading, C.1 holds
  // the end of Correlations and the start of Covariance, and Angle (A.4) follows Covariance so
  // that manual order rather than alphabetical order can be checked.
  return "          LEXFOR\n   (EXFOR Compiler's Manual)\n"  // the cover, without running head
         "\f" + Page("LEXFOR", "                     INTRODUCTION\n\nLEXFOR is the compiler's section.", "1") +
         "\f" + Page("LEXFOR", "Absorption\nDefinition: Absorption is the sum of <all> interactions.\n\n"
                               "Capture\nDefinition: A reaction in which the projectile is absorbed.\n\n"
                               "   Example:\n      REACTION        (79-AU-197(N,G)79-AU-198,,SIG)\n"
                               "      INSTITUTE       (2FR SAC)\n\n"
                               "See also Institute, Angle.", "A.1") +
         "\f" + Page("LEXFOR", "Absorption (continued)\nThe absorption text goes on.", "A.2") +
         "\f" + Page("LEXFOR", "Correlations\nSome text on correlations.\n\nCovariance\nCovariance opens here.", "C.1") +
         "\f" + Page("LEXFOR", "Covariance (continued)\nCovariance goes on here.", "C.2") +
         "\f" + Page("LEXFOR", "Angle\nAn angle is entered under ANG in the data table.", "A.4") +
         "\f" + Page("LEXFOR", "Institute\nThe institute is entered under the keyword INSTITUTE. (See EXFOR "
                               "Exchange Formats Manual Chapter 7: INSTITUTE, for coding details).", "I.6") +
         "\f" + Page("LEXFOR", "Absorption ............................ A.1\n"
                               "Information-Identifier keyword\n"
                               "   INSTITUTE ......................... I.6\n"
                               "Capture .............................. See Absorption", "Index-1");
}

std::string SmallFormats() {
  // Page "i" is a table of contents and is expected to yield no chapter. Chapter 4 holds the
  // COMMON and DATA parts and an indented table example; chapter 7 opens paragraphs with keywords,
  // with and without a full stop.
  return "\f" + Page("EXFOR Formats Manual", "                   Table of Contents\n\nChapter 7 ............ 7.1\n"
                                             "   INSTITUTE ........... 7.13", "i") +
         "\f" + Page("EXFOR Formats Manual", "                     INTRODUCTION\n\nEXFOR is an exchange format.", "1") +
         "\f" + Page("EXFOR Formats Manual", "                       Chapter 4\n\n     COMMON AND DATA SECTIONS\n\n"
                                             "Data are given in tables.\n\nCOMMON Section\n\n"
                                             "The COMMON section holds common data.\n\n"
                                             "  COMMON\n  EN             EN-ERR\n  MEV            MEV\n  ENDCOMMON\n\n"
                                             "DATA Section\n\nThe DATA section holds the table.\n\n"
                                             "ENDDATA. (See page 2.4 for details.)", "4.1") +
         "\f" + Page("EXFOR Formats Manual", "                       Chapter 7\n\n     INFORMATION-IDENTIFIER KEYWORDS\n\n"
                                             "The keywords are ordered alphabetically.\n\n"
                                             "ASSUMED Gives information about assumed values.\n\n"
                                             "INSTITUTE. Designates the laboratory. See also LEXFOR, Institute.\n\n"
                                             "1. Presence is obligatory.\n"
                                             "   Examples: INSTITUTE          (1USAGA, 1USALAS)", "7.13");
}

// Neither COMMON nor DATA is among these codes, so chapter 4 yields no keyword sections and those
// topics must be served from the chapter text.
KeywordCodes SmallKeywords() { return KeywordCodes({"ASSUMED", "INSTITUTE", "REACTION", "COMMENT"}); }

// INSTITUTE is given two topic names to show that both get the same page. COMMON and DATA test
// topics that have no keyword section, and "EXFOR" with an empty keyword stands for the formats
// manual's introduction.
const std::vector<LexforDialogTopic> kSmallTopics = {
    {"Institute1", "INSTITUTE"}, {"Institute", "INSTITUTE"}, {"Assumed1", "ASSUMED"},
    {"Common1", "COMMON"},       {"Data1", "DATA"},          {"EXFOR", ""}};

// The pointer refers into help.pages and stays valid only while that LexforHelp object lives
// unchanged; nullptr means no page of that name.
const HelpPage* FindPage(const LexforHelp& help, const std::string& name) {
  const auto it = std::find_if(help.pages.begin(), help.pages.end(), [&name](const HelpPage& p) { return p.name == name; });
  return it == help.pages.end() ? nullptr : &*it;
}

TEST(LexforSplitTest, TopicsByTheirHeadingsAndPages) {
  const LexforManual manual = SplitLexfor(SmallLexfor());
  std::vector<std::string> titles;
  for (const ManualSection& topic : manual.topics) titles.push_back(topic.title);
  // The introduction and the index are kept apart from the topics, and each "(continued)" heading
  // is merged into the topic it continues.
  EXPECT_EQ(titles, (std::vector<std::string>{"Absorption", "Correlations", "Covariance", "Angle", "Institute"}));
  const ManualSection& absorption = manual.topics[0];
  // The page name is "lexfor-" plus the lowercased title plus ".htm".
  EXPECT_EQ(absorption.page, "lexfor-absorption.htm");
  EXPECT_EQ(absorption.pageNumbers, (std::vector<std::string>{"A.1", "A.2"}));
  EXPECT_NE(std::find(absorption.lines.begin(), absorption.lines.end(), "The absorption text goes on."), absorption.lines.end());
  EXPECT_EQ(std::count(absorption.lines.begin(), absorption.lines.end(), "Absorption (continued)"), 0);
  // "Covariance (continued)" shows that Covariance opened in the middle of the page before.
  const ManualSection& covariance = manual.topics[2];
  EXPECT_EQ(covariance.lines.front(), "Covariance opens here.");
  EXPECT_EQ(covariance.lines.back(), "Covariance goes on here.");
  EXPECT_EQ(covariance.pageNumbers, (std::vector<std::string>{"C.1", "C.2"}));
  EXPECT_EQ(manual.topics[1].lines.back(), "Some text on correlations.");
  ASSERT_FALSE(manual.introduction.empty());
  // The index page contributes its four body lines; the running head and footer are not part of
  // them.
  EXPECT_EQ(manual.index.size(), 4u);

  const std::vector<LexforIndexEntry> index = ReadLexforIndex(manual.index);
  ASSERT_EQ(index.size(), 4u);
  EXPECT_EQ(index[0].term, "Absorption");
  EXPECT_EQ(index[0].refs, std::vector<std::string>{"A.1"});
  // "Information-Identifier keyword" has no dotted leader, so it has no references. The indented
  // INSTITUTE line below it gets depth 2, and a "See Absorption" cross-reference is kept as
  // reference text.
  EXPECT_TRUE(index[1].refs.empty());
  EXPECT_EQ(index[2].depth, 2);
  EXPECT_EQ(index[2].term, "INSTITUTE");
  EXPECT_EQ(index[3].refs, std::vector<std::string>{"See Absorption"});
}

TEST(FormatsSplitTest, ChaptersAndKeywordSections) {
  const std::vector<ManualSection> chapters = SplitChapters(SmallFormats(), "formats-");
  std::vector<std::string> titles;
  for (const ManualSection& chapter : chapters) titles.push_back(chapter.title);
  // The table of contents is not a chapter, and a "Chapter N" line is joined with the heading that
  // follows it by ". ".
  EXPECT_EQ(titles, (std::vector<std::string>{"INTRODUCTION", "Chapter 4. COMMON AND DATA SECTIONS",
                                              "Chapter 7. INFORMATION-IDENTIFIER KEYWORDS"}));
  EXPECT_EQ(chapters[2].page, "formats-chapter-7.htm");

  // A keyword of Dictionary 002 at the head of a paragraph, with or without its full stop;
  // "ENDDATA." is no keyword of Dictionary 002.
  const std::vector<ManualSection> sections = SplitKeywordSections(chapters[2], SmallKeywords());
  ASSERT_EQ(sections.size(), 2u);
  EXPECT_EQ(sections[0].title, "ASSUMED");
  EXPECT_EQ(sections[1].title, "INSTITUTE");
  EXPECT_EQ(sections[1].lines.front(), "INSTITUTE. Designates the laboratory. See also LEXFOR, Institute.");
  // Chapter 4 gives no sections, because neither COMMON nor DATA is in SmallKeywords and
  // "ENDDATA." is not a keyword.
  EXPECT_TRUE(SplitKeywordSections(chapters[1], SmallKeywords()).empty());
}

TEST(LexforHelpTest, DialogTopicShowsBothManualsLinkedBothWays) {
  // The dictionary manual text is empty here, so only LEXFOR and the formats manual feed the
  // pages.
  const LexforHelp help = BuildLexforHelp({SmallLexfor(), SmallFormats(), ""}, SmallKeywords(), kSmallTopics);
  const HelpPage* institute = FindPage(help, "Institute1.htm");
  ASSERT_NE(institute, nullptr);
  // A dialog page takes the keyword as its title, not the name of the dialog topic.
  EXPECT_EQ(institute->title, "INSTITUTE");
  // LEXFOR's topic of the keyword (by its name and by the index), then the formats section.
  const std::string& html = institute->html;
  const std::size_t lexfor = html.find("The institute is entered under the keyword INSTITUTE.");
  const std::size_t formats = html.find("Designates the laboratory.");
  ASSERT_NE(lexfor, std::string::npos);
  ASSERT_NE(formats, std::string::npos);
  // On the keyword's page, LEXFOR's text must come before the formats section.
  EXPECT_LT(lexfor, formats);
  EXPECT_NE(html.find("<a href=\"lexfor-institute.htm\">Institute</a>"), std::string::npos);
  EXPECT_NE(html.find("<a href=\"formats-chapter-7.htm#INSTITUTE\">"), std::string::npos);
  // The example keeps its columns but loses the indentation it had in the paragraph, so "
  // Examples:" becomes "Examples:" inside the pre block.
  EXPECT_NE(html.find("<pre>Examples: INSTITUTE          (1USAGA, 1USALAS)</pre>"), std::string::npos);
  // Another name of the same dialog shows the same page.
  EXPECT_EQ(FindPage(help, "Institute.htm")->html, html);

  // Back from LEXFOR's topic and from the formats chapter to the keyword's page.
  const HelpPage* topic = FindPage(help, "lexfor-institute.htm");
  ASSERT_NE(topic, nullptr);
  // Links lead back both ways: LEXFOR's topic page and the formats chapter each link to the first
  // dialog topic of the keyword, and the chapter gets an anchor named after the keyword for the
  // keyword page's "#INSTITUTE" link.
  EXPECT_NE(topic->html.find("<a href=\"Institute1.htm\">INSTITUTE</a>"), std::string::npos);
  const HelpPage* chapter = FindPage(help, "formats-chapter-7.htm");
  ASSERT_NE(chapter, nullptr);
  EXPECT_NE(chapter->html.find("<a name=\"INSTITUTE\"></a>"), std::string::npos);
  EXPECT_NE(chapter->html.find("<a href=\"Institute1.htm\">INSTITUTE</a>"), std::string::npos);

  // Topic names after "See also" become links.
  const HelpPage* absorption = FindPage(help, "lexfor-absorption.htm");
  ASSERT_NE(absorption, nullptr);
  // Each name after "See also" that matches a LEXFOR topic title becomes a link to that topic's
  // page.
  EXPECT_NE(absorption->html.find("See also <a href=\"lexfor-institute.htm\">Institute</a>, "
                                  "<a href=\"lexfor-angle.htm\">Angle</a>."),
            std::string::npos);
}

TEST(LexforHelpTest, TextIsEscapedAndExamplesKeepTheirColumns) {
  const LexforHelp help = BuildLexforHelp({SmallLexfor(), SmallFormats(), ""}, SmallKeywords(), kSmallTopics);
  const std::string& html = FindPage(help, "lexfor-absorption.htm")->html;
  // Markup characters in the manual text are escaped, so the literal "<all>" must not appear
  // anywhere in the page.
  EXPECT_NE(html.find("the sum of &lt;all&gt; interactions."), std::string::npos);
  EXPECT_EQ(html.find("<all>"), std::string::npos);
  // The six blanks common to both example lines are removed, but the spacing between columns is
  // kept.
  EXPECT_NE(html.find("<pre>REACTION        (79-AU-197(N,G)79-AU-198,,SIG)\nINSTITUTE       (2FR SAC)</pre>"),
            std::string::npos);
  // Capture is not among the topics; it appears as a subheading inside Absorption's page.
  EXPECT_NE(html.find("<h3>Capture</h3>"), std::string::npos);

  // COMMON has no keyword section: its page shows the chapter's part headed by it.
  const std::string& common = FindPage(help, "Common1.htm")->html;
  // The COMMON page ends where the "DATA Section" heading begins, and the DATA page starts there.
  EXPECT_NE(common.find("<pre>COMMON\nEN             EN-ERR\nMEV            MEV\nENDCOMMON</pre>"), std::string::npos);
  EXPECT_EQ(common.find("The DATA section holds the table."), std::string::npos);
  EXPECT_NE(FindPage(help, "Data1.htm")->html.find("The DATA section holds the table."), std::string::npos);
  EXPECT_NE(FindPage(help, "EXFOR.htm")->html.find("EXFOR is an exchange format."), std::string::npos);
}

// Every page of the help, its name as a link of the contents page.
void ExpectContentsLinksEveryPage(const LexforHelp& help) {
  // The contents page must come first and be named index.htm, and it must link to every other page
  // by its exact file name.
  ASSERT_FALSE(help.pages.empty());
  const HelpPage& contents = help.pages.front();
  EXPECT_EQ(contents.name, "index.htm");
  for (const HelpPage& page : help.pages) {
    if (&page == &contents) continue;
    EXPECT_NE(contents.html.find("href=\"" + page.name + "\""), std::string::npos) << page.name;
  }
}

TEST(LexforHelpTest, ContentsLinksEveryPage) {
  const LexforHelp help = BuildLexforHelp({SmallLexfor(), SmallFormats(), ""}, SmallKeywords(), kSmallTopics);
  ExpectContentsLinksEveryPage(help);
  // The counts follow from the small manuals: five LEXFOR topics, two keyword sections in chapter
  // 7, and one dialog page for each of the six entries in kSmallTopics.
  EXPECT_EQ(help.figures.lexforTopics, 5u);
  EXPECT_EQ(help.figures.keywordSections, 2u);
  EXPECT_EQ(help.figures.dialogTopics, kSmallTopics.size());
}

// ---- The real manuals ----

std::string ReadDoc(const std::string& name) {
  // Binary mode keeps the manual text, including its form feeds, byte for byte.
  std::ifstream in(testing::ExforDir() + "/docs/" + name, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Drops everything from "<" to the next ">", so only visible text is left to measure. Entities
// such as "&lt;" stay as written, and a stray ">" outside a tag is dropped as well.
std::string PlainText(const std::string& html) {
  std::string text;
  bool inTag = false;
  for (const char c : html) {
    if (c == '<') inTag = true;
    else if (c == '>') inTag = false;
    else if (!inTag) text += c;
  }
  return text;
}

class RealManualsTest : public ::testing::Test {
 protected:
  // The help is built once for the whole suite, because the real manuals are large. The objects
  // live on the heap behind static pointers and are deleted in TearDownTestSuite.
  static void SetUpTestSuite() {
    std::string error;
    const auto store = DictionaryStore::OpenReadOnly(testing::RealStorePath(), &error);
    ASSERT_TRUE(store) << error;
    keywords_ = new KeywordCodes(KeywordCodesFromStore(*store));
    manuals_ = new ManualTexts{ReadDoc("lexfor.txt"), ReadDoc("exfor-formats-manual.txt"),
                               ReadDoc("exfor-dictionary-manual.txt")};
    ASSERT_FALSE(manuals_->lexfor.empty());
    // LexforDialogTopics() is the full list the program uses, so every real dialog topic is built
    // here.
    help_ = new LexforHelp(BuildLexforHelp(*manuals_, *keywords_, LexforDialogTopics()));
  }
  static void TearDownTestSuite() {
    delete help_;
    delete manuals_;
    delete keywords_;
  }
  static inline KeywordCodes* keywords_ = nullptr;
  static inline ManualTexts* manuals_ = nullptr;
  static inline LexforHelp* help_ = nullptr;
};

TEST_F(RealManualsTest, EveryDialogTopicHasAPageFromTheManuals) {
  const std::vector<ManualSection> chapters = SplitChapters(manuals_->formats, "formats-");
  // If a keyword heads sections in more than one chapter, emplace keeps the first section found.
  std::map<std::string, std::string> sectionStart;  // keyword -> first line of its formats section
  for (const ManualSection& chapter : chapters)
    for (const ManualSection& section : SplitKeywordSections(chapter, *keywords_))
      sectionStart.emplace(section.title, section.lines.front());

  const std::vector<LexforDialogTopic> topics = LexforDialogTopics();
  std::size_t withLexforTopic = 0;
  for (const LexforDialogTopic& topic : topics) {
    const HelpPage* page = FindPage(*help_, topic.topic + ".htm");
    ASSERT_NE(page, nullptr) << topic.topic;
    // The EXFOR, COMMON and DATA pages have no keyword section to quote, so they only need more
    // than 1000 characters of visible text.
    if (topic.keyword.empty() || topic.keyword == "COMMON" || topic.keyword == "DATA") {
      EXPECT_GT(PlainText(page->html).size(), 1000u) << topic.topic;
      continue;
    }
    // The formats manual's section on the keyword, in the manual's words.
    ASSERT_TRUE(sectionStart.count(topic.keyword)) << topic.keyword;
    // Comparing only the first 30 characters of the section's first line is enough to show that
    // the manual's own words reached the page.
    EXPECT_NE(page->html.find(sectionStart[topic.keyword].substr(0, 30)), std::string::npos) << topic.topic;
    // A page counts as having a LEXFOR topic when it holds an h2 heading with a "lexfor-" anchor.
    if (page->html.find("<h2><a name=\"lexfor-") != std::string::npos) ++withLexforTopic;
  }
  std::cout << "[ figures  ] " << topics.size() << " dialog topics, " << withLexforTopic
            << " of the keyword pages with a LEXFOR topic\n";
  // At least half of the dialog topics must carry a LEXFOR topic; for example, 60 topics need 30
  // such pages.
  EXPECT_GE(withLexforTopic * 2, topics.size());
  const std::string& institute = FindPage(*help_, "Institute1.htm")->html;
  EXPECT_NE(institute.find("is entered in coded form under the information-identifier keyword INSTITUTE"),
            std::string::npos);
  EXPECT_NE(FindPage(*help_, "Monitor1.htm")->html.find("LEXFOR: <a href=\"lexfor-standards.htm\">Standards</a>"),
            std::string::npos);
}

TEST_F(RealManualsTest, TopicsChaptersAndNoEmptyPage) {
  const LexforHelpFigures& f = help_->figures;
  std::cout << "[ figures  ] " << f.pages << " pages: " << f.lexforTopics << " LEXFOR topics, " << f.formatsChapters
            << " formats chapters with " << f.keywordSections << " keyword sections, " << f.dictionaryChapters
            << " dictionary manual chapters, " << f.dialogTopics << " dialog topics\n";
  // These are lower bounds, so small changes in how the manuals are split do not break the test.
  EXPECT_GE(f.lexforTopics, 80u);     // Absorption ... Units, each subject heading of the edition of 2008
  EXPECT_GE(f.keywordSections, 36u);  // ADD-RES ... TITLE
  EXPECT_GE(f.formatsChapters, 11u);  // introduction, chapters 1-8, appendices
  EXPECT_GE(f.dictionaryChapters, 5u);
  std::set<std::string> names;
  for (const HelpPage& page : help_->pages) {
    EXPECT_TRUE(names.insert(page.name).second) << page.name;
    EXPECT_FALSE(page.title.empty()) << page.name;
    // Every page must have a unique name and a title, and at least 200 more characters of visible
    // text than its title, so that no page is an empty shell.
    EXPECT_GT(PlainText(page.html).size(), page.title.size() + 200) << page.name;
  }
  ExpectContentsLinksEveryPage(*help_);
  const LexforManual lexfor = SplitLexfor(manuals_->lexfor);
  EXPECT_EQ(lexfor.topics.front().title, "Absorption");
  EXPECT_EQ(lexfor.topics.back().title, "Units");
}

TEST_F(RealManualsTest, ExamplesKeepTheirColumns) {
  // The common data table of the formats manual's chapter 4, as printed.
  const std::string& common = FindPage(*help_, "Common1.htm")->html;
  // The real COMMON table of chapter 4 must keep every column exactly as printed.
  EXPECT_NE(common.find("COMMON\nEN             EN-ERR           E              E-ERR\n"
                        "MEV            MEV              MEV            MEV\n"
                        "2.73           0.16             1.38           0.21\nENDCOMMON"),
            std::string::npos);
  // LEXFOR's ASSUMED example with its BIB and DATA records.
  const std::string& assumed = FindPage(*help_, "lexfor-assumed-values.htm")->html;
  EXPECT_NE(assumed.find("ANGLE           DATA             ASSUM\nADEG            MB/SR            MB/SR"),
            std::string::npos);
}

}  // namespace
}  // namespace quillet
