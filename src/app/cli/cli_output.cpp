// The checked standard output of quillet-cli and the reading of its standard input.
#include "app/cli/cli_output.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <iterator>
#include <streambuf>

#include "app/cli/cli_commands.h"

namespace quillet::cli {

namespace {

// Passes the bytes on to the target in large pieces and remembers the first failure with the
// system's reason (errno as the failed write left it). After a failure nothing more is passed on.
class CheckedBuffer : public std::streambuf {
 public:
  explicit CheckedBuffer(std::streambuf* target) : target_(target) { Reset(); }

  // Passes on what is buffered and flushes the target; false when anything failed, now or before.
  bool Finish() {
    if (!Drain()) return false;
    errno = 0;
    if (target_ != nullptr && target_->pubsync() == -1) Failed(errno);
    errno = 0;
    if (!failed_ && (std::fflush(stdout) != 0 || std::ferror(stdout))) Failed(errno);
    return !failed_;
  }
  // The reason of the first failure: an errno value, or 0 when the failure gave none.
  int Error() const { return error_; }

 protected:
  int_type overflow(int_type c) override {
    if (!Drain()) return traits_type::eof();
    if (!traits_type::eq_int_type(c, traits_type::eof())) {
      *pptr() = traits_type::to_char_type(c);
      pbump(1);
    }
    return traits_type::not_eof(c);
  }
  int sync() override {
    if (!Drain()) return -1;
    errno = 0;
    if (target_ != nullptr && target_->pubsync() == -1) Failed(errno);
    return failed_ ? -1 : 0;
  }

 private:
  bool Drain() {
    const std::streamsize pending = pptr() - pbase();
    Reset();
    if (failed_) return false;
    if (target_ == nullptr) {
      Failed(0);
      return false;
    }
    errno = 0;
    if (pending > 0 && target_->sputn(buffer_.data(), pending) != pending) Failed(errno);
    return !failed_;
  }
  void Reset() { setp(buffer_.data(), buffer_.data() + buffer_.size()); }
  void Failed(int error) {
    if (failed_) return;
    failed_ = true;
    error_ = error;
  }

  std::streambuf* target_;
  std::array<char, 1 << 16> buffer_{};
  bool failed_ = false;
  int error_ = 0;
};

std::string WithReason(const std::string& what, int error) {
  return what + (error != 0 ? ": " + std::string(std::strerror(error)) : "") + ".";
}

}  // namespace

int RunWithCheckedOutput(const std::function<int()>& command) {
  CheckedBuffer checked(std::cout.rdbuf());
  std::streambuf* const target = std::cout.rdbuf(&checked);
  // std::cout goes back to its own buffer however the command ends.
  struct Restore {
    std::streambuf* target;
    ~Restore() {
      std::cout.rdbuf(target);
      std::cout.clear();
    }
  } restore{target};
  int status = kExitBadInput;
  try {
    status = command();
  } catch (const std::exception& e) {
    status = Fail(e.what());
  }
  if (checked.Finish()) return status;
  return Fail(WithReason("Cannot write the output", checked.Error()));
}

std::optional<std::string> ReadStandardInput() {
  errno = 0;
  std::string text((std::istreambuf_iterator<char>(std::cin)), std::istreambuf_iterator<char>());
  const int error = errno;
  // Reading a folder or a broken device ends like the end of the input; the stream says otherwise.
  if (!std::cin.bad() && !std::ferror(stdin)) return text;
  Fail(WithReason("Cannot read the standard input", error));
  return std::nullopt;
}

int FinishOutput(int status) { return status; }

}  // namespace quillet::cli
