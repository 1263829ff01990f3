// Runs the built privrun in temporary folders with a controlled PATH and standard input, and
// looks at what it writes, what the batch file it starts sees, and the exit status.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// The launcher's output up to the key it waits for, written out line by line as it should appear.
std::string ExpectedBanner() {
  std::string s;
  s += "\n";
  s += "Running a batch file in privileged regime";
  s += "\n";
  s += "For project: Quillet";
  s += "\n";
  s += "\n\n";
  s += "File \"A.BAT\" will be running!";
  s += "\n\n";
  s += "Pause...";
  return s;
}

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

void WriteFile(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// One run of privrun as a child process with its output on a pipe.
class Privrun {
 public:
  struct Options {
    fs::path Cwd;
    std::optional<std::string> PathVariable;  // unset: no PATH in the environment
    std::optional<std::string> Input;         // unset: /dev/null; set: a pipe holding this text
    bool KeepInputOpen = false;               // leave the pipe open after the text
    std::vector<std::string> Arguments;
  };

  explicit Privrun(const Options& o) {
    int out[2];
    int in[2] = {-1, -1};
    if (::pipe2(out, O_CLOEXEC) != 0) throw std::runtime_error("pipe");
    if (o.Input && ::pipe2(in, O_CLOEXEC) != 0) throw std::runtime_error("pipe");

    std::vector<std::string> argStrings{PRIVRUN_PATH};
    argStrings.insert(argStrings.end(), o.Arguments.begin(), o.Arguments.end());
    std::vector<std::string> envStrings;
    if (o.PathVariable) envStrings.push_back("PATH=" + *o.PathVariable);
    if (const char* asan = std::getenv("ASAN_OPTIONS")) envStrings.push_back(std::string("ASAN_OPTIONS=") + asan);
    std::vector<char*> argv, envp;
    for (auto& a : argStrings) argv.push_back(a.data());
    argv.push_back(nullptr);
    for (auto& e : envStrings) envp.push_back(e.data());
    envp.push_back(nullptr);
    const std::string cwd = o.Cwd.string();

    pid_ = ::fork();
    if (pid_ < 0) throw std::runtime_error("fork");
    if (pid_ == 0) {
      const int input = o.Input ? in[0] : ::open("/dev/null", O_RDONLY);
      if (input < 0 || ::dup2(input, STDIN_FILENO) < 0 || ::dup2(out[1], STDOUT_FILENO) < 0 ||
          ::chdir(cwd.c_str()) != 0)
        ::_exit(120);
      ::execve(argv[0], argv.data(), envp.data());
      ::_exit(121);
    }
    ::close(out[1]);
    output_ = out[0];
    if (o.Input) {
      ::close(in[0]);
      input_ = in[1];
      SendInput(*o.Input);
      if (!o.KeepInputOpen) CloseInput();
    }
  }

  ~Privrun() {
    if (pid_ > 0) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
    CloseInput();
    if (output_ >= 0) ::close(output_);
  }

  void SendInput(const std::string& text) {
    if (!text.empty()) {
      ASSERT_EQ(::write(input_, text.data(), text.size()), static_cast<ssize_t>(text.size()));
    }
  }

  void CloseInput() {
    if (input_ >= 0) ::close(input_);
    input_ = -1;
  }

  // Whether the process has ended (and its status is known) within the time given.
  bool EndsWithin(std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (;;) {
      Drain(10);
      int status = 0;
      const pid_t done = ::waitpid(pid_, &status, WNOHANG);
      if (done == pid_) {
        pid_ = -1;
        status_ = status;
        return true;
      }
      if (std::chrono::steady_clock::now() > deadline) return false;
    }
  }

  // Waits for the end (20 s at most) and for the output pipe to close.
  void Finish() {
    ASSERT_TRUE(EndsWithin(20s)) << "privrun did not end; output so far: " << output_text_;
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    while (output_ >= 0 && std::chrono::steady_clock::now() < deadline) Drain(100);
    EXPECT_LT(output_, 0) << "the output stayed open after the end";
  }

  const std::string& Output() const { return output_text_; }
  int ExitStatus() const { return WIFEXITED(status_) ? WEXITSTATUS(status_) : -1000; }

 private:
  // Reads what is there; false once the pipe is closed.
  bool Drain(int waitMs) {
    if (output_ < 0) {
      std::this_thread::sleep_for(std::chrono::milliseconds(waitMs));
      return false;
    }
    pollfd p{output_, POLLIN, 0};
    if (::poll(&p, 1, waitMs) <= 0) return true;
    char buffer[4096];
    const ssize_t n = ::read(output_, buffer, sizeof buffer);
    if (n <= 0) {
      ::close(output_);
      output_ = -1;
      return false;
    }
    output_text_.append(buffer, static_cast<std::size_t>(n));
    return true;
  }

  pid_t pid_ = -1;
  int output_ = -1;
  int input_ = -1;
  int status_ = -1;
  std::string output_text_;
};

class PrivrunFolders : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() /
            ("quillet-privrun-" + std::to_string(::getpid()) + "-" + std::to_string(counter_++));
    for (const char* folder : {"cwd", "A", "B"}) fs::create_directories(root_ / folder);
  }
  void TearDown() override { fs::remove_all(root_); }

  fs::path Cwd() const { return root_ / "cwd"; }
  // The search path "A:B" with the real folders.
  std::string SearchPath() const { return (root_ / "A").string() + ":" + (root_ / "B").string(); }

  fs::path root_;
  static inline int counter_ = 0;
};

