/*
 * Each overridden call passes through Step, which appends it to calls_ and checks whether its
 * position among calls of the same step matches a Failure set by FailAt; on a match the call is
 * marked failed and its reason returned without reaching inner_. handles_ maps handles from
 * CreateNew to paths so that later handle calls are recorded by file name, and space_ counts down
 * the bytes left before writes fail.
 */
#include "core/faulty_file_system.h"

#include <algorithm>

namespace quillet {

namespace {

const char* const kDiskFull = "No space left on device";

}  // namespace

void FaultyFileSystem::FailAt(FileStep step, int occurrence, std::string reason) {
  // The occurrence becomes absolute: with two Write calls recorded, FailAt(Write, 1) fails the
  // third Write.
  failures_.push_back({step, Count(step) + occurrence, std::move(reason)});
}

void FaultyFileSystem::Heal() {
  // calls_ is kept, so Count and later FailAt occurrences keep counting from all earlier calls.
  failures_.clear();
  space_.reset();
}

int FaultyFileSystem::Count(FileStep step) const {
  return static_cast<int>(std::count_if(calls_.begin(), calls_.end(), [&](const Call& c) { return c.step == step; }));
}

std::optional<std::string> FaultyFileSystem::Step(FileStep step, const std::string& path) {
  calls_.push_back({step, path});
  // The count includes this call, so the first call of a step is number 1.
  const int number = Count(step);
  for (const Failure& failure : failures_)
    if (failure.step == step && failure.occurrence == number) {
      calls_.back().failed = true;
      return failure.reason;
    }
  return std::nullopt;
}

std::string FaultyFileSystem::PathOf(int handle) const {
  const auto found = handles_.find(handle);
  return found == handles_.end() ? std::string() : found->second;
}

int FaultyFileSystem::CreateNew(const std::string& path, std::string& error) {
  if (auto reason = Step(FileStep::CreateNew, path)) {
    error = *reason;
    return -1;
  }
  const int handle = inner_.CreateNew(path, error);
  // Only successful creations get a path; a failed one returns -1 and leaves no entry.
  if (handle >= 0) handles_[handle] = path;
  return handle;
}

std::string FaultyFileSystem::Write(int handle, std::string_view bytes) {
  if (auto reason = Step(FileStep::Write, PathOf(handle))) return *reason;
  // With 10 bytes of space, a 15-byte write passes 10 bytes on, sets space to 0 and fails; a later
  // empty write still passes since 0 is not above 0.
  if (space_ && bytes.size() > *space_) {
    // What fits is written, as on a real disk that fills up.
    const std::string error = inner_.Write(handle, bytes.substr(0, *space_));
    space_ = 0;
    calls_.back().failed = true;
    return error.empty() ? kDiskFull : error;
  }
  if (space_) *space_ -= bytes.size();
  return inner_.Write(handle, bytes);
}

std::string FaultyFileSystem::Sync(int handle) {
  if (auto reason = Step(FileStep::Sync, PathOf(handle))) return *reason;
  return inner_.Sync(handle);
}

std::string FaultyFileSystem::CopyMode(int handle, const FileStatus& like) {
  if (auto reason = Step(FileStep::CopyMode, PathOf(handle))) return *reason;
  return inner_.CopyMode(handle, like);
}

std::string FaultyFileSystem::Close(int handle) {
  const std::string path = PathOf(handle);
  // The path is read before the handle is erased, so the recorded call still names the file.
  handles_.erase(handle);
  if (auto reason = Step(FileStep::Close, path)) {
    inner_.Close(handle);  // the handle is gone either way, as close(2) leaves it
    return *reason;
  }
  return inner_.Close(handle);
}

std::string FaultyFileSystem::Link(const std::string& existing, const std::string& newName) {
  if (auto reason = Step(FileStep::Link, existing)) return *reason;
  return inner_.Link(existing, newName);
}

std::string FaultyFileSystem::Rename(const std::string& from, const std::string& to) {
  if (auto reason = Step(FileStep::Rename, from)) return *reason;
  return inner_.Rename(from, to);
}

std::string FaultyFileSystem::Remove(const std::string& path) {
  if (auto reason = Step(FileStep::Remove, path)) return *reason;
  return inner_.Remove(path);
}

}  // namespace quillet
