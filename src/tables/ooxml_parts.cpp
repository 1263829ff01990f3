/*
 * Implements the package steps the .xlsx and .docx readers share. RelationshipHandler collects a
 * part's relationships from its _rels part, and the main part is the first internal relationship
 * of the package root whose type ends in "/officeDocument". ParsePart streams a part out of the
 * ZipPackage straight into an OfficeXmlParser, so parsing runs as unpacking goes on. FileText
 * turns file text into Windows-1251 bytes, decoding "_xHHHH_" escapes first when asked.
 */
#include "tables/ooxml_parts.h"

#include "core/windows1251.h"
#include "tables/office_limits.h"
#include "tables/office_xml.h"

namespace quillet {

namespace {

class RelationshipHandler : public OfficeXmlHandler {
 public:
  RelationshipHandler(std::string part, std::vector<PartRelationship>& relations)
      : part_(std::move(part)), relations_(relations) {}
  void Start(std::string_view, std::string_view local, const char** attributes) override {
    // Only Relationship elements count; their namespace is not checked.
    if (local != "Relationship") return;
    const char* id = OfficeAttribute(attributes, "Id");
    const char* type = OfficeAttribute(attributes, "Type");
    const char* target = OfficeAttribute(attributes, "Target");
    const char* mode = OfficeAttribute(attributes, "TargetMode");
    // An entry without Id, Type or Target is skipped silently instead of failing the part.
    if (id == nullptr || type == nullptr || target == nullptr) return;
    // Setting error_ is enough to end the reading, since the parser asks StopReason right after
    // this Start returns.
    if (relations_.size() >= kMaxRelationships) {
      error_ = "more than " + std::to_string(kMaxRelationships) + " relationships";
      return;
    }
    PartRelationship relation;
    relation.id = id;
    relation.type = type;
    relation.external = mode != nullptr && std::string_view(mode) == "External";
    // External targets are kept as written, while internal ones are resolved against the source
    // part into a package part name.
    relation.target = relation.external ? target : ResolvePartName(part_, target);
    relations_.push_back(std::move(relation));
  }
  void End(std::string_view, std::string_view) override {}
  void Text(std::string_view) override {}
  std::string_view StopReason() const override { return error_; }

 private:
  std::string part_;
  std::vector<PartRelationship>& relations_;
  std::string error_;
};

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

}  // namespace

bool EndsWith(std::string_view text, std::string_view end) {
  return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

std::string ParsePart(const ZipPackage& package, const std::string& part, OfficeXmlHandler& handler) {
  // Parsed as it is unpacked: a part that breaks a limit early is not unpacked any further.
  OfficeXmlParser parser(handler);
  std::string error;
  // A part that cannot be unpacked is damaged, whatever its XML up to there.
  if (!package.ReadPieces(part, [&parser](std::string_view piece) { return parser.Feed(piece); }, error)) return error;
  const std::string reason = parser.Finish();
  return reason.empty() ? reason : part + ": " + reason;
}

bool ReadRelationships(const ZipPackage& package, const std::string& part, std::vector<PartRelationship>& relations,
                       std::string& error) {
  relations.clear();
  const auto slash = part.rfind('/');
  const std::string folder = slash == std::string::npos ? "" : part.substr(0, slash + 1);
  const std::string file = slash == std::string::npos ? part : part.substr(slash + 1);
  // Example: "word/document.xml" gives "word/_rels/document.xml.rels", and the empty part gives
  // "_rels/.rels", the package's own relationships that MainPart reads.
  const std::string relsPart = folder + "_rels/" + file + ".rels";
  // No relationship part is not an error: the list stays empty and the call succeeds.
  if (!package.Has(relsPart)) return true;
  RelationshipHandler handler(part, relations);
  error = ParsePart(package, relsPart, handler);
  return error.empty();
}

std::string RelationshipTarget(const std::vector<PartRelationship>& relations, std::string_view typeEnd) {
  for (const auto& relation : relations)
    if (!relation.external && EndsWith(relation.type, typeEnd)) return relation.target;
  return {};
}

std::string MainPart(const ZipPackage& package, std::string& error) {
  std::vector<PartRelationship> relations;
  if (!ReadRelationships(package, "", relations, error)) return {};
  std::string main = RelationshipTarget(relations, "/officeDocument");
  if (main.empty()) error = "the package names no office document";
  return main;
}

std::string FileText(std::string_view utf8, bool decodeEscapes) {
  // Text without "_x" cannot hold an escape, so it skips the decoding copy.
  if (!decodeEscapes || utf8.find("_x") == std::string_view::npos) return Utf8ToWindows1251(utf8);
  std::string decoded;
  decoded.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    // An escape is exactly "_x", four hex digits and "_". Something like "_xZZ1A_" fails the hex
    // test and is copied byte by byte.
    if (utf8[i] == '_' && i + 6 < utf8.size() && utf8[i + 1] == 'x' && utf8[i + 6] == '_') {
      int code = 0;
      bool hex = true;
      for (std::size_t k = 2; k < 6 && hex; ++k) {
        const int digit = HexValue(utf8[i + k]);
        hex = digit >= 0;
        // On a bad digit the value is garbage, but hex is then false and the value is not used.
        code = code * 16 + digit;
      }
      if (hex) {
        // The code point as UTF-8 (a lone surrogate has no character).
        const char32_t cp = code >= 0xD800 && code <= 0xDFFF ? U'?' : static_cast<char32_t>(code);
        if (cp < 0x80) {
          decoded += static_cast<char>(cp);
        } else if (cp < 0x800) {
          decoded += static_cast<char>(0xC0 | (cp >> 6));
          decoded += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
          decoded += static_cast<char>(0xE0 | (cp >> 12));
          decoded += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
          decoded += static_cast<char>(0x80 | (cp & 0x3F));
        }
        // Together with the loop's ++i, this skips all seven characters of the escape.
        i += 6;
        continue;
      }
    }
    decoded += utf8[i];
  }
  return Utf8ToWindows1251(decoded);
}

}  // namespace quillet
