// Every command of quillet-cli run in this process with standard output on a stream buffer that
// fails as a full disk does: each one must end with status 2 and the message naming the cause,
// never with the status of a whole answer.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <streambuf>

#include "app/cli/cli_run.h"

namespace {

namespace fs = std::filesystem;

fs::path Exfor() {
  const char* env = std::getenv("QUILLET_SHARED_DIR");
  return fs::path(env != nullptr && *env != '\0' ? env : QUILLET_SHARED_DIR) / "exfor";
}

const fs::path& TempDir() {
  static const fs::path dir = [] {
    const fs::path path = fs::temp_directory_path() / ("quillet_cli_output_test_" + std::to_string(getpid()));
    fs::remove_all(path);
    fs::create_directories(path);
    return path;
  }();
  return dir;
}

// A disk that takes `room` bytes and then answers every write with ENOSPC; with failFlush, one
// that takes everything but fails when the output is flushed.
class FullDiskBuffer : public std::streambuf {
 public:
  FullDiskBuffer(std::size_t room, bool failFlush) : room_(room), failFlush_(failFlush) {}
  std::size_t Taken() const { return taken_; }

 protected:
  std::streamsize xsputn(const char*, std::streamsize count) override {
    const auto n = static_cast<std::size_t>(count);
    const std::size_t take = std::min(n, room_ - taken_);
    taken_ += take;
    if (take < n) errno = ENOSPC;
    return static_cast<std::streamsize>(take);
  }
  int_type overflow(int_type c) override {
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    const char one = traits_type::to_char_type(c);
    return xsputn(&one, 1) == 1 ? c : traits_type::eof();
  }
  int sync() override {
    if (!failFlush_) return 0;
    errno = ENOSPC;
    return -1;
  }

