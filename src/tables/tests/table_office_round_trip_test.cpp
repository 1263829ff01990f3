// Real tables of the entries exported by the data table editor as a workbook and as a
// document table with the computer's readers and writers (SystemOfficeFiles), and imported back
// below their own headings and units, and into a new table with the import's defaults: the sheet
// comes back cell for cell. Document cells pass the
// value check on the way in; the values it questions are counted (the correction is cancelled,
// which keeps them) and printed with the other figures.
#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>

#include "core/file_system.h"
#include "core/memory_lines.h"
#include "core/structure.h"
#include "core/text_file.h"
#include "shared_data.h"
#include "tables/data_section.h"
#include "tables/table_export.h"
#include "tables/table_import.h"

namespace quillet {
namespace {

// Every sixth DATA table of the entries, so that the test stays quick.
std::vector<TDataSheet> RealSheets() {
  std::vector<TDataSheet> sheets;
  int seen = 0;
  for (const auto& path : testing_support::EntryFiles("entries")) {
    const TextFileResult file = ReadTextFile(path.string());
    if (!file.ok) continue;
    const MemoryLines page = MemoryLines::FromText(file.bytes);
    for (const TSubent& subent : ParseStructure(page, KeywordCodes())) {
      if (!subent.HasData || subent.EndDataLine <= subent.DataLine) continue;
      TDataSheet sheet;
      LoadDataTable(page, subent, sheet);
      if (sheet.DataRowCount() > 0 && seen++ % 6 == 0) sheets.push_back(sheet);
    }
  }
  return sheets;
}

TDataSheet Titles(const TDataSheet& sheet) {
  TDataSheet titles = sheet;
  titles.Resize(kUnitRow, sheet.ColumnCount());
  return titles;
}

struct Trip {
  const char* name;
  TableFileFormat format;
  const char* file;
};

class OfficeTripTest : public ::testing::TestWithParam<Trip> {};

TEST_P(OfficeTripTest, RealTablesComeBackCellForCell) {
  const Trip& trip = GetParam();
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / (std::string("quillet-trip-") + trip.name);
  std::filesystem::create_directories(dir);
  const std::vector<TDataSheet> sheets = RealSheets();
  ASSERT_GT(sheets.size(), 50u);
  int same = 0;
  int cells = 0;
  int questioned = 0;
  int sameWithDefaults = 0;
  for (const TDataSheet& sheet : sheets) {
    ExportOptions out;
    out.format = trip.format;
    out.fileName = (dir / trip.file).string();
    out.wordMode = WordExportMode::Table;
    out.sheetName = "Data";
    ScriptedPrompter prompter({DialogResult::Yes});  // replace the file of the previous table
    ASSERT_TRUE(ExportTable(sheet, out, RealFileSystem(), SystemOfficeFiles(), prompter));

    ImportOptions in;
    in.format = trip.format;
    in.fileName = out.fileName;
    in.sheetName = "Data";
    in.wordMode = WordImportMode::Table;
    in.rows = {kFirstDataRow, 1, true};
    in.columns = {1, 1, true};
    TableEditor editor(Titles(sheet));
    ScriptedCorrector corrector;  // Cancel, then "Stop input data?" No: the value stays
    ScriptedPrompter answers;
    const ImportResult result = ImportTable(editor, in, SystemOfficeFiles(), corrector, answers);
    ASSERT_TRUE(result.changed);
    questioned += static_cast<int>(corrector.Requests().size());
    cells += sheet.DataRowCount() * sheet.ColumnCount();
    if (editor.Sheet() == sheet) {
      ++same;
    } else {
      ADD_FAILURE() << "a table of " << sheet.ColumnCount() << " columns and " << sheet.DataRowCount()
                    << " rows came back otherwise, first heading " << sheet.Cell(1, 1);
    }

    // Into a new table with the import's defaults: the headings and units come back in their rows.
    ImportOptions defaults;
    defaults.format = trip.format;
    defaults.fileName = out.fileName;
    defaults.sheetName = "Data";
    defaults.wordMode = WordImportMode::Table;
    TableEditor fresh;
    ScriptedCorrector freshCorrector;
    ScriptedPrompter freshAnswers;
    ASSERT_TRUE(ImportTable(fresh, defaults, SystemOfficeFiles(), freshCorrector, freshAnswers).changed);
    if (fresh.Sheet() == sheet) {
      ++sameWithDefaults;
    } else {
      ADD_FAILURE() << "a table of " << sheet.ColumnCount() << " columns and " << sheet.DataRowCount()
                    << " rows came back otherwise into a new table, first heading " << sheet.Cell(1, 1)
                    << " (came back as " << fresh.Sheet().Cell(1, 1) << ")";
    }
  }
  std::filesystem::remove_all(dir);
  std::cout << "[ figures  ] " << trip.name << ": " << same << " of " << sheets.size() << " tables (" << cells
            << " values) came back; the import check questioned " << questioned << " values; " << sameWithDefaults
            << " came back whole into a new table with the import's defaults\n";
  EXPECT_EQ(same, static_cast<int>(sheets.size()));
  EXPECT_EQ(sameWithDefaults, static_cast<int>(sheets.size()));
}

INSTANTIATE_TEST_SUITE_P(Formats, OfficeTripTest,
                         ::testing::Values(Trip{"Workbook", TableFileFormat::Excel, "table.xlsx"},
                                           Trip{"DocumentTable", TableFileFormat::Word, "table.docx"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quillet
