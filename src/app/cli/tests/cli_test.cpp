// quillet-cli run as a user runs it: real files in, JSON or text out, one message for bad input.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/memory_lines.h"

namespace {

namespace fs = std::filesystem;

// Result of one CLI run; status stays -1 when the process did not exit normally.
struct CliRun {
  int status = -1;
  std::string out;
  std::string err;
};

// Reads in binary so CR LF line ends reach the assertions unchanged.
std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Wraps a path in single quotes for the shell, so paths with spaces or double quotes stay one
// argument.
std::string Quote(const std::string& s) { return "'" + s + "'"; }

// Tests run in parallel processes: each keeps its files in a folder of its own.
const fs::path& TempDir() {
  // Built once per process; the process id in the name keeps parallel test processes apart.
  static const fs::path dir = [] {
    const fs::path path = fs::temp_directory_path() / ("quillet_cli_test_" + std::to_string(getpid()));
    fs::create_directories(path);
    return path;
  }();
  return dir;
}

// Runs the CLI through the shell with stdout and stderr sent to files and stdin from /dev/null, so
// a command that reads input sees end of file at once. Both files are overwritten on every run.
CliRun RunCli(const std::string& arguments) {
  const fs::path out = TempDir() / "stdout";
  const fs::path err = TempDir() / "stderr";
  const std::string command = std::string(QUILLET_CLI) + " " + arguments + " >" + Quote(out.string()) + " 2>" +
                              Quote(err.string()) + " </dev/null";
  const int raw = std::system(command.c_str());
  CliRun run;
  // A run ended by a signal has no exit status and is reported as -1.
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  run.out = ReadAll(out);
  run.err = ReadAll(err);
  return run;
}

// An unset or empty QUILLET_SHARED_DIR falls back to the directory compiled in through the macro.
fs::path Exfor() {
  const char* env = std::getenv("QUILLET_SHARED_DIR");
  return fs::path(env != nullptr && *env != '\0' ? env : QUILLET_SHARED_DIR) / "exfor";
}

// Returned already quoted, ready to be appended to a command line.
std::string KeywordDictionary() {
  return Quote((Exfor() / "dictionaries" / "archive-9129" / "DICT_ARC_NEW.002").string());
}

// The temporary ofstream is destroyed at the end of the statement, so the file is complete and
// closed before its path is returned; an existing file of that name is overwritten.
fs::path WriteTemp(const std::string& name, const std::string& bytes) {
  const fs::path path = TempDir() / name;
  std::ofstream(path, std::ios::binary) << bytes;
  return path;
}

// Checks that every TSubent field appears as a key, with a few exact values, and that entry 11448
// yields two subentry objects.
TEST(CliStructureTest, RealEntryAsJson) {
  const CliRun run = RunCli("structure " + Quote((Exfor() / "entries" / "11448.txt").string()) + " --keywords " +
                         KeywordDictionary());
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  const std::string& json = run.out;
  ASSERT_FALSE(json.empty());
  EXPECT_EQ(json.front(), '[');
  for (const char* key :
       {"\"SubentLine\"", "\"EndSubentLine\"", "\"Number\": \"11448002\"", "\"SeqNo\": 2", "\"BibLine\"",
        "\"EndBibLine\"", "\"IsNoSubent\": false", "\"KeywordCount\"", "\"Keywords\"", "\"Name\": \"REACTION\"",
        "\"ReactionText\": \"(11-NA-23(N,G)11-NA-24,,SIG,,AV)\"", "\"StatusText\"", "\"HasCommon\"", "\"CommonLine\"",
        "\"EndCommonLine\"", "\"CommonFields\"", "\"HasData\": true", "\"DataLine\"", "\"FirstDataLine\"",
        "\"DataRows\"", "\"EndDataLine\"", "\"DataFields\"", "\"LinesPerRow\": 1", "\"Headings\"", "\"Units\""})
    EXPECT_NE(json.find(key), std::string::npos) << key;
  // Two subentries: two objects holding SubentLine.
  std::size_t count = 0;
  // The search restarts one character past each match, so every occurrence of the key is counted
  // once.
  for (std::size_t at = json.find("\"SubentLine\""); at != std::string::npos; at = json.find("\"SubentLine\"", at + 1))
    ++count;
  EXPECT_EQ(count, 2u);
}

// DATA declares 2 columns, so exactly two headings and two units are expected; the unit containing
// double quotes tests JSON escaping.
TEST(CliStructureTest, HeadingsAndUnitsOfASmallFile) {
  const fs::path file = WriteTemp("quillet_cli_small.exf",
                                  "ENTRY            12345   20260101\n"
                                  "SUBENT        12345002   20260101\n"
                                  "BIB\nREACTION   (1-H-1(N,EL),,SIG)\nENDBIB\nNOCOMMON\n"
                                  "DATA                 2          1\n"
                                  "EN         DATA\nMEV        B \"quoted\"\n"
                                  "        1.0        2.0\nENDDATA\nENDSUBENT\nENDENTRY\n");
  const CliRun run = RunCli("structure " + Quote(file.string()) + " --keywords " + KeywordDictionary());
  ASSERT_EQ(run.status, 0) << run.err;
  // The six-space indent of the elements follows from the default indented layout, with the array
  // inside an object inside the top-level array.
  EXPECT_NE(run.out.find("\"Headings\": [\n      \"EN\",\n      \"DATA\"\n    ]"), std::string::npos) << run.out;
  // The unit text B "quoted" must come out with both quotes escaped as \".
  EXPECT_NE(run.out.find("\"B \\\"quoted\\\"\""), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("\"DataRows\": 1"), std::string::npos);
}

// The input stops after NODATA and has two trailing empty lines; the closing records must be added
// and the blank lines dropped.
TEST(CliCompleteTest, WritesTheCompletedTextWithCrLf) {
  const fs::path file = WriteTemp("quillet_cli_incomplete.exf",
                                  "ENTRY            12345   20260101\n"
                                  "SUBENT        12345001   20260101\n"
                                  "BIB\nTITLE      x\nENDBIB\nNOCOMMON\nNODATA\n\n\n");
  const CliRun run = RunCli("complete " + Quote(file.string()));
  ASSERT_EQ(run.status, 0) << run.err;
  // Nine lines: the seven records given (ENTRY through NODATA, indices 0–6) plus ENDSUBENT and
  // ENDENTRY at 7 and 8, each padded to 11 characters.
  const auto lines = quillet::SplitLines(run.out);
  ASSERT_EQ(lines.size(), 9u);
  EXPECT_EQ(lines[7], "ENDSUBENT  ");
  EXPECT_EQ(lines[8], "ENDENTRY   ");
  EXPECT_NE(run.out.find("NODATA\r\nENDSUBENT  \r\nENDENTRY   \r\n"), std::string::npos);
  // No "\n\n" remains, so the empty input lines were not copied to the output.
  EXPECT_EQ(run.out.find("\n\n"), std::string::npos);
}

// The store imported once for this test process.
const std::string& Store() {
  // The store is imported once and shared by later tests. EXPECT is used because ASSERT cannot
  // appear in a lambda that returns a value; on failure the path is still returned, and the tests
  // using it fail on their own.
  static const std::string store = [] {
    const fs::path path = TempDir() / "d4acc1.sqlite";
    const CliRun run = RunCli("import-dictionaries " + Quote((Exfor() / "dictionaries" / "archive-9129").string()) +
                              " -o " + Quote(path.string()));
    EXPECT_EQ(run.status, 0) << run.err;
    return path.string();
  }();
  return store;
}

// Imports into a separate file so this check does not depend on the shared store.
TEST(CliDictionaryTest, ImportReportsEveryDictionary) {
  const fs::path path = TempDir() / "import-report.sqlite";
  const CliRun run = RunCli("import-dictionaries " + Quote((Exfor() / "dictionaries" / "archive-9129").string()) +
                            " -o " + Quote(path.string()));
  ASSERT_EQ(run.status, 0) << run.err;
  // The report line must give the name, the spacing and the row count exactly as written here.
  EXPECT_NE(run.out.find("Dictionary002     41 rows"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("Dictionary227"), std::string::npos);
  EXPECT_TRUE(fs::exists(path));
}

// dict must list at least 30 names for dictionary 002, REACTION among them.
TEST(CliDictionaryTest, DictListsNamesAndLookupFindsCodes) {
  const CliRun list = RunCli("dict " + Quote(Store()) + " 002");
  ASSERT_EQ(list.status, 0) << list.err;
  EXPECT_NE(list.out.find("REACTION"), std::string::npos);
  EXPECT_GE(std::count(list.out.begin(), list.out.end(), '\n'), 30);

  const CliRun found = RunCli("lookup " + Quote(Store()) + " 002 TITLE");
  EXPECT_EQ(found.status, 0) << found.err;
  EXPECT_NE(found.out.find("TRA"), std::string::npos);
  // A missing key gives status 1, not 2; its message may go to either stream, so both are
  // searched.
  const CliRun missing = RunCli("lookup " + Quote(Store()) + " 002 NOSUCHKEY");
  EXPECT_EQ(missing.status, 1);
  EXPECT_NE((missing.out + missing.err).find("does not exist"), std::string::npos);
}

// The keyword list from the archive file and from the imported store must give byte-identical
// JSON. Passing both options is a usage error with status 2.
TEST(CliStructureTest, KeywordsFromTheStoreGiveTheSameStructure) {
  const std::string entry = Quote((Exfor() / "entries" / "20057.txt").string());
  const CliRun fromArchive = RunCli("structure " + entry + " --keywords " + KeywordDictionary());
  const CliRun fromStore = RunCli("structure " + entry + " --db " + Quote(Store()));
  ASSERT_EQ(fromStore.status, 0) << fromStore.err;
  EXPECT_EQ(fromStore.out, fromArchive.out);
  const CliRun both = RunCli("structure " + entry + " --db " + Quote(Store()) + " --keywords " + KeywordDictionary());
  EXPECT_EQ(both.status, 2);
}

// name becomes the test name suffix, and fragment must appear in the standard error text.
struct BadInputCase {
  const char* name;
  std::string arguments;
  std::string fragment;
};

class CliBadInputTest : public ::testing::TestWithParam<BadInputCase> {};

// "{binary}" in the arguments stands for a file with NUL bytes, made when the test runs.
std::string WithBinaryFile(std::string arguments) {
  const std::string mark = "{binary}";
  // Each search starts from the beginning again, which works because the inserted quoted path
  // never contains the mark; every occurrence rewrites the same file.
  for (auto at = arguments.find(mark); at != std::string::npos; at = arguments.find(mark)) {
    // The explicit length of 8 keeps the bytes after the embedded NUL, which a plain C-string
    // constructor would cut off after "ENTRY".
    const fs::path binary = WriteTemp("binary.exf", std::string("ENTRY\0\x01\x02", 8));
    arguments.replace(at, mark.size(), Quote(binary.string()));
  }
  return arguments;
}

// Bad input must give status 2, nothing on standard output, and a standard error with exactly one
// newline, that is, a single message line.
TEST_P(CliBadInputTest, OneClearMessageAndStatusTwo) {
  const CliRun run = RunCli(WithBinaryFile(GetParam().arguments));
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.out, "");
  EXPECT_NE(run.err.find(GetParam().fragment), std::string::npos) << run.err;
  EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
}

// Several cases pass the binary file together with a different fault. Since a binary entry alone
// would give "not a text file", the expected fragments require the option or dictionary fault to
// be the one reported. The lambda turns each name into the test name, so names may hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, CliBadInputTest,
    ::testing::Values(
        BadInputCase{"missing_file", "structure /nonexistent/x.exf --keywords " + KeywordDictionary(), "does not exist"},
        BadInputCase{"binary_file", "structure {binary} --keywords " + KeywordDictionary(),
                     "not a text file"},
        BadInputCase{"folder", "complete /tmp", "is a folder"},
        BadInputCase{"missing_dictionary", "structure {binary} --keywords /nonexistent/dict",
                     "does not exist"},
        BadInputCase{"not_a_dictionary",
                     "structure {binary} --keywords " + Quote((Exfor() / "entries" / "11448.txt").string()),
                     "not an archive dictionary"},
        BadInputCase{"no_keywords_option", "structure {binary}", "Usage"},
        BadInputCase{"complete_binary", "complete {binary}", "not a text file"},
        BadInputCase{"unknown_command", "frobnicate", "unknown command"},
        BadInputCase{"store_missing", "structure {binary} --db /nonexistent/store.sqlite", "store"},
        BadInputCase{"dict_store_missing", "dict /nonexistent/store.sqlite 002", "store"},
        BadInputCase{"format_keyword_without_keyword", "format-keyword --author", "Usage"},
        BadInputCase{"format_keyword_unknown_option", "format-keyword COMMENT --wrap", "unknown option"},
        BadInputCase{"format_keyword_two_keywords", "format-keyword COMMENT TITLE", "more than one keyword"},
        BadInputCase{"format_keyword_too_long", "format-keyword VERYLONGKEYWORD", "not a keyword"},
        BadInputCase{"rewrite_keywords_without_file", "rewrite-keywords", "Usage"},
        BadInputCase{"rewrite_keywords_missing_file", "rewrite-keywords /nonexistent/x.exf", "does not exist"},
        BadInputCase{"rewrite_keywords_unknown_option", "rewrite-keywords {binary} --wrap", "unexpected argument"}),
    [](const auto& info) { return std::string(info.param.name); });