 private:
  std::size_t room_;
  bool failFlush_;
  std::size_t taken_ = 0;
};

struct CliRun {
  int status = -1;
  std::string out;
  std::string err;
};

// Runs the command line with std::cout on output (a string when null), std::cerr into a string
// and std::cin reading input.
CliRun RunInProcess(const std::vector<std::string>& words, std::streambuf* output, const std::string& input) {
  std::ostringstream out;
  std::ostringstream err;
  std::istringstream in(input);
  std::streambuf* const oldOut = std::cout.rdbuf(output != nullptr ? output : out.rdbuf());
  std::streambuf* const oldErr = std::cerr.rdbuf(err.rdbuf());
  std::streambuf* const oldIn = std::cin.rdbuf(in.rdbuf());
  CliRun run;
  run.status = quillet::cli::RunCommandLine(words);
  std::cout.rdbuf(oldOut);
  std::cerr.rdbuf(oldErr);
  std::cin.rdbuf(oldIn);
  std::cout.clear();
  std::cin.clear();
  run.out = out.str();
  run.err = err.str();
  return run;
}

std::string Path(const fs::path& path) { return path.string(); }

// A store imported once, for the commands that read one.
const std::string& Store() {
  static const std::string store = [] {
    const fs::path path = TempDir() / "store.sqlite";
    const CliRun run = RunInProcess({"import-dictionaries", Path(Exfor() / "dictionaries" / "archive-9129"), "-o",
                                  Path(path)},
                                 nullptr, "");
    EXPECT_EQ(run.status, 0) << run.err;
    return Path(path);
  }();
  return store;
}

// An entry with a data table, and the same entry with an unknown keyword for the checker.
std::string Entry() { return Path(Exfor() / "entries" / "10115.txt"); }

const std::string& FaultyEntry() {
  static const std::string path = [] {
    std::ifstream in(Entry(), std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    text.replace(text.find("INSTITUTE "), 10, "INSTITUTO ");
    const fs::path file = TempDir() / "faulty.exf";
    std::ofstream(file, std::ios::binary) << text;
    return Path(file);
  }();
  return path;
}

const std::string& EntriesFolder() {
  static const std::string path = [] {
    const fs::path folder = TempDir() / "entries";
    fs::create_directories(folder);
    fs::copy_file(Entry(), folder / "10115.txt", fs::copy_options::overwrite_existing);
    return Path(folder);
  }();
  return path;
}

std::string Dictionary() { return Path(Exfor() / "dictionaries" / "archive-9129" / "DICT_ARC_NEW.002"); }

// Every command with arguments that make it write something; "{n}" in a word becomes a number of
// the run, for the commands that write files of their own.
struct CommandCase {
  std::vector<std::string> words;
  std::string input;
  int status = 0;  // on a working disk
};

std::vector<CommandCase> Cases() {
  return {
      {{"--help"}, "", 0},
      {{"structure", Entry(), "--keywords", Dictionary()}, "", 0},
      {{"complete", Entry()}, "", 0},
      {{"import-dictionaries", Path(Exfor() / "dictionaries" / "archive-9129"), "-o", Path(TempDir() / "import{n}")},
       "",
       0},
      {{"dict", Store(), "002"}, "", 0},
      {{"lookup", Store(), "002", "TITLE"}, "", 0},
      {{"format-keyword", "TITLE"}, "Cross sections of a measurement\n", 0},
      {{"rewrite-keywords", Entry()}, "", 0},
      {{"reactions", Entry()}, "", 0},
      {{"build-reaction-data", "--db", Store(), "--entries", EntriesFolder(), "--out", Path(TempDir() / "lists{n}")},
       "",
       0},
      {{"build-lexfor-help", Path(Exfor() / "docs"), Path(TempDir() / "help{n}"), "--keywords", Dictionary()}, "", 0},
      {{"table", Entry(), "002"}, "", 0},
      {{"rewrite-tables", Entry()}, "", 0},
      {{"order", Entry()}, "", 0},
      {{"check", FaultyEntry(), "--db", Store()}, "", 1},
      {{"sort", Entry(), "002", "--keys", "1"}, "", 0},
  };
}

std::vector<std::string> Numbered(std::vector<std::string> words, int n) {
  for (std::string& word : words)
    if (const auto at = word.find("{n}"); at != std::string::npos) word.replace(at, 3, std::to_string(n));
  return words;
}

TEST(CliOutputTest, EveryCommandHasACase) {
  std::vector<std::string> named;
  for (const CommandCase& c : Cases()) named.push_back(c.words.front());
  for (const std::string_view name : quillet::cli::CommandNames())
    EXPECT_NE(std::find(named.begin(), named.end(), name), named.end()) << name << " has no case here";
}

// The disks: full at once, full after half of the answer, full when the last bytes are flushed.
struct Disk {
  const char* name;
  std::size_t room;  // in halves of the answer
  bool failFlush;
};
constexpr Disk kDisks[] = {{"full", 0, false}, {"half full", 1, false}, {"failing flush", 3, true}};

TEST(CliOutputTest, AnOutputThatCannotBeWrittenIsReportedByEveryCommand) {
  const std::string message = "quillet-cli: Cannot write the output: " + std::string(std::strerror(ENOSPC)) + ".\n";
  int n = 0;
  for (const CommandCase& c : Cases()) {
    const std::string name = c.words.front();
    const CliRun whole = RunInProcess(Numbered(c.words, ++n), nullptr, c.input);
    ASSERT_EQ(whole.status, c.status) << name << ": " << whole.err;
    ASSERT_FALSE(whole.out.empty()) << name << " writes nothing to try";
    for (const Disk& disk : kDisks) {
      FullDiskBuffer buffer(disk.room * whole.out.size() / 2, disk.failFlush);
      const CliRun cut = RunInProcess(Numbered(c.words, ++n), &buffer, c.input);
      EXPECT_EQ(cut.status, 2) << name << " on a " << disk.name << " disk";
      EXPECT_NE(cut.err.find(message), std::string::npos) << name << " on a " << disk.name << " disk: " << cut.err;
      EXPECT_EQ(std::count(cut.err.begin(), cut.err.end(), '\n'), 1) << name << ": one message\n" << cut.err;
    }
  }
}

// A command that writes everything keeps its status and its answer byte for byte.
TEST(CliOutputTest, AWholeOutputPassesUnchanged) {
  FullDiskBuffer roomy(SIZE_MAX, false);
  const CliRun counted = RunInProcess({"rewrite-tables", Entry()}, &roomy, "");
  EXPECT_EQ(counted.status, 0) << counted.err;
  const CliRun kept = RunInProcess({"rewrite-tables", Entry()}, nullptr, "");
  EXPECT_EQ(roomy.Taken(), kept.out.size());
  EXPECT_EQ(kept.out.substr(0, 5), "ENTRY");
}

}  // namespace
