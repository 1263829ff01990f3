/*
 * Tests SystemProcessRunner::RunAndWait against shell scripts written into a fresh temporary
 * folder for each test. Each test builds a command from a program path and an argument list, runs
 * it, then checks the boolean result and the files the script leaves behind. The result tells
 * whether the program started, not how it exited.
 */
#include "external/process_runner.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "script_folder.h"

namespace quillet {
namespace {

using testing::ReadWhole;
using testing::WriteScript;

class ProcessRunnerTest : public ::testing::Test {
 protected:
  // A new temporary folder for each test, so scripts and their output files never meet those of
  // another test.
  std::string dir_ = testing::MakeTempDir();
};

TEST_F(ProcessRunnerTest, EachArgumentArrivesWholeAndNoShellReadsIt) {
  const std::string program = dir_ + "/args.sh";
  WriteScript(program, "for a in \"$@\"; do printf '[%s]\\n' \"$a\"; done > \"" + dir_ + "/args.txt\"");
  // The argument holds a semicolon, $( ) and backquotes. If a shell parsed it, the pwned files
  // would appear and the argument would arrive split.
  const std::string hostile = dir_ + "/my file; touch " + dir_ + "/pwned $(touch " + dir_ + "/pwned2) `id`.x4";
  ASSERT_TRUE(SystemProcessRunner().RunAndWait({program, {hostile, "a b"}}, nullptr));
  EXPECT_EQ(ReadWhole(dir_ + "/args.txt"), "[" + hostile + "]\n[a b]\n");
  EXPECT_FALSE(std::filesystem::exists(dir_ + "/pwned"));
  EXPECT_FALSE(std::filesystem::exists(dir_ + "/pwned2"));
}

TEST_F(ProcessRunnerTest, AMissingOrNonExecutableProgramDoesNotStart) {
  EXPECT_FALSE(SystemProcessRunner().RunAndWait({dir_ + "/none.bat", {}}, nullptr));
  const std::string plain = dir_ + "/plain.bat";
  WriteScript(plain, "exit 0");
  // Read and write bits only, so the file exists but cannot run.
  std::filesystem::permissions(plain, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  // Even root cannot execute a file without any execute bit.
  EXPECT_FALSE(SystemProcessRunner().RunAndWait({plain, {}}, nullptr));
}

TEST_F(ProcessRunnerTest, WaitsUntilTheEndAndKeepsCallingTheWaitingCallback) {
  const std::string program = dir_ + "/slow.sh";
  WriteScript(program, "sleep 0.3; echo done > \"" + dir_ + "/done.txt\"");
  int calls = 0;
  ASSERT_TRUE(SystemProcessRunner().RunAndWait({program, {}}, [&calls] { ++calls; }));
  EXPECT_EQ(ReadWhole(dir_ + "/done.txt"), "done\n");
  // The script sleeps 0.3 s, so a callback called over and over while waiting runs more than three
  // times.
  EXPECT_GT(calls, 3);
}

TEST_F(ProcessRunnerTest, AProgramThatFailsHasStillStarted) {
  const std::string program = dir_ + "/fails.sh";
  WriteScript(program, "exit 3");
  // Exit status 3 still counts as started.
  EXPECT_TRUE(SystemProcessRunner().RunAndWait({program, {}}, nullptr));
}

}  // namespace
}  // namespace quillet