// The batch files below use shell built-ins only, so they work whatever PATH holds. Each writes
// the file "marker" in the current folder: which copy ran, its first parameter in brackets and
// the number of its parameters.
std::string MarkerScript(const std::string& who, int exitStatus) {
  return "printf '%s[%s]%s' '" + who + "' \"$1\" \"$#\" > marker\n"
         "printf 'batch says hello\\n'\n"
         "exit " + std::to_string(exitStatus) + "\n";
}

struct RunCase {
  const char* Name;
  bool InCwd;                       // a.bat in the current folder
  bool InB;                         // a.bat in B, the second folder of the search path
  bool PathSet;                     // PATH is "A:B"; otherwise the environment lacks PATH
  std::optional<std::string> Input; // unset: /dev/null
  std::vector<std::string> Arguments;
  std::string OutputAfterBanner;
  int ExpectedStatus;
  std::string ExpectedMarker;       // empty: no batch file ran
};

class PrivrunRun : public PrivrunFolders, public ::testing::WithParamInterface<RunCase> {};

TEST_P(PrivrunRun, WritesRunsAndEnds) {
  const RunCase& c = GetParam();
  if (c.InCwd) WriteFile(Cwd() / "a.bat", MarkerScript("cwd", 7));
  if (c.InB) WriteFile(root_ / "B" / "a.bat", MarkerScript("B", 0));

  Privrun run({Cwd(), c.PathSet ? std::optional(SearchPath()) : std::nullopt, c.Input, false, c.Arguments});
  run.Finish();

  EXPECT_EQ(run.Output(), ExpectedBanner() + "\n" + c.OutputAfterBanner);
  EXPECT_EQ(run.ExitStatus(), c.ExpectedStatus);
  if (c.ExpectedMarker.empty()) {
    EXPECT_FALSE(fs::exists(Cwd() / "marker"));
  } else {
    EXPECT_EQ(ReadFile(Cwd() / "marker"), c.ExpectedMarker);
  }
}

const char* const kHello = "batch says hello\n";

INSTANTIATE_TEST_SUITE_P(
    Cases, PrivrunRun,
    ::testing::Values(
        // The process becomes the batch file, so the exit status is the batch file's own.
        RunCase{"BatchInCwd", true, false, true, std::nullopt, {}, kHello, 7, "cwd[]1"},
        RunCase{"CwdBeforeSearchPath", true, true, true, std::nullopt, {}, kHello, 7, "cwd[]1"},
        RunCase{"BatchAlongSearchPath", false, true, true, std::nullopt, {}, kHello, 0, "B[]1"},
        RunCase{"ArgumentsDoNotReachBatch", true, false, true, std::nullopt, {"first", "second", "third"},
                kHello, 7, "cwd[]1"},
        RunCase{"KeyFromPipe", true, false, true, std::string("\n"), {}, kHello, 7, "cwd[]1"},
        RunCase{"EmptyPipeGoesOn", true, false, true, std::string(), {}, kHello, 7, "cwd[]1"},
        RunCase{"MissingBatch", false, false, true, std::nullopt, {}, " Fault.\n Error code: 0002", 1, ""},
        RunCase{"MissingBatchWithArguments", false, false, true, std::string("y\n"), {"a.bat"},
                " Fault.\n Error code: 0002", 1, ""},
        RunCase{"NoSearchPathWithoutPATH", false, true, false, std::nullopt, {}, " Fault.\n Error code: 0002", 1,
                ""}),
    [](const ::testing::TestParamInfo<RunCase>& info) { return std::string(info.param.Name); });

TEST_F(PrivrunFolders, FolderNamedLikeTheBatchFileIsRefused) {
  fs::create_directory(Cwd() / "a.bat");
  Privrun run({Cwd(), SearchPath(), std::nullopt, false, {}});
  run.Finish();
  EXPECT_EQ(run.Output(), ExpectedBanner() + "\n Fault.\n Error code: 000D");
  EXPECT_EQ(run.ExitStatus(), 255);  // -1 as the shell sees it
}

TEST_F(PrivrunFolders, WaitsForOneKeyAndLeavesTheRestToTheBatchFile) {
  WriteFile(Cwd() / "a.bat",
            "IFS= read -r first\nIFS= read -r second\nprintf '%s|%s' \"$first\" \"$second\" > marker\n");
  Privrun run({Cwd(), SearchPath(), std::string(), true, {}});

  EXPECT_FALSE(run.EndsWithin(300ms)) << "the launcher went on without a key";
  EXPECT_EQ(run.Output(), ExpectedBanner());  // nothing after "Pause..." yet

  run.SendInput("xy\nnext line\n");
  run.CloseInput();
  run.Finish();
  EXPECT_EQ(run.Output(), ExpectedBanner() + "\n");
  EXPECT_EQ(run.ExitStatus(), 0);
  // The launcher took "x"; the batch file reads on from "y".
  EXPECT_EQ(ReadFile(Cwd() / "marker"), "y|next line");
}

}  // namespace
