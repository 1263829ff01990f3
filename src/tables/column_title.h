// The rules of the heading and units picker (THdFrm) shared by the column title dialog of the data
// table editor and the COMMON editor: reading a code out of the typed or chosen text, checking it
// against Dictionary 024 (headings) or 025 (units), and which units the list offers for a heading.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/prompter.h"

namespace quillet {

// Whether a code is in the dictionary the box reads from.
using CodeExists = std::function<bool(const std::string& code)>;

// The code of the box's text, when the dictionary has it. An unknown code typed without " - "
// gives the error "Code " + code + " does not exist"; a chosen line that names no known code is
// refused without a message.
std::optional<std::string> CheckTitleCode(std::string_view text, const CodeExists& exists, Prompter& prompter);

// The accept button ("Add Column", "Insert Column", "Rename") is enabled while both boxes hold text.
bool TitleAcceptEnabled(std::string_view heading, std::string_view units);

// The unit family a heading's UnitCode selects: nothing (all units) for an empty UnitCode, one
// starting with "*", or "S".
std::optional<std::string> UnitFamily(std::string_view unitCode);

// When the units list is refilled: on leaving the heading box or entering the units box, when the
// heading box names a known heading that differs from the last one handled. The picker keeps one.
class UnitListRefresh {
 public:
  // The heading code whose units the list now takes, or nothing when the list stays as it is.
  std::optional<std::string> HeadingToHandle(std::string_view headingText, const CodeExists& exists);
  // Forgets the last heading (a cleared picker refills for any heading again).
  void Reset() { last_.clear(); }

 private:
  std::string last_;
};

struct ColumnTitle {
  std::string Heading;
  std::string Units;
};

// Accept: the heading, then the units are checked; both valid give the two upper-case codes.
std::optional<ColumnTitle> AcceptColumnTitle(std::string_view heading, std::string_view units,
                                             const CodeExists& headingExists, const CodeExists& unitsExists,
                                             Prompter& prompter);

}  // namespace quillet