// format-keyword reads its text from standard input.
CliRun RunCliWithInput(const std::string& arguments, const std::string& input) {
  // The input goes through a file in the temp folder, which is overwritten on each call, and the
  // shell redirects it to standard input.
  const fs::path in = WriteTemp("stdin", input);
  const fs::path out = TempDir() / "stdout";
  const fs::path err = TempDir() / "stderr";
  const std::string command = std::string(QUILLET_CLI) + " " + arguments + " >" + Quote(out.string()) + " 2>" +
                              Quote(err.string()) + " <" + Quote(in.string());
  const int raw = std::system(command.c_str());
  CliRun run;
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  run.out = ReadAll(out);
  run.err = ReadAll(err);
  return run;
}

// output is the exact expected standard output, CR LF line ends included.
struct FormatKeywordCase {
  const char* name;
  std::string arguments;
  std::string input;
  std::string output;
};

class CliFormatKeywordTest : public ::testing::TestWithParam<FormatKeywordCase> {};

// The output is compared byte for byte, and standard error must stay empty.
TEST_P(CliFormatKeywordTest, PrintsTheRecordsWithCrLf) {
  const FormatKeywordCase& c = GetParam();
  const CliRun run = RunCliWithInput("format-keyword " + c.arguments, c.input);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.out, c.output);
}

