// Writing a page to its file: tabs expanded, the previous version kept as .BAK, CR LF line ends.
#pragma once

#include <string>
#include <vector>

#include "core/editor_lines.h"

namespace quillet {

// Replaces every line that holds a tab by its expanded form, as files are stored without tabs.
void ExpandTabsForSaving(EditorLines& lines);

// The backup name of a file: its extension replaced by "BAK" (added when it has none).
std::string BackupNameOf(const std::string& path);

// Writes the lines with CR LF after each. With backup set and the file present, the file is first
// renamed to its backup name (an older backup goes). Returns an empty string or the error; after a
// failed write the previous version is put back in place.
std::string SaveLinesWithBackup(const std::string& path, const std::vector<std::string>& lines, bool backup);

}  // namespace quillet
