// The per-column value rules of the data table: the kind of a column read from its heading
// (energy, error, angle, level energy), the editable rule of each column with its defaults, the
// messages of the correction dialog "Wrong  Value" and whether a typed replacement is accepted.
// value_checks.h runs the checks with them.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/structure.h"

namespace quillet {

enum class ColumnKind : int { None = 0, Energy = 1, Error = 2, Angle = 3, LevelEnergy = -1 };

struct TColumnRule {
  bool MinimumCheck = false;
  bool IncludeMinimum = false;
  float MinimumValue = 1.0E-4f;
  bool MaximumCheck = false;
  bool IncludeMaximum = false;
  float MaximumValue = 10000.0f;
  bool AbsoluteValue = false;
  friend bool operator==(const TColumnRule&, const TColumnRule&) = default;
};

using ColumnRules = std::array<TColumnRule, kMaxTableColumns>;

// The modes of the correction dialog: a column kind, or one of these.
inline constexpr int kModeNoDecimalPoint = -2;
inline constexpr int kModeNumberFormat = 0;
inline constexpr int kModeColumnRule = 5;

inline constexpr const char* kNewValueWrong = "New value is wrong";

// The kind of a column from its heading (trimmed); a later test replaces an earlier match.
ColumnKind KindOfHeading(std::string_view heading);
TColumnRule DefaultRule(ColumnKind kind);
ColumnRules DefaultRules(const std::vector<ColumnKind>& kinds);

// Whether v passes the rule (|v| when AbsoluteValue is set).
bool RuleAccepts(const TColumnRule& rule, double v);
// Whether v passes the fixed test of a kind (import and paste).
bool KindAccepts(ColumnKind kind, double v);

// A number in general format with 6 significant digits, as the rule grid and messages show it.
std::string GeneralNumber(double v);
// The message of mode 5 for a column's rule and heading.
std::string RuleMessage(const TColumnRule& rule, std::string_view heading);
// The message label of the correction dialog; mode 5 uses the rule and the heading.
std::string CorrectionMessage(int mode, const TColumnRule& rule = {}, std::string_view heading = {});
// Whether OK may close the correction dialog with the text: a number that passes the mode's test.
bool CorrectionAccepted(int mode, std::string_view text, const TColumnRule& rule = {});

// One row of the grid of "Options for DATA Testing": "Column Name", "Absolute Value",
// "Minimum Check", "Include Minimum", "Minimum Value", "Maximum Check", "Include Maximum",
// "Maximum Value".
using RuleGridRow = std::array<std::string, 8>;
RuleGridRow RuleToGridRow(const TColumnRule& rule, std::string_view heading);
// The rule read back from a grid row (a flag is set exactly when its cell reads "YES"); false when
// a number cell does not read as a number.
bool GridRowToRule(const RuleGridRow& row, TColumnRule& rule);

}  // namespace quillet