// In comment_wrapped the text wraps at 66 columns with an 11-column indent. The first line is 11 +
// 53 = 64 characters, and adding " the" would reach 68. The second line is 11 + 51 = 62, and "
// used." would reach 68, so "used." moves to a third line. Input with only blanks gives no records
// at all. The non-ASCII bytes must pass through unchanged.
INSTANTIATE_TEST_SUITE_P(
    Cases, CliFormatKeywordTest,
    ::testing::Values(
        FormatKeywordCase{"comment_wrapped",
                          "COMMENT",
                          "The cross sections were normalised to the standard\r\n"
                          "of the U-235 fission cross section; O'Neil's data were used.\r\n",
                          "COMMENT    The cross sections were normalised to the standard of\r\n"
                          "           the U-235 fission cross section; O'Neil's data were\r\n"
                          "           used.\r\n"},
        FormatKeywordCase{"code_after_text", "DETECTOR", "Detector:\n(NAICR) NaI crystal\n",
                          "DETECTOR   Detector:\r\n           (NAICR) NaI crystal\r\n"},
        FormatKeywordCase{"pointers", "REACTION --pointer", "1(92-U-235(N,F),,SIG)\n(92-U-238(N,F),,SIG)\n",
                          "REACTION  1(92-U-235(N,F),,SIG)\r\n           (92-U-238(N,F),,SIG)\r\n"},
        FormatKeywordCase{"author_list", "AUTHOR --author", "a.b.smith; c.d.jones and e.f.brown\n",
                          "AUTHOR     (A.B.Smith  C.D.Jones,E.F.Brown)\r\n"},
        FormatKeywordCase{"author_list_spaced", "--space --author AUTHOR", "a.b.smith, c.d.jones and e.f.brown",
                          "AUTHOR     (A.B.Smith, C.D.Jones, E.F.Brown)\r\n"},
        FormatKeywordCase{"cyrillic_bytes_kept", "TITLE", "\xC8\xE2\xE0\xED\xEE\xE2 text\n",
                          "TITLE      \xC8\xE2\xE0\xED\xEE\xE2 text\r\n"},
        FormatKeywordCase{"no_text_no_records", "COMMENT", "\n  \n", ""}),
    [](const auto& info) { return std::string(info.param.name); });

// Runs a shell command line around quillet-cli ("{cli}" stands for it); standard error is kept.
CliRun RunShell(std::string command) {
  // Only standard error is captured; the command itself decides where standard output goes, so out
  // stays empty.
  const fs::path err = TempDir() / "stderr";
  // Every caller includes "{cli}". Without it, find returns npos and replace throws
  // std::out_of_range.
  command.replace(command.find("{cli}"), 5, QUILLET_CLI);
  const int raw = std::system((command + " 2>" + Quote(err.string())).c_str());
  CliRun run;
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  run.err = ReadAll(err);
  return run;
}

// A FIFO would make the reader wait for a writer forever, a device would never end: both are
// refused by name before they are opened.
TEST(CliHostileInputTest, AFifoOrADeviceIsNotARegularFile) {
  // The FIFO has no writer, so opening it for reading would block; the test passes only if the CLI
  // rejects it first.
  const fs::path fifo = TempDir() / "fifo.exf";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  // Covers a FIFO and a device as the entry, a device as the keyword dictionary, and a FIFO as the
  // store.
  for (const std::string& arguments :
       {"complete " + Quote(fifo.string()), std::string("complete /dev/zero"),
        "structure " + Quote(fifo.string()) + " --keywords " + KeywordDictionary(),
        std::string("structure /dev/null --keywords /dev/zero"), "dict " + Quote(fifo.string()) + " 002"}) {
    const CliRun run = RunCli(arguments);
    EXPECT_EQ(run.status, 2) << arguments;
    EXPECT_NE(run.err.find("is not a regular file"), std::string::npos) << arguments << ": " << run.err;
  }
}

// Standard output on a full disk (/dev/full answers every write with ENOSPC).
TEST(CliHostileInputTest, AWriteErrorIsReportedWithItsCause) {
  // A tiny entry is enough, because any first write to /dev/full fails.
  const fs::path file = WriteTemp("full.exf", "ENTRY\nSUBENT        12345001\nNOSUBENT      12345002\n");
  // lookup with a missing key normally exits with 1; on a full disk the write failure must take
  // precedence and give 2.
  for (const std::string& arguments :
       {"complete " + Quote(file.string()), "structure " + Quote(file.string()) + " --keywords " + KeywordDictionary(),
        "dict " + Quote(Store()) + " 002", "lookup " + Quote(Store()) + " 002 NOSUCHKEY"}) {
    const CliRun run = RunShell("{cli} " + arguments + " >/dev/full");
    EXPECT_EQ(run.status, 2) << arguments;
    EXPECT_NE(run.err.find("Cannot write the output: " + std::string(std::strerror(ENOSPC))), std::string::npos)
        << arguments << ": " << run.err;
  }
  // Here the input arrives through a pipe instead of a file.
  const CliRun keyword = RunShell("echo text | {cli} format-keyword TITLE >/dev/full");
  EXPECT_EQ(keyword.status, 2);
  EXPECT_NE(keyword.err.find("Cannot write the output"), std::string::npos) << keyword.err;
}

// The commands that once reported success for an answer the disk did not take, and a small answer
// that is only written when the program ends.
TEST(CliHostileInputTest, NoCommandReportsSuccessForOutputNotWritten) {
  // Each of these commands must give status 2 and a message ending with the cause and a full stop,
  // even --help with its short answer.
  const std::string entry = Quote((Exfor() / "entries" / "10115.txt").string());
  for (const std::string& arguments :
       {"reactions " + entry, "table " + entry + " 002", "rewrite-tables " + entry, std::string("--help")}) {
    const CliRun run = RunShell("{cli} " + arguments + " >/dev/full");
    EXPECT_EQ(run.status, 2) << arguments;
    EXPECT_NE(run.err.find("Cannot write the output: " + std::string(std::strerror(ENOSPC)) + "."), std::string::npos)
        << arguments << ": " << run.err;
  }
}

// A folder on standard input cannot be read: that is said, not taken for an empty text.
TEST(CliHostileInputTest, AnUnreadableStandardInputIsReported) {
  // The shell can open a directory for reading, but reading it fails with EISDIR; the CLI must
  // report that instead of treating it as empty text.
  const CliRun run = RunShell("{cli} format-keyword TITLE <" + Quote(TempDir().string()) + " >/dev/null");
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.err.find("Cannot read the standard input: " + std::string(std::strerror(EISDIR)) + "."),
            std::string::npos)
      << run.err;
}

TEST(CliHostileInputTest, TheStoreGoesOnlyIntoARegularFile) {
  const std::string archive = Quote((Exfor() / "dictionaries" / "archive-9129").string());
  fs::create_directories(TempDir() / "store-folder");
  // A folder and a character device as the store target must both be refused, and both must still
  // exist unchanged afterwards.
  for (const std::string& target : {(TempDir() / "store-folder").string(), std::string("/dev/null")}) {
    const CliRun run = RunCli("import-dictionaries " + archive + " -o " + Quote(target));
    EXPECT_EQ(run.status, 2) << target;
    EXPECT_NE(run.err.find("is not a regular file"), std::string::npos) << run.err;
  }
  EXPECT_TRUE(fs::is_directory(TempDir() / "store-folder"));
  EXPECT_TRUE(fs::is_character_file("/dev/null"));
}

