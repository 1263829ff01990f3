/*
 * Turns column headings into kinds, kinds into default TColumnRule bounds, and rules into the
 * tests and messages of the correction dialog. RuleAccepts applies an editable rule with an
 * optional absolute value and optional inclusive or exclusive bounds; KindAccepts applies the
 * fixed per-kind test used for import and paste. CorrectionMessage and CorrectionAccepted share
 * one int mode that is either a ColumnKind value or one of the kMode constants. RuleToGridRow and
 * GridRowToRule convert a rule to and from the eight text cells of the rules grid.
 */
#include "tables/value_rules.h"

#include <cmath>
#include <cstdio>

#include "core/exfor_number.h"
#include "core/records.h"

namespace quillet {

namespace {

bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

std::string Flag(bool on) { return on ? "YES" : "NO"; }

}  // namespace

ColumnKind KindOfHeading(std::string_view heading) {
  const std::string h = Trim(heading);
  ColumnKind kind = ColumnKind::None;
  if (!h.empty() && h.front() == 'E') {
    // Only headings starting with "E" can be energies; "E-LVL" is kept out here because it becomes
    // LevelEnergy below.
    bool energy = h == "E" || Contains(h, "EN") || (Contains(h, "E-") && !Contains(h, "E-LVL"));
    for (const char* e : {"E1", "E2", "E3", "E4", "E5", "E6"}) energy = energy || Contains(h, e);
    if (energy) kind = ColumnKind::Energy;
  }
  // Later tests win: "ANG-ERR" becomes Error here and then Angle on the next line.
  if (Contains(h, "ERR")) kind = ColumnKind::Error;
  if (Contains(h, "ANG")) kind = ColumnKind::Angle;
  if (Contains(h, "E-LVL")) kind = ColumnKind::LevelEnergy;
  return kind;
}

TColumnRule DefaultRule(ColumnKind kind) {
  TColumnRule rule;
  switch (kind) {
    case ColumnKind::None:
      break;
    case ColumnKind::Energy:
      // IncludeMinimum stays false, so an energy must be strictly above 0.
      rule.MinimumCheck = true;
      rule.MinimumValue = 0;
      break;
    case ColumnKind::Error:
      rule.AbsoluteValue = true;
      rule.MinimumCheck = true;
      rule.MinimumValue = 0;
      break;
    case ColumnKind::Angle:
      rule.AbsoluteValue = true;
      rule.MinimumCheck = rule.IncludeMinimum = true;
      rule.MinimumValue = 0;
      rule.MaximumCheck = rule.IncludeMaximum = true;
      rule.MaximumValue = 180;
      break;
    case ColumnKind::LevelEnergy:
      rule.MinimumCheck = rule.IncludeMinimum = true;
      rule.MinimumValue = 0;
      break;
  }
  return rule;
}

ColumnRules DefaultRules(const std::vector<ColumnKind>& kinds) {
  ColumnRules rules;
  rules.fill(TColumnRule{});
  // Columns past kinds.size() keep the default rule with every check off, which accepts any value;
  // kinds past the array size are ignored.
  for (std::size_t i = 0; i < kinds.size() && i < rules.size(); ++i) rules[i] = DefaultRule(kinds[i]);
  return rules;
}

bool RuleAccepts(const TColumnRule& rule, double v) {
  if (rule.AbsoluteValue) v = std::fabs(v);
  if (rule.MinimumCheck) {
    const double minimum = rule.MinimumValue;
    // The comparisons are negated so that a NaN fails any enabled bound.
    if (rule.IncludeMinimum ? !(v >= minimum) : !(v > minimum)) return false;
  }
  if (rule.MaximumCheck) {
    const double maximum = rule.MaximumValue;
    if (rule.IncludeMaximum ? !(v <= maximum) : !(v < maximum)) return false;
  }
  return true;
}

bool KindAccepts(ColumnKind kind, double v) {
  switch (kind) {
    case ColumnKind::Energy:
      return v > 0;
    case ColumnKind::Error:
      return v != 0;
    case ColumnKind::Angle:
      return std::fabs(v) >= 0 && std::fabs(v) <= 180;
    case ColumnKind::LevelEnergy:
      return v >= 0;
    case ColumnKind::None:
      break;
  }
  return true;
}

std::string GeneralNumber(double v) {
  char buffer[64];
  // Six significant digits: 1234567 gives "1.23457E+06" and 180 gives "180".
  std::snprintf(buffer, sizeof buffer, "%.6G", v);
  return buffer;
}

std::string RuleMessage(const TColumnRule& rule, std::string_view heading) {
  std::string message = "ATTENTION! Correct wrong value ";
  message += rule.AbsoluteValue ? "(Absolute value" : "(Value";
  message += " in column " + std::string(heading) + " must be ";
  // For the default angle rule and heading ANG the message reads "ATTENTION! Correct wrong value
  // (Absolute value in column ANG must be >= 0. <= 180. )".
  if (rule.MinimumCheck)
    message += std::string(">") + (rule.IncludeMinimum ? "=" : "") + " " + GeneralNumber(rule.MinimumValue) + ". ";
  if (rule.MaximumCheck)
    message += std::string("<") + (rule.IncludeMaximum ? "=" : "") + " " + GeneralNumber(rule.MaximumValue) + ". ";
  return message + ")";
}

std::string CorrectionMessage(int mode, const TColumnRule& rule, std::string_view heading) {
  const std::string correct = "ATTENTION! Correct wrong value ";
  switch (mode) {
    case kModeNoDecimalPoint:
      return "ATTENTION! Decimal point is absent";
    // The case values -2, -1, 0, 1, 2, 3 and 5 are all distinct; kModeNumberFormat shares 0 with
    // ColumnKind::None.
    case static_cast<int>(ColumnKind::LevelEnergy):
      return correct + "(E_LVL cannot be ZERO):";
    case kModeNumberFormat:
      return correct + "(Error digital format):";
    case static_cast<int>(ColumnKind::Energy):
      return correct + "(ENERGY cannot be low or equal ZERO):";
    case static_cast<int>(ColumnKind::Error):
      return correct + "(ERROR cannot be ZERO):";
    case static_cast<int>(ColumnKind::Angle):
      return correct + "(ANGLE must be in the range form 0 to 180 degrees):";
    case kModeColumnRule:
      return RuleMessage(rule, heading);
    default:
      return correct;
  }
}

bool CorrectionAccepted(int mode, std::string_view text, const TColumnRule& rule) {
  const std::optional<double> v = ReadExforNumber(text);
  // A text that does not read as a number is refused in every mode.
  if (!v) return false;
  if (mode == kModeColumnRule) return RuleAccepts(rule, *v);
  // Both format modes accept any readable number; every other mode is taken as a kind and uses its
  // fixed test.
  if (mode == kModeNumberFormat || mode == kModeNoDecimalPoint) return true;
  return KindAccepts(static_cast<ColumnKind>(mode), *v);
}

RuleGridRow RuleToGridRow(const TColumnRule& rule, std::string_view heading) {
  return {std::string(heading),        Flag(rule.AbsoluteValue),  Flag(rule.MinimumCheck),
          Flag(rule.IncludeMinimum),   GeneralNumber(rule.MinimumValue), Flag(rule.MaximumCheck),
          Flag(rule.IncludeMaximum),   GeneralNumber(rule.MaximumValue)};
}

bool GridRowToRule(const RuleGridRow& row, TColumnRule& rule) {
  const std::optional<double> minimum = ParseNumber(row[4]);
  const std::optional<double> maximum = ParseNumber(row[7]);
  // Both numbers are checked before any field is written, so a refused row leaves rule unchanged.
  if (!minimum || !maximum) return false;
  rule.AbsoluteValue = row[1] == "YES";
  rule.MinimumCheck = row[2] == "YES";
  rule.IncludeMinimum = row[3] == "YES";
  // Bounds are stored as float, so a typed value may be narrowed.
  rule.MinimumValue = static_cast<float>(*minimum);
  rule.MaximumCheck = row[5] == "YES";
  rule.IncludeMaximum = row[6] == "YES";
  rule.MaximumValue = static_cast<float>(*maximum);
  return true;
}

}  // namespace quillet
