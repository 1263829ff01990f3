/*
 * Checks ReadCheckerReport on XML held in memory. The tests cover counting exception and warning
 * rows among the document element's children, rejecting unreadable text, converting message text,
 * and making sure DOCTYPE content from files or nested entities never reaches the rows. Temporary
 * files for the DOCTYPE cases come from the script_folder helpers.
 */
#include "external/checker_report.h"

#include <gtest/gtest.h>

#include "script_folder.h"

namespace quillet {
namespace {

// The subentry is the accession number plus the subaccession padded to three digits ("2" gives
// "12345002"). The info element adds no row, and the last warning has neither exforrefs nor
// position, so its subent and line stay empty.
const char* kThreeRows = R"(<?xml version="1.0" encoding="UTF-8"?>
<?xml-stylesheet type="text/xsl" href="report.xsl"?>
<report file="a.x4">
  <exception msg1="Wrong code" msg2="null">
    <exforrefs accession_number="12345" subaccession_number="2"/>
    <position line="17"/>
  </exception>
  <warning msg1="Unknown unit" msg2="MEV2">
    <exforrefs accession_number="12345" subaccession_number="13"/>
    <position line="40"/>
  </warning>
  <info msg1="skipped"/>
  <warning msg1="Old code" msg2="x"/>
</report>
)";

TEST(CheckerReportTest, OneExceptionAndTwoWarnings) {
  const CheckerReport report = ReadCheckerReport(kThreeRows);
  ASSERT_TRUE(report.readable);
  EXPECT_EQ(report.errors, 1);
  EXPECT_EQ(report.warnings, 2);
  ASSERT_EQ(report.rows.size(), 3u);
  EXPECT_EQ(report.rows[0].kind, "EXCEPTION");
  EXPECT_EQ(report.rows[0].subent, "12345002");
  EXPECT_EQ(report.rows[0].message, "Wrong code");
  EXPECT_EQ(report.rows[0].details, "");  // "null"
  EXPECT_EQ(report.rows[0].line, "17");
  EXPECT_EQ(report.rows[1].kind, "WARNING");
  EXPECT_EQ(report.rows[1].subent, "12345013");
  EXPECT_EQ(report.rows[1].details, "MEV2");
  EXPECT_EQ(report.rows[1].line, "40");
  EXPECT_EQ(report.rows[2].subent, "");
  EXPECT_EQ(report.rows[2].line, "");
}

// An info child alone gives a readable report with zero counts.
TEST(CheckerReportTest, AReportWithNeitherHasNoRows) {
  const CheckerReport report = ReadCheckerReport("<?xml version=\"1.0\"?><report><info/></report>");
  EXPECT_TRUE(report.readable);
  EXPECT_EQ(report.errors + report.warnings, 0);
  EXPECT_TRUE(report.rows.empty());
}

// The warning nested in group is skipped, so only the top-level exception makes a row.
TEST(CheckerReportTest, OnlyChildrenOfTheDocumentElementCount) {
  const CheckerReport report =
      ReadCheckerReport("<report><group><warning msg1=\"deep\"/></group><exception msg1=\"top\"/></report>");
  ASSERT_EQ(report.rows.size(), 1u);
  EXPECT_EQ(report.rows[0].message, "top");
}

// Empty text, a bare declaration, an unclosed element and non-XML all come back unreadable.
TEST(CheckerReportTest, TextWithoutDocumentElementOrBrokenIsUnreadable) {
  EXPECT_FALSE(ReadCheckerReport("").readable);
  EXPECT_FALSE(ReadCheckerReport("<?xml version=\"1.0\"?>").readable);
  EXPECT_FALSE(ReadCheckerReport("<report><warning></report>").readable);
  EXPECT_FALSE(ReadCheckerReport("not xml").readable);
}

// Entities are resolved (&amp; and &#65;), and the two UTF-8 bytes of one character become the
// single byte the test expects.
TEST(CheckerReportTest, MessagesAreWindows1251) {
  const CheckerReport report = ReadCheckerReport(
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?><r><warning msg1=\"\xD0\x94 &amp; &#65;\"/></r>");
  ASSERT_EQ(report.rows.size(), 1u);
  EXPECT_EQ(report.rows[0].message, "\xC4 & A");
}

// The entity names a real temporary file; the report must be unreadable and no row may hold that
// file's text.
TEST(CheckerReportTest, AnExternalEntityNeverReadsTheFile) {
  const std::string dir = testing::MakeTempDir();
  const std::string secret = dir + "/secret.txt";
  testing::WriteFileLines(secret, {"TOP-SECRET-CONTENT"});
  const std::string xml = "<?xml version=\"1.0\"?>\n<!DOCTYPE report [<!ENTITY x SYSTEM \"file://" + secret +
                          "\">]>\n<report><warning msg1=\"a\">&x;</warning></report>";
  const CheckerReport report = ReadCheckerReport(xml);
  EXPECT_FALSE(report.readable);
  for (const CheckerRow& row : report.rows) EXPECT_EQ(row.message.find("TOP-SECRET"), std::string::npos);
}

// The DTD file is deliberately broken, so a readable report with message "plain" shows it was
// never read.
TEST(CheckerReportTest, AnExternalDtdIsNotLoaded) {
  const std::string dir = testing::MakeTempDir();
  const std::string dtd = dir + "/report.dtd";
  // Were this DTD read, its entity would give msg1 the file's text, and its syntax error would fail.
  testing::WriteFileLines(dtd, {"<!ENTITY % broken SYSTEM \"file:///etc/passwd\"> %broken; <<<"});
  const std::string xml = "<?xml version=\"1.0\"?>\n<!DOCTYPE report SYSTEM \"file://" + dtd +
                          "\">\n<report><warning msg1=\"plain\"/></report>";
  const CheckerReport report = ReadCheckerReport(xml);
  ASSERT_TRUE(report.readable);
  ASSERT_EQ(report.rows.size(), 1u);
  EXPECT_EQ(report.rows[0].message, "plain");
}

// Each entity repeats the one before it ten times: a is 10 characters, b is 100 and c is 1000, and
// such a report must be unreadable.
TEST(CheckerReportTest, EntityExpansionIsRefused) {
  std::string xml = "<?xml version=\"1.0\"?><!DOCTYPE r [<!ENTITY a \"aaaaaaaaaa\">";
  xml += "<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\"><!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\">]>";
  xml += "<r><warning msg1=\"&c;\"/></r>";
  EXPECT_FALSE(ReadCheckerReport(xml).readable);
}

}  // namespace
}  // namespace quillet