// One dictionary file is emptied and another removed. Both must be named, counted as 2, and no
// store file may be left behind.
TEST(CliHostileInputTest, AnArchiveWithAnEmptyDictionaryFileFailsTheImport) {
  const fs::path archive = TempDir() / "archive";
  fs::create_directories(archive);
  fs::copy(Exfor() / "dictionaries" / "archive-9129", archive,
           fs::copy_options::overwrite_existing | fs::copy_options::recursive);
  // Opening with trunc and closing at once leaves a zero-byte file.
  std::ofstream(archive / "DICT_ARC_NEW.024", std::ios::binary | std::ios::trunc).close();
  fs::remove(archive / "DICT_ARC_NEW.025");
  const fs::path store = TempDir() / "incomplete.sqlite";
  const CliRun run = RunCli("import-dictionaries " + Quote(archive.string()) + " -o " + Quote(store.string()));
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.err.find("DICT_ARC_NEW.024: File"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("is empty"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("DICT_ARC_NEW.025"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("2 dictionary files could not be read"), std::string::npos) << run.err;
  EXPECT_FALSE(fs::exists(store));
}

// The second half of a copy of the store is overwritten with one repeated byte; reading from it
// must be reported as damage, with nothing on standard output.
TEST(CliHostileInputTest, ADamagedStoreIsReportedAsDamaged) {
  const fs::path damaged = TempDir() / "damaged.sqlite";
  fs::copy_file(Store(), damaged, fs::copy_options::overwrite_existing);
  const auto size = static_cast<long>(fs::file_size(damaged));
  {
    // The enclosing block closes the stream, so the bytes are on disk before the CLI runs.
    std::fstream file(damaged, std::ios::binary | std::ios::in | std::ios::out);
    const std::string garbage(static_cast<std::size_t>(size / 2), '\x5a');
    // Writing starts at size minus size/2, so the overwritten bytes end exactly at the end of the
    // file.
    file.seekp(size - static_cast<long>(garbage.size()));
    file.write(garbage.data(), static_cast<std::streamsize>(garbage.size()));
  }
  for (const std::string& arguments : {"dict " + Quote(damaged.string()) + " 024",
                                       "lookup " + Quote(damaged.string()) + " 002 TITLE"}) {
    const CliRun run = RunCli(arguments);
    EXPECT_EQ(run.status, 2) << arguments;
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find("is damaged"), std::string::npos) << run.err;
  }
}

// Subentry 002 declares 2 columns and 2 rows. Its first row splits a number from its exponent
// inside field one, and its second row carries a third value beyond the declared columns. Subentry
// 003 has no DATA, for the failure case.
const char kSmallTable[] =
    "ENTRY            12345   20260101\n"
    "SUBENT        12345002   20260101\n"
    "BIB\nREACTION   (1-H-1(N,EL),,SIG)\nENDBIB\nNOCOMMON\n"
    "DATA                 2          2\n"
    "EN         DATA\nMEV        B\n"
    " 1.5    -3  7\n"
    "        1.0        2.0        3.0 66666666666012345002    9\n"
    "ENDDATA              4          0\nENDSUBENT\n"
    "SUBENT        12345003   20260101\nBIB\nENDBIB\nNOCOMMON\nNODATA\nENDSUBENT\nENDENTRY\n";

// Only the two declared columns are printed. " 1.5    -3" becomes 1.5E-3, " 7" becomes "7.", and
// the extra value of the second row is left out.
TEST(CliTableTest, PrintsTheSheetTabSeparated) {
  const fs::path file = WriteTemp("quillet_cli_table.exf", kSmallTable);
  const CliRun run = RunCli("table " + Quote(file.string()) + " 002");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "EN\tDATA\nMEV\tB\n1.5E-3\t7.\n1.0\t2.0\n");
}

// Values keep the spelling they have in the file, such as "500." and "0.26".
TEST(CliTableTest, RealEntryFirstRowsAsTheFileHoldsThem) {
  const CliRun run = RunCli("table " + Quote((Exfor() / "entries" / "11448.txt").string()) + " 002");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "EN-MIN\tEN-MAX\tDATA\tDATA-ERR\nKEV\tKEV\tMB\tMB\n500.\t600.\t0.26\t0.05\n");
}

struct TableFailureCase {
  const char* name;
  const char* subentry;
};

class CliTableFailureTest : public ::testing::TestWithParam<TableFailureCase> {};

// Every failing subentry gives status 2, no output, and a message with the program prefix.
TEST_P(CliTableFailureTest, ExitsWithTwo) {
  const fs::path file = WriteTemp("quillet_cli_table_missing.exf", kSmallTable);
  const CliRun run = RunCli("table " + Quote(file.string()) + " " + GetParam().subentry);
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.out, "");
  EXPECT_NE(run.err.find("quillet-cli: "), std::string::npos);
}

// The missing_number case appends an empty word, so the command ends with no subentry argument at
// all.
INSTANTIATE_TEST_SUITE_P(Cases, CliTableFailureTest,
                         ::testing::Values(TableFailureCase{"no_such_subentry", "004"},
                                           TableFailureCase{"no_data_section", "003"},
                                           TableFailureCase{"missing_number", ""}),
                         [](const auto& info) { return std::string(info.param.name); });

// A DATA section that declares 19 columns is refused with a message, as a COMMON one is.
TEST(CliTableTest, MoreThanEighteenColumnsAreRefused) {
  std::string text = "ENTRY            12345   20260101\nSUBENT        12345002   20260101\nBIB\nENDBIB\nNOCOMMON\n"
                     "DATA                19          1\n";
  // 19 columns at 6 fields a record is 3 full records plus 1 field, so three records of 66
  // characters and one of 11 are written.
  for (int record = 0; record < 4; ++record) text += std::string(record < 3 ? 66 : 11, 'X') + "\n";
  text += "ENDDATA\nENDSUBENT\nENDENTRY\n";
  const fs::path file = WriteTemp("quillet_cli_table_wide.exf", text);
  const CliRun run = RunCli("table " + Quote(file.string()) + " 002");
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.out, "");
  EXPECT_NE(run.err.find("The DATA section has more than 18 columns and cannot be edited"), std::string::npos)
      << run.err;
}

