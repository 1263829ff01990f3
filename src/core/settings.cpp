/*
 * Loads and saves the program's INI settings. Reading parses the text into an IniDocument and
 * reads each key through Reader, which uses the default for a missing, malformed or out-of-range
 * value, so ParseSettings always returns a full TSettings plus any warnings. Writing parses the
 * existing file again, puts in the sections this code builds, and lets RewriteSettingsFile swap
 * the result in through a temporary file beside the target. SaveSettings writes all owned
 * sections, and SavePrecisionDefaults writes only the precision sections. Failures come back as
 * message text, and an empty string means success.
 */
#include "core/settings.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>
#include <optional>
#include <system_error>

#include "core/ini_file.h"

namespace quillet {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kCatalog = "Catalog";
constexpr std::string_view kFiles = "Files";
constexpr std::string_view kFont = "Font";
constexpr std::string_view kOptions = "Options";
constexpr std::string_view kShowOptions = "Show Options";
constexpr std::string_view kPrecision = "Precision";
constexpr std::string_view kPrecDefPrefix = "Prec_Def_";

// Keys are looked up exactly as spelled, so changing a spelling here makes the values already in
// existing files unreadable. Each name prefix ends with a blank because the number is appended
// directly, as in "Open File Name 1".
constexpr std::string_view kOpenCount = "Open file quantaty";
constexpr std::string_view kOpenName = "Open File Name ";
constexpr std::string_view kRecentCount = "Remember file quantaty";
constexpr std::string_view kRecentName = "Remember File Name ";

// A settings file is a few kilobytes; anything far larger is not one.
constexpr std::size_t kMaxSettingsFileSize = 16 * 1024 * 1024;

// ---- values ----------------------------------------------------------------------------------

std::string FormatInt(int value) {
  char buffer[16];
  // The 16-byte buffer holds any int in decimal, including the sign.
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

std::string FormatBool(bool value) { return value ? "1" : "0"; }

// The shortest text that reads back as the same double, in plain decimals for the sizes that
// people type (999, 0.01) and with an exponent only for very large or very small values.
std::string FormatFloat(double value) {
  char buffer[64];
  const double magnitude = std::fabs(value);
  // Zero and magnitudes from 1e-4 up to, but not including, 1e15 use fixed notation; anything else
  // uses the shortest general form. Both forms are the shortest text that reads back exactly, so
  // 0.01 gives "0.01", 999 gives "999", and 1e20 gives "1e+20".
  const bool plain = magnitude == 0 || (magnitude >= 1e-4 && magnitude < 1e15);
  const auto result = plain ? std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed)
                            : std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

std::string_view WithoutPlus(std::string_view text) {
  // One leading '+' is removed because from_chars rejects it. It is kept before '-' and when it
  // stands alone, so "+-3" and "+" still fail to parse.
  if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
  return text;
}

std::optional<int> ParseInt(std::string_view text) {
  text = WithoutPlus(text);
  int value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Trailing characters, empty text and overflow all give nullopt.
  if (ec != std::errc{} || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

std::optional<double> ParseFloat(std::string_view text) {
  text = WithoutPlus(text);
  double value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars accepts "inf" and "nan", and isfinite rejects them here, so such values fall back
  // to the default.
  if (ec != std::errc{} || end != text.data() + text.size() || text.empty() || !std::isfinite(value))
    return std::nullopt;
  return value;
}

// Reads keys of one document with their defaults; a value of the wrong kind or out of range is
// treated as missing.
class Reader {
 public:
  explicit Reader(const IniDocument& doc) : doc_(doc) {}

  std::optional<std::string> Raw(std::string_view section, std::string_view key) const {
    return doc_.Value(section, key);
  }

  std::string Text(std::string_view section, std::string_view key, const std::string& fallback) const {
    return Raw(section, key).value_or(fallback);
  }

  int Int(std::string_view section, std::string_view key, int fallback,
          int lowest = std::numeric_limits<int>::min(),
          int highest = std::numeric_limits<int>::max()) const {
    const auto raw = Raw(section, key);
    const auto value = raw ? ParseInt(*raw) : std::nullopt;
    // An out-of-range value is replaced by the default, not clamped. For example, a Decimal of 12
    // with a range of 0 to 9 gives the default.
    return (value && *value >= lowest && *value <= highest) ? *value : fallback;
  }

  // As the common INI readers do: any integer but 0 is true.
  bool Bool(std::string_view section, std::string_view key, bool fallback) const {
    const auto raw = Raw(section, key);
    const auto value = raw ? ParseInt(*raw) : std::nullopt;
    // Text that is not an integer, such as "yes", falls back instead of counting as true.
    return value ? *value != 0 : fallback;
  }

  double Float(std::string_view section, std::string_view key, double fallback) const {
    const auto raw = Raw(section, key);
    const auto value = raw ? ParseFloat(*raw) : std::nullopt;
    return value.value_or(fallback);
  }

 private:
  const IniDocument& doc_;
};

// ---- the precision records -----------------------------------------------------------------

std::string PrecDefSection(std::size_t number) { return std::string(kPrecDefPrefix) + std::to_string(number); }

TPrecision ReadPrecision(const Reader& in, std::string_view section, const TPrecision& defaults) {
  TPrecision p;
  // Decimal is limited to 0 to 9 and Mean to 1 to 7; the float limits are not range-checked.
  p.Decimal = in.Int(section, "Decimal", defaults.Decimal, 0, 9);
  p.EraseZero = in.Bool(section, "Erase Zero", defaults.EraseZero);
  p.MaxFixed = in.Float(section, "Max Fixed", defaults.MaxFixed);
  p.MinFixed = in.Float(section, "Min Fixed", defaults.MinFixed);
  p.Mean = in.Int(section, "Mean", defaults.Mean, 1, 7);
  p.EraseZeroInExponent = in.Bool(section, "Erase Zero in Exponent", defaults.EraseZeroInExponent);
  p.Exponent = 2;  // "Exponent" may be in the file but is never read
  return p;
}

// The six keys; "Exponent" goes between "Mean" and "Erase Zero in Exponent" when asked for.
IniSection PrecisionSection(std::string name, const TPrecision& p, bool withExponent) {
  IniSection s{std::move(name), {}};
  s.Add("Decimal", FormatInt(p.Decimal));
  s.Add("Erase Zero", FormatBool(p.EraseZero));
  s.Add("Max Fixed", FormatFloat(p.MaxFixed));
  s.Add("Min Fixed", FormatFloat(p.MinFixed));
  s.Add("Mean", FormatInt(p.Mean));
  // Only PrecisionDefaultsFileText asks for Exponent, and only for the global [Precision] section.
  if (withExponent) s.Add("Exponent", FormatInt(p.Exponent));
  s.Add("Erase Zero in Exponent", FormatBool(p.EraseZeroInExponent));
  return s;
}

// ---- the other sections ------------------------------------------------------------------------

// The [Options] keys in file order with the member each one holds (an int or a bool).
struct OptionKey {
  std::string_view Key;
  // Each entry sets exactly one of the two members. Writing and reading both check IntMember first
  // and otherwise use BoolMember.
  int TSettings::*IntMember = nullptr;
  bool TSettings::*BoolMember = nullptr;
};
// The order of this array is the order the keys are written in.
const std::array<OptionKey, 9> kOptionKeys = {{
    {"Element Sort", &TSettings::ElementSort, nullptr},
    {"Input C Symbol", nullptr, &TSettings::InputCSymbol},
    {"Extinct Use", nullptr, &TSettings::ExtinctUse},
    {"Obsolete Use", nullptr, &TSettings::ObsoleteUse},
    {"Input C Symbol in 80th position", nullptr, &TSettings::InputCSymbolIn80},
    {"Input history code A", nullptr, &TSettings::InputHistoryCodeA},
    {"History code index", &TSettings::HistoryCodeIndex, nullptr},
    {"Use space in author list", nullptr, &TSettings::UseSpaceInAuthorList},
    {"Keep record counts and identifications up to date when saving", nullptr, &TSettings::KeepCountsOnSave},
}};

std::string ListWarning(std::size_t listed, std::size_t kept, std::string_view what) {
  return "The settings file lists " + std::to_string(listed) + " " + std::string(what) + "; only the first " +
         std::to_string(kept) + " are taken.";
}

std::vector<std::string> ReadFileList(const Reader& in, std::string_view countKey, std::string_view namePrefix,
                                      std::size_t limit, std::string_view what,
                                      std::vector<std::string>& warnings) {
  // The lower bound of 0 turns a negative count into 0. A name key that is missing below the count
  // gives an empty string, so the list keeps its length.
  const int listed = in.Int(kFiles, countKey, 0, 0);
  std::size_t count = static_cast<std::size_t>(listed);
  if (count > limit) {
    warnings.push_back(ListWarning(count, limit, what));
    count = limit;
  }
  std::vector<std::string> names;
  names.reserve(count);
  for (std::size_t i = 1; i <= count; ++i) {
    names.push_back(in.Text(kFiles, std::string(namePrefix) + std::to_string(i), std::string{}));
  }
  return names;
}

// File names are written as the system's bytes (UTF-8). A name with a line break in it cannot be
// one line of the file (it would add keys of its own) and is left out.
void WriteFileList(IniSection& s, std::string_view countKey, std::string_view namePrefix,
                   const std::vector<std::string>& names, std::size_t limit) {
  std::vector<std::string_view> kept;
  for (const std::string& name : names)
    if (kept.size() < limit && name.find_first_of("\r\n") == std::string::npos) kept.push_back(name);
  s.Add(countKey, FormatInt(static_cast<int>(kept.size())));
  for (std::size_t i = 0; i < kept.size(); ++i) s.Add(std::string(namePrefix) + std::to_string(i + 1), kept[i]);
}

bool IsFolder(const std::string& path) {
  std::error_code ec;
  // The error_code overload means an unreadable path counts as not a folder instead of throwing.
  return !path.empty() && fs::is_directory(path, ec);
}

// The sections that SaveSettings owns, in file order.
std::vector<IniSection> SettingsSections(const TSettings& t) {
  std::vector<IniSection> out;

  IniSection catalog{std::string(kCatalog), {}};
  catalog.Add("Last Open Catalog", t.LastOpenCatalog);
  catalog.Add("Data Import Catalog", t.DataImportCatalog);
  catalog.Add("Data Export Catalog", t.DataExportCatalog);
  catalog.Add("Image Catalog", t.ImageCatalog);
  out.push_back(std::move(catalog));

  IniSection files{std::string(kFiles), {}};
  WriteFileList(files, kOpenCount, kOpenName, t.OpenFiles, kMaxOpenFiles);
  WriteFileList(files, kRecentCount, kRecentName, t.RecentFiles, kMaxRecentFiles);
  out.push_back(std::move(files));

  IniSection font{std::string(kFont), {}};
  font.Add("Name", t.FontName);
  font.Add("Size", FormatInt(t.FontSize));
  out.push_back(std::move(font));

  IniSection options{std::string(kOptions), {}};
  for (const auto& o : kOptionKeys)
    options.Add(o.Key, o.IntMember ? FormatInt(t.*o.IntMember) : FormatBool(t.*o.BoolMember));
  out.push_back(std::move(options));

  IniSection show{std::string(kShowOptions), {}};
  // Keys and flags are paired by index, so ShowOptionKeys and ShowOptions must have the same order
  // and size.
  for (std::size_t i = 0; i < ShowOptionKeys.size(); ++i) show.Add(ShowOptionKeys[i], FormatBool(t.ShowOptions[i]));
  out.push_back(std::move(show));

  out.push_back(PrecisionSection(std::string(kPrecision), t.GlobalPrecision, false));
  for (std::size_t i = 0; i < kDefaultPrecisionCount; ++i)
    out.push_back(PrecisionSection(PrecDefSection(i + 1), t.DefaultTablePrecision[i], false));
  return out;
}

// ---- files ------------------------------------------------------------------------------------

std::string SystemMessage(int error) { return std::system_category().message(error); }

// Reads a whole file; returns 0 or the errno of the failure.
int ReadWholeFile(const std::string& path, std::string& bytes) {
  bytes.clear();
  // O_CLOEXEC keeps the descriptor from passing to programs started later. After a successful
  // open, the descriptor is closed on every path.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return errno;
  char buffer[8192];
  int error = 0;
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0) {
      // A read interrupted by a signal is tried again. Any other error stops the loop, and bytes
      // then holds whatever was read before it.
      if (errno == EINTR) continue;
      error = errno;
      break;
    }
    if (n == 0) break;
    bytes.append(buffer, static_cast<std::size_t>(n));
    // Reading stops with EFBIG once the size passes the cap, so the whole file is never held in
    // memory.
    if (bytes.size() > kMaxSettingsFileSize) {
      error = EFBIG;
      break;
    }
  }
  ::close(fd);
  return error;
}

// Creates the folder and any missing parents, each with mode 0700. Returns 0 or an errno.
int MakeFolders(const fs::path& folder) {
  if (folder.empty()) return 0;
  std::vector<fs::path> missing;
  // Walks up from the folder until a path exists, recording each missing one. An existing path
  // that is not a folder gives ENOTDIR, and the root check stops the loop at "/".
  for (fs::path p = folder; !p.empty(); p = p.parent_path()) {
    struct stat info {};
    if (::stat(p.c_str(), &info) == 0) {
      if (!S_ISDIR(info.st_mode)) return ENOTDIR;
      break;
    }
    if (errno != ENOENT) return errno;
    missing.push_back(p);
    if (p == p.parent_path()) break;
  }
  // Creates folders from the top down. EEXIST is accepted in case another process makes one first,
  // and folders that already exist keep their mode.
  for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
    if (::mkdir(it->c_str(), 0700) != 0 && errno != EEXIST) return errno;
  }
  return 0;
}

int WriteAll(int fd, std::string_view bytes) {
  // write may write fewer bytes than asked, so the loop continues from what is left, and an
  // interruption is retried.
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return 0;
}

// Reads the settings file (a missing one is empty), composes its new text and replaces the file
// by way of a temporary file beside it, so that a failed write never leaves half a file.
std::string RewriteSettingsFile(const std::string& iniPath,
                                const std::function<std::string(std::string_view)>& compose) {
  // An empty path comes from ConfigDirFor finding no absolute folder.
  if (iniPath.empty()) return "There is no folder for the settings file: the home folder is not known.";
  const auto failure = [&](int error) {
    return "The settings file " + iniPath + " cannot be written: " + SystemMessage(error);
  };

  // A settings file kept elsewhere through a symbolic link stays a link.
  fs::path target = iniPath;
  std::error_code ec;
  // A link is resolved so that the rename replaces its target and not the link. If resolving
  // fails, the link path itself is written.
  if (fs::is_symlink(target, ec)) {
    const fs::path resolved = fs::canonical(target, ec);
    if (!ec) target = resolved;
  }

  std::string existing;
  // A missing file is read as empty text. Any other read error stops before writing, so the
  // sections of others are never lost by overwriting.
  if (const int error = ReadWholeFile(target.string(), existing); error != 0 && error != ENOENT)
    return failure(error);
  const std::string text = compose(existing);

  if (const int error = MakeFolders(target.parent_path()); error != 0) return failure(error);
  std::string temporary = target.string() + ".XXXXXX";
  // mkstemp fills in the X characters and creates the file with mode 0600, which the rename
  // carries over to the settings file. Because the file is in the same folder, the rename stays on
  // one file system.
  const int fd = ::mkstemp(temporary.data());
  if (fd < 0) return failure(errno);
  int error = WriteAll(fd, text);
  // fsync puts the contents on disk before the name is switched. Only the first error is kept, and
  // the rename happens only if writing, syncing and closing all succeeded.
  if (error == 0 && ::fsync(fd) != 0) error = errno;
  if (::close(fd) != 0 && error == 0) error = errno;
  if (error == 0 && ::rename(temporary.c_str(), target.c_str()) != 0) error = errno;
  if (error != 0) {
    ::unlink(temporary.c_str());
    return failure(error);
  }
  return {};
}

}  // namespace

