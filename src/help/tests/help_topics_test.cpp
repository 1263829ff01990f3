/*
 * Checks how help topics become page names and folders, the tables that tie keywords and dialogs
 * to their help topics, and the topics chosen for the keyword being edited. Parameterised suites
 * pass input and expected pairs through TopicPage, HelpFolderFor and CurrentEditHelpTopics. Table
 * tests walk kKeywordHelpTopics, kDialogHelpTopics, kCodedKeywordDialogs and LexforDialogTopics()
 * for duplicates and for topics that have no built page. When QUILLET_HELP_SOURCE_DIR is defined,
 * further tests open the shipped help folder and check that each main-window topic has its page
 * and that every local link leads to a file. The tests share only these constant tables.
 */
#include "help/help_topics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "core/records.h"
#include "editors/code_frame.h"
#include "editors/keyword_records.h"

namespace quillet {
namespace {

// One input and the output expected from a one-argument string function; both views point at
// string literals, so the cases own nothing.
struct TextCase {
  std::string_view in;
  std::string_view out;
};

class TopicPageTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(TopicPageTest, TopicBecomesItsPage) { EXPECT_EQ(TopicPage(GetParam().in), GetParam().out); }

// A name that already ends in ".htm" or ".html", in any letter case, is kept as it is; anything
// else gets ".htm" appended, so "notes.ht" gives "notes.ht.htm", "htm" with no dot gives "htm.htm"
// and "a.htmx" gives "a.htmx.htm".
INSTANTIATE_TEST_SUITE_P(
    Topics, TopicPageTest,
    ::testing::Values(TextCase{"Monitor1", "Monitor1.htm"}, TextCase{"Data_precision", "Data_precision.htm"},
                      TextCase{"Inc-source", "Inc-source.htm"}, TextCase{"Add-Res", "Add-Res.htm"},
                      TextCase{"index.htm", "index.htm"}, TextCase{"Page.HTM", "Page.HTM"},
                      TextCase{"Chapter.html", "Chapter.html"}, TextCase{"Old.HtMl", "Old.HtMl"},
                      TextCase{"notes.ht", "notes.ht.htm"}, TextCase{"htm", "htm.htm"},
                      TextCase{"a.htmx", "a.htmx.htm"}));

class HelpFolderTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(HelpFolderTest, FolderBesideTheHelpFile) { EXPECT_EQ(HelpFolderFor(GetParam().in), GetParam().out); }

// A ".chm" extension, in any letter case, is dropped and a slash is added; a path with no
// extension just gains the slash, one that already ends in a slash is unchanged, and spaces and
// relative names come through as they are.
INSTANTIATE_TEST_SUITE_P(
    Files, HelpFolderTest,
    ::testing::Values(TextCase{"/opt/quillet/Help_Quillet.chm", "/opt/quillet/Help_Quillet/"},
                      TextCase{"/opt/quillet/LEXFOR HELP.chm", "/opt/quillet/LEXFOR HELP/"},
                      TextCase{"/x/Rules.CHM", "/x/Rules/"}, TextCase{"/x/Plain", "/x/Plain/"},
                      TextCase{"/x/pages/", "/x/pages/"}, TextCase{"Help_Quillet.chm", "Help_Quillet/"}));

// The program topic and the LEXFOR topic of a keyword can differ in spelling and case, for example
// INC-SOURCE gives "Overview" and "Inc_Source1". The lookup is by exact case, so "monitor" finds
// nothing, and a keyword with no entry gives nullptr.
TEST(HelpTopicsTest, KeywordTopicsOfTheirDialogs) {
  struct Case {
    std::string_view keyword, program, lexfor;
  };
  const Case cases[] = {{"MONITOR", "Monitor", "Monitor1"},    {"INC-SOURCE", "Overview", "Inc_Source1"},
                        {"FLAG", "Flag", "Flags"},             {"HISTORY", "History", "History"},
                        {"DECAY-DATA", "Decay-Data", "Decay_Data"}, {"EXP-YEAR", "Year", "Year1"},
                        {"ERR-ANALYS", "Err-Analysis", "Err-Analysis1"}, {"COMMON", "Common", "Common1"}};
  for (const Case& c : cases) {
    const KeywordHelpTopics* topics = FindKeywordHelpTopics(c.keyword);
    // ASSERT ends this test at a missing entry, so the two dereferences below never see nullptr.
    ASSERT_NE(topics, nullptr) << c.keyword;
    EXPECT_EQ(topics->program, c.program);
    EXPECT_EQ(topics->lexfor, c.lexfor);
  }
  EXPECT_EQ(FindKeywordHelpTopics("COVARIANCE"), nullptr);
  EXPECT_EQ(FindKeywordHelpTopics("monitor"), nullptr);
}

// Every keyword in the table appears only once, and every one except COMMON must have a positive
// KeywordIndex.
TEST(HelpTopicsTest, KeywordTableNamesKnownKeywordsOnce) {
  std::set<std::string_view> seen;
  for (const KeywordHelpTopics& k : kKeywordHelpTopics) {
    EXPECT_TRUE(seen.insert(k.keyword).second) << k.keyword;
    if (k.keyword != "COMMON") {
      EXPECT_GT(KeywordIndex(k.keyword), 0) << k.keyword;
    }
    EXPECT_FALSE(k.program.empty());
    EXPECT_FALSE(k.lexfor.empty());
  }
}

TEST(HelpTopicsTest, DialogTopicsArePlainDistinctNames) {
  std::set<std::string_view> seen;
  for (const DialogHelpTopic& d : kDialogHelpTopics) {
    EXPECT_TRUE(seen.insert(d.topic).second) << d.topic;
    // A dialog topic must be a bare name that TopicPage extends with ".htm"; a topic already
    // ending in ".htm" or ".html" would fail this check.
    EXPECT_EQ(TopicPage(d.topic), std::string(d.topic) + ".htm");
  }
}

// The lexfor field is nullopt for a keyword that is not coded, since such a keyword gets no LEXFOR
// topic of its own.
struct CurrentEditCase {
  std::string_view keyword;
  bool coded;
  std::string_view program;
  std::optional<std::string_view> lexfor;
};

class CurrentEditTopicsTest : public ::testing::TestWithParam<CurrentEditCase> {};

TEST_P(CurrentEditTopicsTest, SentenceCaseAndOneForCodedKeywords) {
  const CurrentEditCase c = GetParam();
  // The result is in sentence case with hyphens kept and trailing blanks dropped ("HALF-LIFE "
  // gives "Half-life"). Coded keywords get a LEXFOR topic equal to that name with "1" appended; a
  // keyword of blanks only gives an empty program topic.
  const CurrentEditTopics topics = CurrentEditHelpTopics(c.keyword, c.coded);
  EXPECT_EQ(topics.program, c.program);
  // Presence is compared first, so a missing value is reported as a failure instead of being
  // dereferenced.
  EXPECT_EQ(topics.lexfor.has_value(), c.lexfor.has_value());
  if (c.lexfor && topics.lexfor) {
    EXPECT_EQ(*topics.lexfor, *c.lexfor);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Keywords, CurrentEditTopicsTest,
    ::testing::Values(CurrentEditCase{"INC-SOURCE", true, "Inc-source", "Inc-source1"},
                      CurrentEditCase{"INSTITUTE", true, "Institute", "Institute1"},
                      CurrentEditCase{"TITLE", false, "Title", std::nullopt},
                      CurrentEditCase{"COMMENT", false, "Comment", std::nullopt},
                      CurrentEditCase{"MONIT-REF", true, "Monit-ref", "Monit-ref1"},
                      CurrentEditCase{"HALF-LIFE ", true, "Half-life", "Half-life1"},
                      CurrentEditCase{"  ", false, "", std::nullopt}));

// ---- The program's own help pages, as shipped ----

#ifdef QUILLET_HELP_SOURCE_DIR
namespace fs = std::filesystem;

std::string ReadWhole(const fs::path& path) {
  // Binary mode keeps the bytes unchanged, so the text checks below see the file exactly as
  // stored.
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Each topic the main window can ask for must have its page file in the help source folder.
TEST(ShippedHelpTest, EveryMainWindowTopicHasItsPage) {
  const fs::path folder = QUILLET_HELP_SOURCE_DIR;
  for (const std::string_view topic : kMainWindowHelpTopics)
    EXPECT_TRUE(fs::is_regular_file(folder / TopicPage(topic))) << TopicPage(topic);
}

TEST(ShippedHelpTest, CreationDialogTopicsHaveTheirPages) {
  const fs::path folder = QUILLET_HELP_SOURCE_DIR;
  for (const std::string_view topic : {kTopicFileFromPattern, kTopicNewSubentry})
    EXPECT_TRUE(fs::is_regular_file(folder / TopicPage(topic))) << TopicPage(topic);
}

TEST(ShippedHelpTest, LinksBetweenPagesLeadToPages) {
  const fs::path folder = QUILLET_HELP_SOURCE_DIR;
  // Captures the double-quoted value of each href, in any letter case and with blanks allowed
  // around "=".
  const std::regex href(R"(href\s*=\s*"([^"]*)\")", std::regex::icase);
  std::size_t pages = 0;
  for (const auto& file : fs::directory_iterator(folder)) {
    // Only ".htm" files are counted and checked.
    if (file.path().extension() != ".htm") continue;
    ++pages;
    const std::string html = ReadWhole(file.path());
    // Each page must have a title and must declare UTF-8.
    EXPECT_NE(html.find("<title>"), std::string::npos) << file.path();
    EXPECT_NE(html.find("charset=utf-8"), std::string::npos) << file.path();
    for (auto it = std::sregex_iterator(html.begin(), html.end(), href); it != std::sregex_iterator(); ++it) {
      std::string target = (*it)[1];
      // The fragment is dropped, so "page.htm#part" is checked as "page.htm". A link of "#part"
      // alone becomes empty and is skipped as a jump within the same page, and so are links that
      // begin with "http".
      target = target.substr(0, target.find('#'));
      if (target.empty() || target.rfind("http", 0) == 0) continue;
      EXPECT_TRUE(fs::is_regular_file(folder / target)) << file.path().filename() << " links to " << target;
    }
  }
  // Requiring at least as many pages as main-window topics stops an empty or wrong folder from
  // passing with nothing checked.
  EXPECT_GE(pages, kMainWindowHelpTopics.size());
}
#endif

}  // namespace
}  // namespace quillet

namespace quillet {
namespace {

// Linear search by exact, case-sensitive topic name.
bool HasTopic(const std::vector<LexforDialogTopic>& topics, std::string_view name) {
  return std::any_of(topics.begin(), topics.end(), [name](const LexforDialogTopic& t) { return t.topic == name; });
}

// Every topic that an "EXFOR-Help" button of the program asks for is among the pages built.
TEST(LexforDialogTopicsTest, EveryTopicTheDialogsAskFor) {
  // Every route by which a dialog names a LEXFOR topic is checked here: keyword table entries, the
  // new and edit texts of coded keyword dialogs, the facility and error-analysis dialogs,
  // free-text dialogs, and program topics used for keywords that are not coded.
  const std::vector<LexforDialogTopic> topics = LexforDialogTopics();
  for (const KeywordHelpTopics& k : kKeywordHelpTopics) EXPECT_TRUE(HasTopic(topics, k.lexfor)) << k.lexfor;
  for (const CodedKeywordDialog& dialog : kCodedKeywordDialogs) {
    EXPECT_TRUE(HasTopic(topics, CodedNewDialogText(dialog).lexforTopic)) << dialog.keyword;
    EXPECT_TRUE(HasTopic(topics, CodedEditDialogText(dialog.keyword).lexforTopic)) << dialog.keyword;
  }
  for (const CodedKeywordDialog& dialog : {kFacilityDialog, kErrAnalysDialog}) {
    EXPECT_TRUE(HasTopic(topics, dialog.lexforTopic)) << dialog.keyword;
    // The dereference relies on CurrentEditHelpTopics giving a LEXFOR topic for a coded keyword,
    // as the parameterised cases above expect.
    EXPECT_TRUE(HasTopic(topics, *CurrentEditHelpTopics(dialog.keyword, true).lexfor)) << dialog.keyword;
  }
  for (const char* keyword : {"COMMENT", "CORRECTION", "CRITIQUE", "INC-SPECT"})
    for (const bool edit : {false, true}) EXPECT_TRUE(HasTopic(topics, FreeTextDialogFor(keyword, edit)->lexforTopic));
  // Dialogs of keywords that are not coded keep the program topic as LEXFOR topic when editing.
  for (const char* keyword : {"FLAG", "EXP-YEAR", "HISTORY"})
    EXPECT_TRUE(HasTopic(topics, CurrentEditHelpTopics(keyword, false).program)) << keyword;
  EXPECT_TRUE(HasTopic(topics, kLexforTopicData));
  EXPECT_TRUE(HasTopic(topics, kLexforTopicExfor));

  // Each name once, whatever its letter case; each names its keyword ("" only for "EXFOR").
  std::set<std::string> lower;
  for (const LexforDialogTopic& t : topics) {
    std::string name = t.topic;
    // Names are lowercased before they go into the set, so two topics that differ only in letter
    // case count as duplicates; the lambda takes unsigned char because std::tolower is undefined
    // for negative char values.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    EXPECT_TRUE(lower.insert(name).second) << t.topic;
    // The EXFOR topic is the only one allowed an empty keyword.
    EXPECT_EQ(t.keyword.empty(), t.topic == kLexforTopicExfor) << t.topic;
  }
  // The list must open with the title topic.
  EXPECT_EQ(topics.front().topic, "Title1");
}

}  // namespace
}  // namespace quillet