// "Sort" of the main window reads EXFOR's notation: corpus 10069 subentry 002 reversed comes back in
// the order of the file.
TEST(CliSortTest, ExforNotationIsSortedByValue) {
  const std::string original = ReadAll(Exfor() / "corpus" / "10069.txt");
  std::vector<std::string> lines;
  // Splits into lines that keep their '\n', so joining them again gives back the exact text.
  for (std::size_t start = 0; start < original.size();) {
    const std::size_t end = original.find('\n', start);
    lines.push_back(original.substr(start, end == std::string::npos ? std::string::npos : end + 1 - start));
    start = end == std::string::npos ? original.size() : end + 1;
  }
  // The first ten rows of subentry 002 (one record a row) in reverse.
  const auto first = std::find_if(lines.begin(), lines.end(), [](const std::string& l) {
    // rfind with position 0 matches only at the start, so this finds the first line beginning with
    // the first data row.
    return l.rfind("   .4726+00", 0) == 0;
  });
  ASSERT_NE(first, lines.end());
  // Requires at least ten lines from the match onwards.
  std::vector<std::string> rows(first, first + 10);
  std::vector<std::string> reversed(rows.rbegin(), rows.rend());
  // Each line keeps its identification columns: reverse only columns 1-66.
  std::vector<std::string> mixed = rows;
  // substr(66) keeps the identification columns, the line end included, at their original
  // positions, so only the data part is out of order.
  for (std::size_t i = 0; i < rows.size(); ++i) mixed[i] = reversed[i].substr(0, 66) + rows[i].substr(66);
  std::copy(mixed.begin(), mixed.end(), first);
  std::string text;
  for (const std::string& line : lines) text += line;
  const fs::path file = WriteTemp("quillet_cli_sort_10069.exf", text);
  // The key is given by heading name rather than column number.
  const CliRun run = RunCli("sort " + Quote(file.string()) + " 002 --keys EN");
  ASSERT_EQ(run.status, 0) << run.err;
  // Each original row's data part must appear before the next one's, so the file order is
  // restored.
  for (std::size_t i = 1; i < rows.size(); ++i) {
    const std::size_t before = run.out.find(rows[i - 1].substr(0, 66));
    const std::size_t after = run.out.find(rows[i].substr(0, 66));
    ASSERT_NE(before, std::string::npos);
    ASSERT_NE(after, std::string::npos);
    EXPECT_LT(before, after) << rows[i];
  }
}

// The expected records show each value right-aligned in 11 columns, the exponent joined as 1.5E-3,
// the third value of the second row dropped, ENDDATA without its counts, and CR LF line ends.
TEST(CliRewriteTablesTest, WritesTheTablesBackAndEverythingElseAsItWas) {
  const fs::path file = WriteTemp("quillet_cli_rewrite.exf", kSmallTable);
  const CliRun run = RunCli("rewrite-tables " + Quote(file.string()));
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("DATA                 2          2\r\n"
                         "EN         DATA       \r\n"
                         "MEV        B          \r\n"
                         "     1.5E-3         7.\r\n"
                         "        1.0        2.0\r\n"
                         "ENDDATA    \r\n"
                         "ENDSUBENT\r\n"),
            std::string::npos)
      << run.out;
  // The second subentry, which has no table, only gains CR LF line ends.
  const std::string rest =
      "SUBENT        12345003   20260101\r\nBIB\r\nENDBIB\r\nNOCOMMON\r\nNODATA\r\nENDSUBENT\r\nENDENTRY\r\n";
  EXPECT_TRUE(run.out.ends_with(rest)) << run.out;
}

// Leaves no files behind.
class TempDirCleanup : public ::testing::Environment {
 public:
  // Runs once after all tests and deletes the process's temp folder.
  void TearDown() override { fs::remove_all(TempDir()); }
};
// Registered during static initialization, before the tests run; gtest takes ownership of the
// environment.
const auto* const kCleanup = ::testing::AddGlobalTestEnvironment(new TempDirCleanup);

}  // namespace

// rewrite-keywords: every BIB keyword read into its dialog text and written back; lines outside the
// keywords (and a keyword record without text) stay as they are.
TEST(CliRewriteKeywordsTest, WritesEveryKeywordBackWithCrLf) {
  // The input mixes identification columns on REACTION, a continuation with a pointer, upper-case
  // author names, a double space and a line break in COMMENT, and MONITOR without text.
  const fs::path file = WriteTemp("rewrite.exf",
                                  "ENTRY            12345   20260101\n"
                                  "SUBENT        12345002   20260101\n"
                                  "BIB                  3          9\n"
                                  "REACTION  M(53-I-127(N,P)52-TE-127-M,,SIG,,FIS)                   1234500200003\n"
                                  "METHOD     (BSPEC) The measurement of the disintegration rate of\n"
                                  "            127mTe was performed\n"
                                  "          M(ACTIV) 4 or 10 daily irradiations\n"
                                  "AUTHOR     (A.B.SMITH, C.D.JONES) Compiled (in part)\n"
                                  "COMMENT    Measured  relative to\n"
                                  "           the standard.\n"
                                  "MONITOR\n"
                                  "ENDBIB               9          0\n"
                                  "ENDSUBENT\n");
  const CliRun run = RunCli("rewrite-keywords " + Quote(file.string()));
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  // In the expected output, REACTION loses its identification columns, the author names lose the
  // space after the comma and change case, COMMENT is joined into one line, and MONITOR stays as
  // it is.
  EXPECT_EQ(run.out,
            "ENTRY            12345   20260101\r\n"
            "SUBENT        12345002   20260101\r\n"
            "BIB                  3          9\r\n"
            "REACTION  M(53-I-127(N,P)52-TE-127-M,,SIG,,FIS)\r\n"
            "METHOD     (BSPEC) The measurement of the disintegration rate of\r\n"
            "            127mTe was performed\r\n"
            "          M(ACTIV) 4 or 10 daily irradiations\r\n"
            "AUTHOR     (A.B.Smith,C.D.Jones) Compiled (in part)\r\n"
            "COMMENT    Measured relative to the standard.\r\n"
            "MONITOR\r\n"
            "ENDBIB               9          0\r\n"
            "ENDSUBENT\r\n");
  // --space keeps ", " between author names.
  const CliRun spaced = RunCli("rewrite-keywords --space " + Quote(file.string()));
  EXPECT_NE(spaced.out.find("AUTHOR     (A.B.Smith, C.D.Jones) Compiled (in part)\r\n"), std::string::npos);
}

// Pointer 1 is a combination of four codes, expected as the pattern (((1)/(2))//((3)/(4))). Each
// single reaction lists SF1 to SF9, with empty strings for empty subfields.
TEST(CliReactionsTest, PointersAndCombinationsOfARealEntry) {
  const CliRun run = RunCli("reactions " + Quote((Exfor() / "entries" / "13448.txt").string()));
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  const std::string& json = run.out;
  for (const char* piece :
       {"\"subentry\": \"13448002\",\n    \"pointer\": \"1\",\n    \"code\": "
        "\"(((92-U-235(N,F)ELEM/MASS,CUM,FY,,FST)/(92-U-235(N,F)42-MO-99,CUM,FY,,FST))//"
        "((92-U-235(N,F)ELEM/MASS,CUM,FY,,MXW)/(92-U-235(N,F)42-MO-99,CUM,FY,,MXW)))\"",
        "\"combination\": \"(((1)/(2))//((3)/(4)))\"",
        "\"pointer\": \"2\",\n    \"code\": \"(92-U-235(N,F)ELEM/MASS,CUM,FY,,FST)\"",
        "\"SF1\": \"92-U-235\",\n        \"SF2\": \"N\",\n        \"SF3\": \"F\",\n        \"SF4\": \"ELEM/MASS\",\n"
        "        \"SF5\": \"CUM\",\n        \"SF6\": \"FY\",\n        \"SF7\": \"\",\n        \"SF8\": \"FST\",\n"
        "        \"SF9\": \"\""})
    EXPECT_NE(json.find(piece), std::string::npos) << piece;
}

