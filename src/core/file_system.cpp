/*
 * Implements FileSystem with POSIX calls and hands out one shared instance through RealFileSystem.
 * Each failing call is turned into a string by Check or Reason: an empty string for a zero result,
 * otherwise the text of errno. The reading of errno comes right after the failing call, before
 * anything else can change it. Handles are plain descriptors: CreateNew opens one, Write, Sync and
 * CopyMode use it, and Close releases it.
 */
#include "core/file_system.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace quillet {

namespace {

std::string Reason() { return std::strerror(errno); }

std::string Check(int result) { return result == 0 ? std::string() : Reason(); }

class PosixFileSystem : public FileSystem {
 public:
  FileStatus Status(const std::string& path) override {
    FileStatus status;
    struct stat info {};
    // When stat fails, the status keeps its defaults, so exists is false; a missing path and a
    // refused one look alike.
    if (::stat(path.c_str(), &info) != 0) return status;
    status.exists = true;
    status.regular = S_ISREG(info.st_mode);
    // The mask keeps the permission, setuid, setgid and sticky bits and drops the file type, so
    // the value can go straight to fchmod.
    status.mode = info.st_mode & 07777;
    status.owner = info.st_uid;
    status.group = info.st_gid;
    status.device = info.st_dev;
    status.inode = info.st_ino;
    return status;
  }

  std::optional<std::string> LinkTarget(const std::string& path) override {
    struct stat info {};
    // lstat examines the link itself rather than its target.
    if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return std::nullopt;
    // One byte beyond the expected length tells a complete read from a truncated one: for a
    // 10-character target the buffer is 11 bytes and readlink returns 10. When st_size is 0, 255
    // is the first guess.
    std::vector<char> buffer(static_cast<std::size_t>(info.st_size > 0 ? info.st_size : 255) + 1);
    for (;;) {
      const ssize_t length = ::readlink(path.c_str(), buffer.data(), buffer.size());
      if (length < 0) return std::nullopt;
      // readlink adds no terminator and silently truncates, so a result that fills the buffer may
      // be cut off; the buffer then doubles and the read is repeated.
      if (static_cast<std::size_t>(length) < buffer.size())
        return std::string(buffer.data(), static_cast<std::size_t>(length));
      buffer.resize(buffer.size() * 2);
    }
  }

  int CreateNew(const std::string& path, std::string& error) override {
    // O_EXCL makes the call fail when the path already exists, even as a dangling link.
    const int handle = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (handle < 0) error = Reason();
    return handle;
  }

  std::string Write(int handle, std::string_view bytes) override {
    while (!bytes.empty()) {
      const ssize_t written = ::write(handle, bytes.data(), bytes.size());
      if (written < 0) {
        // A write interrupted by a signal is retried; a short write only advances past the bytes
        // that were written.
        if (errno == EINTR) continue;
        return Reason();
      }
      bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return {};
  }

  std::string Sync(int handle) override { return Check(::fsync(handle)); }

  std::string CopyMode(int handle, const FileStatus& like) override {
    struct stat info {};
    // The result of fchown is ignored, so a refused change of owner still lets the permission bits
    // be set.
    if (::fstat(handle, &info) == 0 && (info.st_uid != like.owner || info.st_gid != like.group)) {
      // Only root may give a file away; other users keep their own ownership.
      [[maybe_unused]] const int ignored = ::fchown(handle, like.owner, like.group);
    }
    return Check(::fchmod(handle, static_cast<mode_t>(like.mode)));
  }

  std::string Close(int handle) override { return Check(::close(handle)); }

  std::string Link(const std::string& existing, const std::string& newName) override {
    return Check(::link(existing.c_str(), newName.c_str()));
  }

  std::string Rename(const std::string& from, const std::string& to) override {
    return Check(::rename(from.c_str(), to.c_str()));
  }

  std::string Remove(const std::string& path) override { return Check(::unlink(path.c_str())); }

  void SyncFolder(const std::string& folder) override {
    // An empty folder name means the current directory. Every error here is dropped.
    const int handle = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0) return;
    ::fsync(handle);
    ::close(handle);
  }
};

}  // namespace

FileSystem& RealFileSystem() {
  // The function-local static is built once, on first use, and shared by every caller.
  static PosixFileSystem system;
  return system;
}

}  // namespace quillet
