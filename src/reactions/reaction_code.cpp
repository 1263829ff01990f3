/*
 * Reads a reaction code into its simple reactions and a shape string, and writes one back. The
 * reader descends through nested parentheses: each simple reaction is split into up to nine
 * subfields and stored in order, and its place in the shape becomes "(" + its 1-based number +
 * ")", while combination parentheses and operators are copied. A code with one simple reaction has
 * no shape. The writers reverse this, replacing each numbered place with the written reaction.
 */
#include "reactions/reaction_code.h"

#include <cstddef>
#include <optional>

namespace quillet {

namespace {

// The index of the ")" that closes the "(" at open, or npos.
std::size_t MatchingParen(std::string_view text, std::size_t open) {
  // Counts depth from the given "(", so nested pairs inside are skipped: "(a(b)c)" from index 0
  // gives 6.
  int depth = 0;
  for (std::size_t i = open; i < text.size(); ++i) {
    if (text[i] == '(') {
      ++depth;
    } else if (text[i] == ')') {
      if (--depth == 0) return i;
    }
  }
  return std::string_view::npos;
}

}  // namespace

std::vector<std::string> SplitSubfields(std::string_view text) {
  // Starts with one empty part, so an empty text yields one empty subfield; "A,B(C,D),E" gives
  // "A", "B(C,D)" and "E".
  std::vector<std::string> parts(1);
  int depth = 0;
  for (char c : text) {
    if (c == '(') ++depth;
    if (c == ')') --depth;
    if (c == ',' && depth == 0) {
      parts.emplace_back();
    } else {
      parts.back() += c;
    }
  }
  return parts;
}

namespace {

// Reads a code by recursive descent, at most kMaxReactionNesting combinations deep; the first
// fault found stops the reading.
class CodeReader {
 public:
  explicit CodeReader(std::string_view code) : code_(code) {}

  ParsedReaction Run() {
    if (code_.empty()) return Fail("empty code");
    if (code_.front() != '(') return Fail("the code does not begin with \"(\"");
    std::string shape;
    if (!Expression(shape)) return std::move(result_);
    if (pos_ != code_.size())
      return Fail("text after the closing parenthesis: \"" + std::string(code_.substr(pos_)) + "\"");
    // Only a code that went through Combination keeps a shape; a single simple reaction leaves
    // Combination empty.
    if (combination_) result_.Combination = std::move(shape);
    return std::move(result_);
  }

 private:
  void SetError(std::string why) {
    // Every fault empties what was read, so a failed result carries only its error.
    result_.Reactions.clear();
    result_.Combination.clear();
    result_.Error = std::move(why);
  }
  ParsedReaction Fail(std::string why) {
    SetError(std::move(why));
    return std::move(result_);
  }
  bool Failed(std::string why) {
    SetError(std::move(why));
    return false;
  }

  // A parenthesised part at pos_: a simple reaction, or a combination when "((" opens it.
  bool Expression(std::string& shape) {
    if (pos_ >= code_.size() || code_[pos_] != '(')
      return Failed("\"(\" expected at position " + std::to_string(pos_ + 1));
    // A second "(" right after the first marks a combination rather than a simple reaction.
    if (pos_ + 1 < code_.size() && code_[pos_ + 1] == '(') return Combination(shape);
    const std::size_t close = MatchingParen(code_, pos_);
    if (close == std::string_view::npos) return Failed("unbalanced parentheses: a \"(\" is not closed");
    std::optional<ReactionUnit> unit = Unit(code_.substr(pos_ + 1, close - pos_ - 1));
    if (!unit) return false;
    result_.Reactions.push_back(std::move(*unit));
    // The shape refers to the reaction by its 1-based place in Reactions.
    shape += "(" + std::to_string(result_.Reactions.size()) + ")";
    pos_ = close + 1;
    return true;
  }

  bool Combination(std::string& shape) {
    // Each level of a combination is one call deeper: a code nested past any real one is refused
    // before the reading could exhaust the stack.
    if (++depth_ > kMaxReactionNesting)
      return Failed("the code is nested more than " + std::to_string(kMaxReactionNesting) + " levels deep");
    combination_ = true;
    ++pos_;  // the "(" that encloses the combination
    shape += '(';
    for (;;) {
      if (!Expression(shape)) return false;
      if (pos_ >= code_.size()) return Failed("unbalanced parentheses: a combination is not closed");
      if (code_[pos_] == ')') {
        ++pos_;
        shape += ')';
        --depth_;
        return true;
      }
      std::string_view op;
      // The first operator in kCombinationOperators that the rest of the code starts with wins, so
      // list order decides between operators that share a prefix.
      for (std::string_view candidate : kCombinationOperators)
        if (code_.substr(pos_).starts_with(candidate)) {
          op = candidate;
          break;
        }
      if (op.empty())
        return Failed("\"" + std::string(1, code_[pos_]) + "\" at position " + std::to_string(pos_ + 1) +
                      " is not an operator between reactions");
      shape += op;
      pos_ += op.size();
    }
  }