// ---- public ----------------------------------------------------------------------------------

TPrecision DefaultColumnPrecision() {
  TPrecision p;
  // MinFixed is the only value that differs from a default TPrecision.
  p.MinFixed = kDefaultColumnMinFixed;
  return p;
}

int ShowOptionIndex(std::string_view key) {
  const auto it = std::find(ShowOptionKeys.begin(), ShowOptionKeys.end(), key);
  // Returns -1 for an unknown key; ShowOption then answers false and SetShowOption does nothing.
  return it == ShowOptionKeys.end() ? -1 : static_cast<int>(it - ShowOptionKeys.begin());
}

TSettings::TSettings() {
  ShowOptions.fill(true);
  DefaultTablePrecision.fill(DefaultColumnPrecision());
}

bool TSettings::ShowOption(std::string_view key) const {
  const int index = ShowOptionIndex(key);
  return index >= 0 && ShowOptions[static_cast<std::size_t>(index)];
}

void TSettings::SetShowOption(std::string_view key, bool shown) {
  const int index = ShowOptionIndex(key);
  if (index >= 0) ShowOptions[static_cast<std::size_t>(index)] = shown;
}

TSettings DefaultSettings(const std::string& programDir) {
  TSettings t;
  const std::string dir = WithTrailingSlash(programDir);
  // All four folders start out as the program folder with its trailing slash.
  t.LastOpenCatalog = t.ImageCatalog = t.DataImportCatalog = t.DataExportCatalog = dir;
  return t;
}

