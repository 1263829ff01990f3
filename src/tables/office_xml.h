// The XML parts of spreadsheet and word-processor packages read as a stream of events: the start
// of an element with its attributes, its end, and character data. Names arrive without their
// namespace prefix (the namespace URI is given apart), so that the same reader serves files that
// use other prefixes or the strict namespaces. A damaged part ends the reading with the parser's
// reason; an external entity or a document type that declares entities is refused, so that a part
// cannot make the reader fetch or expand anything, and so are elements nested deeper than
// kMaxElementDepth (office_limits.h). A handler stops the reading when its own limit is reached.
#pragma once

#include <string>
#include <string_view>

namespace quillet {

class OfficeXmlHandler {
 public:
  virtual ~OfficeXmlHandler() = default;
  // attributes: name/value pairs as the parser gives them ("uri|local" or "local"), ending in null.
  virtual void Start(std::string_view uri, std::string_view local, const char** attributes) = 0;
  virtual void End(std::string_view uri, std::string_view local) = 0;
  virtual void Text(std::string_view text) = 0;
  // Why the reading ends here (a limit of the handler reached), or empty to go on: asked after
  // every event, and given as the reason of the parse.
  virtual std::string_view StopReason() const { return {}; }
};

// Parses the part; an empty string on success, else the reason (with the line of the part).
std::string ParseOfficeXml(std::string_view xml, OfficeXmlHandler& handler);

// The same for a part that arrives in pieces: Feed each piece in order, then Finish. Feed returns
// false once the reading has ended (damaged XML, a limit reached), after which nothing more needs
// to be read; Finish gives the result as ParseOfficeXml does.
class OfficeXmlParser {
 public:
  explicit OfficeXmlParser(OfficeXmlHandler& handler);
  ~OfficeXmlParser();
  OfficeXmlParser(const OfficeXmlParser&) = delete;
  OfficeXmlParser& operator=(const OfficeXmlParser&) = delete;

  bool Feed(std::string_view piece);
  std::string Finish();

 private:
  bool Parse(std::string_view piece, bool last);
  struct State;
  State* state_;
};

// The value of the attribute with that local name (any namespace when uriPart is empty, else a
// namespace whose URI contains uriPart), or nullptr.
const char* OfficeAttribute(const char** attributes, std::string_view local, std::string_view uriPart = {});

}  // namespace quillet
