// The editor's command line: files, line numbers, --help and --version, and wrong arguments.
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quillet {
namespace {

struct CommandLineCase {
  const char* name;
  std::vector<std::string> arguments;
  std::vector<CommandLineFile> files;
  bool help = false;
  bool version = false;
  const char* errorPart = nullptr;  // a part of the expected message, or null for none
};

class EditorArguments : public ::testing::TestWithParam<CommandLineCase> {};

TEST_P(EditorArguments, AreRead) {
  const CommandLineCase& c = GetParam();
  const EditorCommandLine line = ParseEditorCommandLine(c.arguments);
  if (c.errorPart != nullptr) {
    EXPECT_NE(line.error.find(c.errorPart), std::string::npos) << line.error;
    return;
  }
  EXPECT_EQ(line.error, "");
  EXPECT_EQ(line.files, c.files);
  EXPECT_EQ(line.help, c.help);
  EXPECT_EQ(line.version, c.version);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EditorArguments,
    ::testing::Values(
        CommandLineCase{"Nothing", {}, {}},
        CommandLineCase{"Files", {"a.exf", "/data/b.x4"}, {{"a.exf", 0}, {"/data/b.x4", 0}}},
        CommandLineCase{"PlusLine", {"+120", "a.exf", "b.exf"}, {{"a.exf", 120}, {"b.exf", 0}}},
        CommandLineCase{"LineOption", {"--line", "7", "a.exf", "--line=9", "b.exf"}, {{"a.exf", 7}, {"b.exf", 9}}},
        CommandLineCase{"Help", {"--help"}, {}, true},
        CommandLineCase{"ShortHelp", {"-h", "a.exf"}, {{"a.exf", 0}}, true},
        CommandLineCase{"Version", {"--version"}, {}, false, true},
        CommandLineCase{"DashDashEndsOptions", {"--", "-odd.exf", "+plus.exf"}, {{"-odd.exf", 0}, {"+plus.exf", 0}}},
        CommandLineCase{"LoneDashAndPlusAreFiles", {"-", "+"}, {{"-", 0}, {"+", 0}}},
        CommandLineCase{"UnknownOption", {"--frobnicate"}, {}, false, false, "Unknown option --frobnicate"},
        CommandLineCase{"LineZero", {"+0", "a.exf"}, {}, false, false, "is not a line number"},
        CommandLineCase{"LineNotANumber", {"--line", "x", "a.exf"}, {}, false, false, "\"x\" is not a line number"},
        CommandLineCase{"LineWithoutValue", {"--line"}, {}, false, false, "--line needs a line number"},
        CommandLineCase{"LineWithoutFile", {"a.exf", "+3"}, {}, false, false, "followed by the file"},
        CommandLineCase{"LineTooLarge", {"+99999999999999", "a.exf"}, {}, false, false, "is not a line number"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(EditorUsageText, NamesEveryOption) {
  const std::string usage = EditorUsage();
  for (const char* option : {"+LINE", "--line LINE", "--help", "--version", "--"})
    EXPECT_NE(usage.find(option), std::string::npos) << option;
}

}  // namespace
}  // namespace quillet
