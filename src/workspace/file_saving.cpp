#include "workspace/file_saving.h"

#include <filesystem>

#include "core/records.h"
#include "core/text_file.h"

namespace quillet {

void ExpandTabsForSaving(EditorLines& lines) {
  RedrawOff redrawOff(lines);
  const int count = lines.LineCount();
  for (int n = 1; n <= count; ++n)
    if (lines.RawLine(n).find('\t') != std::string::npos) lines.ReplaceLine(n, lines.Line(n));
}

std::string BackupNameOf(const std::string& path) {
  const std::filesystem::path p(path);
  std::filesystem::path backup = p;
  backup.replace_extension("BAK");
  return backup.string();
}

std::string SaveLinesWithBackup(const std::string& path, const std::vector<std::string>& lines, bool backup) {
  namespace fs = std::filesystem;
  std::error_code ec;
  std::string backupName;
  if (backup && fs::exists(path, ec)) {
    backupName = BackupNameOf(path);
    fs::remove(backupName, ec);
    fs::rename(path, backupName, ec);
    if (ec) return "Cannot keep the previous version as " + backupName + ": " + ec.message() + ".";
  }
  std::string error = WriteLinesFile(path, lines);
  if (!error.empty() && !backupName.empty()) {
    fs::remove(path, ec);
    fs::rename(backupName, path, ec);
  }
  return error;
}

}  // namespace quillet
