/*
 * Checks data table values in two ways and routes every bad value through a Corrector until it is
 * replaced or left. RunCheck walks the data rows against the editable column rules and writes
 * accepted replacements back into the sheet under one undo copy. CheckInputValue normalizes one
 * imported or pasted text and tests it against the fixed rule of its column's kind. Both build a
 * CorrectionRequest and loop in AskCorrection; a cancel leads to a stop question.
 */
#include "tables/value_checks.h"

#include <cctype>

#include "core/exfor_number.h"
#include "core/records.h"

namespace quillet {

namespace {

// Runs of blanks and control characters become one blank; the ends are trimmed.
std::string CollapseBlanks(std::string_view text) {
  std::string out;
  bool blank = false;
  for (const char ch : text) {
    const auto byte = static_cast<unsigned char>(ch);
    if (byte <= ' ' || byte == 127) {
      blank = true;
      continue;
    }
    // A blank is written only between two kept characters, so a leading run finds out empty and a
    // trailing run is never followed by anything: "  a \t b " gives "a b".
    if (blank && !out.empty()) out += ' ';
    blank = false;
    out += ch;
  }
  return out;
}

bool AskStop(Prompter& prompter, const char* question) {
  return prompter.ConfirmDialog(question, false) == DialogResult::Yes;
}

}  // namespace

CorrectionRequest MakeCorrectionRequest(const TDataSheet& sheet, int row, int column, int mode,
                                        const std::string& wrongText, const TColumnRule& rule) {
  CorrectionRequest request;
  request.mode = mode;
  request.message = CorrectionMessage(mode, rule, Trim(sheet.Cell(kHeadingRow, column)));
  request.wrongText = wrongText;
  request.above = sheet.Cell(row - 1, column);
  request.left = sheet.Cell(row, column - 1);
  request.right = sheet.Cell(row, column + 1);
  request.below = sheet.Cell(row + 1, column);
  request.row = row;
  request.column = column;
  return request;
}

std::optional<std::string> AskCorrection(Corrector& corrector, Prompter& prompter, const CorrectionRequest& request,
                                         const TColumnRule& rule) {
  CorrectionRequest shown = request;
  for (;;) {
    std::optional<std::string> answer = corrector.Correct(shown);
    if (!answer) return std::nullopt;
    if (CorrectionAccepted(request.mode, *answer, rule)) return answer;
    prompter.ErrorDialog(kNewValueWrong);
    // The mode and neighbours stay as requested; only the edit box text becomes the last refused
    // answer, so the user edits what they typed.
    shown.wrongText = *answer;
  }
}

std::vector<ColumnKind> DeriveColumnKinds(const TDataSheet& sheet) {
  std::vector<ColumnKind> kinds;
  for (int c = 1; c <= sheet.ColumnCount(); ++c) kinds.push_back(KindOfHeading(sheet.Cell(kHeadingRow, c)));
  return kinds;
}

void SetUpRules(TableEditor& editor) {
  if (editor.RulesSetUp) return;
  editor.Rules = DefaultRules(DeriveColumnKinds(editor.Sheet()));
}

void RunCheck(TableEditor& editor, const ColumnRules& rules, Corrector& corrector, Prompter& prompter) {
  bool lastLeft = false;
  bool copied = false;  // one undo copy for the whole check
  for (int row = kFirstDataRow; row <= editor.Sheet().RowCount(); ++row) {
    for (int column = 1; column <= editor.Sheet().ColumnCount(); ++column) {
      const std::string text = Trim(editor.Sheet().Cell(row, column));
      if (text.empty()) continue;
      const TColumnRule& rule = rules[static_cast<std::size_t>(column - 1)];
      std::optional<std::string> replacement;
      std::optional<double> value = ReadExforNumber(text);
      if (!value) {
        replacement = AskCorrection(corrector, prompter,
                                    MakeCorrectionRequest(editor.Sheet(), row, column, kModeNumberFormat, text));
        if (!replacement) {
          // On a cancel, Yes ends the whole check (cells written so far stay, no closing message)
          // and No leaves this cell unchanged and moves on.
          if (AskStop(prompter, kStopCheckingQuestion)) return;
          lastLeft = true;
          continue;
        }
        // In number-format mode CorrectionAccepted only lets a readable number through, so this
        // reread always yields a value.
        value = ReadExforNumber(*replacement);
      }
      if (!RuleAccepts(rule, *value)) {
        // When the format step already replaced the text, the rule dialog shows that replacement,
        // the value that actually failed the rule.
        const std::string wrong = replacement ? *replacement : text;
        replacement = AskCorrection(
            corrector, prompter, MakeCorrectionRequest(editor.Sheet(), row, column, kModeColumnRule, wrong, rule), rule);
        if (!replacement) {
          if (AskStop(prompter, kStopCheckingQuestion)) return;
          lastLeft = true;
          continue;
        }
      }
      lastLeft = false;
      if (replacement) {
        // The copy is taken just before the first write, so a check without corrections leaves no
        // undo step and one Undo restores every corrected cell.
        if (!copied) editor.TakeUndoCopy();
        copied = true;
        editor.Sheet().SetCell(row, column, *replacement);
      }
    }
  }
  if (!lastLeft) prompter.InformDialog(kCheckingFinished);
}

InputValue CheckInputValue(std::string_view text, int row, int column, const std::vector<ColumnKind>& kinds,
                           const TDataSheet& sheet, Corrector& corrector, Prompter& prompter) {
  InputValue result{CollapseBlanks(text), false};
  std::string& s = result.text;
  if (s.empty()) return result;
  auto ask = [&](int mode) {
    std::optional<std::string> answer =
        AskCorrection(corrector, prompter, MakeCorrectionRequest(sheet, row, column, mode, s));
    if (answer) {
      s = *answer;
    } else {
      result.stop = AskStop(prompter, kStopInputQuestion);
    }
    return answer.has_value();
  };
  // A multi-digit text starting with '0' and without a point, such as "0123", is queried first;
  // any readable number passes this mode.
  if (s.size() > 1 && s.front() == '0' && s.find('.') == std::string::npos) ask(kModeNoDecimalPoint);
  std::optional<double> value;
  if (!result.stop) {
    // A trailing point is dropped before reading, so "12." is read as "12"; the point is put back
    // at the end.
    if (const std::size_t point = s.find('.'); point != std::string::npos && point + 1 == s.size()) s.pop_back();
    value = ReadExforNumber(s);
    if (!value && ask(kModeNumberFormat)) value = ReadExforNumber(s);
  }
  if (value && !result.stop) {
    const ColumnKind kind =
        column >= 1 && column <= static_cast<int>(kinds.size()) ? kinds[static_cast<std::size_t>(column - 1)] : ColumnKind::None;
    if (!KindAccepts(kind, *value)) ask(static_cast<int>(kind));
  }
  // Every non-empty result without a point gets one appended, even after a stop: "5" becomes "5.".
  if (!s.empty() && s.find('.') == std::string::npos) s += '.';
  return result;
}

}  // namespace quillet
