// A small streaming JSON writer: enough for the reports of quillet-cli. Indented by default; one
// line a top-level value for streams of records that tools read line by line.
#pragma once

#include <ostream>
#include <string_view>
#include <vector>

namespace quillet::cli {

class JsonWriter {
 public:
  enum class Layout { Indented, OneLine };

  explicit JsonWriter(std::ostream& out, Layout layout = Layout::Indented) : out_(out), layout_(layout) {}

  void BeginObject() { Open('{'); }
  void EndObject() { Close('}'); }
  void BeginArray() { Open('['); }
  void EndArray() { Close(']'); }
  void Key(std::string_view key);
  void String(std::string_view value);
  void Int(long long value);
  void Bool(bool value);

 private:
  void Open(char bracket);
  void Close(char bracket);
  void BeforeValue();
  void Indent();
  void WriteQuoted(std::string_view text);

  std::ostream& out_;
  Layout layout_;
  // Per open container: whether it already holds an element.
  std::vector<bool> hasElement_;
  bool afterKey_ = false;
};

}  // namespace quillet::cli
