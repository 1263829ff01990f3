// Writing a whole file so that it is never left half-written: the new text goes into a temporary
// file in the same folder, is flushed to the disk, and is then renamed over the file. The previous
// version can be kept as the backup ("name.BAK").
//
// Whatever step fails (no room for the temporary file, a full disk while writing, a failed flush
// or rename), the file and its older backup are left as they were, the temporary file is removed,
// and the message says what failed. Saving through a symbolic link writes the file the link points
// to (the link stays a link), and a file's permissions (read-only included) and owner are kept.
#pragma once

#include <string>
#include <string_view>

#include "core/file_system.h"

namespace quillet {

// The backup of a file: its whole name with ".BAK" added ("E.exf" -> "E.exf.BAK"), so that files
// with the same stem ("E.exf", "E.txt") each keep their own, and a file named "X.BAK" is never its
// own backup.
std::string BackupNameOf(const std::string& path);

// The file a write to path lands on: path with its symbolic links followed (a dangling link gives
// the name it points to). Empty with error set when the links go round in a circle.
std::string FollowLinks(FileSystem& fs, const std::string& path, std::string& error);

// Replaces the file's contents by bytes, creating it when missing. With keepBackup and the file
// present, the previous version becomes its backup (an older backup goes only once the new text is
// safely in place). Returns an empty string, or the message for the user.
std::string ReplaceFile(FileSystem& fs, const std::string& path, std::string_view bytes, bool keepBackup);

// A new, empty file beside path (a hidden name in the same folder) that a writer can fill before
// ReplaceFile puts its text in place. Empty with error set when none can be made.
std::string NewTemporaryFile(FileSystem& fs, const std::string& path, std::string& error);

}  // namespace quillet
