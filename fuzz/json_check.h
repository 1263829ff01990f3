// A strict JSON checker for the fuzzing harnesses: whether a text is one JSON value (RFC 8259)
// in valid UTF-8, with nothing but white space after it.
#pragma once

#include <cstddef>
#include <string_view>

namespace quillet::fuzz {

// A recursive-descent checker: at_ is the one cursor every method advances, each method consumes
// one grammar element from at_ and returns false at the first mismatch, leaving at_ where it
// stopped. at_ is never reset, so an instance serves a single Valid call.
class JsonChecker {
 public:
  explicit JsonChecker(std::string_view text) : text_(text) {}

  // White space may surround the value, but anything else after it fails: for " 1 x", Value stops
  // before "x" and at_ falls short of the size.
  bool Valid() {
    SkipSpace();
    if (!Value(0)) return false;
    SkipSpace();
    return at_ == text_.size();
  }

 private:
  // Bounds recursion: Value at depth 65 fails, so "[]" nested 65 deep passes and 66 deep fails,
  // since an empty innermost array never calls Value.
  static constexpr int kMaxDepth = 64;

  // Only the first byte chooses the branch; anything that is not a bracket, quote or t/f/n goes to
  // Number, which rejects it unless it starts with '-' or a digit.
  bool Value(int depth) {
    if (depth > kMaxDepth || at_ >= text_.size()) return false;
    switch (text_[at_]) {
      case '{': return Object(depth);
      case '[': return Array(depth);
      case '"': return String();
      case 't': return Word("true");
      case 'f': return Word("false");
      case 'n': return Word("null");
      default: return Number();
    }
  }

  // Every key must be a string and every comma must be followed by another member, so {"a":1,}
  // fails when the loop finds '}' where a '"' is required.
  bool Object(int depth) {
    ++at_;
    SkipSpace();
    if (Peek('}')) return ++at_, true;
    while (true) {
      SkipSpace();
      if (!Peek('"') || !String()) return false;
      SkipSpace();
      if (!Peek(':')) return false;
      ++at_;
      SkipSpace();
      if (!Value(depth + 1)) return false;
      SkipSpace();
      if (Peek('}')) return ++at_, true;
      if (!Peek(',')) return false;
      ++at_;
    }
  }

  // A trailing comma fails too: in [1,] the Value after the comma reaches Number on ']' and
  // returns false.
  bool Array(int depth) {
    ++at_;
    SkipSpace();
    if (Peek(']')) return ++at_, true;
    while (true) {
      SkipSpace();
      if (!Value(depth + 1)) return false;
      SkipSpace();
      if (Peek(']')) return ++at_, true;
      if (!Peek(',')) return false;
      ++at_;
    }
  }

  // Entered with at_ on the opening quote; raw bytes below 0x20 are rejected, and running off the
  // end without a closing quote returns false at the bottom.
  bool String() {
    ++at_;
    while (at_ < text_.size()) {
      const auto c = static_cast<unsigned char>(text_[at_]);
      if (c == '"') return ++at_, true;
      if (c < 0x20) return false;
      if (c == '\\') {
        if (++at_ >= text_.size()) return false;
        const char e = text_[at_];
        if (e == 'u') {
          for (int k = 1; k <= 4; ++k)
            if (at_ + static_cast<std::size_t>(k) >= text_.size() || !IsHex(text_[at_ + static_cast<std::size_t>(k)]))
              return false;
          // Skips the 'u' and its four hex digits, which the loop above has checked are all inside
          // the text.
          at_ += 5;
        } else if (std::string_view("\"\\/bfnrt").find(e) != std::string_view::npos) {
          ++at_;
        } else {
          return false;
        }
      } else if (c < 0x80) {
        ++at_;
      } else if (!Utf8Sequence()) {
        return false;
      }
    }
    return false;
  }

  // One multi-byte UTF-8 character (no overlong forms, no surrogates, at most U+10FFFF).
  bool Utf8Sequence() {
    const auto c = static_cast<unsigned char>(text_[at_]);
    int length = 0;
    unsigned min = 0;
    unsigned value = 0;
    // The lead byte sets the length and the smallest legal value; each continuation byte must be
    // 10xxxxxx and adds six bits. C0 80 decodes to 0, below 0x80, and is rejected as overlong; ED
    // A0 80 gives 0xD800, a surrogate; lead bytes 80–BF or F8 and above fail at once.
    if ((c & 0xE0) == 0xC0) length = 2, min = 0x80, value = c & 0x1F;
    else if ((c & 0xF0) == 0xE0) length = 3, min = 0x800, value = c & 0x0F;
    else if ((c & 0xF8) == 0xF0) length = 4, min = 0x10000, value = c & 0x07;
    else return false;
    if (at_ + static_cast<std::size_t>(length) > text_.size()) return false;
    for (int k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(text_[at_ + static_cast<std::size_t>(k)]);
      if ((next & 0xC0) != 0x80) return false;
      value = (value << 6) | (next & 0x3F);
    }
    if (value < min || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return false;
    at_ += static_cast<std::size_t>(length);
    return true;
  }

  // A leading zero takes no more digits, so for "01" Number consumes only "0" and Valid then fails
  // on the leftover "1"; a lone "-" fails in Digits.
  bool Number() {
    const std::size_t start = at_;
    if (Peek('-')) ++at_;
    if (Peek('0')) {
      ++at_;
    } else if (!Digits()) {
      return false;
    }
    if (Peek('.')) {
      ++at_;
      if (!Digits()) return false;
    }
    if (Peek('e') || Peek('E')) {
      ++at_;
      if (Peek('+') || Peek('-')) ++at_;
      if (!Digits()) return false;
    }
    return at_ > start;
  }

  bool Digits() {
    const std::size_t start = at_;
    while (at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9') ++at_;
    return at_ > start;
  }

  bool Word(std::string_view word) {
    // substr clamps at the end of the text, so a truncated "tru" compares unequal instead of
    // reading past the end.
    if (text_.substr(at_, word.size()) != word) return false;
    at_ += word.size();
    return true;
  }

  static bool IsHex(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }
  bool Peek(char c) const { return at_ < text_.size() && text_[at_] == c; }
  // Only the four white-space bytes JSON allows are skipped; form feed or vertical tab makes the
  // text invalid.
  void SkipSpace() {
    while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\t' || text_[at_] == '\n' || text_[at_] == '\r'))
      ++at_;
  }

  std::string_view text_;
  std::size_t at_ = 0;
};

// A fresh checker per call, so its cursor always starts at 0.
inline bool IsValidJson(std::string_view text) { return JsonChecker(text).Valid(); }

}  // namespace quillet::fuzz
