/*
 * Turns the checker's XML report into grid rows by feeding the text to expat in chunks.
 * ReportReader's static callbacks reach the instance through the parser's user data. The start
 * handler tracks element depth, opens a row for each warning or exception child of the root and
 * fills that row from the row's own children; the end handler only lowers the depth. An entity
 * declaration halts the parse, and any failed or halted parse yields a default report, which is
 * unreadable.
 */
#include "external/checker_report.h"

#include <expat.h>

#include <climits>
#include <cstring>

#include "core/records.h"
#include "core/windows1251.h"

namespace quillet {

namespace {

class ReportReader {
 public:
  explicit ReportReader(XML_Parser parser) : parser_(parser) {}

  static void XMLCALL Start(void* data, const XML_Char* name, const XML_Char** attributes) {
    static_cast<ReportReader*>(data)->OnStart(name, attributes);
  }
  static void XMLCALL End(void* data, const XML_Char*) { --static_cast<ReportReader*>(data)->depth_; }
  static void XMLCALL EntityDeclaration(void* data, const XML_Char*, int, const XML_Char*, int, const XML_Char*,
                                        const XML_Char*, const XML_Char*, const XML_Char*) {
    auto* reader = static_cast<ReportReader*>(data);
    reader->refused_ = true;
    XML_StopParser(reader->parser_, XML_FALSE);
  }

  bool refused_ = false;
  CheckerReport report_;

 private:
  // Scans expat's null-terminated name/value pairs; the first attribute with the name wins, and a
  // missing attribute gives an empty string.
  static std::string Attribute(const XML_Char** attributes, const char* name) {
    for (int i = 0; attributes[i] != nullptr; i += 2)
      if (std::strcmp(attributes[i], name) == 0) return Utf8ToWindows1251(attributes[i + 1]);
    return {};
  }

  void OnStart(const XML_Char* name, const XML_Char** attributes) {
    ++depth_;
    if (depth_ == 2) {
      // Reset for every root child, so exforrefs or position under any other element never touch
      // the previous row.
      inRow_ = false;
      const bool warning = std::strcmp(name, "warning") == 0;
      const bool exception = std::strcmp(name, "exception") == 0;
      if (!warning && !exception) return;
      inRow_ = true;
      CheckerRow row;
      if (warning) {
        ++report_.warnings;
        row.kind = "WARNING";
      } else {
        ++report_.errors;
        row.kind = "EXCEPTION";
      }
      row.message = Attribute(attributes, "msg1");
      row.details = Attribute(attributes, "msg2");
      if (row.details == "null") row.details.clear();
      report_.rows.push_back(std::move(row));
    } else if (depth_ == 3 && inRow_) {
      CheckerRow& row = report_.rows.back();
      if (std::strcmp(name, "exforrefs") == 0) {
        // For example, accession 12345 with subaccession 2 gives 12345002.
        row.subent = Attribute(attributes, "accession_number") +
                     PadLeftTo(Attribute(attributes, "subaccession_number"), '0', 3);
      } else if (std::strcmp(name, "position") == 0) {
        row.line = Attribute(attributes, "line");
      }
    }
  }

  XML_Parser parser_;
  int depth_ = 0;
  bool inRow_ = false;
};

}  // namespace

CheckerReport ReadCheckerReport(std::string_view xml) {
  XML_Parser parser = XML_ParserCreate(nullptr);
  if (parser == nullptr) return {};
  ReportReader reader(parser);
  XML_SetUserData(parser, &reader);
  XML_SetElementHandler(parser, &ReportReader::Start, &ReportReader::End);
  XML_SetEntityDeclHandler(parser, &ReportReader::EntityDeclaration);
  // External entities and the external DTD subset are never read.
  XML_SetParamEntityParsing(parser, XML_PARAM_ENTITY_PARSING_NEVER);
  bool ok = true;
  // Chunks of 1 MiB keep each length within the int that XML_Parse takes.
  constexpr std::size_t kChunk = 1 << 20;
  do {
    const std::size_t size = std::min(xml.size(), kChunk);
    // Empty input still makes one final call, which expat rejects because there is no element, so
    // the report is unreadable.
    const bool last = size == xml.size();
    if (XML_Parse(parser, xml.data(), static_cast<int>(size), last ? XML_TRUE : XML_FALSE) != XML_STATUS_OK) {
      ok = false;
      break;
    }
    xml.remove_prefix(size);
    if (last) break;
  } while (true);
  XML_ParserFree(parser);
  if (!ok || reader.refused_) return {};
  reader.report_.readable = true;
  return std::move(reader.report_);
}

bool CheckerReportOk(const CheckerReport& report) {
  return report.readable && report.errors == 0 && report.warnings == 0;
}

std::string CheckerCountText(const CheckerReport& report, int count) {
  return report.readable ? std::to_string(count) : std::string("-");
}

}  // namespace quillet
