// A FileSystem for tests: every call goes on to another file system (the real one unless told
// otherwise), except that a chosen step fails as a disk would, or the disk fills up after a number
// of bytes (a write then stores what fits and fails with "No space left on device"). It records
// the steps it was asked for, so a test can say which ones a save took.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/file_system.h"

namespace quillet {

enum class FileStep { CreateNew, Write, Sync, CopyMode, Close, Link, Rename, Remove };

class FaultyFileSystem : public FileSystem {
 public:
  explicit FaultyFileSystem(FileSystem& inner = RealFileSystem()) : inner_(inner) {}

  // The occurrence-th call of the step (1 = the next one) fails with the reason given.
  void FailAt(FileStep step, int occurrence = 1, std::string reason = "Input/output error");
  // Writes fail once this many more bytes have been written.
  void SetDiskSpace(std::size_t bytes) { space_ = bytes; }
  // Forget the failures set so far.
  void Heal();

  struct Call {
    FileStep step;
    std::string path;  // the file the step works on (for Rename and Link: the first name)
    bool failed = false;
  };
  const std::vector<Call>& Calls() const { return calls_; }
  // How often the step was called.
  int Count(FileStep step) const;

  FileStatus Status(const std::string& path) override { return inner_.Status(path); }
  std::optional<std::string> LinkTarget(const std::string& path) override { return inner_.LinkTarget(path); }
  int CreateNew(const std::string& path, std::string& error) override;
  std::string Write(int handle, std::string_view bytes) override;
  std::string Sync(int handle) override;
  std::string CopyMode(int handle, const FileStatus& like) override;
  std::string Close(int handle) override;
  std::string Link(const std::string& existing, const std::string& newName) override;
  std::string Rename(const std::string& from, const std::string& to) override;
  std::string Remove(const std::string& path) override;
  void SyncFolder(const std::string& folder) override { inner_.SyncFolder(folder); }

 private:
  // Records the call; gives the reason when this call is to fail.
  std::optional<std::string> Step(FileStep step, const std::string& path);
  std::string PathOf(int handle) const;

  struct Failure {
    FileStep step;
    int occurrence;  // counted from the calls made when it was set
    std::string reason;
  };
  FileSystem& inner_;
  std::vector<Failure> failures_;
  std::optional<std::size_t> space_;
  std::vector<Call> calls_;
  std::unordered_map<int, std::string> handles_;
};

}  // namespace quillet
