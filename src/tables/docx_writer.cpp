/*
 * Builds .docx bytes from text lines or from a cell block. Each builder makes the WordprocessingML
 * body. Package puts that body between the fixed document start and end and zips it with the fixed
 * content types and package relationship, both of which point at word/document.xml. Run turns one
 * Windows-1251 text into a UTF-8 run, with XML's special characters escaped and each tab as a tab
 * element.
 */
#include "tables/docx_writer.h"

#include <algorithm>

#include "core/windows1251.h"
#include "tables/zip_package.h"

namespace quillet {

namespace {

constexpr const char* kContentTypes =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
    "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
    "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
    "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
    "<Override PartName=\"/word/document.xml\" "
    "ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml\"/>"
    "</Types>";

constexpr const char* kPackageRelationships =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
    "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
    "<Relationship Id=\"rId1\" "
    "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" "
    "Target=\"word/document.xml\"/>"
    "</Relationships>";

constexpr const char* kDocumentStart =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
    "<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"><w:body>";

// A4 with 2 cm margins.
constexpr const char* kDocumentEnd =
    "<w:sectPr><w:pgSz w:w=\"11906\" w:h=\"16838\"/>"
    "<w:pgMar w:top=\"1134\" w:right=\"1134\" w:bottom=\"1134\" w:left=\"1134\" w:header=\"709\" w:footer=\"709\" "
    "w:gutter=\"0\"/></w:sectPr></w:body></w:document>";
// In twips, 11906 - 2 * 1134 = 9638: the page width less both margins, shared out among the table
// columns.
constexpr int kTextWidth = 11906 - 2 * 1134;

// Character data of an element: XML's special characters escaped, control characters left out.
std::string Escaped(const std::string& utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (char c : utf8) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      default:
        // Bytes of 0x80 and up are kept, so UTF-8 sequences pass whole; line breaks and the other
        // bytes below 0x20 except the tab are dropped. Quotes need no escaping in character data.
        if (static_cast<unsigned char>(c) >= 0x20 || c == '\t') out += c;
    }
  }
  return out;
}

// One run of text; tabs become tab elements.
std::string Run(const std::string& text, const char* properties) {
  std::string run = "<w:r>";
  run += properties;
  const std::string utf8 = Escaped(Windows1251ToUtf8(text));
  std::size_t start = 0;
  for (;;) {
    const auto tab = utf8.find('\t', start);
    const std::string piece = utf8.substr(start, tab == std::string::npos ? tab : tab - start);
    // xml:space="preserve" keeps leading and trailing blanks. Empty pieces make no text element,
    // so "a\t\tb" gives a, two tab elements, then b.
    if (!piece.empty()) run += "<w:t xml:space=\"preserve\">" + piece + "</w:t>";
    if (tab == std::string::npos) break;
    run += "<w:tab/>";
    start = tab + 1;
  }
  return run + "</w:r>";
}

std::string Package(const std::string& body, std::string& error) {
  return BuildZip({{"[Content_Types].xml", kContentTypes},
                   {"_rels/.rels", kPackageRelationships},
                   {"word/document.xml", std::string(kDocumentStart) + body + kDocumentEnd}},
                  error);
}

}  // namespace

std::string BuildDocxText(const std::vector<std::string>& lines, std::string& error) {
  // Ten-point Courier New (w:sz counts half-points) gives every character the same width.
  constexpr const char* kFixedPitch =
      "<w:rPr><w:rFonts w:ascii=\"Courier New\" w:hAnsi=\"Courier New\" w:cs=\"Courier New\"/>"
      "<w:sz w:val=\"20\"/></w:rPr>";
  std::string body;
  for (const auto& line : lines) body += "<w:p>" + Run(line, kFixedPitch) + "</w:p>";
  // Without lines the body still holds one empty paragraph.
  if (lines.empty()) body = "<w:p/>";
  return Package(body, error);
}

std::string BuildDocxTable(const CellBlock& cells, std::string& error) {
  std::size_t columns = 0;
  // The widest row sets the column count, and the loop below fills shorter rows with empty cells.
  for (const auto& row : cells) columns = std::max(columns, row.size());
  std::string body;
  if (columns > 0) {
    // Each column gets an equal share of the text width, at least 300: 4 columns give 9638 / 4 =
    // 2409 each, while 40 columns give 240, raised to 300, so the table is wider than the text
    // width.
    const std::string width = std::to_string(std::max<std::size_t>(300, kTextWidth / columns));
    body += "<w:tbl><w:tblPr><w:tblW w:w=\"0\" w:type=\"auto\"/><w:tblBorders>";
    for (const char* side : {"top", "left", "bottom", "right", "insideH", "insideV"})
      body += std::string("<w:") + side + " w:val=\"single\" w:sz=\"4\" w:space=\"0\" w:color=\"000000\"/>";
    body += "</w:tblBorders><w:tblLook w:val=\"0000\"/></w:tblPr><w:tblGrid>";
    for (std::size_t c = 0; c < columns; ++c) body += "<w:gridCol w:w=\"" + width + "\"/>";
    body += "</w:tblGrid>";
    for (const auto& row : cells) {
      body += "<w:tr>";
      for (std::size_t c = 0; c < columns; ++c) {
        // Every cell holds a paragraph, even when its text is empty.
        body += "<w:tc><w:tcPr><w:tcW w:w=\"" + width + "\" w:type=\"dxa\"/></w:tcPr><w:p>";
        if (c < row.size() && !row[c].empty()) body += Run(row[c], "");
        body += "</w:p></w:tc>";
      }
      body += "</w:tr>";
    }
    body += "</w:tbl>";
  }
  // The body ends with a paragraph, as the word processor wants after a table.
  body += "<w:p/>";
  return Package(body, error);
}

}  // namespace quillet
