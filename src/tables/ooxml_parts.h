// What the .xlsx and .docx readers share about Office Open XML packages: finding the main part
// through the package relationships, reading the relationships of a part, and the string rules of
// the format ("_xHHHH_" escapes, UTF-8 text into Windows-1251 bytes).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tables/zip_package.h"

namespace quillet {

struct PartRelationship {
  std::string id;
  std::string type;    // the relationship type URI
  std::string target;  // the part name, resolved against the source part
  bool external = false;
};

// The relationships of a part (none when the part has no relationship part). False with error
// set when the relationship part is damaged.
bool ReadRelationships(const ZipPackage& package, const std::string& part, std::vector<PartRelationship>& relations,
                       std::string& error);

// The target of the first relationship whose type ends in typeEnd ("/officeDocument"), or empty.
std::string RelationshipTarget(const std::vector<PartRelationship>& relations, std::string_view typeEnd);

// The package's main part (the office document), or empty with error set.
std::string MainPart(const ZipPackage& package, std::string& error);

// Reads and parses one XML part; an empty string or the reason.
class OfficeXmlHandler;
std::string ParsePart(const ZipPackage& package, const std::string& part, OfficeXmlHandler& handler);

// A text of the file (UTF-8, "_xHHHH_" escapes when decodeEscapes) as Windows-1251 bytes.
std::string FileText(std::string_view utf8, bool decodeEscapes);

bool EndsWith(std::string_view text, std::string_view end);

}  // namespace quillet
