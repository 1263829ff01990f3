#include "core/memory_lines.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/text_file.h"

namespace quillet {
namespace {

TEST(SplitLinesTest, AcceptsEveryLineEnd) {
  EXPECT_EQ(SplitLines("A\r\nB\nC\rD"), (std::vector<std::string>{"A", "B", "C", "D"}));
  EXPECT_EQ(SplitLines("A\r\n"), (std::vector<std::string>{"A"}));
  EXPECT_EQ(SplitLines("A\r\n\r\n"), (std::vector<std::string>{"A", ""}));
  EXPECT_TRUE(SplitLines("").empty());
}

TEST(MemoryLinesTest, EditsAreOneBasedAndMarkModified) {
  MemoryLines lines({"one", "two", "three"});
  EXPECT_FALSE(lines.IsModified());
  lines.InsertLineAt(2, "one and a half");
  lines.ReplaceLine(4, "THREE");
  lines.InsertLineAt(lines.LineCount() + 1, "four");
  lines.DeleteLines(1, 1);
  EXPECT_EQ(lines.Lines(), (std::vector<std::string>{"one and a half", "two", "THREE", "four"}));
  EXPECT_TRUE(lines.IsModified());
  EXPECT_EQ(lines.Line(0), "");
  EXPECT_EQ(lines.Line(99), "");
  lines.DeleteLines(3, 10);
  EXPECT_EQ(lines.LineCount(), 2);
}

TEST(MemoryLinesTest, LinesAreReadWithTabsExpandedButKept) {
  MemoryLines lines({"EN\t1.0"});
  EXPECT_EQ(lines.Line(1), "EN         1.0");
  EXPECT_EQ(lines.Lines().front(), "EN\t1.0");
}

TEST(TextFileTest, WritesCrLfAndReadsBackBytes) {
  const auto path = std::filesystem::temp_directory_path() / "quillet_text_file_test.exf";
  const std::vector<std::string> lines = {"ENTRY", "\xC0\xE1\xE2", ""};
  ASSERT_EQ(WriteLinesFile(path.string(), lines), "");
  const TextFileResult read = ReadTextFile(path.string());
  ASSERT_TRUE(read.ok) << read.error;
  EXPECT_EQ(read.bytes, "ENTRY\r\n\xC0\xE1\xE2\r\n\r\n");
  std::filesystem::remove(path);
}

TEST(TextFileTest, BadInputGivesAClearMessage) {
  const auto dir = std::filesystem::temp_directory_path();
  const auto binary = dir / "quillet_binary_test.exf";
  {
    std::ofstream out(binary, std::ios::binary);
    out.write("AB\0CD", 5);
  }
  const struct {
    std::string path;
    std::string fragment;
  } cases[] = {{(dir / "quillet_no_such_file.exf").string(), "does not exist"},
               {dir.string(), "is a folder"},
               {binary.string(), "not a text file"}};
  for (const auto& c : cases) {
    const TextFileResult read = ReadTextFile(c.path);
    EXPECT_FALSE(read.ok) << c.path;
    EXPECT_NE(read.error.find(c.fragment), std::string::npos) << read.error;
  }
  std::filesystem::remove(binary);
}

}  // namespace
}  // namespace quillet
