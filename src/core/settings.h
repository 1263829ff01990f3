// The settings file Exfor.Ini: what the program remembers between runs.
//
// LoadSettings reads it once at start, SaveSettings writes it back when the main window closes,
// SavePrecisionDefaults writes only the precision sections (the "Save" button of the table
// precision dialog). Section names, key names, the order of the keys and the value forms are fixed
// by this file's layout: booleans are 1 and 0, numbers always use "." whatever the locale.
//
// Reading never fails: a missing file, section or key, or a value that is not a number of the
// right kind or range, gives the default. Writing rewrites the sections that the operation owns in
// the fixed layout (LF line ends, one blank line between sections) and keeps every other section of
// the file as it was, after them; keys that nobody reads are not carried over into the rewritten
// sections.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/program_paths.h"

namespace quillet {

inline constexpr std::size_t kMaxOpenFiles = 50;
inline constexpr std::size_t kMaxRecentFiles = 8;
inline constexpr std::size_t kDefaultPrecisionCount = 18;

// How numbers of one table column (or of the whole program) are written. Field names follow the
// settings keys.
struct TPrecision {
  int Decimal = 5;               // digits after the point in fixed-point form, 0-9
  bool EraseZero = true;         // drop trailing zeros in fixed-point form
  double MaxFixed = 999;         // fixed-point form only up to this absolute value
  double MinFixed = 0.1;         // fixed-point form only from this absolute value
  int Mean = 6;                  // mantissa characters in scientific form, point included, 1-7
  bool EraseZeroInExponent = true;  // drop trailing zeros of the mantissa in scientific form
  int Exponent = 2;              // minimum number of exponent digits; always 2

  friend bool operator==(const TPrecision&, const TPrecision&) = default;
};

// The defaults of the 18 column records differ from the global one in "Min Fixed" only.
inline constexpr double kDefaultColumnMinFixed = 0.01;
TPrecision DefaultColumnPrecision();

// The [Show Options] keys in file order: 33 keyword and section buttons, then the three button
// rows "Toolbar1" to "Toolbar3".
inline constexpr std::array<std::string_view, 36> ShowOptionKeys = {
    "Title",       "Author",           "Institute",  "Reference",       "Facility",
    "Inc-Source",  "Detector",         "Sample",     "Method",          "Analysis",
    "Err-Analys",  "Reaction",         "Current Edit", "Entry Title",   "Decay-Data",
    "Half-Life",   "Part-Det",         "Add-Res",    "Monitor",         "Monitor-Ref",
    "Rel-Ref",     "Comment",          "Critique",   "Flag",            "Status",
    "Subentry1",   "Subentry1 Wizard", "Subentry",   "Subentry Wizard", "Common",
    "Data",        "Ateration flag C", "Ateration flag I", "Toolbar1",  "Toolbar2",
    "Toolbar3"};

// The index of a [Show Options] key in ShowOptionKeys (exact spelling), or -1.
int ShowOptionIndex(std::string_view key);

struct TSettings {
  // [Catalog]; each defaults to the program folder.
  std::string LastOpenCatalog;
  std::string ImageCatalog;
  std::string DataImportCatalog;
  std::string DataExportCatalog;
  // [Files]
  std::vector<std::string> OpenFiles;    // page order, at most kMaxOpenFiles
  std::vector<std::string> RecentFiles;  // most recent first, at most kMaxRecentFiles
  // [Font]
  std::string FontName = "Courier New";
  int FontSize = 10;
  // [Options]
  int ElementSort = 0;  // 0 "By Charge", otherwise "By Name"
  bool InputCSymbol = false;
  bool ExtinctUse = true;
  bool ObsoleteUse = true;
  bool InputCSymbolIn80 = false;  // "Input C Symbol in 80th position"
  bool InputHistoryCodeA = true;
  int HistoryCodeIndex = 1;
  bool UseSpaceInAuthorList = false;
  // Saving recomputes the section counts and renumbers the identifications (workspace/save_ordering.h).
  bool KeepCountsOnSave = true;  // "Keep record counts and identifications up to date when saving"
  // [Show Options], in the order of ShowOptionKeys.
  std::array<bool, ShowOptionKeys.size()> ShowOptions{};
  // [Precision] and [Prec_Def_1] to [Prec_Def_18].
  TPrecision GlobalPrecision;
  std::array<TPrecision, kDefaultPrecisionCount> DefaultTablePrecision{};

  TSettings();

  bool ShowOption(std::string_view key) const;
  void SetShowOption(std::string_view key, bool shown);

  friend bool operator==(const TSettings&, const TSettings&) = default;
};

// The settings of a first run: every catalog is the program folder, the rest as above.
TSettings DefaultSettings(const std::string& programDir);

struct SettingsLoadResult {
  TSettings Settings;
  // Faults worth telling the user (a list longer than the program keeps, an unreadable file).
  std::vector<std::string> Warnings;
};

// Reads settings from the text of a settings file. Catalog folders that do not exist (except
// "Image Catalog", which is taken as it stands) become the program folder.
SettingsLoadResult ParseSettings(std::string_view iniText, const std::string& programDir);

// Reads the settings file; a missing file gives the defaults of a first run.
SettingsLoadResult LoadSettings(const std::string& iniPath, const std::string& programDir);

// LoadSettings(SettingsFilePath(), ProgramDir()).
SettingsLoadResult LoadSettings();

// The new text of a settings file that held existingText, after SaveSettings: [Catalog], [Files],
// [Font], [Options], [Show Options], [Precision], [Prec_Def_1] to [Prec_Def_18] in this order,
// then the other sections of existingText. Lists longer than the program keeps are cut.
std::string SettingsFileText(std::string_view existingText, const TSettings& settings);

// The new text after SavePrecisionDefaults: [Prec_Def_1] to [Prec_Def_18] and [Precision] (with the
// extra key "Exponent") are replaced where they stand or appended in this order; everything else is
// kept.
std::string PrecisionDefaultsFileText(
    std::string_view existingText, const TPrecision& global,
    const std::array<TPrecision, kDefaultPrecisionCount>& defaults);

// Writes the settings file, creating its folder (mode 0700) when missing. Returns an empty text,
// or the message for the user when the file cannot be written.
std::string SaveSettings(const TSettings& settings, const std::string& iniPath);
std::string SaveSettings(const TSettings& settings);  // to SettingsFilePath()

std::string SavePrecisionDefaults(const TPrecision& global,
                                  const std::array<TPrecision, kDefaultPrecisionCount>& defaults,
                                  const std::string& iniPath);
std::string SavePrecisionDefaults(const TPrecision& global,
                                  const std::array<TPrecision, kDefaultPrecisionCount>& defaults);

}  // namespace quillet