SettingsLoadResult ParseSettings(std::string_view iniText, const std::string& programDir) {
  const IniDocument doc = IniDocument::Parse(iniText);
  const Reader in(doc);
  const std::string dir = WithTrailingSlash(programDir);
  // Starting from the defaults means any key that is absent keeps its default value.
  SettingsLoadResult result{DefaultSettings(dir), {}};
  TSettings& t = result.Settings;

  const auto checkedFolder = [&](std::string_view key) {
    std::string folder = in.Text(kCatalog, key, dir);
    // A stored folder that no longer exists, or is not a folder, falls back to the program folder.
    // The Image Catalog below is taken as written, without this check.
    return IsFolder(folder) ? folder : dir;
  };
  t.LastOpenCatalog = checkedFolder("Last Open Catalog");
  t.ImageCatalog = in.Text(kCatalog, "Image Catalog", dir);
  t.DataImportCatalog = checkedFolder("Data Import Catalog");
  t.DataExportCatalog = checkedFolder("Data Export Catalog");

  t.OpenFiles = ReadFileList(in, kOpenCount, kOpenName, kMaxOpenFiles, "open files", result.Warnings);
  t.RecentFiles = ReadFileList(in, kRecentCount, kRecentName, kMaxRecentFiles, "recent files", result.Warnings);

  const std::string fontName = in.Text(kFont, "Name", t.FontName);
  // An empty font name in the file leaves the default name in place.
  if (!fontName.empty()) t.FontName = fontName;
  t.FontSize = in.Int(kFont, "Size", t.FontSize, 1, 1000);

  for (const auto& o : kOptionKeys) {
    // Integer options are read without range limits.
    if (o.IntMember) t.*o.IntMember = in.Int(kOptions, o.Key, t.*o.IntMember);
    else t.*o.BoolMember = in.Bool(kOptions, o.Key, t.*o.BoolMember);
  }

  for (std::size_t i = 0; i < ShowOptionKeys.size(); ++i)
    t.ShowOptions[i] = in.Bool(kShowOptions, ShowOptionKeys[i], true);

  // The global precision falls back to plain TPrecision defaults; each table precision falls back
  // to DefaultColumnPrecision.
  t.GlobalPrecision = ReadPrecision(in, kPrecision, TPrecision{});
  for (std::size_t i = 0; i < kDefaultPrecisionCount; ++i)
    t.DefaultTablePrecision[i] = ReadPrecision(in, PrecDefSection(i + 1), DefaultColumnPrecision());
  return result;
}

