#include "tables/office_files.h"

#include <fstream>

#include "core/file_replace.h"
#include "core/windows1251.h"
#include "tables/doc_reader.h"
#include "tables/docx_reader.h"
#include "tables/docx_writer.h"
#include "tables/xls_reader.h"
#include "tables/xlsx_reader.h"
#include "tables/xlsx_writer.h"
#include "tables/zip_package.h"

namespace quillet {

namespace {

// What a file holds, told by its first bytes rather than by its name (a workbook saved by one
// program under the other format's extension still reads).
enum class FileKind { Missing, Zip, Compound, Other };

FileKind KindOf(const std::string& path, FileSystem& fs) {
  const FileStatus status = fs.Status(path);
  if (!status.exists) return FileKind::Missing;
  if (!status.regular) return FileKind::Other;
  std::ifstream in(path, std::ios::binary);
  char head[8] = {};
  in.read(head, sizeof head);
  const auto got = in.gcount();
  if (got >= 4 && std::string_view(head, 4) == std::string_view("PK\x03\x04", 4)) return FileKind::Zip;
  if (got == 8 && std::string_view(head, 8) == std::string_view("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8))
    return FileKind::Compound;
  return FileKind::Other;
}

OfficeReadStatus Refuse(FileKind kind, const char* what, std::string& error) {
  error = kind == FileKind::Missing ? "the file does not exist" : std::string("the file is not ") + what;
  return OfficeReadStatus::Unreadable;
}

class SystemFiles : public OfficeFiles {
 public:
  SystemFiles(FileSystem& fs, std::string docReader) : fs_(fs), docReader_(std::move(docReader)) {}

  OfficeReadStatus SheetNames(const std::string& path, std::vector<std::string>& names, std::string& error) override {
    names.clear();
    switch (const FileKind kind = KindOf(path, fs_)) {
      case FileKind::Zip: {
        const auto package = ZipPackage::OpenFile(path, error);
        return package ? XlsxSheetNames(*package, names, error) : OfficeReadStatus::Unreadable;
      }
      case FileKind::Compound: return XlsSheetNames(path, names, error);
      default: return Refuse(kind, kWorkbook, error);
    }
  }

  OfficeReadStatus ReadSheet(const std::string& path, const std::string& sheet, CellBlock& cells,
                             std::string& error) override {
    cells.clear();
    switch (const FileKind kind = KindOf(path, fs_)) {
      case FileKind::Zip: {
        const auto package = ZipPackage::OpenFile(path, error);
        return package ? XlsxReadSheet(*package, sheet, cells, error) : OfficeReadStatus::Unreadable;
      }
      case FileKind::Compound: return XlsReadSheet(path, sheet, cells, error);
      default: return Refuse(kind, kWorkbook, error);
    }
  }

  OfficeReadStatus ReadDocument(const std::string& path, DocumentContent& content, std::string& error) override {
    content = {};
    switch (const FileKind kind = KindOf(path, fs_)) {
      case FileKind::Zip: {
        const auto package = ZipPackage::OpenFile(path, error);
        return package ? DocxReadDocument(*package, content, error) : OfficeReadStatus::Unreadable;
      }
      case FileKind::Compound: return DocReadDocument(path, docReader_, content, error);
      default: return Refuse(kind, kDocument, error);
    }
  }

  std::string WriteWorkbook(const std::string& path, const std::string& sheetName, const CellBlock& cells) override {
    std::string error;
    const std::string bytes = BuildXlsx(sheetName, cells, error);
    return error.empty() ? ReplaceFile(fs_, path, bytes, false) : error;
  }

  std::string WriteDocumentText(const std::string& path, const std::vector<std::string>& lines) override {
    std::string error;
    const std::string bytes = BuildDocxText(lines, error);
    return error.empty() ? ReplaceFile(fs_, path, bytes, false) : error;
  }

  std::string WriteDocumentTable(const std::string& path, const CellBlock& cells) override {
    std::string error;
    const std::string bytes = BuildDocxTable(cells, error);
    return error.empty() ? ReplaceFile(fs_, path, bytes, false) : error;
  }

 private:
  static constexpr const char* kWorkbook = "a workbook (.xlsx or .xls)";
  static constexpr const char* kDocument = "a word-processor document (.docx or .doc)";
  FileSystem& fs_;
  std::string docReader_;
};

}  // namespace

std::unique_ptr<OfficeFiles> MakeOfficeFiles(FileSystem& fs, std::string docReader) {
  return std::make_unique<SystemFiles>(fs, std::move(docReader));
}

OfficeFiles& SystemOfficeFiles() {
  static SystemFiles files(RealFileSystem(), kDocReaderProgram);
  return files;
}

}  // namespace quillet
