// An OfficeFiles for the table tests: workbooks and documents held in memory by file name, a
// status to answer instead of reading (a reader that is not installed, a damaged file), and the
// last thing each writer was handed, with a reason to fail the write when a test asks for one.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tables/office_files.h"

namespace quillet::testing_support {

class FakeOfficeFiles : public OfficeFiles {
 public:
  struct Workbook {
    std::vector<std::string> sheetNames;
    std::map<std::string, CellBlock> sheets;
  };
  std::map<std::string, Workbook> workbooks;
  std::map<std::string, DocumentContent> documents;
  // When set, every reader answers this status (with the error text "damaged").
  std::optional<OfficeReadStatus> readStatus;
  // When not empty, every writer fails with it.
  std::string writeError;

  struct Written {
    std::string path;
    std::string sheetName;  // workbooks
    CellBlock cells;        // workbooks and document tables
    std::vector<std::string> lines;  // document text
    enum class Kind { None, Workbook, DocumentText, DocumentTable } kind = Kind::None;
  };
  Written written;
  int reads = 0;

  OfficeReadStatus SheetNames(const std::string& path, std::vector<std::string>& names, std::string& error) override {
    ++reads;
    if (readStatus) return Fail(error);
    const auto it = workbooks.find(path);
    if (it == workbooks.end()) return Missing(error);
    names = it->second.sheetNames;
    return OfficeReadStatus::Ok;
  }
  OfficeReadStatus ReadSheet(const std::string& path, const std::string& sheet, CellBlock& cells,
                             std::string& error) override {
    ++reads;
    if (readStatus) return Fail(error);
    const auto it = workbooks.find(path);
    if (it == workbooks.end()) return Missing(error);
    const auto found = it->second.sheets.find(sheet);
    if (found == it->second.sheets.end()) return OfficeReadStatus::NoSuchSheet;
    cells = found->second;
    return OfficeReadStatus::Ok;
  }
  OfficeReadStatus ReadDocument(const std::string& path, DocumentContent& content, std::string& error) override {
    ++reads;
    if (readStatus) return Fail(error);
    const auto it = documents.find(path);
    if (it == documents.end()) return Missing(error);
    content = it->second;
    return OfficeReadStatus::Ok;
  }
  std::string WriteWorkbook(const std::string& path, const std::string& sheetName, const CellBlock& cells) override {
    if (!writeError.empty()) return writeError;
    written = {path, sheetName, cells, {}, Written::Kind::Workbook};
    return {};
  }
  std::string WriteDocumentText(const std::string& path, const std::vector<std::string>& lines) override {
    if (!writeError.empty()) return writeError;
    written = {path, {}, {}, lines, Written::Kind::DocumentText};
    return {};
  }
  std::string WriteDocumentTable(const std::string& path, const CellBlock& cells) override {
    if (!writeError.empty()) return writeError;
    written = {path, {}, cells, {}, Written::Kind::DocumentTable};
    return {};
  }

 private:
  OfficeReadStatus Fail(std::string& error) {
    error = "damaged";
    return *readStatus;
  }
  static OfficeReadStatus Missing(std::string& error) {
    error = "not a file this reader knows";
    return OfficeReadStatus::Unreadable;
  }
};

}  // namespace quillet::testing_support