  // The inside of a simple reaction: SF1(SF2,SF3)SF4,SF5,SF6,SF7,SF8,SF9.
  std::optional<ReactionUnit> Unit(std::string_view inner) {
    ReactionUnit unit;
    // SF1 is everything before the first "("; SF2 and SF3 split at the first comma inside its
    // pair, so SF3 keeps any later commas.
    const std::size_t open = inner.find('(');
    if (open == std::string_view::npos) return Reject("no (SF2,SF3) in \"" + std::string(inner) + "\"");
    const std::size_t close = MatchingParen(inner, open);
    if (close == std::string_view::npos) return Reject("unbalanced parentheses in \"" + std::string(inner) + "\"");
    unit.SF[0] = inner.substr(0, open);
    const std::string_view incident = inner.substr(open + 1, close - open - 1);
    const std::size_t comma = incident.find(',');
    if (comma == std::string_view::npos)
      return Reject("no comma between SF2 and SF3 in \"(" + std::string(incident) + ")\"");
    unit.SF[1] = incident.substr(0, comma);
    unit.SF[2] = incident.substr(comma + 1);
    // The text after (SF2,SF3) holds SF4 onwards: "T(I,P)R,,Q" gives SF4 "R", SF5 empty and SF6
    // "Q"; two to six parts fill SF4 to SF9.
    const std::vector<std::string> fields = SplitSubfields(inner.substr(close + 1));
    if (fields.size() < 2) return Reject("no quantity after SF4 in \"" + std::string(inner) + "\"");
    if (fields.size() > 6) return Reject("more than nine subfields in \"" + std::string(inner) + "\"");
    for (std::size_t i = 0; i < fields.size(); ++i) unit.SF[3 + i] = fields[i];
    static constexpr const char* kNames[] = {"SF1", "SF2", "SF3"};
    // Only SF1-SF3 must be non-empty; later subfields may be left empty.
    for (std::size_t i = 0; i < 3; ++i)
      if (unit.SF[i].empty()) return Reject(std::string(kNames[i]) + " is empty in \"" + std::string(inner) + "\"");
    return unit;
  }

  std::optional<ReactionUnit> Reject(std::string why) {
    SetError(std::move(why));
    return std::nullopt;
  }

  std::string_view code_;
  std::size_t pos_ = 0;
  int depth_ = 0;
  bool combination_ = false;
  ParsedReaction result_;
};

}  // namespace

ParsedReaction ReadReactionCode(std::string_view code) { return CodeReader(code).Run(); }

std::string WriteReactionUnit(const ReactionUnit& unit) {
  // SF5 is always written; later subfields up to the last non-empty one follow, so trailing
  // empties are dropped while inner ones stay: SF4 "R", SF5 empty, SF6 "Q" give "(T(I,P)R,,Q)".
  std::size_t last = 4;  // SF5
  for (std::size_t i = 5; i < unit.SF.size(); ++i)
    if (!unit.SF[i].empty()) last = i;
  std::string code = "(" + unit.SF[0] + "(" + unit.SF[1] + "," + unit.SF[2] + ")" + unit.SF[3];
  for (std::size_t i = 4; i <= last; ++i) code += "," + unit.SF[i];
  return code + ")";
}

std::string WriteReactionCode(const ParsedReaction& parsed) {
  if (parsed.Combination.empty())
    return parsed.Reactions.size() == 1 ? WriteReactionUnit(parsed.Reactions.front()) : std::string();
  std::string code;
  const std::string& shape = parsed.Combination;
  for (std::size_t i = 0; i < shape.size(); ++i) {
    // "(" + number + ")" stands for a simple reaction.
    if (shape[i] == '(' && i + 1 < shape.size() && shape[i + 1] >= '0' && shape[i + 1] <= '9') {
      const std::size_t close = shape.find(')', i);
      const std::size_t number = std::stoul(shape.substr(i + 1, close - i - 1));
      // A number outside 1 to Reactions.size() writes nothing in its place.
      if (number >= 1 && number <= parsed.Reactions.size()) code += WriteReactionUnit(parsed.Reactions[number - 1]);
      i = close;
      continue;
    }
    // Operators and combination parentheses are copied as they stand.
    code += shape[i];
  }
  return code;
}

}  // namespace quillet
