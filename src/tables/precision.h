// Number precision of the data table: how a number is written (fixed-point with a number of
// decimals, or scientific with a number of mantissa characters, each optionally without trailing
// zeros), how a column's present values suggest a precision record, and the column and table
// rewriting of the "Set Precision" and "Prescision for Table" buttons. The records themselves
// (TPrecision, the global one and the 18 defaults) are kept in the settings file.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "core/prompter.h"
#include "core/settings.h"
#include "tables/data_sheet.h"

namespace quillet {

using TablePrecisions = std::array<TPrecision, kDefaultPrecisionCount>;

inline constexpr const char* kDataTableEmpty = "Data Table is empty";
inline constexpr const char* kLoadDefaultsQuestion = "Load default precision options for this table?";
inline constexpr const char* kSaveDefaultsQuestion = "Save current precision options as default?";

// The text of x: fixed-point when x is 0 or MinFixed <= |x| <= MaxFixed, else scientific.
std::string FormatNumber(const TPrecision& p, double x);

// The precision that the data cells of column c suggest, starting from global; global itself when
// the sheet has no data rows.
TPrecision AnalyseColumn(const TDataSheet& sheet, int column, const TPrecision& global);

// Where rewriting stopped: the cell whose text is not a number.
struct PrecisionFailure {
  int row = 0;
  int column = 0;
  std::string message;
};

// Every non-empty data cell of the column replaced by FormatNumber of its number. A cell that is no
// number stops the rewriting there; the cells before it keep their new text.
std::optional<PrecisionFailure> ApplyColumnPrecision(TDataSheet& sheet, int column, const TPrecision& p);
// The same for every column, each with its own record.
std::optional<PrecisionFailure> ApplyTablePrecision(TDataSheet& sheet, const TablePrecisions& precisions);

// OK of "Set Precision" and "Prescision for Table": a column whose record is still the analysis of
// that column (nothing was changed for it in the dialog) keeps every cell as it is, since OK on an
// unchanged dialog asks for no change; the other columns are rewritten as above.
std::optional<PrecisionFailure> ApplyChosenColumnPrecision(TDataSheet& sheet, int column, const TPrecision& analysed,
                                                           const TPrecision& chosen);
std::optional<PrecisionFailure> ApplyChosenTablePrecision(TDataSheet& sheet, const TablePrecisions& analysed,
                                                          const TablePrecisions& chosen);

// "Set Precision": with no data row the error "Data Table is empty" and false; otherwise global
// becomes the analysis of the column, which the dialog then edits.
bool PrepareColumnPrecision(const TDataSheet& sheet, int column, TPrecision& global, Prompter& prompter);
// "Prescision for column " followed by the heading, or by the column number when it is blank.
std::string ColumnPrecisionCaption(const TDataSheet& sheet, int column);
// "Prescision for Table": the analysis of every column (the rest keep global).
TablePrecisions AnalyseTable(const TDataSheet& sheet, const TPrecision& global);
// "Load" and "Save" of the "Default Values" group: ask, and copy on Yes. Save does not write the
// settings file; the caller does (SavePrecisionDefaults) when it returns true.
bool LoadDefaultPrecisions(Prompter& prompter, const TablePrecisions& defaults, TablePrecisions& table);
bool SaveDefaultPrecisions(Prompter& prompter, const TablePrecisions& table, TablePrecisions& defaults);

// The precision controls of both dialogs.
// Changing the decimals to d: Decimal := d and MinFixed := 10 to the power -d.
void SetDecimals(TPrecision& p, int decimals);
// "Absolute Value >:": MaxFixed with 2 decimals.
std::string MaxFixedText(const TPrecision& p);
// "Absolute Value <:": MinFixed with 2 significant digits, 11 decimals at most, no trailing zeros.
std::string MinFixedText(const TPrecision& p);
// The fixed example: 10 to the power -d with d decimals ("0.1" for 1, "1" for 0).
std::string FixedExample(int decimals);
// The scientific example: "0.0001 E+01" for Mean 6 and 2 exponent digits.
std::string ScientificExample(int mean, int exponentDigits);

}  // namespace quillet
