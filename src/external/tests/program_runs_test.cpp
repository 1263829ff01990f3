/*
 * Runs the Run* functions through SystemProcessRunner, with shell scripts written in place of the
 * outside programs. It checks the report each run reads back, its error constant and the files
 * left behind. The fixture makes a program folder and an x4 folder under a fresh temporary folder
 * and writes a one-line EXFOR file there. A test writes only the scripts it needs: a missing
 * script makes the program unlaunchable, and a script that writes nothing gives the not-configured
 * errors.
 */
#include "external/program_runs.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/records.h"
#include "external/program_commands.h"
#include "script_folder.h"

namespace quillet {
namespace {

using testing::WriteScript;

// A program folder with scripts in place of the programs, and an EXFOR file in another folder.
class ProgramRunsTest : public ::testing::Test {
 protected:
  // Member initializers run before this body, in declaration order, so dir_, paths_ and file_ are
  // ready here.
  ProgramRunsTest() {
    std::filesystem::create_directories(dir_ + "/prog");
    std::filesystem::create_directories(dir_ + "/x4");
    testing::WriteFileLines(file_, {"ENTRY            12345"});
  }
  std::string dir_ = testing::MakeTempDir();
  ProgramPaths paths_ = BuildProgramPaths(dir_ + "/prog");
  // A blank and two dots in the name exercise argument quoting, the checker's base name "a b" and
  // the converter's whole-name output "a b.c.x4.htm".
  std::string file_ = dir_ + "/x4/a b.c.x4";
};

TEST_F(ProgramRunsTest, TruvReportIsReadAndFiltered) {
  // The script writes CRLF lines to the file name plus ".err". The expected lines carry no CR, and
  // the second and third lines and the blank line are filtered away.
  WriteScript(paths_.TruvBatch, "printf 'TRUV\\r\\nx\\r\\ny\\r\\nFile a\\r\\n\\r\\nError at 12345002 3\\r\\n' > \"$1.err\"");
  const TextReport report = RunTruv(SystemProcessRunner(), paths_, file_, nullptr);
  EXPECT_EQ(report.error, "");
  EXPECT_EQ(report.lines, (std::vector<std::string>{"TRUV", "File a", "Error at 12345002 3"}));
}

TEST_F(ProgramRunsTest, TruvFailures) {
  // With no script in place the program cannot start. A script that runs but writes no .err report
  // gives kTruvNotConfigured instead.
  EXPECT_EQ(RunTruv(SystemProcessRunner(), paths_, file_, nullptr).error, kTruvNotLaunched);
  WriteScript(paths_.TruvBatch, "exit 0");
  EXPECT_EQ(RunTruv(SystemProcessRunner(), paths_, file_, nullptr).error, kTruvNotConfigured);
}

TEST_F(ProgramRunsTest, CheckerReportBesideTheFileComesFirst) {
  // The fake checker writes two reports with different messages: one beside the file, named by the
  // base name passed as $2, and one in the program folder.
  WriteScript(paths_.TransChecker,
              "d=$(dirname \"$1\"); echo '<r><warning msg1=\"beside\"/></r>' > \"$d/$2.xml\"; "
              "echo '<r><exception msg1=\"program\"/></r>' > \"" + paths_.ProgramDir + "$2.xml\"");
  const std::string stale = dir_ + "/stale.xml";
  testing::WriteFileLines(stale, {"<r/>"});
  // stale names an earlier report, which the run deletes.
  const CheckerRun run = RunChecker(SystemProcessRunner(), paths_, file_, stale, nullptr);
  EXPECT_EQ(run.error, "");
  // The report beside the file wins over the one in the program folder.
  EXPECT_EQ(run.reportPath, dir_ + "/x4/a b.xml");
  ASSERT_EQ(run.report.rows.size(), 1u);
  EXPECT_EQ(run.report.rows[0].message, "beside");
  EXPECT_FALSE(std::filesystem::exists(stale));
}

TEST_F(ProgramRunsTest, CheckerReportInTheProgramFolder) {
  WriteScript(paths_.TransChecker, "echo '<r><exception msg1=\"program\"/></r>' > \"" + paths_.ProgramDir + "$2.xml\"");
  const CheckerRun run = RunChecker(SystemProcessRunner(), paths_, file_, "", nullptr);
  EXPECT_EQ(run.reportPath, paths_.ProgramDir + "a b.xml");
  // The single exception row counts as one error.
  EXPECT_EQ(run.report.errors, 1);
}

TEST_F(ProgramRunsTest, CheckerFailures) {
  // Three distinct failures: no script, a script that leaves no report, and a report holding only
  // an XML declaration.
  EXPECT_EQ(RunChecker(SystemProcessRunner(), paths_, file_, "", nullptr).error, kCheckerNotLaunched);
  WriteScript(paths_.TransChecker, "exit 0");
  EXPECT_EQ(RunChecker(SystemProcessRunner(), paths_, file_, "", nullptr).error, kNoResultFile);
  WriteScript(paths_.TransChecker, "echo '<?xml version=\"1.0\"?>' > \"" + paths_.ProgramDir + "$2.xml\"");
  EXPECT_EQ(RunChecker(SystemProcessRunner(), paths_, file_, "", nullptr).error, kBadXmlFile);
}

TEST_F(ProgramRunsTest, OrderResultLosesItsTransLines) {
  // The ORDER result loses its TRANS and ENDTRANS lines.
  WriteScript(paths_.OrderBatch, "printf 'TRANS 1\\r\\nENTRY\\r\\nENDTRANS\\r\\n' > \"$1.ord\"");
  const TextReport result = RunOrder(SystemProcessRunner(), paths_, file_, nullptr);
  EXPECT_EQ(result.error, "");
  EXPECT_EQ(result.lines, std::vector<std::string>{"ENTRY"});
}

TEST_F(ProgramRunsTest, WithoutAnOrderingProgramTheFileIsOrderedHere) {
  // With no ORDER script the file is ordered in-process. The ENTRY line is padded to 66 columns
  // and followed by its 13-character identification and a blank column 80.
  const TextReport result = RunOrder(SystemProcessRunner(), paths_, file_, nullptr);
  EXPECT_EQ(result.error, "");
  ASSERT_EQ(result.lines.size(), 1u);
  EXPECT_EQ(result.lines[0], PadRightTo("ENTRY            12345", 66, true) + "1234500000001 ");
}

TEST_F(ProgramRunsTest, OrderWithoutResult) {
  // A missing .ord file gives kOrderNotConfigured, while an empty one gives an empty result
  // without error.
  WriteScript(paths_.OrderBatch, "exit 0");
  EXPECT_EQ(RunOrder(SystemProcessRunner(), paths_, file_, nullptr).error, kOrderNotConfigured);
  WriteScript(paths_.OrderBatch, ": > \"$1.ord\"");
  const TextReport empty = RunOrder(SystemProcessRunner(), paths_, file_, nullptr);
  EXPECT_EQ(empty.error, "");
  EXPECT_TRUE(empty.lines.empty());
}

TEST_F(ProgramRunsTest, ConverterAndViewer) {
  // The converter goes from not launched, to no output, to a page named after the whole file name
  // in the tavex folder. With no viewer script RunViewer reports kTavexNotConfigured; once the
  // script exists, it receives that page's path as its one argument.
  EXPECT_EQ(RunConverter(SystemProcessRunner(), paths_, file_, nullptr), kTavexNotLaunched);
  WriteScript(paths_.TavexConverter, "exit 0");
  EXPECT_EQ(RunConverter(SystemProcessRunner(), paths_, file_, nullptr), kTavexNotConfigured);
  WriteScript(paths_.TavexConverter, "echo '<html/>' > \"$2\"");
  EXPECT_EQ(RunConverter(SystemProcessRunner(), paths_, file_, nullptr), "");
  EXPECT_TRUE(std::filesystem::exists(paths_.TavexDir + "a b.c.x4.htm"));
  EXPECT_EQ(RunViewer(SystemProcessRunner(), paths_, file_, nullptr), kTavexNotConfigured);
  WriteScript(paths_.TavexViewer, "echo \"$1\" > \"" + dir_ + "/viewed\"");
  EXPECT_EQ(RunViewer(SystemProcessRunner(), paths_, file_, nullptr), "");
  EXPECT_EQ(testing::ReadWhole(dir_ + "/viewed"), paths_.TavexDir + "a b.c.x4.htm\n");
}

}  // namespace
}  // namespace quillet
