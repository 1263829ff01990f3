#include "nuclides/decay_records.h"

#include "core/records.h"

namespace quillet {

namespace {

// Where the record the text ends with stands, read field by field.
struct RecordShape {
  bool found = false;
  bool closed = false;             // its ")" is the last character of the text
  int fields = 0;                  // the fields at the record's level (nuclide, half-life, ...)
  bool trailingComma = false;      // the record's last character before ")" is a separating comma
  std::size_t typeColumn = 0;      // the column (0-based, in its line) of the first radiation type
};

RecordShape ReadLastRecord(const TextLines& lines) {
  struct Place {
    std::size_t line, column;
  };
  std::string all;
  std::vector<Place> places;
  for (std::size_t n = 0; n < lines.size(); ++n)
    for (std::size_t c = 0; c < lines[n].size(); ++c) {
      all += lines[n][c];
      places.push_back({n, c});
    }
  // The last record: the last "(" opened at the outer level with no text after its ")".
  int depth = 0;
  std::size_t start = std::string::npos;
  bool closed = false;
  bool textAfter = false;
  for (std::size_t i = 0; i < all.size(); ++i) {
    const char c = all[i];
    if (c == '(') {
      if (depth == 0) {
        start = i;
        closed = false;
        textAfter = false;
      }
      ++depth;
    } else if (c == ')') {
      if (depth > 0 && --depth == 0) closed = true;
    } else if (depth == 0 && c != ' ' && start != std::string::npos) {
      textAfter = true;
    }
  }
  RecordShape shape;
  if (start == std::string::npos || textAfter) return shape;
  shape.found = true;
  shape.closed = closed;
  std::size_t i = start + 1;
  if (i < all.size() && all[i] == '(') {  // the flag or heading: ((1.) or ((MONIT)
    for (int d = 0; i < all.size(); ++i) {
      d += all[i] == '(' ? 1 : all[i] == ')' ? -1 : 0;
      if (d == 0) {
        ++i;
        break;
      }
    }
  }
  shape.fields = 1;
  int inner = 0;
  char lastSeen = 0;
  for (; i < all.size(); ++i) {
    const char c = all[i];
    if (c == '(') ++inner;
    if (c == ')') {
      if (inner == 0) break;  // the record's own ")"
      --inner;
    }
    if (c == ',' && inner == 0) {
      ++shape.fields;
      if (shape.fields == 3) {
        std::size_t type = i + 1;
        while (type < all.size() && all[type] == ' ') ++type;
        shape.typeColumn = type < all.size() ? places[type].column : places[i].column + 1;
      }
    }
    if (c != ' ') lastSeen = inner == 0 ? c : 0;
  }
  shape.trailingComma = lastSeen == ',';
  return shape;
}

}  // namespace

std::string FlagOpening(int flag) { return "((" + std::to_string(flag) + ".)"; }

std::string HeadingOpening(std::string_view heading) { return "((" + std::string(heading) + ")"; }

std::string DecayRecord(const DecayRecordInput& input) {
  std::string line = input.opening.empty() ? std::string("(") : input.opening;
  line += input.nuclide;
  if (!input.halfLife.empty())
    line += "," + input.halfLife;
  else if (input.radiationGiven)
    line += ",";
  if (input.radiationGiven) line += input.radiation.text;
  return line + ")";
}

void AddRadiationGroup(TextLines& lines, const RadiationGroup& group) {
  if (group.text.empty()) return;
  while (!lines.empty() && TrimRight(lines.back()).empty()) lines.pop_back();
  RecordShape shape = ReadLastRecord(lines);
  if (!shape.found) {
    if (lines.empty())
      lines.push_back(group.text);
    else
      lines.back() += group.text;
    return;
  }
  std::string last = TrimRight(lines.back());
  if (shape.closed) {
    last.pop_back();
    last = TrimRight(last);
  }
  if (shape.trailingComma && !last.empty() && last.back() == ',') {
    last.pop_back();
    --shape.fields;
  }
  if (shape.fields == 1) {
    last += ',';  // the empty half-life field
    shape.fields = 2;
  }
  const bool typeGiven = group.text.size() > 1 && group.text[1] != ',';
  if (shape.fields == 2 || !typeGiven) {
    // The first radiation field, or a field without a type (which cannot begin a line), continues
    // the last line.
    if (shape.fields > 2) last += std::string(static_cast<std::size_t>((3 - (shape.fields - 2) % 3) % 3), ',');
    last += group.text;
    lines.back() = last;
  } else {
    const int given = shape.fields - 2;  // the radiation subfields written so far
    last += std::string(static_cast<std::size_t>((3 - given % 3) % 3), ',') + ",";
    lines.back() = last;
    lines.push_back(std::string(shape.typeColumn, ' ') + group.text.substr(1));
  }
  if (shape.closed) lines.back() += ')';
}

}  // namespace quillet
