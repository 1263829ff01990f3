/*
 * Chooses and applies the number format of data table columns. AnalyseColumn infers a TPrecision
 * from the texts a column already holds, FormatNumber writes one value in that format, and the
 * Apply functions rewrite every non-empty cell of a column or table with it. A value is written in
 * fixed form when it is zero or its size lies within MinFixed..MaxFixed, and otherwise in exponent
 * form. The Chosen variants rewrite only columns whose chosen settings differ from the analysed
 * ones, so other columns keep their texts exactly. The rest serves the precision dialog: its
 * caption, loading and saving defaults after a confirmation, and its example and limit texts.
 */
#include "tables/precision.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "core/exfor_number.h"
#include "core/records.h"
#include "tables/value_field.h"

namespace quillet {

namespace {

std::string Printf(const char* format, int digits, double x) {
  char buffer[400];
  // The digits count comes before the value, matching the "%.*" in every format passed here.
  std::snprintf(buffer, sizeof buffer, format, digits, x);
  return buffer;
}

// x rounded to the given number of significant digits.
double RoundToSignificant(double x, int digits) { return std::strtod(Printf("%.*e", digits - 1, x).c_str(), nullptr); }

void EraseTrailingZeros(std::string& text) {
  while (!text.empty() && text.back() == '0') text.pop_back();
}

std::string FixedForm(const TPrecision& p, double x) {
  // Rounding to 11 significant digits first hides binary noise in the last digits. Sizes of 1e11
  // and above still get exponent form here, whatever the limits say.
  const double rounded = RoundToSignificant(x, 11);
  std::string text = std::fabs(rounded) >= 1e11 ? Printf("%.*E", 10, rounded) : Printf("%.*f", p.Decimal, rounded);
  if (p.EraseZero && p.Decimal > 0) {
    if (x != 0) {
      // Example: Decimal 3 and x = 1.5 give "1.500" and then "1.5". For x = 2 the zeros stop at
      // the point, giving "2.".
      if (text.find('E') == std::string::npos) EraseTrailingZeros(text);
    } else {
      // Zero becomes "0" and then "0." below. Exponent-form texts keep their zeros.
      text = "0";
    }
  }
  // The point is kept even with no decimals, so Decimal 0 and x = 7 give "7.".
  if (text.find('.') == std::string::npos) text += '.';
  return text;
}

std::string ScientificForm(const TPrecision& p, double x) {
  // Mean counts the characters before the exponent, point included, hence one digit fewer. At
  // least one digit is always kept.
  const int significant = std::max(p.Mean - 1, 1);
  std::string text = Printf("%.*E", significant - 1, x);
  const std::size_t e = text.find('E');
  // At least Exponent digits after the sign.
  const std::size_t digits = text.size() - e - 2;
  if (static_cast<int>(digits) < p.Exponent)
    text.insert(e + 2, static_cast<std::size_t>(p.Exponent) - digits, '0');
  if (p.EraseZeroInExponent) {
    std::string mantissa = text.substr(0, e);
    // Despite the flag's name, the zeros are trimmed from the mantissa. Example: Mean 5 and x =
    // 1.2 give "1.200E+00", which becomes "1.2E+00".
    EraseTrailingZeros(mantissa);
    if (mantissa.find('.') == std::string::npos) mantissa += '.';
    text = mantissa + text.substr(e);
  }
  return text;
}

// 1-based position of ch in text, 0 when absent.
int Position(const std::string& text, char ch) {
  const std::size_t at = text.find(ch);
  return at == std::string::npos ? 0 : static_cast<int>(at) + 1;
}

// 1-based position of the sign that starts an exponent written without "E", 0 when none.
int ExponentSignPosition(const std::string& text) {
  // The scan starts at index 1, so a leading sign of the value is never taken for the exponent. In
  // "1.4-1" it finds the '-' at index 3 and returns 4.
  for (std::size_t i = 1; i < text.size(); ++i)
    if ((text[i] == '+' || text[i] == '-') && text[i - 1] != 'E' && text[i - 1] != 'e')
      return static_cast<int>(i) + 1;
  return 0;
}

// The limits of the fixed-point form widened to take in every fixed-point value of the column
// (0.0002 stays 0.0002 under the lower limit 0.1 of the settings), but never so far that an
// exponent value of the column would fall inside them.
void KeepForms(TPrecision& p, double fixedLow, double fixedHigh, const std::vector<double>& exponentSizes) {
  // fixedHigh stays 0 when the column has no non-zero fixed-form value, leaving the limits as set.
  if (fixedHigh == 0) return;
  double low = std::min(p.MinFixed, fixedLow);
  double high = std::max(p.MaxFixed, fixedHigh);
  for (const double size : exponentSizes) {
    if (size < fixedLow && size >= low) low = std::nextafter(size, fixedLow);
    if (size > fixedHigh && size <= high) high = std::nextafter(size, fixedHigh);
  }
  // The limits are only ever widened: MinFixed can only drop and MaxFixed can only grow.
  if (low < p.MinFixed) p.MinFixed = low;
  if (high > p.MaxFixed) p.MaxFixed = high;
}

PrecisionFailure NotANumber(int row, int column, const std::string& text) {
  return {row, column, "Value " + text + " in row " + std::to_string(row) + ", column " + std::to_string(column) +
                           " is not a number"};
}

}  // namespace

std::string FormatNumber(const TPrecision& p, double x) {
  // Zero always takes fixed form, since it lies below any positive MinFixed.
  const std::string text =
      x == 0 || (std::fabs(x) >= p.MinFixed && std::fabs(x) <= p.MaxFixed) ? FixedForm(p, x) : ScientificForm(p, x);
  // A field holds 11 characters: a longer text is written rounded into them, never cut.
  return FitValue(text).value_or(text);
}

TPrecision AnalyseColumn(const TDataSheet& sheet, int column, const TPrecision& global) {
  TPrecision result = global;
  bool fixedSeen = false;
  bool exponentSeen = false;
  // The sizes of the column's fixed-point values and of its exponent values, so that the limits of
  // the fixed-point form can be set to keep each value in the form it has.
  double fixedLow = 0;
  double fixedHigh = 0;
  std::vector<double> exponentSizes;
  for (int row = kFirstDataRow; row <= sheet.RowCount(); ++row) {
    const std::string text = Trim(sheet.Cell(row, column));
    if (text.empty()) continue;
    const std::optional<ExforNumber> number = ReadExforNumberForm(text);
    // n, p and e below are lengths and 1-based positions in the trimmed text. A text that is not a
    // number still shapes the format from its characters.
    const int n = static_cast<int>(text.size());
    const int p = Position(text, '.');
    // The exponent starts at its "E", at its sign in EXFOR's short form (1.4-1, .4746+00), or at
    // the blanks before it (3.66   +00).
    int e = Position(text, 'E');
    // An "E" inside the text is not looked for in these two short forms, so the exponent starts at
    // the first blank or at the sign.
    if (number && number->blankExponent) e = Position(text, ' ');
    else if (number && number->exponent && e == 0) e = ExponentSignPosition(text);
    if (number && number->value != 0) {
      const double size = std::fabs(number->value);
      if (e == 0) {
        // The sizes are recorded only for non-zero numbers, so zero never narrows fixedLow.
        fixedLow = fixedLow == 0 ? size : std::min(fixedLow, size);
        fixedHigh = std::max(fixedHigh, size);
      } else {
        exponentSizes.push_back(size);
      }
    }
    if (e == 0) {
      if (!fixedSeen) {
        fixedSeen = true;
        result.EraseZero = true;
        if (p > 0) {
          // Digits after the point. Example: "1.250" has n = 5 and p = 2, giving Decimal 3, and
          // its final '0' turns EraseZero off.
          result.Decimal = n - p;
          if (result.Decimal > 0) result.EraseZero = text.back() != '0';
        }
      } else if (p > 0) {
        // Later fixed values can only add decimals, and any of them ending in '0' switches zero
        // erasing off for good.
        result.Decimal = std::max(result.Decimal, n - p);
        if (result.EraseZero && n - p > 0) result.EraseZero = text.back() != '0';
      }
    } else if (!exponentSeen) {
      exponentSeen = true;
      // Example: "1.20E+03" has e = 5, giving Mean 4 and Exponent 2. The character before the E is
      // '0', so EraseZeroInExponent becomes false.
      result.Mean = e - 1;
      result.Exponent = 2;
      result.EraseZeroInExponent = true;
      if (p > 0) result.EraseZeroInExponent = text[static_cast<std::size_t>(e - 2)] != '0';
    } else {
      result.Mean = std::max(result.Mean, e - 1);
      if (result.EraseZeroInExponent && p > 0) {
        // After the first exponent text, the character at the column's widest mantissa end is
        // checked. A shorter text has no such character and leaves the flag as it is.
        const char at = result.Mean >= 1 && result.Mean <= n ? text[static_cast<std::size_t>(result.Mean - 1)] : ' ';
        result.EraseZeroInExponent = at != '0';
      }
    }
  }
  // Run last, once every value's size is known.
  KeepForms(result, fixedLow, fixedHigh, exponentSizes);
  return result;
}

std::optional<PrecisionFailure> ApplyColumnPrecision(TDataSheet& sheet, int column, const TPrecision& p) {
  for (int row = kFirstDataRow; row <= sheet.RowCount(); ++row) {
    const std::string text = Trim(sheet.Cell(row, column));
    if (text.empty()) continue;
    const std::optional<double> value = ReadExforNumber(text);
    // The first non-number ends the pass, and cells above it in this column keep the texts already
    // written.
    if (!value) return NotANumber(row, column, text);
    sheet.SetCell(row, column, FormatNumber(p, *value));
  }
  return std::nullopt;
}

std::optional<PrecisionFailure> ApplyTablePrecision(TDataSheet& sheet, const TablePrecisions& precisions) {
  for (int column = 1; column <= sheet.ColumnCount(); ++column)
    if (auto failure = ApplyColumnPrecision(sheet, column, precisions[static_cast<std::size_t>(column - 1)]))
      return failure;
  return std::nullopt;
}

std::optional<PrecisionFailure> ApplyChosenColumnPrecision(TDataSheet& sheet, int column, const TPrecision& analysed,
                                                           const TPrecision& chosen) {
  // Unchanged settings leave the column alone, so its texts are not reformatted or rounded.
  if (chosen == analysed) return std::nullopt;
  return ApplyColumnPrecision(sheet, column, chosen);
}

std::optional<PrecisionFailure> ApplyChosenTablePrecision(TDataSheet& sheet, const TablePrecisions& analysed,
                                                          const TablePrecisions& chosen) {
  // Only the first MaxTableColumns columns are considered, matching the size of the per-column
  // arrays.
  for (int column = 1; column <= std::min(sheet.ColumnCount(), MaxTableColumns); ++column) {
    const auto i = static_cast<std::size_t>(column - 1);
    if (auto failure = ApplyChosenColumnPrecision(sheet, column, analysed[i], chosen[i])) return failure;
  }
  return std::nullopt;
}

bool PrepareColumnPrecision(const TDataSheet& sheet, int column, TPrecision& global, Prompter& prompter) {
  // An empty table shows the error and leaves global unchanged.
  if (sheet.DataRowCount() == 0) {
    prompter.ErrorDialog(kDataTableEmpty);
    return false;
  }
  global = AnalyseColumn(sheet, column, global);
  return true;
}

std::string ColumnPrecisionCaption(const TDataSheet& sheet, int column) {
  const std::string heading = Trim(sheet.Cell(kHeadingRow, column));
  // An unnamed column is captioned by its number, for example column 3 without a heading gives
  // "... column 3".
  return "Prescision for column " + (heading.empty() ? std::to_string(column) : heading);
}

TablePrecisions AnalyseTable(const TDataSheet& sheet, const TPrecision& global) {
  TablePrecisions result;
  result.fill(global);
  for (int column = 1; column <= std::min(sheet.ColumnCount(), MaxTableColumns); ++column)
    result[static_cast<std::size_t>(column - 1)] = AnalyseColumn(sheet, column, global);
  return result;
}

bool LoadDefaultPrecisions(Prompter& prompter, const TablePrecisions& defaults, TablePrecisions& table) {
  // Only a Yes answer replaces the table settings; any other answer leaves them as they were and
  // returns false.
  if (prompter.ConfirmDialog(kLoadDefaultsQuestion, false) != DialogResult::Yes) return false;
  table = defaults;
  return true;
}

bool SaveDefaultPrecisions(Prompter& prompter, const TablePrecisions& table, TablePrecisions& defaults) {
  if (prompter.ConfirmDialog(kSaveDefaultsQuestion, false) != DialogResult::Yes) return false;
  defaults = table;
  return true;
}

void SetDecimals(TPrecision& p, int decimals) {
  p.Decimal = decimals;
  // The lower limit follows the decimals, so the smallest fixed value still shows a non-zero last
  // digit. Example: 3 decimals give 0.001.
  p.MinFixed = std::pow(10.0, -decimals);
}

std::string MaxFixedText(const TPrecision& p) { return Printf("%.*f", 2, p.MaxFixed); }

std::string MinFixedText(const TPrecision& p) {
  // Example: 0.001 prints as "0.00100000000" and is trimmed to "0.001", while 1 becomes "1." and
  // then "1".
  std::string text = Printf("%.*f", 11, RoundToSignificant(p.MinFixed, 2));
  EraseTrailingZeros(text);
  if (!text.empty() && text.back() == '.') text.pop_back();
  return text;
}

// Example: 3 gives "0.001".
std::string FixedExample(int decimals) { return Printf("%.*f", decimals, std::pow(10.0, -decimals)); }

std::string ScientificExample(int mean, int exponentDigits) {
  std::string mantissa;
  // Example: mean 4 gives the mantissa "0.01". Mean 2 gives "10", and 1 or less gives "1".
  if (mean >= 3) {
    mantissa = FixedExample(mean - 2);
  } else {
    mantissa = mean == 2 ? "10" : "1";
  }
  // The exponent text comes from PadLeftTo with "1", '0' and a width of at least 1, after " E+".
  return mantissa + " E+" + PadLeftTo("1", '0', std::max(exponentDigits, 1));
}

}  // namespace quillet