// Pointer 2 has unbalanced parentheses. Its error goes into the JSON, the other pointers are still
// written, and the status is 1.
TEST(CliReactionsTest, UnreadableCodeGivesErrorAndExitOneAfterTheOthers) {
  const fs::path file = WriteTemp("quillet_cli_reactions.exf",
                                  "ENTRY            12345   20260101\n"
                                  "SUBENT        12345002   20260101\n"
                                  "BIB\n"
                                  "REACTION  1(94-PU-239(N,F),,SIG)\n"
                                  "          2(94-PU-239(N,F)\n"
                                  "          3((94-PU-239(N,F),,SIG)/ (92-U-235(N,F),,SIG))\n"
                                  "ENDBIB\nNOCOMMON\nNODATA\nENDSUBENT\nENDENTRY\n");
  const CliRun run = RunCli("reactions " + Quote(file.string()));
  EXPECT_EQ(run.status, 1) << run.err;
  EXPECT_NE(run.out.find("\"pointer\": \"1\",\n    \"code\": \"(94-PU-239(N,F),,SIG)\",\n    \"reactions\": ["),
            std::string::npos)
      << run.out;
  EXPECT_NE(run.out.find("\"pointer\": \"2\",\n    \"code\": \"(94-PU-239(N,F)\",\n    \"error\": \"unbalanced"),
            std::string::npos)
      << run.out;
  // The space after "/" in pointer 3 is removed in the code printed.
  EXPECT_NE(run.out.find("\"code\": \"((94-PU-239(N,F),,SIG)/(92-U-235(N,F),,SIG))\""), std::string::npos);
  EXPECT_NE(run.out.find("\"combination\": \"((1)/(2))\""), std::string::npos);
}

// The file name contains a space, which Quote keeps as one argument.
TEST(CliReactionsTest, MissingFileIsBadInput) {
  const CliRun run = RunCli("reactions " + Quote((TempDir() / "no such file.exf").string()));
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.out, "");
  EXPECT_NE(run.err.find("quillet-cli: "), std::string::npos);
}

// Uses a store of its own, so the reaction lists do not depend on the shared one.
TEST(CliBuildReactionDataTest, WritesTheListFilesAndTheExamples) {
  const fs::path store = TempDir() / "reaction_data.sqlite";
  const fs::path out = TempDir() / "reaction_data_out";
  const CliRun import = RunCli("import-dictionaries " +
                               Quote((Exfor() / "dictionaries" / "archive-9129").string()) + " -o " +
                               Quote(store.string()));
  ASSERT_EQ(import.status, 0) << import.err;
  const CliRun run = RunCli("build-reaction-data --db " + Quote(store.string()) + " --entries " +
                            Quote((Exfor() / "entries").string()) + " --out " + Quote(out.string()));
  ASSERT_EQ(run.status, 0) << run.err;
  for (const char* line : {"allSF3.txt: ", "allSf7.txt: ", "allSF5.txt: ", "allSF6.txt: ", "allSF8.txt: ",
                           "REACSTR: ", " unreadable codes left out"})
    EXPECT_NE(run.out.find(line), std::string::npos) << line << "\n" << run.out;
  const std::string sf3 = ReadAll(out / "allSF3.txt");
  // allSF3.txt must begin with "*-".
  EXPECT_EQ(sf3.rfind("*-", 0), 0u) << sf3.substr(0, 40);
  EXPECT_NE(sf3.find("\r\n*-N\r\n"), std::string::npos);
  const std::string sf6 = ReadAll(out / "allSF6.txt");
  EXPECT_NE(sf6.find("\r\nSIG - "), std::string::npos);
  // The REACSTR line must report rows, not zero.
  EXPECT_EQ(run.out.find("REACSTR: 0 rows"), std::string::npos);
}

// The missing store must be named in the message.
TEST(CliBuildReactionDataTest, MissingStoreOrEntriesIsBadInput) {
  const CliRun noStore = RunCli("build-reaction-data --db " + Quote((TempDir() / "none.sqlite").string()) +
                                " --entries " + Quote((Exfor() / "entries").string()) + " --out " +
                                Quote((TempDir() / "x").string()));
  EXPECT_EQ(noStore.status, 2);
  EXPECT_NE(noStore.err.find("none.sqlite"), std::string::npos) << noStore.err;
  // The store x does not exist either, yet the expected message is about the entries folder.
  const CliRun noEntries =
      RunCli("build-reaction-data --db x --entries " + Quote((TempDir() / "no folder").string()) + " --out y");
  EXPECT_EQ(noEntries.status, 2);
  EXPECT_NE(noEntries.err.find("No folder of entries"), std::string::npos) << noEntries.err;
  // --entries and --out are missing, which gives status 2.
  EXPECT_EQ(RunCli("build-reaction-data --db x").status, 2);
}

// The output folder name contains a space; after success, no folder with the ".part" suffix may
// remain.
TEST(CliBuildLexforHelpTest, WritesThePagesAndReportsWhatItBuilt) {
  const fs::path out = TempDir() / "LEXFOR HELP";
  const CliRun run = RunCli("build-lexfor-help " + Quote((Exfor() / "docs").string()) + " " + Quote(out.string()) +
                            " --keywords " + KeywordDictionary());
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find(" LEXFOR topics, "), std::string::npos) << run.out;
  EXPECT_FALSE(fs::exists(out.string() + ".part"));
  const std::string contents = ReadAll(out / "index.htm");
  EXPECT_NE(contents.find("href=\"Institute1.htm\""), std::string::npos);
  EXPECT_NE(ReadAll(out / "Institute1.htm").find("INSTITUTE. Designates the laboratory"), std::string::npos);
  EXPECT_NE(ReadAll(out / "lexfor-absorption.htm").find("Absorption is the sum of all energetically possible"),
            std::string::npos);
}

