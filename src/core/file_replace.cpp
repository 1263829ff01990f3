#include "core/file_replace.h"

#include "core/windows1251.h"

namespace quillet {

namespace {

// Symbolic links followed one after another at most (as the system's own limit).
constexpr int kMaxLinks = 40;
constexpr int kMaxTemporaryNames = 1000;

std::string FolderPart(const std::string& path) {
  const auto slash = path.find_last_of('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string NamePart(const std::string& path) {
  const auto slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool Taken(FileSystem& fs, const std::string& path) { return fs.Status(path).exists || fs.LinkTarget(path); }

// A free hidden name beside target: ".name.~tag" and a number.
std::string FreeNameBeside(FileSystem& fs, const std::string& target, const char* tag) {
  const std::string stem = FolderPart(target) + "." + NamePart(target) + ".~" + tag;
  for (int n = 0; n < kMaxTemporaryNames; ++n) {
    const std::string candidate = stem + std::to_string(n);
    if (!Taken(fs, candidate)) return candidate;
  }
  return stem;  // CreateNew or Link then reports that it exists
}

std::string Failed(const std::string& what, const std::string& path, const std::string& reason) {
  return what + PathInMessage(path) + ": " + reason + ".";
}

// Creates the temporary file beside target and writes, flushes and closes it. Gives its name, or
// an empty string with error set (nothing is left behind then).
std::string WriteTemporary(FileSystem& fs, const std::string& target, std::string_view bytes,
                           const FileStatus& previous, std::string& error) {
  const std::string temporary = FreeNameBeside(fs, target, "new");
  std::string reason;
  const int handle = fs.CreateNew(temporary, reason);
  if (handle < 0) {
    error = Failed("Cannot write file ", target, reason);
    return {};
  }
  reason = fs.Write(handle, bytes);
  if (reason.empty()) reason = fs.Sync(handle);
  if (reason.empty() && previous.exists) reason = fs.CopyMode(handle, previous);
  const std::string closed = fs.Close(handle);
  if (reason.empty()) reason = closed;
  if (!reason.empty()) {
    fs.Remove(temporary);
    error = Failed("Cannot write file ", target, reason);
    return {};
  }
  return temporary;
}

// The previous version becomes the backup through a second name of it: the file is never missing,
// and the older backup is replaced only after the new text is in place.
std::string ReplaceKeepingLinkedBackup(FileSystem& fs, const std::string& target, const std::string& temporary,
                                       const std::string& backup, const std::string& previousName) {
  std::string reason = fs.Rename(temporary, target);
  if (!reason.empty()) {
    fs.Remove(previousName);
    fs.Remove(temporary);
    return Failed("Cannot write file ", target, reason);
  }
  reason = fs.Rename(previousName, backup);
  if (!reason.empty())
    return "The file " + PathInMessage(target) + " was saved, but its previous version could not become " +
           PathInMessage(backup) + " (" + reason + "); it is kept as " + PathInMessage(previousName) + ".";
  return {};
}

// For file systems without hard links: the older backup steps aside, the file becomes the backup,
// the new text takes its place; each step is undone when a later one fails.
std::string ReplaceMovingBackup(FileSystem& fs, const std::string& target, const std::string& temporary,
                                const std::string& backup) {
  std::string olderBackup;
  if (Taken(fs, backup)) {
    olderBackup = FreeNameBeside(fs, backup, "old");
    if (std::string reason = fs.Rename(backup, olderBackup); !reason.empty()) {
      fs.Remove(temporary);
      return Failed("Cannot keep the previous version as ", backup, reason);
    }
  }
  const auto restoreOlderBackup = [&] {
    if (!olderBackup.empty()) fs.Rename(olderBackup, backup);
  };
  if (std::string reason = fs.Rename(target, backup); !reason.empty()) {
    restoreOlderBackup();
    fs.Remove(temporary);
    return Failed("Cannot keep the previous version as ", backup, reason);
  }
  if (std::string reason = fs.Rename(temporary, target); !reason.empty()) {
    fs.Rename(backup, target);
    restoreOlderBackup();
    fs.Remove(temporary);
    return Failed("Cannot write file ", target, reason);
  }
  if (!olderBackup.empty()) fs.Remove(olderBackup);
  return {};
}

}  // namespace

std::string BackupNameOf(const std::string& path) { return path + ".BAK"; }

std::string FollowLinks(FileSystem& fs, const std::string& path, std::string& error) {
  std::string current = path;
  for (int step = 0; step <= kMaxLinks; ++step) {
    const auto target = fs.LinkTarget(current);
    if (!target) return current;
    current = !target->empty() && target->front() == '/' ? *target : FolderPart(current) + *target;
  }
  error = Failed("Cannot write file ", path, "Too many levels of symbolic links");
  return {};
}

std::string ReplaceFile(FileSystem& fs, const std::string& path, std::string_view bytes, bool keepBackup) {
  std::string error;
  const std::string target = FollowLinks(fs, path, error);
  if (target.empty()) return error;
  const FileStatus previous = fs.Status(target);
  if (previous.exists && !previous.regular) return Failed("Cannot write file ", target, "it is not a regular file");

  const std::string temporary = WriteTemporary(fs, target, bytes, previous, error);
  if (temporary.empty()) return error;

  const std::string backup = BackupNameOf(target);
  if (keepBackup && previous.exists) {
    const std::string previousName = FreeNameBeside(fs, backup, "bak");
    error = fs.Link(target, previousName).empty() ? ReplaceKeepingLinkedBackup(fs, target, temporary, backup, previousName)
                                                  : ReplaceMovingBackup(fs, target, temporary, backup);
  } else if (std::string reason = fs.Rename(temporary, target); !reason.empty()) {
    fs.Remove(temporary);
    error = Failed("Cannot write file ", target, reason);
  }
  fs.SyncFolder(FolderPart(target));
  return error;
}

std::string NewTemporaryFile(FileSystem& fs, const std::string& path, std::string& error) {
  std::string reason;
  const std::string temporary = FreeNameBeside(fs, path, "new");
  const int handle = fs.CreateNew(temporary, reason);
  if (handle < 0) {
    error = Failed("Cannot write file ", path, reason);
    return {};
  }
  if (reason = fs.Close(handle); !reason.empty()) {
    fs.Remove(temporary);
    error = Failed("Cannot write file ", path, reason);
    return {};
  }
  return temporary;
}

}  // namespace quillet
