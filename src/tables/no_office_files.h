// The OfficeFiles of a program that has no readers or writers of documents and workbooks: every
// read answers ReaderMissing and every write fails with the message that the word processor
// (or the spreadsheet application) is not there. The data table editor uses it when its owner
// hands it none.
#pragma once

#include "tables/office_files.h"
#include "tables/table_files.h"

namespace quillet {

class NoOfficeFiles : public OfficeFiles {
 public:
  OfficeReadStatus SheetNames(const std::string&, std::vector<std::string>&, std::string&) override {
    return OfficeReadStatus::ReaderMissing;
  }
  OfficeReadStatus ReadSheet(const std::string&, const std::string&, CellBlock&, std::string&) override {
    return OfficeReadStatus::ReaderMissing;
  }
  OfficeReadStatus ReadDocument(const std::string&, DocumentContent&, std::string&) override {
    return OfficeReadStatus::ReaderMissing;
  }
  std::string WriteWorkbook(const std::string&, const std::string&, const CellBlock&) override {
    return ApplicationMissing(TableFileFormat::Excel);
  }
  std::string WriteDocumentText(const std::string&, const std::vector<std::string>&) override {
    return ApplicationMissing(TableFileFormat::Word);
  }
  std::string WriteDocumentTable(const std::string&, const CellBlock&) override {
    return ApplicationMissing(TableFileFormat::Word);
  }
};

}  // namespace quillet
