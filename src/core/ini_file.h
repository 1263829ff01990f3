// A small INI document: "[Section]" lines, each followed by "Key=Value" lines.
//
// Reading follows the habits of the common INI readers: LF and CR LF line ends are both accepted,
// section and key names are matched without regard to ASCII case, blanks and tabs around names
// and values are dropped, lines starting with ";" or "#" are comments, and the first occurrence of
// a section or key wins. Writing never reorders what it does not own: a section is replaced whole,
// either where it stood or at the end, and every other line is kept as it was read.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillet {

struct IniSection {
  std::string Name;
  std::vector<std::string> Lines;  // the body as read or built, line ends removed

  // Appends the line Key=Value.
  void Add(std::string_view key, std::string_view value);
};

class IniDocument {
 public:
  static IniDocument Parse(std::string_view text);

  // The value of the key in the first section of that name, or nothing when either is missing.
  std::optional<std::string> Value(std::string_view section, std::string_view key) const;

  bool HasSection(std::string_view name) const;

  // Puts the section where the first section of that name stands and drops any later section of
  // the same name; appends it at the end when there is none.
  void PutSection(IniSection section);

  // Drops every section of that name, then inserts the section at that index (or at the end when
  // the document has fewer sections).
  void PutSectionAt(std::size_t index, IniSection section);

  // Drops every section of that name.
  void RemoveSection(std::string_view name);

  // The document with LF line ends: the lines before the first section, then each section as its
  // "[Name]" line and its body without trailing blank lines, one blank line between sections.
  std::string Text() const;

  const std::vector<IniSection>& Sections() const { return sections_; }

 private:
  std::vector<std::string> preamble_;
  std::vector<IniSection> sections_;
};

// Case-insensitive comparison of ASCII names, as INI readers match sections and keys.
bool IniNamesEqual(std::string_view a, std::string_view b);

}  // namespace quillet
