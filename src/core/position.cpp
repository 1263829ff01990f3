/*
 * Places a line within the scanned subentries of a page and checks that each subentry is closed.
 * AnalysePosition walks the list in order and can report each incomplete subentry it passes. It
 * stops at the first subentry whose SubentLine to EndSubentLine range holds the line. It then
 * classifies the line as BIB, COMMON, DATA or NODATA by line bounds. ConfirmEditDespiteErrors
 * reuses CheckSubent, so the same message is shown before editing.
 */
#include "core/position.h"

#include <charconv>

#include "core/records.h"

namespace quillet {

namespace {

// The sequence number of a subentry: the last three characters of its number.
int SequenceOf(const std::string& number) {
  // A blank number counts as 0. Only the last three characters are parsed, so "30001002" gives 2,
  // and a tail that is not wholly a number gives 0.
  std::string trimmed = Trim(number);
  if (trimmed.empty()) trimmed = "0";
  const std::string_view tail = std::string_view(trimmed).substr(trimmed.size() > 3 ? trimmed.size() - 3 : 0);
  int value = 0;
  const auto [end, ec] = std::from_chars(tail.data(), tail.data() + tail.size(), value);
  if (ec != std::errc() || end != tail.data() + tail.size()) return 0;
  return value;
}

bool InCommonSection(const TSubent& s, int line, int seq) {
  if (!s.HasCommon) return false;
  // The first subentry (sequence 1) has COMMON up to its end. A later subentry has it up to its
  // DATA line, or up to and including EndCommonLine when that is known.
  return (seq > 1 && s.DataLine != 0 && s.CommonLine <= line && line < s.DataLine) ||
         (seq == 1 && s.CommonLine <= line && line < s.EndSubentLine) ||
         (seq >= 2 && s.EndCommonLine > 0 && s.CommonLine <= line && line <= s.EndCommonLine);
}

bool InDataSection(const TSubent& s, int line) {
  if (!s.HasData) return false;
  return (s.FirstDataLine > 0 && s.DataRows > 0 && s.DataLine <= line && line < s.FirstDataLine + s.DataRows) ||
         (s.DataLine <= line && line <= s.EndDataLine) || (s.DataLine <= line && line <= s.DataLine + 1);
}

}  // namespace

PositionAnalysis AnalysePosition(const std::vector<TSubent>& subentries, int line, bool report,
                                 Prompter* prompter) {
  PositionAnalysis result;
  for (std::size_t i = 0; i < subentries.size(); ++i) {
    const TSubent& s = subentries[i];
    // The index is set before the containment test, so when no subentry holds the line, the last
    // index stays current.
    result.CurrentSubent = static_cast<int>(i);
    if (report && prompter != nullptr) {
      const SubentCheck check = CheckSubent(s);
      if (check.Code != 0) prompter->ErrorDialog("ATTENTION! " + check.Message);
    }
    // The check is reported before this skip, so every subentry passed on the way is covered.
    if (line < s.SubentLine || line > s.EndSubentLine) continue;

    CursorContext& c = result.Context;
    std::string& text = result.Description;
    text = "SUBENTRY " + s.Number;
    c.OnSubentBounds = line == s.SubentLine || line == s.EndSubentLine;
    c.InSubent = true;
    if (line >= s.BibLine && line <= s.EndBibLine) {
      text += "  BIB section";
      c.InBib = true;
      c.OnBibLine = line == s.BibLine;
      c.OnEndBibLine = line == s.EndBibLine;
    } else {
      const int seq = SequenceOf(s.Number);
      // Without COMMON, the line at CommonLine is still described, as "No COMMON".
      if (!s.HasCommon && line == s.CommonLine) {
        text += "   No COMMON section";
        c.OnNoCommon = true;
      } else if (InCommonSection(s, line, seq)) {
        text += "  COMMON section";
        c.InCommon = true;
      } else if (InDataSection(s, line)) {
        text += "  DATA section";
        c.InData = true;
      } else if (!s.HasData && s.DataLine == line && line == s.EndDataLine) {
        text += "  NODATA";
        c.InData = true;
      }
    }
    // Only the first subentry that holds the line is described.
    break;
  }
  return result;
}

SubentCheck CheckSubent(const TSubent& subent) {
  SubentCheck check;
  // A missing end of subentry outranks a missing end of BIB, so only one fault is reported.
  // Subentries marked IsNoSubent are not checked for BIB.
  if (subent.EndSubentLine <= 0) {
    check.Code = kNoEndSubent;
    check.Message = "There is no SUBEND. ";
  } else if (!subent.IsNoSubent && subent.EndBibLine <= 0) {
    check.Code = kNoEndBib;
    check.Message = "There is no BIBEND. ";
  }
  if (check.Code != 0) check.Message = "SUBENTRY " + subent.Number + ": " + check.Message;
  return check;
}

bool ConfirmEditDespiteErrors(const TSubent& subent, Prompter& prompter) {
  const SubentCheck check = CheckSubent(subent);
  if (check.Code == 0) return true;
  // Editing goes ahead only on a Yes; any other answer refuses.
  return prompter.ConfirmDialog(check.Message + "There may be mistakes after editing. Continue edit?", false) ==
         DialogResult::Yes;
}

}  // namespace quillet
