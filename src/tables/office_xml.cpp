/*
 * Wraps an expat parser created with namespace processing, so each element reaches an
 * OfficeXmlHandler split into a namespace URI and a local name. The reading can also be stopped
 * from inside any callback. A Context shared by the callbacks counts nesting depth, keeps the
 * first stop reason, and asks the handler after every event whether to end. Stopping calls
 * XML_StopParser, which makes the running XML_Parse fail with XML_ERROR_ABORTED. Parse turns any
 * failure into one reason carrying the part's line and keeps it in State, so Feed returns false
 * from then on and Finish returns that reason.
 */
#include "tables/office_xml.h"

#include <expat.h>

#include <algorithm>
#include <memory>
#include <type_traits>

#include "tables/office_limits.h"

namespace quillet {

namespace {

// The separator passed to XML_ParserCreateNS, so expat reports namespaced names as "uri|local" and
// Split cuts them apart again.
constexpr char kSeparator = '|';

std::pair<std::string_view, std::string_view> Split(const char* name) {
  const std::string_view full(name);
  // The last bar is used, so the local name is whatever follows it. A name without a bar has an
  // empty URI.
  const auto bar = full.rfind(kSeparator);
  if (bar == std::string_view::npos) return {{}, full};
  return {full.substr(0, bar), full.substr(bar + 1)};
}

struct Context {
  OfficeXmlHandler* handler;
  XML_Parser parser;
  int depth = 0;
  std::string stopped;  // why the reading was stopped; no event reaches the handler after it

