/*
 * Picks a reader for a workbook or a document by the file's first bytes, not its name. Zipped
 * packages go through the child-process readers of office_apart.h, and legacy compound files go to
 * their own readers. SystemFiles implements OfficeFiles over a FileSystem and the path of the
 * legacy document reader. Each read empties its output, lets KindOf choose a branch or a refusal,
 * and passes the result through Named last, so the reason from any branch gets the file's path.
 * Each writer builds the whole file in memory and only replaces the target when building reported
 * no error.
 */
#include "tables/office_files.h"

#include <fstream>

#include "core/file_replace.h"
#include "core/windows1251.h"
#include "tables/doc_reader.h"
#include "tables/office_apart.h"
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

// Missing and non-regular paths (a directory, say) are decided from fs.Status alone, without
// opening anything.
FileKind KindOf(const std::string& path, FileSystem& fs) {
  const FileStatus status = fs.Status(path);
  if (!status.exists) return FileKind::Missing;
  if (!status.regular) return FileKind::Other;
  // If the stream cannot be opened, gcount is 0, so the file falls through to Other like any file
  // shorter than a signature.
  std::ifstream in(path, std::ios::binary);
  char head[8] = {};
  in.read(head, sizeof head);
  const auto got = in.gcount();
  // The Zip signature needs only 4 bytes, while the Compound one needs all 8, so a 4-to-7-byte
  // file can still be Zip but never Compound.
  if (got >= 4 && std::string_view(head, 4) == std::string_view("PK\x03\x04", 4)) return FileKind::Zip;
  if (got == 8 && std::string_view(head, 8) == std::string_view("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8))
    return FileKind::Compound;
  return FileKind::Other;
}

OfficeReadStatus Refuse(FileKind kind, const char* what, std::string& error) {
  // Named matches the exact text "the file does not exist", so changing it here also changes how
  // Named words the message.
  error = kind == FileKind::Missing ? "the file does not exist" : std::string("the file is not ") + what;
  return OfficeReadStatus::Unreadable;
}

// The reason a file cannot be read, with the file's name: the message shows it to the user as it
// stands ("File /data/book.xlsx cannot be read: the workbook holds more than ... shared strings").
OfficeReadStatus Named(const std::string& path, OfficeReadStatus status, std::string& error) {
  // NoSuchSheet and ReaderMissing come back with error as the reader left it, and Ok needs no
  // message.
  if (status != OfficeReadStatus::Unreadable) return status;
  // Example: a missing /data/book.xlsx gives "File /data/book.xlsx does not exist", and any other
  // reason gives "File /data/book.xlsx cannot be read: <reason>".
  error = error == "the file does not exist" ? "File " + path + " does not exist"
                                             : "File " + path + " cannot be read: " + error;
  return status;
}

// Workbooks and documents are read in a child process (office_apart.h): a file that makes a
// reader crash, or fill memory up to a limit, costs the editor nothing. Legacy documents are read
// by their reader program, a process of its own already.
class SystemFiles : public OfficeFiles {
 public:
  // fs is held by reference, so the FileSystem passed in must outlive this object.
  SystemFiles(FileSystem& fs, std::string docReader) : fs_(fs), docReader_(std::move(docReader)) {}

  OfficeReadStatus SheetNames(const std::string& path, std::vector<std::string>& names, std::string& error) override {
    return Named(path, ReadSheetNames(path, names, error), error);
  }

  OfficeReadStatus ReadSheet(const std::string& path, const std::string& sheet, CellBlock& cells,
                             std::string& error) override {
    return Named(path, ReadSheetCells(path, sheet, cells, error), error);
  }

  OfficeReadStatus ReadDocument(const std::string& path, DocumentContent& content, std::string& error) override {
    return Named(path, ReadDocumentContent(path, content, error), error);
  }

  std::string WriteWorkbook(const std::string& path, const std::string& sheetName, const CellBlock& cells) override {
    std::string error;
    const std::string bytes = BuildXlsx(sheetName, cells, error);
    // The target is only touched when the builder left error empty, so a failed build leaves an
    // existing file as it was. The empty string ReplaceFile returns on success becomes the
    // writer's result.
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
  OfficeReadStatus ReadSheetNames(const std::string& path, std::vector<std::string>& names, std::string& error) {
    // Cleared first so the caller never sees names left from an earlier call, whichever branch
    // runs.
    names.clear();
    switch (const FileKind kind = KindOf(path, fs_)) {
      case FileKind::Zip:
        // The package is opened inside the lambda, so opening it, as well as parsing it, happens
        // in the child process, and the path is captured by reference for the lambda's single
        // call.
        return ReadNamesApart([&path](std::vector<std::string>& found, std::string& reason) {
          const auto package = ZipPackage::OpenFile(path, reason);
          return package ? XlsxSheetNames(*package, found, reason) : OfficeReadStatus::Unreadable;
        }, names, error);
      // Legacy workbooks are read by a direct call here, not through the child-process wrapper.
      case FileKind::Compound: return XlsSheetNames(path, names, error);
      default: return Refuse(kind, kWorkbook, error);
    }
  }

  OfficeReadStatus ReadSheetCells(const std::string& path, const std::string& sheet, CellBlock& cells,
                                  std::string& error) {
    cells.clear();
    switch (const FileKind kind = KindOf(path, fs_)) {
      case FileKind::Zip:
        // Same pattern as the names: the whole .xlsx read, including the lookup of the sheet, runs
        // inside the child.
        return ReadCellsApart([&path, &sheet](CellBlock& block, std::string& reason) {
          const auto package = ZipPackage::OpenFile(path, reason);
          return package ? XlsxReadSheet(*package, sheet, block, reason) : OfficeReadStatus::Unreadable;
        }, cells, error);
      case FileKind::Compound: return XlsReadSheet(path, sheet, cells, error);
      default: return Refuse(kind, kWorkbook, error);
    }
  }

  OfficeReadStatus ReadDocumentContent(const std::string& path, DocumentContent& content, std::string& error) {
    content = {};
    switch (const FileKind kind = KindOf(path, fs_)) {
      case FileKind::Zip:
        return ReadDocumentApart([&path](DocumentContent& document, std::string& reason) {
          const auto package = ZipPackage::OpenFile(path, reason);
          return package ? DocxReadDocument(*package, document, reason) : OfficeReadStatus::Unreadable;
        }, content, error);
      // The legacy document goes to DocReadDocument with the configured reader program, which may
      // yield ReaderMissing.
      case FileKind::Compound: return DocReadDocument(path, docReader_, content, error);
      default: return Refuse(kind, kDocument, error);
    }
  }

  static constexpr const char* kWorkbook = "a workbook (.xlsx or .xls)";
  static constexpr const char* kDocument = "a word-processor document (.docx or .doc)";
  FileSystem& fs_;
  std::string docReader_;
};

}  // namespace

// Each call makes an independent instance bound to the given fs and reader program.
std::unique_ptr<OfficeFiles> MakeOfficeFiles(FileSystem& fs, std::string docReader) {
  return std::make_unique<SystemFiles>(fs, std::move(docReader));
}

OfficeFiles& SystemOfficeFiles() {
  // A function-local static, built on the first call and shared by every caller for the rest of
  // the program.
  static SystemFiles files(RealFileSystem(), kDocReaderProgram);
  return files;
}

}  // namespace quillet
