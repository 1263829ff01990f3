/*
 * Finds the reaction codes in plain 0-based text lines and rewrites them. TextCodes scans the
 * lines once, counting parentheses from each code's opening "(" to find its pointer, its line
 * range and its text without blanks. CodeAtLine, ReplaceCode and CombineLastTwo all work from that
 * list. TextAfter walks the same lines again to find the free text after a code's closing
 * parenthesis. CaretLine and SimpleReaction connect the caret and the subfield boxes to these
 * codes.
 */
#include "reactions/reaction_edit.h"

#include <algorithm>

namespace quillet {

namespace {

// Where the code begins on a line: 0 for "(", 1 for a pointer and "(", npos otherwise.
std::size_t CodeStart(const std::string& line) {
  if (!line.empty() && line[0] == '(') return 0;
  // A pointer is one non-blank character in column 0 directly before "(", so a line starting " ("
  // holds no code.
  if (line.size() >= 2 && line[0] != ' ' && line[1] == '(') return 1;
  return std::string::npos;
}

std::string WithoutBlanks(std::string_view text) {
  std::string out;
  for (const char c : text)
    if (c != ' ') out += c;
  return out;
}

}  // namespace

std::vector<TextCode> TextCodes(const std::vector<std::string>& lines) {
  std::vector<TextCode> codes;
  const int count = static_cast<int>(lines.size());
  for (int n = 0; n < count; ++n) {
    const std::size_t start = CodeStart(lines[static_cast<std::size_t>(n)]);
    if (start == std::string::npos) continue;
    TextCode code;
    code.first = n;
    code.pointer = lines[static_cast<std::size_t>(n)].substr(0, start);
    int depth = 0;
    int m = n;
    bool closed = false;
    for (; m < count && !closed; ++m) {
      const std::string& line = lines[static_cast<std::size_t>(m)];
      for (std::size_t c = m == n ? start : 0; c < line.size(); ++c) {
        code.code += line[c];
        depth += line[c] == '(' ? 1 : line[c] == ')' ? -1 : 0;
        // The first character collected is always "(", so depth first returns to 0 at the matching
        // ")". Whatever follows it on that line is free text and is not collected.
        if (depth == 0) {
          closed = true;
          break;
        }
      }
    }
    // After the break, the outer loop's ++m still runs before its condition fails, so m is one
    // past the closing line. A code that is never closed leaves m at count, which makes last the
    // final line.
    code.last = m - 1;
    code.code = WithoutBlanks(code.code);
    codes.push_back(std::move(code));
    // Setting n to last makes the scan go on after the code, so a continuation line that starts
    // with "(" is never taken as a new code.
    n = codes.back().last;
  }
  return codes;
}

std::optional<TextCode> CodeAtLine(const std::vector<std::string>& lines, int line) {
  std::optional<TextCode> found;
  for (const TextCode& code : TextCodes(lines)) {
    // Codes come in order of first, so the last one starting at or before the line is the answer.
    // Free-text lines below a code therefore belong to it.
    if (code.first > line) break;
    found = code;
  }
  return found;
}

int CaretLine(const std::vector<std::string>& lines, int caret) {
  int offset = std::max(caret, 0);
  for (std::size_t n = 0; n < lines.size(); ++n) {
    const int length = static_cast<int>(lines[n].size()) + 2;
    if (offset < length) return static_cast<int>(n);
    offset -= length;
  }
  return lines.empty() ? 0 : static_cast<int>(lines.size()) - 1;
}

std::optional<ReactionUnit> SimpleReaction(std::string_view code) {
  const ParsedReaction parsed = ReadReactionCode(code);
  // A single simple reaction has no Combination text and exactly one unit; anything else is
  // refused.
  if (!parsed.Ok() || !parsed.Combination.empty() || parsed.Reactions.size() != 1) return std::nullopt;
  return parsed.Reactions.front();
}

namespace {

// The free text after the code on its last line.
std::string TextAfter(const std::vector<std::string>& lines, const TextCode& at) {
  int depth = 0;
  for (int m = at.first; m <= at.last && m < static_cast<int>(lines.size()); ++m) {
    const std::string& line = lines[static_cast<std::size_t>(m)];
    // The scan starts at pointer.size(), which is where the "(" stands on the first line (index 0
    // or 1). A code that never balances yields no free text.
    for (std::size_t c = m == at.first ? at.pointer.size() : 0; c < line.size(); ++c) {
      depth += line[c] == '(' ? 1 : line[c] == ')' ? -1 : 0;
      if (depth == 0) return line.substr(c + 1);
    }
  }
  return {};
}

}  // namespace

std::vector<std::string> ReplaceCode(const std::vector<std::string>& lines, const TextCode& at,
                                     std::string_view newCode) {
  std::vector<std::string> out(lines.begin(), lines.begin() + at.first);
  out.push_back(at.pointer + std::string(newCode) + TextAfter(lines, at));
  // The clamp keeps last + 1 from running past the end of lines.
  out.insert(out.end(), lines.begin() + std::min<std::size_t>(static_cast<std::size_t>(at.last) + 1, lines.size()),
             lines.end());
  return out;
}

std::optional<std::vector<std::string>> CombineLastTwo(const std::vector<std::string>& lines, std::string_view op) {
  const std::vector<TextCode> codes = TextCodes(lines);
  if (codes.size() < 2) return std::nullopt;
  const TextCode& a = codes[codes.size() - 2];
  const TextCode& b = codes.back();
  const std::string joined = "(" + a.code + std::string(op) + b.code + ")";
  // The lines of both codes and their pointers are dropped. The combination takes the first code's
  // line and pointer, followed by the free text that stood after the second code.
  std::vector<std::string> out(lines.begin(), lines.begin() + a.first);
  std::string line = a.pointer + joined;
  const std::string tail = TextAfter(lines, b);
  line += tail;
  out.push_back(line);
  // Free text between the two codes stays, after the combination.
  for (int m = a.last + 1; m < b.first; ++m) out.push_back(lines[static_cast<std::size_t>(m)]);
  const std::string between = TextAfter(lines, a);
  if (!between.empty() && between.find_first_not_of(' ') != std::string::npos)
    out.insert(out.begin() + a.first + 1, " " + between.substr(between.find_first_not_of(' ')));
  out.insert(out.end(), lines.begin() + std::min<std::size_t>(static_cast<std::size_t>(b.last) + 1, lines.size()),
             lines.end());
  return out;
}

}  // namespace quillet
