// Writing a page to its file: tabs expanded, CR LF line ends, and the file replaced as a whole
// (core/file_replace.h), the previous version kept as "name.BAK" when backups are on.
#pragma once

#include <string>
#include <vector>

#include "core/editor_lines.h"
#include "core/file_replace.h"
#include "core/file_system.h"

namespace quillet {

// Replaces every line that holds a tab by its expanded form, as files are stored without tabs.
void ExpandTabsForSaving(EditorLines& lines);

// Writes the lines with CR LF after each. With backup set and the file present, the previous
// version becomes the file's backup (BackupNameOf). Returns an empty string or the error; after a
// failure the file and its older backup are as they were.
std::string SaveLinesWithBackup(FileSystem& fs, const std::string& path, const std::vector<std::string>& lines,
                                bool backup);

}  // namespace quillet
