/*
 * Tests loading and saving of the program's INI settings file, and the lookup of program paths.
 * Each SettingsFiles test gets a fresh temporary root holding a program folder and a config
 * folder. LoadSettings takes the file path and the program folder, which is the default for
 * catalogs, and returns the settings with a list of warnings. SaveSettings returns an empty string
 * on success, or an error message. The expected file layout is written out independently by
 * DefaultLayout and LayoutText, so any change in section order, key order or default value shows
 * up as a byte difference.
 */
#include "core/settings.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <locale>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "core/ini_file.h"
#include "core/program_paths.h"

namespace quillet {
namespace {

namespace fs = std::filesystem;

// ---- the expected layout, written out here independently of the program's own tables ----------

using Keys = std::vector<std::pair<std::string, std::string>>;
// One section as expected on disk: its name and its keys, in the order they must appear.
struct Section {
  std::string Name;
  Keys Values;
};

// Every Show Options key in its written order. Each one defaults to 1 and is written that way.
const std::vector<std::string> kShowKeys = {
    "Title",      "Author",         "Institute",        "Reference",        "Facility",  "Inc-Source",
    "Detector",   "Sample",         "Method",           "Analysis",         "Err-Analys", "Reaction",
    "Current Edit", "Entry Title",  "Decay-Data",       "Half-Life",        "Part-Det",  "Add-Res",
    "Monitor",    "Monitor-Ref",    "Rel-Ref",          "Comment",          "Critique",  "Flag",
    "Status",     "Subentry1",      "Subentry1 Wizard", "Subentry",         "Subentry Wizard", "Common",
    "Data",       "Ateration flag C", "Ateration flag I", "Toolbar1",       "Toolbar2",  "Toolbar3"};

// The keys of one precision section, in written order. Exponent appears only when withExponent is
// true. DefaultLayout never asks for it, but the layout that SavePrecisionDefaults writes does.
Keys DefaultPrecisionKeys(const std::string& minFixed, bool withExponent) {
  Keys k = {{"Decimal", "5"}, {"Erase Zero", "1"}, {"Max Fixed", "999"}, {"Min Fixed", minFixed}, {"Mean", "6"}};
  if (withExponent) k.push_back({"Exponent", "2"});
  k.push_back({"Erase Zero in Exponent", "1"});
  return k;
}

// The whole file SaveSettings writes for default settings. dir fills the four catalog keys. Then
// come Files, Font, Options, Show Options, Precision with Min Fixed 0.1, and eighteen Prec_Def
// sections with Min Fixed 0.01.
std::vector<Section> DefaultLayout(const std::string& dir) {
  std::vector<Section> s;
  s.push_back({"Catalog",
               {{"Last Open Catalog", dir}, {"Data Import Catalog", dir}, {"Data Export Catalog", dir},
                {"Image Catalog", dir}}});
  // Both list counts are 0 by default, so no name keys follow them.
  s.push_back({"Files", {{"Open file quantaty", "0"}, {"Remember file quantaty", "0"}}});
  s.push_back({"Font", {{"Name", "Courier New"}, {"Size", "10"}}});
  s.push_back({"Options",
               {{"Element Sort", "0"}, {"Input C Symbol", "0"}, {"Extinct Use", "1"}, {"Obsolete Use", "1"},
                {"Input C Symbol in 80th position", "0"}, {"Input history code A", "1"},
                {"History code index", "1"}, {"Use space in author list", "0"},
                {"Keep record counts and identifications up to date when saving", "1"}}});
  Section show{"Show Options", {}};
  for (const auto& key : kShowKeys) show.Values.push_back({key, "1"});
  s.push_back(show);
  s.push_back({"Precision", DefaultPrecisionKeys("0.1", false)});
  // Prec_Def sections are numbered 1 to 18, matching DefaultTablePrecision indexes 0 to 17.
  for (int i = 1; i <= 18; ++i) s.push_back({"Prec_Def_" + std::to_string(i), DefaultPrecisionKeys("0.01", false)});
  return s;
}

// Sections are separated by one blank line, and every key line ends with a newline. The text
// therefore ends with a single newline and never starts with a blank line.
std::string LayoutText(const std::vector<Section>& sections) {
  std::string text;
  for (std::size_t i = 0; i < sections.size(); ++i) {
    if (i > 0) text += "\n";
    text += "[" + sections[i].Name + "]\n";
    for (const auto& [key, value] : sections[i].Values) text += key + "=" + value + "\n";
  }
  return text;
}

// ---- helpers -----------------------------------------------------------------------------------

std::string ReadFile(const fs::path& path) {
  // Read in binary, so CR LF and other bytes compare exactly.
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Written in binary, so the test text, CR LF included, reaches the file unchanged.
void WriteFile(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

class SettingsFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id plus a per-process counter give each test its own root, so successive tests
    // and parallel test processes never share files.
    root_ = fs::temp_directory_path() /
            ("quillet-settings-" + std::to_string(::getpid()) + "-" + std::to_string(counter_++));
    fs::create_directories(root_ / "program");
    fs::create_directories(root_ / "config");
  }
  void TearDown() override { fs::remove_all(root_); }

  // The program folder carries a trailing slash, which is the form the expected catalog values
  // take.
  std::string ProgramFolder() const { return (root_ / "program").string() + "/"; }
  fs::path Ini() const { return root_ / "config" / "Exfor.Ini"; }
  // Writes the text as the settings file and loads it. Most reading tests go through here.
  SettingsLoadResult LoadText(const std::string& text) {
    WriteFile(Ini(), text);
    return LoadSettings(Ini().string(), ProgramFolder());
  }
  // Creates the folder, so it counts as existing when catalogs are checked, and returns it with a
  // trailing slash.
  std::string Folder(const std::string& name) const {
    fs::create_directories(root_ / name);
    return (root_ / name).string() + "/";
  }

  fs::path root_;
  // Declared inline static, so one counter lives across all tests of this fixture and of fixtures
  // derived from it.
  static inline int counter_ = 0;
};

// ---- first run -----------------------------------------------------------------------------------

TEST_F(SettingsFiles, FirstRunWithoutFileGivesDefaults) {
  // With no file at all there are no warnings, every catalog is the program folder, both lists are
  // empty and every show option is on.
  const SettingsLoadResult r = LoadSettings(Ini().string(), ProgramFolder());
  const TSettings& t = r.Settings;
  EXPECT_TRUE(r.Warnings.empty());
  EXPECT_EQ(t.LastOpenCatalog, ProgramFolder());
  EXPECT_EQ(t.ImageCatalog, ProgramFolder());
  EXPECT_EQ(t.DataImportCatalog, ProgramFolder());
  EXPECT_EQ(t.DataExportCatalog, ProgramFolder());
  EXPECT_TRUE(t.OpenFiles.empty());
  EXPECT_TRUE(t.RecentFiles.empty());
  EXPECT_EQ(t.FontName, "Courier New");
  EXPECT_EQ(t.FontSize, 10);
  EXPECT_FALSE(t.UseSpaceInAuthorList);
  EXPECT_TRUE(t.ExtinctUse);
  EXPECT_TRUE(t.ObsoleteUse);
  EXPECT_EQ(t.HistoryCodeIndex, 1);
  for (const auto& key : kShowKeys) EXPECT_TRUE(t.ShowOption(key)) << key;
  // The brace order is Decimal, Erase Zero, Max Fixed, Min Fixed, Mean, the erase-zero-in-exponent
  // flag, then Exponent, as the text written in PrecisionDefaultsLeaveTheRestOfTheFile shows. The
  // global precision and the table defaults differ only in Min Fixed: 0.1 against 0.01.
  EXPECT_EQ(t.GlobalPrecision, (TPrecision{5, true, 999, 0.1, 6, true, 2}));
  for (const auto& p : t.DefaultTablePrecision) EXPECT_EQ(p, (TPrecision{5, true, 999, 0.01, 6, true, 2}));
  EXPECT_FALSE(fs::exists(Ini())) << "loading must not create the file";
}

TEST_F(SettingsFiles, DefaultsAreWrittenInTheFixedLayout) {
  // An empty return means the save succeeded. The file must then match the independent layout byte
  // for byte.
  ASSERT_EQ(SaveSettings(DefaultSettings(ProgramFolder()), Ini().string()), "");
  EXPECT_EQ(ReadFile(Ini()), LayoutText(DefaultLayout(ProgramFolder())));
}

TEST_F(SettingsFiles, EmptyFileIsAFirstRun) {
  // An empty file is the same as no file: exactly the defaults, with no warning.
  const SettingsLoadResult r = LoadText("");
  EXPECT_TRUE(r.Warnings.empty());
  EXPECT_EQ(r.Settings, DefaultSettings(ProgramFolder()));
}

// ---- a full round trip -----------------------------------------------------------------------

TEST_F(SettingsFiles, ChangedSettingsSurviveSaveAndLoadByteForByte) {
  TSettings t = DefaultSettings(ProgramFolder());
  t.LastOpenCatalog = Folder("last");
  // This path does not exist and has no trailing slash. It survives loading only because Image
  // Catalog is not checked (see CatalogFolder).
  t.ImageCatalog = (root_ / "pictures that are gone").string();
  t.DataImportCatalog = Folder("import");
  t.DataExportCatalog = Folder("export dir");
  // The open files are deliberately not in sorted order: loading must keep the order given.
  t.OpenFiles = {"/data/c3.x4", "/data/a1.x4", "/data/with space/b2.x4"};
  t.RecentFiles = {"/data/r1.x4", "/data/r2.x4"};
  t.FontName = "DejaVu Sans Mono";
  t.FontSize = 12;
  t.ElementSort = 1;
  t.InputCSymbol = true;
  t.ExtinctUse = false;
  t.ObsoleteUse = false;
  t.InputCSymbolIn80 = true;
  t.InputHistoryCodeA = false;
  t.HistoryCodeIndex = 3;
  t.UseSpaceInAuthorList = true;
  t.SetShowOption("Toolbar2", false);
  t.SetShowOption("Critique", false);
  t.GlobalPrecision = {3, false, 1234.5, 0.001, 4, false, 2};
  t.DefaultTablePrecision[0].Decimal = 0;
  // Extreme values test how numbers are written: 1e20 and 2.5e-7 must be written so that reading
  // them back gives the same doubles.
  t.DefaultTablePrecision[17].MaxFixed = 1e20;
  t.DefaultTablePrecision[9].MinFixed = 2.5e-7;

  ASSERT_EQ(SaveSettings(t, Ini().string()), "");
  const std::string first = ReadFile(Ini());
  const SettingsLoadResult r = LoadSettings(Ini().string(), ProgramFolder());
  EXPECT_TRUE(r.Warnings.empty());
  // Comparing whole TSettings relies on its equality operator covering every field set above.
  EXPECT_EQ(r.Settings, t);

  const fs::path again = root_ / "config" / "again.ini";
  ASSERT_EQ(SaveSettings(r.Settings, again.string()), "");
  // Saving the loaded settings again gives the same bytes, so the written form is stable after one
  // round trip.
  EXPECT_EQ(ReadFile(again), first);
}

// A change applied to default settings, and the text expected in the named section. The text may
// be several lines joined by newlines, which must then appear together and in that order.
struct LineCase {
  std::function<void(TSettings&)> Change;
  std::string Section;
  std::string Line;
};

class WrittenLine : public SettingsFiles, public ::testing::WithParamInterface<LineCase> {};

// The line stands in its section, and the section in the file as a whole.
TEST_P(WrittenLine, AppearsInItsSection) {
  // The cases fix how numbers are written: 0.25 as 0.25, 1e6 as 1000000, and 1e-5 as 1e-05. They
  // also fix that list names follow their count key, numbered from 1.
  TSettings t = DefaultSettings(ProgramFolder());
  GetParam().Change(t);
  ASSERT_EQ(SaveSettings(t, Ini().string()), "");
  const std::string text = ReadFile(Ini());
  const auto start = text.find("[" + GetParam().Section + "]\n");
  ASSERT_NE(start, std::string::npos);
  const auto end = text.find("\n[", start);
  // The section is cut at the next line starting with "[", and the expected text must stand
  // between newlines inside that slice. For the last section there is no next "[", so the slice
  // runs to the end of the file.
  EXPECT_NE(text.substr(start, end - start).find("\n" + GetParam().Line + "\n"), std::string::npos) << text;
}

INSTANTIATE_TEST_SUITE_P(
    Values, WrittenLine,
    ::testing::Values(
        LineCase{[](TSettings& t) { t.OpenFiles = {"x", "y"}; }, "Files", "Open file quantaty=2\nOpen File Name 1=x\nOpen File Name 2=y"},
        LineCase{[](TSettings& t) { t.RecentFiles = {"r"}; }, "Files", "Remember file quantaty=1\nRemember File Name 1=r"},
        LineCase{[](TSettings& t) { t.UseSpaceInAuthorList = true; }, "Options", "Use space in author list=1"},
        LineCase{[](TSettings& t) { t.KeepCountsOnSave = false; }, "Options",
                 "Keep record counts and identifications up to date when saving=0"},
        LineCase{[](TSettings& t) { t.SetShowOption("Toolbar3", false); }, "Show Options", "Toolbar2=1\nToolbar3=0"},
        LineCase{[](TSettings& t) { t.GlobalPrecision.MinFixed = 0.25; }, "Precision", "Min Fixed=0.25"},
        LineCase{[](TSettings& t) { t.GlobalPrecision.MaxFixed = 1e6; }, "Precision", "Max Fixed=1000000"},
        LineCase{[](TSettings& t) { t.DefaultTablePrecision[4].MinFixed = 1e-5; }, "Prec_Def_5", "Min Fixed=1e-05"},
        LineCase{[](TSettings& t) { t.DefaultTablePrecision[17].EraseZero = false; }, "Prec_Def_18", "Erase Zero=0"},
        LineCase{[](TSettings& t) { t.FontSize = 14; }, "Font", "Name=Courier New\nSize=14"}));

// ---- lists -------------------------------------------------------------------------------------

TEST_F(SettingsFiles, OpenFilesKeepTheirPageOrder) {
  // Names are placed by the number in their key, not by the order of their lines, so Name 3,
  // written first, still ends up third.
  const SettingsLoadResult r = LoadText(
      "[Files]\nOpen file quantaty=3\nOpen File Name 3=/w/third.x4\nOpen File Name 1=/w/first.x4\n"
      "Open File Name 2=/w/second.x4\n");
  EXPECT_EQ(r.Settings.OpenFiles, (std::vector<std::string>{"/w/first.x4", "/w/second.x4", "/w/third.x4"}));
}

TEST_F(SettingsFiles, FileNamesAreKeptAsTheSystemsBytes) {
  TSettings settings = DefaultSettings(ProgramFolder());
  // UTF-8 names, "&", "=" and ";" inside: the file holds them byte for byte and reads them back.
  settings.OpenFiles = {"/home/u/\xD0\x94\xD0\xB0\xD0\xBD\xD0\xBD\xD1\x8B\xD0\xB5/12345.exf",
                        "/home/u/caf\xC3\xA9/R&D=1;x.exf"};
  settings.RecentFiles = {"/home/u/\xD0\x94\xD0\xB0\xD0\xBD\xD0\xBD\xD1\x8B\xD0\xB5/old.exf"};
  ASSERT_EQ(SaveSettings(settings, Ini().string()), "");
  const std::string text = ReadFile(Ini());
  // The name is written raw after the "=", with no quoting or escaping.
  EXPECT_NE(text.find("Open File Name 1=/home/u/\xD0\x94\xD0\xB0\xD0\xBD\xD0\xBD\xD1\x8B\xD0\xB5/12345.exf\n"),
            std::string::npos);
  const SettingsLoadResult loaded = LoadSettings(Ini().string(), ProgramFolder());
  EXPECT_EQ(loaded.Settings.OpenFiles, settings.OpenFiles);
  EXPECT_EQ(loaded.Settings.RecentFiles, settings.RecentFiles);
}

TEST_F(SettingsFiles, ANameWithALineBreakIsLeftOutOfTheLists) {
  TSettings settings = DefaultSettings(ProgramFolder());
  // A name containing line breaks does not survive save and load, so its "[Font]" line can never
  // set the font name. The two names on either side of it keep their order.
  settings.RecentFiles = {"/w/a.exf", "/w/b\n[Font]\nName=Evil.exf", "/w/c.exf"};
  ASSERT_EQ(SaveSettings(settings, Ini().string()), "");
  const SettingsLoadResult loaded = LoadSettings(Ini().string(), ProgramFolder());
  EXPECT_EQ(loaded.Settings.RecentFiles, (std::vector<std::string>{"/w/a.exf", "/w/c.exf"}));
  EXPECT_EQ(loaded.Settings.FontName, settings.FontName);
}

struct CountCase {
  const char* Name;
  std::string CountKey;
  std::string NameKey;
  std::string Count;      // the value written for the count key
  int NamesInFile;        // names 1..n written to the file
  std::size_t Expected;   // names taken
  bool Warning;
  // Points at the list under test, so one table can cover both OpenFiles and RecentFiles.
  std::vector<std::string> TSettings::*List;
};

class ListCount : public SettingsFiles, public ::testing::WithParamInterface<CountCase> {};

// The count key decides how long the list is, capped at 50 open files and 8 remembered files. A
// count over the cap gives one warning. A count larger than the number of names written fills the
// gaps with empty strings. A count smaller than that number ignores the extra names. A negative or
// non-numeric count gives an empty list and no warning.
TEST_P(ListCount, TakesAtMostWhatTheProgramKeeps) {
  const CountCase& c = GetParam();
  std::string text = "[Files]\n" + c.CountKey + "=" + c.Count + "\n";
  for (int i = 1; i <= c.NamesInFile; ++i) text += c.NameKey + std::to_string(i) + "=/f/" + std::to_string(i) + "\n";
  const SettingsLoadResult r = LoadText(text);

  const auto& list = r.Settings.*c.List;
  ASSERT_EQ(list.size(), c.Expected);
  for (std::size_t i = 0; i < list.size(); ++i) {
    // Names past those written to the file are expected to be empty strings.
    const bool written = static_cast<int>(i) < c.NamesInFile;
    EXPECT_EQ(list[i], written ? "/f/" + std::to_string(i + 1) : "") << i;
  }
  ASSERT_EQ(r.Warnings.size(), c.Warning ? 1u : 0u);
  if (c.Warning) {
    // The warning quotes the count as it was written, for example "2000000000".
    EXPECT_NE(r.Warnings[0].find(c.Count), std::string::npos) << r.Warnings[0];
  }
}

const std::string kOpenCount = "Open file quantaty";
const std::string kOpenName = "Open File Name ";
const std::string kRecentCount = "Remember file quantaty";
const std::string kRecentName = "Remember File Name ";

INSTANTIATE_TEST_SUITE_P(
    Counts, ListCount,
    ::testing::Values(
        CountCase{"Open60", kOpenCount, kOpenName, "60", 60, 50, true, &TSettings::OpenFiles},
        CountCase{"Open51", kOpenCount, kOpenName, "51", 51, 50, true, &TSettings::OpenFiles},
        CountCase{"Open50", kOpenCount, kOpenName, "50", 50, 50, false, &TSettings::OpenFiles},
        CountCase{"OpenHuge", kOpenCount, kOpenName, "2000000000", 3, 50, true, &TSettings::OpenFiles},
        CountCase{"OpenNamesMissing", kOpenCount, kOpenName, "4", 2, 4, false, &TSettings::OpenFiles},
        CountCase{"OpenNegative", kOpenCount, kOpenName, "-3", 3, 0, false, &TSettings::OpenFiles},
        CountCase{"OpenGarbage", kOpenCount, kOpenName, "three", 3, 0, false, &TSettings::OpenFiles},
        CountCase{"Recent9", kRecentCount, kRecentName, "9", 9, 8, true, &TSettings::RecentFiles},
        CountCase{"Recent8", kRecentCount, kRecentName, "8", 8, 8, false, &TSettings::RecentFiles},
        CountCase{"Recent2", kRecentCount, kRecentName, "2", 5, 2, false, &TSettings::RecentFiles}),
    [](const ::testing::TestParamInfo<CountCase>& info) { return std::string(info.param.Name); });

// Each list over its cap gives its own warning: 70 open files become 50, and 12 remembered files
// become 8.
TEST_F(SettingsFiles, BothListsTooLongGiveTwoWarnings) {
  const SettingsLoadResult r = LoadText("[Files]\nOpen file quantaty=70\nRemember file quantaty=12\n");
  EXPECT_EQ(r.Settings.OpenFiles.size(), 50u);
  EXPECT_EQ(r.Settings.RecentFiles.size(), 8u);
  EXPECT_EQ(r.Warnings.size(), 2u);
}

// When writing, extra names are dropped without a warning. The first 50 and the first 8 are kept,
// so no Open File Name 51 key appears and the reload gives no warnings.
TEST_F(SettingsFiles, WritingCutsListsLongerThanTheProgramKeeps) {
  TSettings t = DefaultSettings(ProgramFolder());
  for (int i = 1; i <= 55; ++i) t.OpenFiles.push_back("/o/" + std::to_string(i));
  for (int i = 1; i <= 10; ++i) t.RecentFiles.push_back("/r/" + std::to_string(i));
  ASSERT_EQ(SaveSettings(t, Ini().string()), "");
  const SettingsLoadResult r = LoadSettings(Ini().string(), ProgramFolder());
  EXPECT_TRUE(r.Warnings.empty());
  ASSERT_EQ(r.Settings.OpenFiles.size(), 50u);
  EXPECT_EQ(r.Settings.OpenFiles.back(), "/o/50");
  ASSERT_EQ(r.Settings.RecentFiles.size(), 8u);
  EXPECT_EQ(r.Settings.RecentFiles.back(), "/r/8");
  EXPECT_EQ(ReadFile(Ini()).find("Open File Name 51"), std::string::npos);
}

// ---- catalogs ----------------------------------------------------------------------------------

struct CatalogCase {
  const char* Key;
  std::string TSettings::*Member;
  bool Checked;  // a missing folder is replaced by the program folder
};

class CatalogFolder : public SettingsFiles, public ::testing::WithParamInterface<CatalogCase> {};

// For a checked catalog, an existing folder is kept, while a missing path, or a path naming a
// plain file, becomes the program folder. Image Catalog keeps whatever value it had. A missing key
// gives the program folder for all four catalogs.
TEST_P(CatalogFolder, MissingFolderFollowsTheRule) {
  const CatalogCase& c = GetParam();
  const std::string existing = Folder("kept");
  // The trailing slash keeps this path in the same form as the kept folder.
  const std::string gone = (root_ / "deleted folder").string() + "/";
  // A path to a regular file rather than a folder.
  const std::string file = (root_ / "config" / "plain-file").string();
  WriteFile(file, "x");

  // Each LoadText call rewrites the settings file, so the four loads do not affect one another.
  EXPECT_EQ(LoadText("[Catalog]\n" + std::string(c.Key) + "=" + existing + "\n").Settings.*c.Member, existing);
  EXPECT_EQ(LoadText("[Catalog]\n" + std::string(c.Key) + "=" + gone + "\n").Settings.*c.Member,
            c.Checked ? ProgramFolder() : gone);
  EXPECT_EQ(LoadText("[Catalog]\n" + std::string(c.Key) + "=" + file + "\n").Settings.*c.Member,
            c.Checked ? ProgramFolder() : file);
  EXPECT_EQ(LoadText("[Catalog]\n").Settings.*c.Member, ProgramFolder());
}

INSTANTIATE_TEST_SUITE_P(
    Keys, CatalogFolder,
    ::testing::Values(CatalogCase{"Last Open Catalog", &TSettings::LastOpenCatalog, true},
                      CatalogCase{"Data Import Catalog", &TSettings::DataImportCatalog, true},
                      CatalogCase{"Data Export Catalog", &TSettings::DataExportCatalog, true},
                      CatalogCase{"Image Catalog", &TSettings::ImageCatalog, false}));

// ---- values that are not what they should be ---------------------------------------------------------

struct ValueCase {
  std::string Section;
  std::string Key;
  std::string Raw;
  std::function<std::string(const TSettings&)> Read;
  std::string Expected;
};

// Formats a double in the classic locale, so expected values are written like "1000" and "0.1"
// whatever the machine's locale is.
std::string Str(double v) {
  std::ostringstream s;
  s.imbue(std::locale::classic());
  s << v;
  return s.str();
}

// Each reader turns one setting into text, so a single table can compare values of different
// types.
const auto kFontSize = [](const TSettings& t) { return std::to_string(t.FontSize); };
const auto kExtinct = [](const TSettings& t) { return std::to_string(t.ExtinctUse); };
const auto kCSymbol = [](const TSettings& t) { return std::to_string(t.InputCSymbol); };
const auto kHistory = [](const TSettings& t) { return std::to_string(t.HistoryCodeIndex); };
const auto kElementSort = [](const TSettings& t) { return std::to_string(t.ElementSort); };
const auto kToolbar2 = [](const TSettings& t) { return std::to_string(t.ShowOption("Toolbar2")); };
const auto kMaxFixed = [](const TSettings& t) { return Str(t.GlobalPrecision.MaxFixed); };
const auto kMinFixed = [](const TSettings& t) { return Str(t.GlobalPrecision.MinFixed); };
const auto kDecimal = [](const TSettings& t) { return std::to_string(t.GlobalPrecision.Decimal); };
const auto kMean = [](const TSettings& t) { return std::to_string(t.GlobalPrecision.Mean); };
const auto kExponent = [](const TSettings& t) { return std::to_string(t.GlobalPrecision.Exponent); };
const auto kDef3MinFixed = [](const TSettings& t) { return Str(t.DefaultTablePrecision[2].MinFixed); };
const auto kFontName = [](const TSettings& t) { return t.FontName; };

class ValueRead : public SettingsFiles, public ::testing::WithParamInterface<ValueCase> {};

// Every case loads one key on its own and expects either the parsed value or the default, and
// never a warning. The whole text must parse, so "12pt", "4.5", "0.5x" and "1,5" fall back to the
// default. Values out of range also fall back: Size 0 or too large, Decimal 12, Mean 0, Exponent
// 5, inf and nan. A flag takes any whole nonzero number as on, so "2" gives 1. Words such as "yes"
// or "off" leave the default.
TEST_P(ValueRead, GivesTheValueOrTheDefault) {
  const ValueCase& c = GetParam();
  const SettingsLoadResult r = LoadText("[" + c.Section + "]\n" + c.Key + "=" + c.Raw + "\n");
  EXPECT_EQ(c.Read(r.Settings), c.Expected) << c.Section << " / " << c.Key << " = '" << c.Raw << "'";
  EXPECT_TRUE(r.Warnings.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Values, ValueRead,
    ::testing::Values(
        ValueCase{"Font", "Size", "12", kFontSize, "12"}, ValueCase{"Font", "Size", "ten", kFontSize, "10"},
        ValueCase{"Font", "Size", "0", kFontSize, "10"}, ValueCase{"Font", "Size", "12pt", kFontSize, "10"},
        ValueCase{"Font", "Size", "", kFontSize, "10"},
        ValueCase{"Font", "Size", "99999999999999", kFontSize, "10"},
        ValueCase{"Font", "Name", "", kFontName, "Courier New"},
        ValueCase{"Font", "Name", "Liberation Mono", kFontName, "Liberation Mono"},
        ValueCase{"Options", "Extinct Use", "0", kExtinct, "0"},
        ValueCase{"Options", "Extinct Use", "yes", kExtinct, "1"},
        ValueCase{"Options", "Input C Symbol", "2", kCSymbol, "1"},
        ValueCase{"Options", "Input C Symbol", "false", kCSymbol, "0"},
        ValueCase{"Options", "History code index", "+4", kHistory, "4"},
        ValueCase{"Options", "History code index", "4.5", kHistory, "1"},
        ValueCase{"Options", "Element Sort", "1", kElementSort, "1"},
        ValueCase{"Show Options", "Toolbar2", "0", kToolbar2, "0"},
        ValueCase{"Show Options", "Toolbar2", "off", kToolbar2, "1"},
        ValueCase{"Precision", "Max Fixed", "1234.5", kMaxFixed, "1234.5"},
        ValueCase{"Precision", "Max Fixed", "1e3", kMaxFixed, "1000"},
        ValueCase{"Precision", "Max Fixed", "1,5", kMaxFixed, "999"},
        ValueCase{"Precision", "Max Fixed", "inf", kMaxFixed, "999"},
        ValueCase{"Precision", "Min Fixed", "nan", kMinFixed, "0.1"},
        ValueCase{"Precision", "Min Fixed", "0.5x", kMinFixed, "0.1"},
        ValueCase{"Precision", "Decimal", "9", kDecimal, "9"},
        ValueCase{"Precision", "Decimal", "12", kDecimal, "5"},
        ValueCase{"Precision", "Mean", "0", kMean, "6"},
        ValueCase{"Precision", "Mean", "7", kMean, "7"},
        ValueCase{"Precision", "Exponent", "5", kExponent, "2"},
        ValueCase{"Prec_Def_3", "Min Fixed", "abc", kDef3MinFixed, "0.01"},
        ValueCase{"Prec_Def_3", "Min Fixed", "0.002", kDef3MinFixed, "0.002"}));

// ---- how the file may look -------------------------------------------------------------------

struct FormCase {
  const char* Name;
  std::string Text;
};

class FileForm : public SettingsFiles, public ::testing::WithParamInterface<FormCase> {};

// Every form must read as the same font and the same single open file. The forms cover CR LF
// endings, a missing final newline, and other letter case and blanks (tabs included) around names,
// keys and values. They also cover comment lines starting with ";" or "#", lines without "=",
// repeated keys and sections where the first one wins, and a UTF-8 byte order mark.
TEST_P(FileForm, IsReadTheSame) {
  const SettingsLoadResult r = LoadText(GetParam().Text);
  EXPECT_EQ(r.Settings.FontName, "Lucida Console");
  EXPECT_EQ(r.Settings.FontSize, 11);
  EXPECT_EQ(r.Settings.OpenFiles, (std::vector<std::string>{"/x/a b.x4"}));
}

INSTANTIATE_TEST_SUITE_P(
    Forms, FileForm,
    ::testing::Values(
        FormCase{"Lf", "[Font]\nName=Lucida Console\nSize=11\n[Files]\nOpen file quantaty=1\nOpen File Name 1=/x/a b.x4\n"},
        FormCase{"CrLf",
                 "[Font]\r\nName=Lucida Console\r\nSize=11\r\n\r\n[Files]\r\nOpen file quantaty=1\r\n"
                 "Open File Name 1=/x/a b.x4\r\n"},
        FormCase{"NoFinalLineBreak", "[Files]\nOpen file quantaty=1\nOpen File Name 1=/x/a b.x4\n[Font]\nName=Lucida Console\nSize=11"},
        FormCase{"OtherCaseAndBlanks",
                 "  [font]  \nname = Lucida Console\n\tSIZE=\t11 \n[FILES]\nopen FILE quantaty = 1\nOpen File Name 1 = /x/a b.x4\n"},
        FormCase{"CommentsAndStrayLines",
                 "; written by hand\n[Font]\n# a remark\nName=Lucida Console\nno equals sign here\nSize=11\n"
                 "[Files]\nOpen file quantaty=1\nOpen File Name 1=/x/a b.x4\n"},
        FormCase{"FirstOccurrenceWins",
                 "[Font]\nName=Lucida Console\nSize=11\nSize=30\n[Font]\nName=Arial\n[Files]\nOpen file quantaty=1\n"
                 "Open File Name 1=/x/a b.x4\n"},
        FormCase{"ByteOrderMark", "\xEF\xBB\xBF[Font]\nName=Lucida Console\nSize=11\n[Files]\nOpen file quantaty=1\n"
                                  "Open File Name 1=/x/a b.x4\n"}),
    [](const ::testing::TestParamInfo<FormCase>& info) { return std::string(info.param.Name); });

// ---- numbers whatever the locale -----------------------------------------------------------------

class NumberLocale : public SettingsFiles, public ::testing::WithParamInterface<const char*> {
 protected:
  // Both the C library locale and the C++ global locale are switched, since number formatting may
  // depend on either. The old C locale name is copied into a string because the pointer setlocale
  // returns may be overwritten by later calls.
  void SetUp() override {
    SettingsFiles::SetUp();
    saved_ = std::setlocale(LC_ALL, nullptr);
    // A locale the machine lacks leaves the current one; the checks below hold in every locale.
    std::setlocale(LC_ALL, GetParam());
    try {
      std::locale::global(std::locale(GetParam()));
    } catch (const std::runtime_error&) {
    }
  }
  void TearDown() override {
    std::setlocale(LC_ALL, saved_.c_str());
    // The C++ global locale is put back to classic rather than to a saved value.
    std::locale::global(std::locale::classic());
    SettingsFiles::TearDown();
  }
  std::string saved_;
};

// Writing always uses "." and no digit grouping. Reading accepts only ".", so "0,5" falls back to
// the default 0.1 while "2.75" reads exactly.
TEST_P(NumberLocale, DecimalPointIsAlwaysAPoint) {
  TSettings t = DefaultSettings(ProgramFolder());
  t.GlobalPrecision.MaxFixed = 1234.5;
  // A font size of 1000 would show any thousands separator.
  t.FontSize = 1000;
  ASSERT_EQ(SaveSettings(t, Ini().string()), "");
  const std::string text = ReadFile(Ini());
  EXPECT_NE(text.find("\nMin Fixed=0.1\n"), std::string::npos);
  EXPECT_NE(text.find("\nMin Fixed=0.01\n"), std::string::npos);
  EXPECT_NE(text.find("\nMax Fixed=1234.5\n"), std::string::npos);
  EXPECT_NE(text.find("\nSize=1000\n"), std::string::npos);  // no thousands separator either

  const SettingsLoadResult r = LoadText("[Precision]\nMax Fixed=2.75\nMin Fixed=0,5\n");
  EXPECT_EQ(r.Settings.GlobalPrecision.MaxFixed, 2.75);
  EXPECT_EQ(r.Settings.GlobalPrecision.MinFixed, 0.1);
}

INSTANTIATE_TEST_SUITE_P(Locales, NumberLocale,
                         ::testing::Values("C", "de_DE.UTF-8", "fr_FR.UTF-8", "ru_RU.UTF-8"));

// ---- writing into a file that exists ----------------------------------------------------------------

TEST_F(SettingsFiles, SaveRewritesOwnSectionsAndKeepsOthers) {
  // A file with a comment before any section, two foreign sections, and owned sections holding old
  // or stray keys.
  WriteFile(Ini(),
            "; kept comment\n[Plugin]\nfoo = bar\n; note\n\n[Files]\nOpen file quantaty=5\nOpen File Name 5=/old\n"
            "[Precision]\nExponent=2\nStray=1\n[Another]\nx=1\n");
  TSettings t = DefaultSettings(ProgramFolder());
  t.OpenFiles = {"/new"};
  ASSERT_EQ(SaveSettings(t, Ini().string()), "");

  // Owned sections are rewritten in their fixed order at the top, and stray keys such as Stray=1
  // are dropped. Text before the first section stays first, followed by one blank line. Foreign
  // sections come after, with their comments and blank lines left as they were.
  std::string expected = LayoutText(DefaultLayout(ProgramFolder()));
  const std::string oldFiles = "Open file quantaty=0\n";
  // For one open file, only the count line changes: it becomes the count followed by the single
  // name.
  expected.replace(expected.find(oldFiles), oldFiles.size(), "Open file quantaty=1\nOpen File Name 1=/new\n");
  expected = "; kept comment\n\n" + expected + "\n[Plugin]\nfoo = bar\n; note\n\n[Another]\nx=1\n";
  EXPECT_EQ(ReadFile(Ini()), expected);
}

// Into a new file, SavePrecisionDefaults writes the eighteen Prec_Def sections first and Precision
// last, and unlike SaveSettings it includes the Exponent key. A default-constructed TPrecision
// writes the same text as the global defaults, with Min Fixed 0.1.
TEST_F(SettingsFiles, PrecisionDefaultsAloneWriteTheirOwnLayout) {
  std::array<TPrecision, kDefaultPrecisionCount> defaults;
  defaults.fill(DefaultColumnPrecision());
  ASSERT_EQ(SavePrecisionDefaults(TPrecision{}, defaults, Ini().string()), "");

  std::vector<Section> expected;
  for (int i = 1; i <= 18; ++i) expected.push_back({"Prec_Def_" + std::to_string(i), DefaultPrecisionKeys("0.01", false)});
  expected.push_back({"Precision", DefaultPrecisionKeys("0.1", true)});
  EXPECT_EQ(ReadFile(Ini()), LayoutText(expected));
}

// In a file written by SaveSettings, SavePrecisionDefaults touches only the precision sections.
// Everything else loads back unchanged, and the new global and table values load exactly.
TEST_F(SettingsFiles, PrecisionDefaultsLeaveTheRestOfTheFile) {
  TSettings t = DefaultSettings(ProgramFolder());
  t.OpenFiles = {"/a", "/b", "/c"};
  t.FontName = "Liberation Mono";
  ASSERT_EQ(SaveSettings(t, Ini().string()), "");
  const std::string before = ReadFile(Ini());

  TPrecision global{2, false, 50, 0.5, 3, false, 2};
  std::array<TPrecision, kDefaultPrecisionCount> defaults;
  defaults.fill(DefaultColumnPrecision());
  // Index 6 is written as section Prec_Def_7.
  defaults[6].Decimal = 7;
  ASSERT_EQ(SavePrecisionDefaults(global, defaults, Ini().string()), "");
  const std::string after = ReadFile(Ini());

  // Everything before [Precision] is untouched, and [Precision] keeps its place.
  const auto precision = before.find("[Precision]\n");
  ASSERT_NE(precision, std::string::npos);
  EXPECT_EQ(after.substr(0, precision), before.substr(0, precision));
  EXPECT_EQ(after.find("[Precision]\n"), precision);
  // The global section now also carries Exponent and is followed directly by Prec_Def_1, so the
  // table sections come after it.
  EXPECT_NE(after.find("[Precision]\nDecimal=2\nErase Zero=0\nMax Fixed=50\nMin Fixed=0.5\nMean=3\nExponent=2\n"
                       "Erase Zero in Exponent=0\n\n[Prec_Def_1]\n"),
            std::string::npos);

  const SettingsLoadResult r = LoadSettings(Ini().string(), ProgramFolder());
  EXPECT_EQ(r.Settings.OpenFiles, t.OpenFiles);
  EXPECT_EQ(r.Settings.FontName, "Liberation Mono");
  EXPECT_EQ(r.Settings.GlobalPrecision, global);
  EXPECT_EQ(r.Settings.DefaultTablePrecision, defaults);
}

// ---- where the file is written ----------------------------------------------------------------

TEST_F(SettingsFiles, SaveCreatesPrivateFolders) {
  // The save creates missing parent folders with mode 0700. The file itself has no group or other
  // permission bits.
  const fs::path ini = root_ / "home" / ".config" / "quillet" / "Exfor.Ini";
  ASSERT_EQ(SaveSettings(DefaultSettings(ProgramFolder()), ini.string()), "");
  EXPECT_TRUE(fs::is_regular_file(ini));
  for (const fs::path& folder : {root_ / "home", root_ / "home" / ".config", root_ / "home" / ".config" / "quillet"}) {
    struct stat info {};
    ASSERT_EQ(::stat(folder.c_str(), &info), 0) << folder;
    // The 07777 mask also takes in the setuid, setgid and sticky bits, so they must be clear too.
    EXPECT_EQ(info.st_mode & 07777, 0700u) << folder;
  }
  struct stat info {};
  ASSERT_EQ(::stat(ini.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 077, 0u) << "other users must not read the settings";
  // Nothing but the file is left beside it.
  EXPECT_EQ(std::distance(fs::directory_iterator(ini.parent_path()), fs::directory_iterator{}), 1);
}

// Saving under a path whose parent is a plain file fails. SaveSettings names the path in its
// message, and SavePrecisionDefaults also returns a non-empty message.
TEST_F(SettingsFiles, SaveFailureIsReported) {
  WriteFile(root_ / "not-a-folder", "x");
  const std::string ini = (root_ / "not-a-folder" / "Exfor.Ini").string();
  const std::string message = SaveSettings(DefaultSettings(ProgramFolder()), ini);
  EXPECT_NE(message.find(ini), std::string::npos) << message;
  EXPECT_NE(SavePrecisionDefaults(TPrecision{}, TSettings{}.DefaultTablePrecision, ini), "");
}

TEST_F(SettingsFiles, UnreadableFileGivesDefaultsAndAWarning) {
  fs::create_directories(Ini());  // a folder where the file should be
  // A read failure gives full defaults and exactly one warning, which names the path.
  const SettingsLoadResult r = LoadSettings(Ini().string(), ProgramFolder());
  EXPECT_EQ(r.Settings, DefaultSettings(ProgramFolder()));
  ASSERT_EQ(r.Warnings.size(), 1u);
  EXPECT_NE(r.Warnings[0].find(Ini().string()), std::string::npos);
}

// Saving through a symbolic link writes the target file and leaves the link in place. The target's
// Font section is owned, so it is rewritten and the target ends up holding exactly the default
// layout.
TEST_F(SettingsFiles, SaveThroughALinkKeepsTheLink) {
  const fs::path real = root_ / "config" / "real.ini";
  WriteFile(real, "[Font]\nName=Arial\n");
  const fs::path link = root_ / "config" / "link.ini";
  fs::create_symlink(real, link);
  ASSERT_EQ(SaveSettings(DefaultSettings(ProgramFolder()), link.string()), "");
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(ReadFile(real), LayoutText(DefaultLayout(ProgramFolder())));
}

// ---- program paths -------------------------------------------------------------------------------

struct PathCase {
  std::string ProgramPaths::*Member;
  const char* Tail;
};

class DerivedPath : public ::testing::TestWithParam<PathCase> {};

// Any number of trailing slashes on the folder collapse to one, and each path is the folder
// followed by its fixed relative name.
TEST_P(DerivedPath, IsProgramFolderPlusItsName) {
  for (const char* dir : {"/opt/quillet", "/opt/quillet/", "/opt/quillet//"}) {
    const ProgramPaths p = BuildProgramPaths(dir);
    EXPECT_EQ(p.ProgramDir, "/opt/quillet/");
    EXPECT_EQ(p.*GetParam().Member, std::string("/opt/quillet/") + GetParam().Tail) << dir;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Paths, DerivedPath,
    ::testing::Values(PathCase{&ProgramPaths::HelpFile, "Help_Quillet.chm"},
                      PathCase{&ProgramPaths::ExforHelpFile, "LEXFOR HELP.chm"},
                      PathCase{&ProgramPaths::DictionaryStore, "d4acc1.sqlite"},
                      PathCase{&ProgramPaths::TruvBatch, "ZTRUV/rtruv_win.bat"},
                      PathCase{&ProgramPaths::TransChecker, "Trans_Checker/janis-trans-checker.exe"},
                      PathCase{&ProgramPaths::TavexDir, "tavex/"},
                      PathCase{&ProgramPaths::TavexConverter, "tavex/x4totavex.bat"},
                      PathCase{&ProgramPaths::TavexViewer, "tavex/tavexView.bat"},
                      PathCase{&ProgramPaths::OrderDir, "ORDER/"},
                      PathCase{&ProgramPaths::OrderBatch, "ORDER/order_win.bat"},
                      PathCase{&ProgramPaths::PicturesDir, "Pictures/"},
                      PathCase{&ProgramPaths::BackgroundImage, "Img.bmp"}));

struct ConfigCase {
  const char* Xdg;
  const char* Home;
  const char* Expected;
};

class ConfigFolder : public ::testing::TestWithParam<ConfigCase> {};

// XDG_CONFIG_HOME is used only when it is absolute, followed by quillet and one slash. Otherwise
// HOME/.config is used, again only when HOME is absolute. With neither available the result is
// empty.
TEST_P(ConfigFolder, FollowsTheBaseDirectoryRules) {
  EXPECT_EQ(ConfigDirFor(GetParam().Xdg, GetParam().Home), GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(
    Environments, ConfigFolder,
    ::testing::Values(ConfigCase{"/xdg", "/home/u", "/xdg/quillet/"},
                      ConfigCase{"/xdg/", "/home/u", "/xdg/quillet/"},
                      ConfigCase{nullptr, "/home/u", "/home/u/.config/quillet/"},
                      ConfigCase{"", "/home/u/", "/home/u/.config/quillet/"},
                      ConfigCase{"relative/xdg", "/home/u", "/home/u/.config/quillet/"},
                      ConfigCase{nullptr, nullptr, ""}, ConfigCase{nullptr, "relative", ""},
                      ConfigCase{"/xdg", nullptr, "/xdg/quillet/"}));

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
 public:
  // Remembers whether the variable was set, and its old text. A null value unsets the variable.
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) ::setenv(name, value, 1);
    else ::unsetenv(name);
  }
  // Puts back the old value, or unsets the variable if it had none.
  ~ScopedEnv() {
    if (old_) ::setenv(name_, old_->c_str(), 1);
    else ::unsetenv(name_);
  }

 private:
  // Only the pointer is kept, so the name must outlive the object; the tests pass string literals.
  const char* name_;
  std::optional<std::string> old_;
};

// QUILLET_PROGRAM_DIR set to an absolute folder gives that folder with a trailing slash, and a
// relative value is resolved against the current directory. An empty value, when no data folder
// holds the program's files, falls back to the executable's folder.
TEST(ProgramLocations, ProgramFolderFromEnvironmentOrExecutable) {
  {
    ScopedEnv env("QUILLET_PROGRAM_DIR", "/srv/quillet");
    EXPECT_EQ(ProgramDir(), "/srv/quillet/");
  }
  {
    // No data folder holds the program's files: the program folder is the executable's.
    ScopedEnv env("QUILLET_PROGRAM_DIR", "");
    ScopedEnv dataHome("XDG_DATA_HOME", "/nonexistent/data-home");
    ScopedEnv dataDirs("XDG_DATA_DIRS", "/nonexistent/data-dirs");
    EXPECT_EQ(ProgramDir(), ExecutableDir());
  }
  {
    ScopedEnv env("QUILLET_PROGRAM_DIR", "relative/dir");
    EXPECT_EQ(ProgramDir(), (fs::current_path() / "relative/dir").string() + "/");
  }
  const std::string dir = ExecutableDir();
  ASSERT_FALSE(dir.empty());
  EXPECT_EQ(dir.back(), '/');
  // ExecutableDir plus the invocation name's file name must be the running executable, checked
  // against /proc/self/exe.
  EXPECT_TRUE(fs::equivalent(dir + fs::path(program_invocation_name).filename().string(), "/proc/self/exe"));
}

struct DataFoldersCase {
  const char* Name;
  DataEnvironment Environment;
  std::vector<std::string> Expected;
};

class DataFolderList : public ::testing::TestWithParam<DataFoldersCase> {};

// DataEnvironment fields are, in order: the program folder variable, the executable folder,
// XDG_DATA_HOME, HOME and XDG_DATA_DIRS. A set program folder variable replaces the whole list; an
// empty one counts as unset. Otherwise the list is the executable folder, its sibling
// share/quillet, the user data home, then each absolute XDG_DATA_DIRS entry or the two system
// defaults. For example, "/a::relative:/b/" gives /a/quillet/ and /b/quillet/.
TEST_P(DataFolderList, FollowsTheBaseDirectoryRules) {
  EXPECT_EQ(DataFoldersFor(GetParam().Environment), GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(
    Environments, DataFolderList,
    ::testing::Values(
        DataFoldersCase{"ProgramDirVariableStandsAlone",
                        {"/srv/q", "/opt/q/bin/", "/xdg", "/home/u", "/a:/b"},
                        {"/srv/q/"}},
        DataFoldersCase{"Defaults",
                        {nullptr, "/opt/q/bin/", nullptr, "/home/u", nullptr},
                        {"/opt/q/bin/", "/opt/q/share/quillet/", "/home/u/.local/share/quillet/",
                         "/usr/local/share/quillet/", "/usr/share/quillet/"}},
        DataFoldersCase{"XdgFolders",
                        {"", "/usr/bin", "/xdg/", "/home/u", "/a::relative:/b/"},
                        {"/usr/bin/", "/usr/share/quillet/", "/xdg/quillet/", "/a/quillet/", "/b/quillet/"}},
        DataFoldersCase{"RelativeDataHomeFallsBackToHome",
                        {nullptr, "/p/bin/", "relative", "/h", ""},
                        {"/p/bin/", "/p/share/quillet/", "/h/.local/share/quillet/", "/usr/local/share/quillet/",
                         "/usr/share/quillet/"}}),
    [](const auto& info) { return std::string(info.param.Name); });

// FindProgramPaths makes the program folder the first folder holding the dictionary store, or the
// first folder when none does. The ORDER and tavex files are looked up separately in folder order.
// A file found nowhere is named under the program folder.
TEST(ProgramLocations, EachFileComesFromTheFirstFolderHoldingIt) {
  const fs::path root = fs::path(::testing::TempDir()) / "quillet-data-folders";
  // Clears leftovers from an earlier run so that they do not count as found files.
  fs::remove_all(root);
  const std::string build = (root / "build").string() + "/", user = (root / "user").string() + "/",
                    system = (root / "system").string() + "/";
  for (const std::string& dir : {build, user, system}) fs::create_directories(dir);
  // Nothing anywhere: everything is named in the first folder.
  ProgramPaths p = FindProgramPaths({build, user, system});
  EXPECT_EQ(p.ProgramDir, build);
  EXPECT_EQ(p.DictionaryStore, build + "d4acc1.sqlite");
  EXPECT_EQ(p.OrderBatch, build + "ORDER/order_win.bat");

  // The installed data in the system folder, an ordering program added by the user.
  WriteFile(system + "d4acc1.sqlite", "store");
  fs::create_directories(system + "Help_Quillet");
  fs::create_directories(system + "LEXFOR HELP");
  for (const std::string& dir : {user + "ORDER", system + "ORDER", system + "tavex"}) fs::create_directories(dir);
  WriteFile(user + "ORDER/order_win.bat", "#!/bin/sh\n");
  WriteFile(system + "ORDER/order_win.bat", "#!/bin/sh\n");
  fs::create_directories(user + "tavex");  // a folder without the converter does not count
  WriteFile(system + "tavex/x4totavex.bat", "#!/bin/sh\n");
  p = FindProgramPaths({build, user, system});
  EXPECT_EQ(p.ProgramDir, system);
  EXPECT_EQ(p.DictionaryStore, system + "d4acc1.sqlite");
  EXPECT_EQ(p.HelpFile, system + "Help_Quillet.chm");
  EXPECT_EQ(p.ExforHelpFile, system + "LEXFOR HELP.chm");
  EXPECT_EQ(p.OrderDir, user + "ORDER/");
  EXPECT_EQ(p.OrderBatch, user + "ORDER/order_win.bat");
  EXPECT_EQ(p.TavexConverter, system + "tavex/x4totavex.bat");
  EXPECT_EQ(p.TruvBatch, system + "ZTRUV/rtruv_win.bat");  // missing: named in the program folder

  // A store beside the executable (a build folder) comes first.
  WriteFile(build + "d4acc1.sqlite", "store");
  // Once the build folder, which comes first in the list, holds the store, it wins over the system
  // folder.
  EXPECT_EQ(FindProgramPaths({build, user, system}).ProgramDir, build);
  fs::remove_all(root);
}

// HOME stays fixed for the whole test. A set XDG_CONFIG_HOME wins, and once it is unset the file
// goes under HOME/.config/quillet.
TEST(ProgramLocations, SettingsFileFollowsTheEnvironment) {
  ScopedEnv home("HOME", "/home/someone");
  {
    ScopedEnv xdg("XDG_CONFIG_HOME", "/cfg");
    EXPECT_EQ(SettingsFilePath(), "/cfg/quillet/Exfor.Ini");
  }
  ScopedEnv xdg("XDG_CONFIG_HOME", nullptr);
  EXPECT_EQ(SettingsFilePath(), "/home/someone/.config/quillet/Exfor.Ini");
}

// ---- the INI document ----------------------------------------------------------------------

TEST(IniDocumentTest, PutSectionReplacesInPlaceAndDropsDuplicates) {
  // Section names match regardless of case, so the later [a] duplicates [A]. PutSection replaces
  // the first match in place and drops the duplicate, while a section not yet present goes at the
  // end. Text() separates sections with one blank line and keeps the empty [C].
  IniDocument doc = IniDocument::Parse("[A]\na=1\n[B]\nb=1\n[a]\na=2\n[C]\n");
  IniSection replaced{"A", {}};
  replaced.Add("a", "3");
  doc.PutSection(replaced);
  IniSection added{"D", {}};
  added.Add("d", "4");
  doc.PutSection(added);
  EXPECT_EQ(doc.Text(), "[A]\na=3\n\n[B]\nb=1\n\n[C]\n\n[D]\nd=4\n");
  EXPECT_EQ(doc.Value("a", "A"), "3");
  EXPECT_FALSE(doc.Value("B", "a").has_value());
  EXPECT_FALSE(doc.Value("E", "a").has_value());
}

}  // namespace
}  // namespace quillet