// A docs folder without lexfor.txt must fail, name that file, and create neither the output folder
// nor its ".part" form.
TEST(CliBuildLexforHelpTest, MissingManualsLeaveNoFolder) {
  const fs::path docs = TempDir() / "docs without lexfor";
  fs::create_directories(docs);
  WriteTemp("docs without lexfor/exfor-formats-manual.txt", "Chapter 7\n");
  const fs::path out = TempDir() / "no help";
  const CliRun run = RunCli("build-lexfor-help " + Quote(docs.string()) + " " + Quote(out.string()) + " --keywords " +
                            KeywordDictionary());
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.err.find("lexfor.txt"), std::string::npos) << run.err;
  EXPECT_FALSE(fs::exists(out));
  EXPECT_FALSE(fs::exists(out.string() + ".part"));
  // Manuals without the structure of the EXFOR manuals build nothing either.
  WriteTemp("docs without lexfor/lexfor.txt", "Just some text.\n");
  // lexfor.txt now exists but has no recognisable topics, so the build still fails and leaves no
  // folder.
  const CliRun empty = RunCli("build-lexfor-help " + Quote(docs.string()) + " " + Quote(out.string()) +
                              " --keywords " + KeywordDictionary());
  EXPECT_EQ(empty.status, 2);
  EXPECT_NE(empty.err.find("No LEXFOR topics"), std::string::npos) << empty.err;
  EXPECT_FALSE(fs::exists(out));
  // The output folder argument is missing, which gives status 2.
  EXPECT_EQ(RunCli("build-lexfor-help " + Quote(docs.string())).status, 2);
}
namespace {

// Already uses CR LF, so a sorted result can be compared byte for byte. Each data row is 33
// characters plus CR LF, 35 bytes in all. EN is written in two notations, and two rows share EN
// 2.0 but differ in ANG.
const char* const kSortPage =
    "ENTRY            12345   20200101\r\n"
    "SUBENT        12345002   19990101\r\n"
    "BIB                  1          1\r\n"
    "ENDBIB               1\r\n"
    "NOCOMMON\r\n"
    "DATA                 3          4\r\n"
    "EN         DATA       ANG\r\n"
    "MEV        MB         DEG\r\n"
    "        2.0        5.1        30.\r\n"
    "       10.0        5.2        30.\r\n"
    "    1.5E+00        5.3        30.\r\n"
    "        2.0        5.4        20.\r\n"
    "ENDDATA              6\r\n"
    "ENDSUBENT\r\n"
    "ENDENTRY             1\r\n";

// Sorts by EN, then by column 3. 1.5E+00 is read as 1.5 and comes first. The two 2.0 rows follow
// with ANG 20 before 30, and 10.0 comes last, which is numeric order. The replacement covers all
// four rows, 4 × 35 bytes.
TEST(CliSortTest, SortsTheTableByNumbersAndKeepsEveryOtherLine) {
  const fs::path file = WriteTemp("sort.exf", kSortPage);
  const CliRun run = RunCli("sort " + Quote(file.string()) + " 002 --keys EN,3");
  ASSERT_EQ(run.status, 0) << run.err;
  const std::string expected = std::string(kSortPage)
                                   .replace(std::string(kSortPage).find("        2.0        5.1"), 4 * 35,
                                            "    1.5E+00        5.3        30.\r\n"
                                            "        2.0        5.4        20.\r\n"
                                            "        2.0        5.1        30.\r\n"
                                            "       10.0        5.2        30.\r\n");
  EXPECT_EQ(run.out, expected);
}

TEST(CliSortTest, BadKeysAndSubentries) {
  const fs::path file = WriteTemp("sort2.exf", kSortPage);
  // The cases are column 4 of 3, an unknown heading, an absent subentry, a repeated key, and no
  // --keys.
  for (const char* arguments : {" 002 --keys 4", " 002 --keys NOSUCH", " 003 --keys 1", " 002 --keys 1,2,3,1",
                                       " 002"}) {
    const CliRun run = RunCli("sort " + Quote(file.string()) + arguments);
    EXPECT_EQ(run.status, 2) << arguments;
    EXPECT_FALSE(run.err.empty()) << arguments;
  }
}

}  // namespace

namespace {

// Apart from the line ends, an entry already in order must come back unchanged.
TEST(CliOrderTest, ARealEntryComesBackLineForLine) {
  const fs::path entry = Exfor() / "entries" / "11448.txt";
  const CliRun run = RunCli("order " + Quote(entry.string()));
  ASSERT_EQ(run.status, 0) << run.err;
  // The entry has LF line ends; the tool writes CR LF.
  std::string expected;
  // Adds CR before every LF.
  for (char c : ReadAll(entry)) {
    if (c == '\n') expected += '\r';
    expected += c;
  }
  EXPECT_EQ(run.out, expected);
}

TEST(CliOrderTest, IdentificationsAndCountsOfAnUnorderedFile) {
  const fs::path file = WriteTemp("order.exf", kSortPage);
  const CliRun run = RunCli("order " + Quote(file.string()));
  ASSERT_EQ(run.status, 0) << run.err;
  // DATA is the fifth record of subentry 002, counting SUBENT as 1. The 66 data columns plus 13
  // identification characters plus a blank make up 80 columns.
  EXPECT_NE(run.out.find("DATA                 3          4                                 1234500200005 \r\n"),
            std::string::npos);
  EXPECT_NE(run.out.find("ENDENTRY             1          0                                 1234599999999 \r\n"),
            std::string::npos);
  // order without a file gives status 2.
  EXPECT_EQ(RunCli("order").status, 2);
}

}  // namespace

namespace {

// The built-in checker from the command line: one "FILE:LINE:COLUMN: error: MESSAGE" line per
// finding, status 0 without errors, 1 with errors, 2 when the input cannot be read.
TEST(CliCheckTest, AnAcceptedEntryPassesWithStatusZero) {
  // An entry with no errors gives status 0, no error lines, and an empty standard error.
  const std::string entry = (Exfor() / "entries" / "10115.txt").string();
  const CliRun run = RunCli("check " + Quote(entry) + " --db " + Quote(Store()));
  EXPECT_EQ(run.status, 0) << run.out << run.err;
  EXPECT_EQ(run.out.find(": error: "), std::string::npos) << run.out;
  EXPECT_EQ(run.err, "");
}

TEST(CliCheckTest, ErrorsArePrintedAtTheirLineWithStatusOne) {
  std::string text = ReadAll(Exfor() / "entries" / "10115.txt");
  const std::size_t institute = text.find("INSTITUTE ");
  ASSERT_NE(institute, std::string::npos);
  text.replace(institute, 10, "INSTITUTO ");
  // The line number is the count of newlines before the keyword plus one; the column is 1 because
  // the keyword starts the record.
  const std::size_t line = static_cast<std::size_t>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(institute), '\n')) + 1;
  const fs::path file = WriteTemp("faulty.exf", text);
  const CliRun run = RunCli("check " + Quote(file.string()) + " --db " + Quote(Store()));
  EXPECT_EQ(run.status, 1) << run.err;
  EXPECT_NE(run.out.find(file.string() + ":" + std::to_string(line) + ":1: error: Unknown keyword \"INSTITUTO\".\n"),
            std::string::npos)
      << run.out;
}

TEST(CliCheckTest, WarningsAloneKeepStatusZero) {
  std::string text = ReadAll(Exfor() / "entries" / "10115.txt");
  // A record identification with the wrong sequence number: a warning.
  const std::size_t value = text.find(" 2.30       0.19");
  ASSERT_NE(value, std::string::npos);
  const std::size_t sequence = text.find("1011500200017", value);
  ASSERT_NE(sequence, std::string::npos);
  text.replace(sequence, 13, "1011500200099");
  const fs::path file = WriteTemp("warned.exf", text);
  const CliRun run = RunCli("check " + Quote(file.string()) + " --db " + Quote(Store()));
  EXPECT_EQ(run.status, 0) << run.out << run.err;
  EXPECT_NE(run.out.find(": warning: "), std::string::npos) << run.out;
  EXPECT_EQ(run.out.find(": error: "), std::string::npos) << run.out;
}

// How often a text stands in the output.
long Occurrences(const std::string& out, const std::string& text) {
  long count = 0;
  for (std::size_t at = out.find(text); at != std::string::npos; at = out.find(text, at + 1)) ++count;
  return count;
}

// The summary line that the findings of the output give.
std::string SummaryOf(const std::string& out, int files, int unreadable) {
  // Builds the expected summary from the findings actually printed. For example, 5 files with 3
  // errors, no warnings and 1 unreadable gives "5 files checked: 3 errors, 0 warnings, 1 could not
  // be read.", and 1 file gives the singular "file".
  return std::to_string(files) + (files == 1 ? " file" : " files") + " checked: " +
         std::to_string(Occurrences(out, ": error: ")) + " errors, " + std::to_string(Occurrences(out, ": warning: ")) +
         " warnings, " + std::to_string(unreadable) + " could not be read.";
}

