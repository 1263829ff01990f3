/*
 * Expands tabs in a page's lines and writes lines through ReplaceFile, which replaces the whole
 * file and can keep a backup.
 */
#include "workspace/file_saving.h"

#include "core/records.h"
#include "core/text_file.h"

namespace quillet {

void ExpandTabsForSaving(EditorLines& lines) {
  RedrawOff redrawOff(lines);
  const int count = lines.LineCount();
  for (int n = 1; n <= count; ++n)
    if (lines.RawLine(n).find('\t') != std::string::npos) lines.ReplaceLine(n, lines.Line(n));
}

std::string SaveLinesWithBackup(FileSystem& fs, const std::string& path, const std::vector<std::string>& lines,
                                bool backup) {
  return ReplaceFile(fs, path, LinesText(lines), backup);
}

}  // namespace quillet
