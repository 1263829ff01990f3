#include "dictionary/dictionary_text.h"

#include <charconv>

namespace quillet {

// Any byte up to 0x20 counts as blank, so tabs, CR and LF are trimmed too; the unsigned cast keeps
// bytes above 0x7F.
std::string_view TrimText(std::string_view text) {
  while (!text.empty() && static_cast<unsigned char>(text.front()) <= ' ') text.remove_prefix(1);
  while (!text.empty() && static_cast<unsigned char>(text.back()) <= ' ') text.remove_suffix(1);
  return text;
}

std::string_view TrimRightText(std::string_view text) {
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

std::string UpperAscii(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return upper;
}

// Only the pair CR LF is replaced; a lone CR or LF stays. For example, "a\r\nb" with "; " gives
// "a; b".
std::string FlattenLines(std::string_view text, std::string_view separator) {
  std::string flat;
  flat.reserve(text.size());
  std::size_t pos = 0;
  while (true) {
    const std::size_t lineEnd = text.find("\r\n", pos);
    if (lineEnd == std::string_view::npos) {
      flat.append(text.substr(pos));
      return flat;
    }
    flat.append(text.substr(pos, lineEnd - pos));
    flat.append(separator);
    pos = lineEnd + 2;
  }
}

// The trimmed code is compared exactly, so " TRA " matches but "tra" does not.
const StatusInfo* FindStatus(std::string_view statFlag) {
  const std::string_view code = TrimText(statFlag);
  for (const auto& status : kStatuses) {
    if (status.code == code) return &status;
  }
  return nullptr;
}

std::string_view StatusName(std::string_view statFlag) {
  const StatusInfo* status = FindStatus(statFlag);
  return status != nullptr ? status->name : std::string_view{};
}

std::string_view StatusDescription(std::string_view statFlag) {
  const StatusInfo* status = FindStatus(statFlag);
  return status != nullptr ? status->description : std::string_view{};
}

std::string ReadListCode(std::string_view line) {
  // When " - " is found, the code keeps its case: "26-FE-56 - Iron 56" gives "26-FE-56". A dash
  // without blanks around it does not split the line.
  const std::size_t dash = line.find(" - ");
  if (dash != std::string_view::npos) return std::string(TrimText(line.substr(0, dash)));
  return UpperAscii(TrimText(line));
}

bool NameFilterMatches(std::string_view filterUpper, std::string_view textUpper) {
  return filterUpper.empty() || textUpper.find(filterUpper) != std::string_view::npos;
}

bool ParseArchiveInteger(std::string_view text, std::int64_t& value) {
  text = TrimText(text);
  // from_chars does not accept a leading '+', so one is removed, and a second one makes the field
  // invalid. The whole text must be consumed, so "12 3" fails, and a value beyond the int64 range
  // fails through the error code.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty() || text.front() == '+') return false;
  const char* end = text.data() + text.size();
  const auto result = std::from_chars(text.data(), end, value);
  return result.ec == std::errc() && result.ptr == end;
}

bool ParseArchiveReal(std::string_view text, double& value) {
  text = TrimText(text);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return false;
  // Plain decimal notation only: digits, one point, an exponent; no "inf", "nan" or hex digits.
  for (char c : text) {
    const bool allowed = (c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+' || c == 'E' || c == 'e';
    if (!allowed) return false;
  }
  const char* end = text.data() + text.size();
  // The end check rejects partial parses: "1.E-6" is accepted, but "1.2.3" stops after "1.2" and
  // fails.
  const auto result = std::from_chars(text.data(), end, value, std::chars_format::general);
  return result.ec == std::errc() && result.ptr == end;
}

}  // namespace quillet
