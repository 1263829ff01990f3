// The file operations that writing a file goes through: status, links, creating a new file,
// writing, flushing to the disk, renaming and removing.
//
// ReplaceFile (core/file_replace.h) and the main window write every file through a FileSystem, so
// that a failure at any one step can be tried in a test: RealFileSystem() is the POSIX one, and
// FaultyFileSystem (core/faulty_file_system.h) passes each call on to it but fails the step a test
// chooses, or runs out of disk space after a given number of bytes. Every operation that can fail
// returns an empty string on success, else the system's reason ("No space left on device").
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quillet {

struct FileStatus {
  bool exists = false;
  bool regular = false;  // a regular file (links followed)
  unsigned mode = 0;     // permission bits (07777)
  unsigned owner = 0;
  unsigned group = 0;
  std::uint64_t device = 0;
  std::uint64_t inode = 0;

  // Whether both name the same file on disk.
  bool SameFileAs(const FileStatus& other) const {
    return exists && other.exists && device == other.device && inode == other.inode;
  }
};

class FileSystem {
 public:
  virtual ~FileSystem() = default;

  // The status of the file a path names, symbolic links followed; exists is false when there is none.
  virtual FileStatus Status(const std::string& path) = 0;
  // The text of a symbolic link, or nothing when the path is not one.
  virtual std::optional<std::string> LinkTarget(const std::string& path) = 0;
  // Creates a new empty file for writing, never opening one that exists (the permissions are
  // 0666 less the process's umask). Gives a handle, or -1 with error set.
  virtual int CreateNew(const std::string& path, std::string& error) = 0;
  // Writes every byte.
  virtual std::string Write(int handle, std::string_view bytes) = 0;
  // Flushes the file's data to the disk.
  virtual std::string Sync(int handle) = 0;
  // Gives the file the permission bits of like, and its owner where the process may.
  virtual std::string CopyMode(int handle, const FileStatus& like) = 0;
  virtual std::string Close(int handle) = 0;
  // A second name (hard link) for an existing file; fails on file systems without hard links.
  virtual std::string Link(const std::string& existing, const std::string& newName) = 0;
  // Renames a file, replacing newName at once when it exists.
  virtual std::string Rename(const std::string& from, const std::string& to) = 0;
  virtual std::string Remove(const std::string& path) = 0;
  // Flushes a folder's entries (renames) to the disk; failures are of no consequence.
  virtual void SyncFolder(const std::string& folder) = 0;
};

// The system's file operations (POSIX).
FileSystem& RealFileSystem();

}  // namespace quillet