  // Only the first reason is kept, so a later Stop, from the handler or the depth check, cannot
  // overwrite the cause reported by Parse.
  void Stop(std::string reason) {
    if (!stopped.empty()) return;
    stopped = std::move(reason);
    // XML_FALSE asks for a non-resumable stop, so XML_Parse returns an error and Parse reads the
    // code as XML_ERROR_ABORTED.
    XML_StopParser(parser, XML_FALSE);
  }
  void AskHandler() {
    if (const std::string_view reason = handler->StopReason(); !reason.empty()) Stop(std::string(reason));
  }
};

void OnStart(void* data, const XML_Char* name, const XML_Char** attributes) {
  auto* context = static_cast<Context*>(data);
  if (!context->stopped.empty()) return;
  // Depth is counted before the handler sees the element, so the element at depth 257 is refused
  // and never reaches Start.
  if (++context->depth > kMaxElementDepth) {
    context->Stop("elements nested more than " + std::to_string(kMaxElementDepth) + " deep");
    return;
  }
  const auto [uri, local] = Split(name);
  context->handler->Start(uri, local, attributes);
  context->AskHandler();
}

void OnEnd(void* data, const XML_Char* name) {
  auto* context = static_cast<Context*>(data);
  if (!context->stopped.empty()) return;
  // Decremented only while reading goes on. After a stop the count no longer matters, because
  // nothing more is delivered.
  --context->depth;
  const auto [uri, local] = Split(name);
  context->handler->End(uri, local);
  context->AskHandler();
}

void OnText(void* data, const XML_Char* text, int length) {
  auto* context = static_cast<Context*>(data);
  if (!context->stopped.empty()) return;
  context->handler->Text(std::string_view(text, static_cast<std::size_t>(length)));
  context->AskHandler();
}

// Entities declared by the part itself are refused: no OOXML part needs them.
void OnEntityDeclaration(void* data, const XML_Char*, int, const XML_Char*, int, const XML_Char*, const XML_Char*,
                         const XML_Char*, const XML_Char*) {
  // Any entity declaration at all stops the reading, whether internal or external, used or not.
  static_cast<Context*>(data)->Stop("declares entities");
}

struct ParserFree {
  void operator()(XML_Parser parser) const { XML_ParserFree(parser); }
};

}  // namespace

struct OfficeXmlParser::State {
  // The parser is freed through XML_ParserFree when State is destroyed.
  std::unique_ptr<std::remove_pointer_t<XML_Parser>, ParserFree> parser;
  // Its address is handed to expat as user data, so State lives on the heap at a fixed address and
  // OfficeXmlParser cannot be copied.
  Context context;
  std::string reason;  // why the reading ended, once it has
};

OfficeXmlParser::OfficeXmlParser(OfficeXmlHandler& handler)
    : state_(new State{std::unique_ptr<std::remove_pointer_t<XML_Parser>, ParserFree>(
                           XML_ParserCreateNS("UTF-8", kSeparator)),
                       Context{&handler, nullptr, 0, {}}, {}}) {
  XML_Parser parser = state_->parser.get();
  // When expat cannot allocate a parser, the reason is set here, so every Feed returns false and
  // Finish reports "out of memory".
  if (parser == nullptr) {
    state_->reason = "out of memory";
    return;
  }
  state_->context.parser = parser;
  XML_SetUserData(parser, &state_->context);
  XML_SetElementHandler(parser, OnStart, OnEnd);
  XML_SetCharacterDataHandler(parser, OnText);
  XML_SetEntityDeclHandler(parser, OnEntityDeclaration);
  // External parameter entities are never read, which together with the declaration handler leaves
  // no way to pull in outside content.
  XML_SetParamEntityParsing(parser, XML_PARAM_ENTITY_PARSING_NEVER);
}

OfficeXmlParser::~OfficeXmlParser() { delete state_; }

bool OfficeXmlParser::Parse(std::string_view piece, bool last) {
  // Once a reason is set, further input is ignored, which makes the results of Feed and Finish
  // stable after any failure.
  if (!state_->reason.empty()) return false;
  XML_Parser parser = state_->parser.get();
  // Parsed in slices, since the length argument is an int.
  constexpr std::size_t kSlice = 1 << 24;
  std::size_t offset = 0;
  // A do-while, so an empty piece still makes one XML_Parse call; Finish relies on this to pass
  // the final flag with no data. Slices are 16 MiB; for example, a 40 MiB piece goes in as 16, 16
  // and 8 MiB, with only the last flagged final.
  do {
    const std::size_t length = std::min(kSlice, piece.size() - offset);
    const bool final = last && offset + length == piece.size();
    if (XML_Parse(parser, piece.data() + offset, static_cast<int>(length), final ? XML_TRUE : XML_FALSE) !=
        XML_STATUS_OK) {
      const XML_Error code = XML_GetErrorCode(parser);
      const std::string& stopped = state_->context.stopped;
      const std::string reason = code == XML_ERROR_ABORTED && !stopped.empty() ? stopped
                                 : code == XML_ERROR_ABORTED                  ? "the reading was stopped"
                                                                              : XML_ErrorString(code);
      state_->reason = reason + " at line " + std::to_string(XML_GetCurrentLineNumber(parser));
      return false;
    }
    offset += length;
  } while (offset < piece.size());
  return true;
}

bool OfficeXmlParser::Feed(std::string_view piece) { return Parse(piece, false); }

std::string OfficeXmlParser::Finish() {
  Parse({}, true);
  return state_->reason;
}

std::string ParseOfficeXml(std::string_view xml, OfficeXmlHandler& handler) {
  OfficeXmlParser parser(handler);
  // The result of Feed can be ignored because Finish returns the same stored reason.
  parser.Feed(xml);
  return parser.Finish();
}

const char* OfficeAttribute(const char** attributes, std::string_view local, std::string_view uriPart) {
  // The array holds name/value pairs, hence the step of 2. A null array yields nullptr.
  for (const char** a = attributes; a != nullptr && *a != nullptr; a += 2) {
    const auto [uri, name] = Split(a[0]);
    if (name != local) continue;
    // A URI is matched by substring, so a short fragment can accept both transitional and strict
    // namespace URIs.
    if (!uriPart.empty() && uri.find(uriPart) == std::string_view::npos) continue;
    return a[1];
  }
  return nullptr;
}

}  // namespace quillet