// The last line of the output: the summary.
std::string LastLine(const std::string& out) {
  // A trailing newline is excluded. For "a\nb\n", end is 3, the previous newline is at 1, and "b"
  // is returned. Empty output gives an empty line.
  const std::size_t end = out.empty() || out.back() != '\n' ? out.size() : out.size() - 1;
  const std::size_t start = out.rfind('\n', end == 0 ? 0 : end - 1);
  return out.substr(start == std::string::npos ? 0 : start + 1, end - (start == std::string::npos ? 0 : start + 1));
}

TEST(CliCheckTest, UnreadableInputGivesStatusTwo) {
  const std::string entry = Quote((Exfor() / "entries" / "10115.txt").string());
  // The cases are a missing file, no file at all, zero jobs, an unknown format, and --db without a
  // value.
  for (const std::string& arguments :
       {"check /nonexistent/x.exf --db " + Quote(Store()), "check --db " + Quote(Store()), "check " + entry + " --jobs 0",
        "check " + entry + " --format xml", "check " + entry + " --db"}) {
    const CliRun run = RunCli(arguments);
    EXPECT_EQ(run.status, 2) << arguments;
    EXPECT_NE(run.err, "") << arguments;
    EXPECT_EQ(run.out.find(": error: "), std::string::npos) << arguments;
  }
}

// A store that cannot be read is said on standard error and gives status 2; the files are still
// checked, for their structure.
TEST(CliCheckTest, WithoutAStoreTheStructureIsStillChecked) {
  std::string text = ReadAll(Exfor() / "entries" / "10115.txt");
  const std::size_t end = text.find("ENDDATA");
  ASSERT_NE(end, std::string::npos);
  // Renaming ENDDATA breaks the structure, which is found without any dictionary.
  text.replace(end, 7, "ENDDATX");
  const fs::path file = WriteTemp("no_store.exf", text);
  const CliRun run = RunCli("check " + Quote(file.string()) + " --db /nonexistent/store.sqlite");
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.err.find("/nonexistent/store.sqlite"), std::string::npos) << run.err;
  EXPECT_NE(run.out.find(file.string() + ":"), std::string::npos) << run.out;
  // The summary still counts the one file, with nothing unreadable.
  EXPECT_EQ(LastLine(run.out), SummaryOf(run.out, 1, 0)) << run.out;
}

// Files and folders in one run: the files of a folder (.txt, .exf, .x4, in every subfolder, by
// name), findings grouped by file in the order given, a missing file reported without stopping the
// others, and the summary last.
TEST(CliCheckTest, FilesAndFoldersInTheOrderGiven) {
  const fs::path folder = TempDir() / "library";
  // Cleared first, so a repeated run in the same process starts from an empty folder.
  fs::remove_all(folder);
  fs::create_directories(folder / "sub");
  const std::string good = ReadAll(Exfor() / "entries" / "10115.txt");
  std::string bad = good;
  bad.replace(bad.find("INSTITUTE "), 10, "INSTITUTO ");
  std::ofstream(folder / "b.exf", std::ios::binary) << bad;
  // The upper-case extension in a subfolder must still be picked up.
  std::ofstream(folder / "sub" / "c.X4", std::ios::binary) << bad;
  std::ofstream(folder / "a.txt", std::ios::binary) << good;
  // A .doc file must be skipped even though it contains an error.
  std::ofstream(folder / "notes.doc", std::ios::binary) << bad;
  const fs::path single = WriteTemp("single.exf", bad);

  const CliRun run = RunCli("check --db " + Quote(Store()) + " --jobs 2 " + Quote(single.string()) + " " +
                            Quote(folder.string()) + " /nonexistent/gone.exf");
  EXPECT_EQ(run.status, 2) << run.err;
  EXPECT_NE(run.err.find("/nonexistent/gone.exf"), std::string::npos) << run.err;
  const std::string first = single.string() + ":";
  const std::string second = (folder / "b.exf").string() + ":";
  const std::string third = (folder / "sub" / "c.X4").string() + ":";
  ASSERT_NE(run.out.find(first), std::string::npos) << run.out;
  ASSERT_NE(run.out.find(second), std::string::npos) << run.out;
  ASSERT_NE(run.out.find(third), std::string::npos) << run.out;
  // The last finding of one file comes before the first finding of the next, so findings are
  // grouped by file in the order given.
  EXPECT_LT(run.out.rfind(first), run.out.find(second));
  EXPECT_LT(run.out.rfind(second), run.out.find(third));
  EXPECT_EQ(run.out.find("notes.doc"), std::string::npos);
  EXPECT_EQ(run.out.find((folder / "a.txt").string() + ": error"), std::string::npos);
  EXPECT_EQ(LastLine(run.out), SummaryOf(run.out, 5, 1));
}

// One thread or several: the same findings in the same order.
TEST(CliCheckTest, ThreadsDoNotChangeTheOutput) {
  const std::string folder = Quote((Exfor() / "entries").string());
  const CliRun one = RunCli("check --db " + Quote(Store()) + " --jobs 1 " + folder);
  const CliRun four = RunCli("check --db " + Quote(Store()) + " --jobs 4 " + folder);
  EXPECT_EQ(one.status, four.status);
  EXPECT_EQ(one.out, four.out);
  EXPECT_NE(LastLine(one.out).find(" files checked: "), std::string::npos) << one.out;
}

// --format json: one object a finding with file, line, column, severity and message, then the
// summary as one object.
TEST(CliCheckTest, JsonOneObjectAFinding) {
  std::string text = ReadAll(Exfor() / "entries" / "10115.txt");
  const std::size_t institute = text.find("INSTITUTE ");
  text.replace(institute, 10, "INSTITUTO ");
  const std::size_t line =
      static_cast<std::size_t>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(institute), '\n')) + 1;
  // The double quotes in the file name test JSON escaping of the file field.
  const fs::path file = WriteTemp("faulty \"quoted\".exf", text);
  const CliRun run = RunCli("check --format json --db " + Quote(Store()) + " " + Quote(file.string()));
  EXPECT_EQ(run.status, 1) << run.err;
  std::string escaped = file.string();
  // Each backslash is inserted before a quote, and the search resumes two characters on, past the
  // quote. For a"b", the first quote is at 1 and gives a\"b"; the search from 3 then finds the
  // quote at 4.
  for (std::size_t at = escaped.find('"'); at != std::string::npos; at = escaped.find('"', at + 2)) escaped.insert(at, "\\");
  EXPECT_NE(run.out.find("{\"file\": \"" + escaped + "\", \"line\": " + std::to_string(line) +
                         ", \"column\": 1, \"severity\": \"error\", \"message\": \"Unknown keyword \\\"INSTITUTO\\\".\"}\n"),
            std::string::npos)
      << run.out;
  // Every non-empty line must be a single JSON object.
  for (const std::string& row : quillet::SplitLines(run.out))
    if (!row.empty()) EXPECT_TRUE(row.front() == '{' && row.back() == '}') << row;
  // The summary object must be the last line and begin with a file count of 1.
  EXPECT_EQ(LastLine(run.out).find("{\"summary\": {\"files\": 1, \"errors\": "), 0u) << run.out;
}

}  // namespace
