/*
 * Tests the plain-text manual reader: reading the page number from a footer line, splitting text
 * into pages at form feeds without running heads or footers, telling heading lines from prose,
 * grouping lines into paragraph, heading and example blocks, writing blocks as HTML, and
 * normalizing names for comparison. Each parameterized suite names its cases by their name field,
 * so a failure reports which layout broke. Together the cases fix the expected behaviour,
 * including CRLF line ends reading the same as LF.
 */
#include "help/manual_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quillet {

// GoogleTest finds this printer by argument-dependent lookup and uses it in failure messages, so a
// mismatched block vector shows each block's kind and bracketed text. Any kind other than Heading
// or Paragraph prints as "Example".
void PrintTo(const TextBlock& block, std::ostream* out) {
  *out << (block.kind == BlockKind::Heading ? "Heading" : block.kind == BlockKind::Paragraph ? "Paragraph" : "Example")
       << " [" << block.text << "]";
}

namespace {

// One footer line and the number expected from it; an empty number means the line is not read as a
// page footer.
struct FooterCase {
  const char* name;
  const char* line;
  const char* number;
};

class FooterTest : public ::testing::TestWithParam<FooterCase> {};

// The expected number is compared as a string, so an empty result and "" must match exactly.
TEST_P(FooterTest, PageNumberOfAFooter) {
  EXPECT_EQ(FooterPageNumber(GetParam().line), GetParam().number);
}

// The date may stand before or after the number, and the number may be a letter-and-dot form, an
// "Index-" form, a roman numeral or plain digits. A date alone, a word, a sentence and a line with
// two candidate numbers must all give "".
INSTANTIATE_TEST_SUITE_P(
    Footers, FooterTest,
    ::testing::Values(FooterCase{"DateFirst", "February 2008                                    A.1", "A.1"},
                      FooterCase{"DateLast", "A.12                                 February 2008", "A.12"},
                      FooterCase{"Chapter", "February 2008                 7.13", "7.13"},
                      FooterCase{"Index", "                       Index-3", "Index-3"},
                      FooterCase{"Roman", "                                  ii", "ii"},
                      FooterCase{"PlainNumber", "      12", "12"},
                      FooterCase{"BlankPageFooter", "E.6                  February 2008", "E.6"},
                      FooterCase{"DateOnly", "February 2008", ""},
                      FooterCase{"Word", "Austria", ""},
                      FooterCase{"Sentence", "12,345, (1979). EXFOR data retrieved", ""},
                      FooterCase{"TwoNumbers", "A.1 A.2", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ManualPagesTest, RunningHeadsAndFootersAreLeftOut) {
  // Four pages split at \f: a cover with no running head, two pages whose footers put the number
  // after and before the date, and a last page with CRLF ends and no footer.
  const std::string text =
      "            MANUAL OF THINGS\n\nCover text\n"
      "\f                     LEXFOR\n\n\nAbsorption\nDefinition: all of it.\n\n\nFebruary 2008      A.1\n"
      "\f                     LEXFOR\n\nAbsorption (continued)\nMore text.\nA.2      February 2008\n"
      "\f                     LEXFOR\r\n\r\nAngle\r\nNo footer here\r\n";
  const std::vector<ManualPage> pages = ReadManualPages(text);
  // Only the first page keeps its leading blanks, which shows that lines are trimmed only on pages
  // that have a running head.
  ASSERT_EQ(pages.size(), 4u);
  EXPECT_FALSE(pages[0].hasRunningHead);
  EXPECT_EQ(pages[0].lines.front(), "            MANUAL OF THINGS");
  EXPECT_TRUE(pages[1].hasRunningHead);
  EXPECT_EQ(pages[1].number, "A.1");
  // The blank lines around the running head and before the footer are dropped, as is the footer
  // line itself.
  EXPECT_EQ(pages[1].lines, (std::vector<std::string>{"Absorption", "Definition: all of it."}));
  EXPECT_EQ(pages[2].number, "A.2");
  EXPECT_EQ(pages[2].lines, (std::vector<std::string>{"Absorption (continued)", "More text."}));
  EXPECT_EQ(pages[3].number, "");
  // The \r of each CRLF line is removed, and a page without a footer gets an empty number.
  EXPECT_EQ(pages[3].lines, (std::vector<std::string>{"Angle", "No footer here"}));
}

// The second argument is the line that follows. A heading may be followed by a blank line or by a
// "Definition:" line. A line ending in a colon, a line that continues into lower-case text, an
// all-capitals record, an indented line, a list item, a line with a comma, or a colon followed by
// text is not a heading, yet a "Dictionary 24:" line with capitals after the colon is one.
TEST(ManualPagesTest, HeadingsAndTheirFootnoteNumbers) {
  EXPECT_TRUE(IsHeadingLine("Secondary-Particle Angle", ""));
  EXPECT_TRUE(IsHeadingLine("Capture", "Definition: A reaction in which"));
  EXPECT_FALSE(IsHeadingLine("Data headings:", ""));
  EXPECT_FALSE(IsHeadingLine("The angle of a secondary particle", "with respect to the beam"));
  EXPECT_FALSE(IsHeadingLine("ENDDATA", ""));                 // a record, no words
  EXPECT_FALSE(IsHeadingLine("      Indented text", ""));
  EXPECT_FALSE(IsHeadingLine("a.) first item", ""));
  EXPECT_FALSE(IsHeadingLine("O.S., February 2008", ""));
  EXPECT_FALSE(IsHeadingLine("Sum-rules: Total = elastic plus nonelastic", ""));
  EXPECT_FALSE(IsHeadingLine("Self-indication measurement: see Self-Indication", ""));
  EXPECT_TRUE(IsHeadingLine("Dictionary 24: DATA HEADINGS (continued)", ""));
  // A trailing footnote digit joined to the word is removed ("Polarization1" gives
  // "Polarization"), but a number after a blank stays ("Dictionary 24").
  EXPECT_EQ(CleanHeading("  Polarization1 "), "Polarization");
  EXPECT_EQ(CleanHeading("Dictionary 24"), "Dictionary 24");
}

// Input lines of one page and the blocks they must produce, in order.
struct BlocksCase {
  const char* name;
  std::vector<std::string> lines;
  std::vector<TextBlock> blocks;
};

class BlocksTest : public ::testing::TestWithParam<BlocksCase> {};

// The blocks are compared with TextBlock equality, so kind and text must both match.
TEST_P(BlocksTest, LayoutOfLines) { EXPECT_EQ(ReadBlocks(GetParam().lines), GetParam().blocks); }

using B = BlockKind;

// A paragraph's lines are joined with one blank. A line ending in a hyphen is joined without a
// blank and keeps the hyphen. An indented line continues the list item above it. Example lines
// lose their shared indent but keep their column gaps and an inner blank line, and the "Example:"
// label is trimmed. Capital-letter records and a two-column table also become examples. The bullet
// case shows that a bullet line with an indented continuation is read as prose.
INSTANTIATE_TEST_SUITE_P(
    Layouts, BlocksTest,
    ::testing::Values(
        BlocksCase{"ParagraphJoinsItsLines",
                   {"The angle of a secondary particle with respect to", "the incident beam.", "", "Next one."},
                   {{B::Paragraph, "The angle of a secondary particle with respect to the incident beam."},
                    {B::Paragraph, "Next one."}}},
        BlocksCase{"WordBrokenAtItsHyphen",
                   {"defined as the cross section for all neutron-", "induced processes."},
                   {{B::Paragraph, "defined as the cross section for all neutron-induced processes."}}},
        BlocksCase{"HeadingAfterABlankLine",
                   {"Text before it.", "", "Angular Error and Resolution", "", "Numerical values."},
                   {{B::Paragraph, "Text before it."},
                    {B::Heading, "Angular Error and Resolution"},
                    {B::Paragraph, "Numerical values."}}},
        BlocksCase{"ListItemsStartParagraphs",
                   {"Examples:", "a.) The first case, which goes", "    on here.", "b.) The second."},
                   {{B::Paragraph, "Examples:"},
                    {B::Paragraph, "a.) The first case, which goes on here."},
                    {B::Paragraph, "b.) The second."}}},
        BlocksCase{"ExampleKeepsItsColumns",
                   {"   Example:", "      BIB", "      ASSUMED         (ASSUM,6-C-12(N,EL)6-C-12,,DA)", "",
                    "      ANGLE           DATA", "", "After it."},
                   {{B::Paragraph, "Example:"},
                    {B::Example, "BIB\nASSUMED         (ASSUM,6-C-12(N,EL)6-C-12,,DA)\n\nANGLE           DATA"},
                    {B::Paragraph, "After it."}}},
        BlocksCase{"RecordsInCapitals",
                   {"  COMMON", "  EN             EN-ERR", "  MEV            MEV", "  ENDCOMMON"},
                   {{B::Example, "COMMON\nEN             EN-ERR\nMEV            MEV\nENDCOMMON"}}},
        BlocksCase{"TableWithAColumnGap",
                   {"Name                   Report code", "LEXFOR                 IAEA-NDS-208"},
                   {{B::Example, "Name                   Report code\nLEXFOR                 IAEA-NDS-208"}}},
        BlocksCase{"BulletWithBlanksAfterItIsProse",
                   {"\xE2\x80\xA2   The institute of the facility used,", "    if one author is from it."},
                   {{B::Paragraph, "\xE2\x80\xA2   The institute of the facility used, if one author is from it."}}}),
    [](const auto& info) { return std::string(info.param.name); });

// Headings become h3, paragraphs p and examples pre. The callback counts its calls: two for these
// three blocks, which by the test's name go to the prose blocks. Every <, > and & is still escaped
// in each block, and the blanks and newline inside the pre text are kept.
TEST(BlocksHtmlTest, EverythingIsEscapedAndOnlyProseIsLinked) {
  const std::vector<TextBlock> blocks = {{B::Heading, "Ratios <A/B>"},
                                         {B::Paragraph, "Use \"A & B\" when Z<6."},
                                         {B::Example, "(1-H-1(N,G)<x>,,SIG)\n   &  "}};
  int linked = 0;
  const std::string html = BlocksHtml(blocks, [&linked](std::string_view text) {
    ++linked;
    std::string out;
    for (const char c : text) out += c == '<' ? std::string("&lt;") : c == '>' ? std::string("&gt;")
                                   : c == '&' ? std::string("&amp;") : c == '"' ? std::string("&quot;") : std::string(1, c);
    return out;
  });
  EXPECT_EQ(linked, 2);
  EXPECT_EQ(html,
            "<h3>Ratios &lt;A/B&gt;</h3>\n"
            "<p>Use &quot;A &amp; B&quot; when Z&lt;6.</p>\n"
            "<pre>(1-H-1(N,G)&lt;x&gt;,,SIG)\n   &amp;  </pre>\n");
}

// Hyphens and runs of blanks compare equal, and letter case is ignored. A plural stays different
// from its singular.
TEST(NormalizedNameTest, HyphensBlanksAndCase) {
  EXPECT_EQ(NormalizedName("Half-lives"), NormalizedName("half  lives"));
  // Leading and trailing blanks are removed, the underscore becomes a blank and the text is
  // lowered: " INC_SOURCE " gives "inc source".
  EXPECT_EQ(NormalizedName(" INC_SOURCE "), "inc source");
  EXPECT_NE(NormalizedName("Angle"), NormalizedName("Angles"));
}

}  // namespace
}  // namespace quillet
