/*
 * Checks the command lines and file paths built from a program folder for the outside programs. It
 * also checks the checker's base name and report places, the name length limits and the window
 * captions. Everything derives from kPaths, built once from a folder given with a trailing slash,
 * and from a file path that contains a blank.
 */
#include "external/program_commands.h"

#include <gtest/gtest.h>

namespace quillet {
namespace {

// The trailing slash is not doubled in the expected paths, as in "/opt/quillet/ZTRUV/...".
const ProgramPaths kPaths = BuildProgramPaths("/opt/quillet/");

TEST(ProgramCommandsTest, CommandLinesAreTheProgramAndItsArguments) {
  const std::string file = "/x4/my entry.x4";
  EXPECT_EQ(TruvCommand(kPaths, file).program, "/opt/quillet/ZTRUV/rtruv_win.bat");
  EXPECT_EQ(TruvCommand(kPaths, file).arguments, std::vector<std::string>{file});
  EXPECT_EQ(TruvReportPath(file), "/x4/my entry.x4.err");
  EXPECT_EQ(CheckerCommand(kPaths, file).program, "/opt/quillet/Trans_Checker/janis-trans-checker.exe");
  // The checker gets the file and its base name: "my entry" for "my entry.x4".
  EXPECT_EQ(CheckerCommand(kPaths, file).arguments, (std::vector<std::string>{file, "my entry"}));
  EXPECT_EQ(OrderCommand(kPaths, file).program, "/opt/quillet/ORDER/order_win.bat");
  EXPECT_EQ(OrderResultPath(file), "/x4/my entry.x4.ord");
  EXPECT_EQ(ConverterCommand(kPaths, file).program, "/opt/quillet/tavex/x4totavex.bat");
  // The converter writes an .htm named after the whole file name, extension included, into the
  // tavex folder. The viewer is given that same path.
  EXPECT_EQ(ConverterCommand(kPaths, file).arguments,
            (std::vector<std::string>{file, "/opt/quillet/tavex/my entry.x4.htm"}));
  EXPECT_EQ(ViewerCommand(kPaths, file).program, "/opt/quillet/tavex/tavexView.bat");
  EXPECT_EQ(ViewerCommand(kPaths, file).arguments, std::vector<std::string>{"/opt/quillet/tavex/my entry.x4.htm"});
}

struct BaseCase {
  const char* file;
  const char* base;
  const char* besideFile;
};

class CheckerBaseTest : public ::testing::TestWithParam<BaseCase> {};

TEST_P(CheckerBaseTest, BaseNameAndReportPlaces) {
  const BaseCase& c = GetParam();
  EXPECT_EQ(CheckerBaseName(c.file), c.base);
  const std::vector<std::string> places = CheckerReportPlaces(kPaths, c.file);
  ASSERT_EQ(places.size(), 2u);
  EXPECT_EQ(places[0], c.besideFile);
  EXPECT_EQ(places[1], std::string("/opt/quillet/") + c.base + ".xml");
}

// The base name is the file name up to its first dot, so "a.b.x4" gives "a". Dots in folder names
// count for nothing, so "/x.d/e.f/g" gives "g". The first report place lies beside the file and
// the second in the program folder.
INSTANTIATE_TEST_SUITE_P(Files, CheckerBaseTest,
                         ::testing::Values(BaseCase{"/x4/a.b.x4", "a", "/x4/a.xml"},
                                           BaseCase{"/x4/a1.x4", "a1", "/x4/a1.xml"},
                                           BaseCase{"/x4/noext", "noext", "/x4/noext.xml"},
                                           BaseCase{"/x.d/e.f/g", "g", "/x.d/e.f/g.xml"}));

TEST(ProgramCommandsTest, NameLimitsCountCharacters) {
  // Eighty characters in all. The checks bracket the limits: for kTruvNameLimit, 80 characters
  // pass and 81 fail. For kTavexNameLimit, 70 pass and 71 fail; the Cyrillic string below shows
  // this with 70 characters in 139 bytes.
  const std::string eighty = "/" + std::string(79, 'a');
  EXPECT_FALSE(NameTooLong(eighty, kTruvNameLimit));
  EXPECT_TRUE(NameTooLong(eighty + "b", kTruvNameLimit));
  EXPECT_TRUE(NameTooLong(eighty, kTavexNameLimit));
  EXPECT_FALSE(NameTooLong(eighty.substr(0, 70), kTavexNameLimit));
  // Cyrillic letters take two bytes each in the path and count once.
  std::string cyrillic = "/";
  for (int i = 0; i < 69; ++i) cyrillic += "\xD0\x94";
  EXPECT_FALSE(NameTooLong(cyrillic, kTavexNameLimit));
  EXPECT_TRUE(NameTooLong(cyrillic + "x", kTavexNameLimit));
}

TEST(ProgramCommandsTest, Captions) {
  // Each caption puts the full path after a fixed prefix.
  EXPECT_EQ(ErrorBoxCaption("/x4/a.x4"), "Errors for /x4/a.x4");
  EXPECT_EQ(OrderCaption("/x4/a.x4"), "ORDER Results for /x4/a.x4");
}

}  // namespace
}  // namespace quillet
