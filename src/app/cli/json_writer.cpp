/*
 * Writes JSON to a stream one token at a time. It keeps only a stack with one flag per open array
 * or object, saying whether that container already holds an element. Each value first calls
 * BeforeValue, which adds the comma and indentation unless the value follows a key. Callers must
 * pair each Open with a Close and put a Key before each value inside an object; nothing here
 * checks that.
 */
#include "app/cli/json_writer.h"

#include <cstdio>

#include "core/windows1251.h"

namespace quillet::cli {

void JsonWriter::Indent() {
  if (layout_ == Layout::OneLine) return;
  out_ << '\n';
  // Two spaces for each open container.
  for (std::size_t i = 0; i < hasElement_.size(); ++i) out_ << "  ";
}

void JsonWriter::BeforeValue() {
  // A value after a key stays on the key's line, with no comma.
  if (afterKey_) {
    afterKey_ = false;
    return;
  }
  if (hasElement_.empty()) return;
  // A comma goes before every element but the first. The one-line layout adds a space after it
  // where the other layout starts a new line.
  if (hasElement_.back()) out_ << (layout_ == Layout::OneLine ? ", " : ",");
  hasElement_.back() = true;
  Indent();
}

void JsonWriter::Open(char bracket) {
  BeforeValue();
  out_ << bracket;
  hasElement_.push_back(false);
}

void JsonWriter::Close(char bracket) {
  // An empty container closes right after its bracket, as "[]". One with elements closes on its
  // own line at the outer indent.
  const bool hadElements = !hasElement_.empty() && hasElement_.back();
  if (!hasElement_.empty()) hasElement_.pop_back();
  if (hadElements) Indent();
  out_ << bracket;
  // Closing the outermost container ends the document with a newline.
  if (hasElement_.empty()) out_ << '\n';
}

void JsonWriter::Key(std::string_view key) {
  BeforeValue();
  WriteQuoted(key);
  out_ << ": ";
  afterKey_ = true;
}

void JsonWriter::String(std::string_view value) {
  BeforeValue();
  WriteQuoted(value);
}

void JsonWriter::Int(long long value) {
  BeforeValue();
  out_ << value;
}

void JsonWriter::Bool(bool value) {
  BeforeValue();
  out_ << (value ? "true" : "false");
}

// Text of the program is Windows-1251 bytes; JSON is UTF-8.
void JsonWriter::WriteQuoted(std::string_view text) {
  out_ << '"';
  // Escaping works on the UTF-8 bytes. Bytes of multibyte characters are 0x80 and above, so they
  // pass through unchanged.
  for (char c : Windows1251ToUtf8(text)) {
    switch (c) {
      case '"': out_ << "\\\""; break;
      case '\\': out_ << "\\\\"; break;
      case '\n': out_ << "\\n"; break;
      case '\r': out_ << "\\r"; break;
      case '\t': out_ << "\\t"; break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          char buffer[8];
          std::snprintf(buffer, sizeof buffer, "\\u%04x", static_cast<unsigned char>(c));
          out_ << buffer;
        } else {
          out_ << c;
        }
    }
  }
  out_ << '"';
}

}  // namespace quillet::cli
