/*
 * Checks how bytes are split into lines and written back, how MemoryLines numbers and edits its
 * lines, and how ReadTextFile refuses input it cannot take as text. Line numbers start at 1. A
 * batch of insertions is placed against the numbering from before the batch, by MemoryLines and by
 * the default InsertLines alike. A failed read must give an error message, never partial bytes.
 */
#include "core/memory_lines.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "core/text_file.h"

namespace quillet {
namespace {

// A line end after the last line adds no empty line: A followed by one CR LF is one line, while A
// followed by two CR LF pairs gives a trailing blank line.
TEST(SplitLinesTest, AcceptsEveryLineEnd) {
  EXPECT_EQ(SplitLines("A\r\nB\nC\rD"), (std::vector<std::string>{"A", "B", "C", "D"}));
  EXPECT_EQ(SplitLines("A\r\n"), (std::vector<std::string>{"A"}));
  EXPECT_EQ(SplitLines("A\r\n\r\n"), (std::vector<std::string>{"A", ""}));
  EXPECT_TRUE(SplitLines("").empty());
}

TEST(SplitLinesTest, CrCrLfIsOneLineEnd) {
  EXPECT_EQ(SplitLines("A\r\r\nB\r\r\n"), (std::vector<std::string>{"A", "B"}));
  // CR alone still ends a line, so two CRs without LF are a blank line.
  EXPECT_EQ(SplitLines("A\r\rB"), (std::vector<std::string>{"A", "", "B"}));
}

// Positions count the lines before the call. Both insertions at 3 land, in their given order,
// before the original "three", and position 4, one past the last line, appends.
TEST(MemoryLinesTest, InsertLinesCountsTheLinesBeforeTheCall) {
  MemoryLines lines({"one", "two", "three"});
  lines.InsertLines({{1, "zero"}, {3, "two and a half"}, {3, "two and three quarters"}, {4, "four"}});
  EXPECT_EQ(lines.Lines(), (std::vector<std::string>{"zero", "one", "two", "two and a half", "two and three quarters",
                                                     "three", "four"}));
  EXPECT_TRUE(lines.IsModified());
}

// Any other EditorLines inserts through InsertLineAt, one line at a time, with the same result.
class OneByOneLines : public MemoryLines {
 public:
  using MemoryLines::MemoryLines;
  // Skips MemoryLines' own batch override and runs the base class version instead.
  void InsertLines(const std::vector<LineInsertion>& insertions) override { EditorLines::InsertLines(insertions); }
};

TEST(MemoryLinesTest, DefaultInsertLinesGivesTheSameLines) {
  const std::vector<LineInsertion> insertions = {{1, "a"}, {2, "b"}, {2, "c"}, {3, "d"}};
  MemoryLines merged({"1", "2"});
  OneByOneLines oneByOne(std::vector<std::string>{"1", "2"});
  merged.InsertLines(insertions);
  oneByOne.InsertLines(insertions);
  EXPECT_EQ(merged.Lines(), oneByOne.Lines());
  // "a" goes before "1", "b" and "c" go before "2" in order, and "d" at 3 appends.
  EXPECT_EQ(merged.Lines(), (std::vector<std::string>{"a", "1", "b", "c", "2", "d"}));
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
  // Numbers outside 1..LineCount read as empty. A deletion that runs past the end stops at the
  // last line, so deleting from 3 leaves 2 lines.
  EXPECT_EQ(lines.Line(0), "");
  EXPECT_EQ(lines.Line(99), "");
  lines.DeleteLines(3, 10);
  EXPECT_EQ(lines.LineCount(), 2);
}

TEST(MemoryLinesTest, LinesAreReadWithTabsExpandedButKept) {
  MemoryLines lines({"EN\t1.0"});
  // Reading expands the tab so that 1.0 starts at index 11, while Lines() still returns the stored
  // tab.
  EXPECT_EQ(lines.Line(1), "EN         1.0");
  EXPECT_EQ(lines.Lines().front(), "EN\t1.0");
}

// A read error in the middle of a file is an error, never a shortened or empty text.
TEST(TextFileTest, AReadErrorIsReportedNotAShortText) {
  const auto path = std::filesystem::temp_directory_path() / ("quillet_read_error_" + std::to_string(getpid()));
  std::ofstream(path, std::ios::binary) << std::string(200000, 'A');
  int calls = 0;
  // The first call reads for real, and every later call fails with EIO. The result must be a
  // failure with no bytes, not what the first call delivered.
  const TextFileResult read = ReadTextFile(path.string(), [&calls](int fd, char* buffer, std::size_t size) -> long {
    if (++calls == 1) return static_cast<long>(::read(fd, buffer, size));
    errno = EIO;
    return -1;
  });
  EXPECT_FALSE(read.ok);
  EXPECT_TRUE(read.bytes.empty());
  EXPECT_NE(read.error.find("Cannot read file " + path.string()), std::string::npos) << read.error;
  EXPECT_NE(read.error.find(std::strerror(EIO)), std::string::npos) << read.error;
  std::filesystem::remove(path);
}

// A FIFO would make the reader wait for a writer forever; a device never ends.
TEST(TextFileTest, AFifoOrADeviceIsNotARegularFile) {
  const auto fifo = std::filesystem::temp_directory_path() / ("quillet_fifo_" + std::to_string(getpid()));
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  for (const std::string& path : {fifo.string(), std::string("/dev/zero"), std::string("/dev/null")}) {
    const TextFileResult read = ReadTextFile(path);
    EXPECT_FALSE(read.ok) << path;
    EXPECT_EQ(read.error, path + " is not a regular file.");
  }
  std::filesystem::remove(fifo);
}

TEST(TextFileTest, WritesCrLfAndReadsBackBytes) {
  const auto path = std::filesystem::temp_directory_path() / "quillet_text_file_test.exf";
  const std::vector<std::string> lines = {"ENTRY", "\xC0\xE1\xE2", ""};
  ASSERT_EQ(WriteLinesFile(path.string(), lines), "");
  const TextFileResult read = ReadTextFile(path.string());
  ASSERT_TRUE(read.ok) << read.error;
  // Every line, the last empty one included, is followed by CR LF, and the high bytes pass through
  // unchanged.
  EXPECT_EQ(read.bytes, "ENTRY\r\n\xC0\xE1\xE2\r\n\r\n");
  std::filesystem::remove(path);
}

TEST(TextFileTest, BadInputGivesAClearMessage) {
  const auto dir = std::filesystem::temp_directory_path();
  const auto binary = dir / "quillet_binary_test.exf";
  {
    // The block closes the stream, so the five bytes, with a NUL in the middle, are on disk before
    // they are read.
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