SettingsLoadResult LoadSettings(const std::string& iniPath, const std::string& programDir) {
  std::string bytes;
  // An empty path is treated like a missing file, so the defaults load with no warning.
  const int error = iniPath.empty() ? ENOENT : ReadWholeFile(iniPath, bytes);
  if (error == 0) return ParseSettings(bytes, programDir);
  SettingsLoadResult result{DefaultSettings(programDir), {}};
  // A missing file is normal on first start and gives no warning; any other error is reported
  // along with the defaults.
  if (error != ENOENT) {
    result.Warnings.push_back("The settings file " + iniPath + " cannot be read: " + SystemMessage(error) +
                              ". The default settings are used.");
  }
  return result;
}

SettingsLoadResult LoadSettings() { return LoadSettings(SettingsFilePath(), ProgramDir()); }

std::string SettingsFileText(std::string_view existingText, const TSettings& settings) {
  // The owned sections come first in their fixed order; the sections of others follow as they
  // stood, and so do any lines before the first section.
  IniDocument doc = IniDocument::Parse(existingText);
  std::vector<IniSection> owned = SettingsSections(settings);
  for (std::size_t i = 0; i < owned.size(); ++i) doc.PutSectionAt(i, std::move(owned[i]));
  return doc.Text();
}

std::string PrecisionDefaultsFileText(std::string_view existingText, const TPrecision& global,
                                      const std::array<TPrecision, kDefaultPrecisionCount>& defaults) {
  IniDocument doc = IniDocument::Parse(existingText);
  for (std::size_t i = 0; i < kDefaultPrecisionCount; ++i)
    doc.PutSection(PrecisionSection(PrecDefSection(i + 1), defaults[i], false));
  // Unlike SettingsFileText, this writes the global section with the Exponent key, and it touches
  // no section other than the precision ones.
  doc.PutSection(PrecisionSection(std::string(kPrecision), global, true));
  return doc.Text();
}

std::string SaveSettings(const TSettings& settings, const std::string& iniPath) {
  // The lambda holds settings by reference, which is fine because RewriteSettingsFile calls it
  // before returning.
  return RewriteSettingsFile(iniPath,
                             [&](std::string_view existing) { return SettingsFileText(existing, settings); });
}

// When there is no settings folder, the path is empty and the result is the message about the
// missing home folder.
std::string SaveSettings(const TSettings& settings) { return SaveSettings(settings, SettingsFilePath()); }

std::string SavePrecisionDefaults(const TPrecision& global,
                                  const std::array<TPrecision, kDefaultPrecisionCount>& defaults,
                                  const std::string& iniPath) {
  return RewriteSettingsFile(iniPath, [&](std::string_view existing) {
    return PrecisionDefaultsFileText(existing, global, defaults);
  });
}

std::string SavePrecisionDefaults(const TPrecision& global,
                                  const std::array<TPrecision, kDefaultPrecisionCount>& defaults) {
  return SavePrecisionDefaults(global, defaults, SettingsFilePath());
}

}  // namespace quillet
