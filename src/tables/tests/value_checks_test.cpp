// "Check" over the sheet and the check of imported or pasted values, with a scripted correction
// dialog and scripted message dialogs.
#include <gtest/gtest.h>

#include "tables/value_checks.h"

namespace quillet {
namespace {

// Sheet fills a TDataSheet from rows listed top to bottom, with rows and columns counted from 1.
// In these tests the first row holds headings and the second holds units, so values start at row
// 3, which is where the Cell(3, 1) checks look.
TDataSheet Sheet(const std::vector<std::vector<std::string>>& rows) {
  TDataSheet sheet;
  for (std::size_t r = 0; r < rows.size(); ++r)
    for (std::size_t c = 0; c < rows[r].size(); ++c)
      sheet.SetCell(static_cast<int>(r + 1), static_cast<int>(c + 1), rows[r][c]);
  return sheet;
}

// Keeps only the text of each message the prompter showed, in the order shown, so a test can
// compare the whole sequence of dialogs at once.
std::vector<std::string> Texts(const ScriptedPrompter& prompter) {
  std::vector<std::string> out;
  for (const auto& m : prompter.Messages()) out.push_back(m.text);
  return out;
}

// Two of the four values break a rule: "0." under EN fails the energy rule (it must be > 0) and
// "x" under DATA is not a number. Each call builds a fresh editor, so the undo check below can
// compare against an untouched sheet.
TableEditor EnergyTable() { return TableEditor(Sheet({{"EN", "DATA"}, {"MEV", "B"}, {"0.", "1."}, {"2.", "x"}})); }

// The corrector's answers are used in order. "0.5" replaces the zero energy through the rule
// dialog (mode 5), and "3." replaces "x" through the format dialog (mode 0). The dialog's
// neighbours for cell (3, 1) are "MEV" above, "1." to the right and "2." below. Nothing is to the
// left because it is column 1.
TEST(RunCheckTest, ZeroEnergyIsCorrectedWithTheRuleMessage) {
  TableEditor editor = EnergyTable();
  // RunCheck is given editor.Rules, so SetUpRules must fill those rules from the headings before
  // the check runs.
  SetUpRules(editor);
  ScriptedCorrector corrector({std::string("0.5"), std::string("3.")});
  ScriptedPrompter prompter;
  RunCheck(editor, editor.Rules, corrector, prompter);
  ASSERT_EQ(corrector.Requests().size(), 2u);
  const CorrectionRequest& first = corrector.Requests()[0];
  EXPECT_EQ(first.mode, 5);
  EXPECT_EQ(first.message, "ATTENTION! Correct wrong value (Value in column EN must be > 0. )");
  EXPECT_EQ(first.wrongText, "0.");
  EXPECT_EQ(first.above, "MEV");
  EXPECT_EQ(first.left, "");
  EXPECT_EQ(first.right, "1.");
  EXPECT_EQ(first.below, "2.");
  EXPECT_EQ(corrector.Requests()[1].mode, 0);
  EXPECT_EQ(corrector.Requests()[1].message, "ATTENTION! Correct wrong value (Error digital format):");
  EXPECT_EQ(editor.Sheet().Cell(3, 1), "0.5");
  EXPECT_EQ(editor.Sheet().Cell(4, 2), "3.");
  EXPECT_TRUE(editor.Modified());
  EXPECT_EQ(Texts(prompter), std::vector<std::string>{"Checking is finished"});
  // One undo takes back the whole check.
  editor.Undo();
  EXPECT_EQ(editor.Sheet(), EnergyTable().Sheet());
}

// "-2" is still a negative energy and "abc" is not a number. Each refused replacement shows "New
// value is wrong" and opens the dialog again with the refused text as the wrong value, as request
// 1 shows for "-2". Only "4." closes the dialog.
TEST(RunCheckTest, InvalidReplacementKeepsTheDialogOpen) {
  TableEditor editor(Sheet({{"EN"}, {"MEV"}, {"-1."}}));
  SetUpRules(editor);
  ScriptedCorrector corrector({std::string("-2"), std::string("abc"), std::string("4.")});
  ScriptedPrompter prompter;
  RunCheck(editor, editor.Rules, corrector, prompter);
  EXPECT_EQ(corrector.Requests().size(), 3u);
  EXPECT_EQ(corrector.Requests()[1].wrongText, "-2");
  EXPECT_EQ(Texts(prompter), (std::vector<std::string>{"New value is wrong", "New value is wrong", "Checking is finished"}));
  EXPECT_EQ(editor.Sheet().Cell(3, 1), "4.");
}

// Cancel, then No to "Stop checking?": the cell stays, the check goes on.
TEST(RunCheckTest, CancelAndGoOnLeavesTheCell) {
  // nullopt stands for Cancel on the correction dialog, and the prompter's No answers "Stop
  // checking?". The check then corrects -1. with "1." and passes 2. without a dialog.
  TableEditor editor(Sheet({{"EN"}, {"MEV"}, {"0."}, {"-1."}, {"2."}}));
  SetUpRules(editor);
  ScriptedCorrector corrector({std::nullopt, std::string("1.")});
  ScriptedPrompter prompter({DialogResult::No});
  RunCheck(editor, editor.Rules, corrector, prompter);
  EXPECT_EQ(editor.Sheet().Cell(3, 1), "0.");
  EXPECT_EQ(editor.Sheet().Cell(4, 1), "1.");
  EXPECT_EQ(Texts(prompter), (std::vector<std::string>{"Stop checking?", "Checking is finished"}));
}

// A corrector with no scripted answers acts as Cancel here, as the "Stop checking?" message shows.
// Yes then ends the check before -1. is reached, so only one dialog opens, no cell changes and
// "Checking is finished" is never shown.
TEST(RunCheckTest, StopEndsAtOnceWithoutMessage) {
  TableEditor editor(Sheet({{"EN"}, {"MEV"}, {"0."}, {"-1."}}));
  SetUpRules(editor);
  ScriptedCorrector corrector;
  ScriptedPrompter prompter({DialogResult::Yes});
  RunCheck(editor, editor.Rules, corrector, prompter);
  EXPECT_EQ(corrector.Requests().size(), 1u);
  EXPECT_EQ(Texts(prompter), std::vector<std::string>{"Stop checking?"});
  EXPECT_FALSE(editor.Modified());
}

// "y" is the last cell, and neither dialog has a scripted answer. After the question, the test
// expects no "Checking is finished".
TEST(RunCheckTest, LastCellLeftUncorrectedGivesNoClosingMessage) {
  TableEditor editor(Sheet({{"DATA"}, {"B"}, {"1."}, {"y"}}));
  SetUpRules(editor);
  ScriptedCorrector corrector;
  ScriptedPrompter prompter;
  RunCheck(editor, editor.Rules, corrector, prompter);
  // Cancel on a text that is no number asks, as Cancel on a value outside the rule does.
  EXPECT_EQ(Texts(prompter), std::vector<std::string>{"Stop checking?"});
}

// EXFOR's own notation is a number for the check: no dialog for 1.4-1, .4746+00, 3.66 +00.
TEST(RunCheckTest, ExforNotationOpensNoDialog) {
  // The values use a sign-only exponent (1.4-1), a short exponent without a leading digit
  // (.4746+00) and blanks before the exponent (3.66   +00). All four pass the number test and the
  // energy rule.
  TableEditor editor(Sheet({{"EN", "DATA"}, {"MEV", "B"}, {".4746+00", "1.4-1"}, {"3.66   +00", ".5697+01"}}));
  SetUpRules(editor);
  ScriptedCorrector corrector;
  ScriptedPrompter prompter;
  RunCheck(editor, editor.Rules, corrector, prompter);
  EXPECT_TRUE(corrector.Requests().empty());
  EXPECT_EQ(Texts(prompter), std::vector<std::string>{"Checking is finished"});
}

// Cancel on a text that is no number, then Yes to "Stop checking?": the check ends there.
TEST(RunCheckTest, StopAfterATextThatIsNoNumber) {
  // All three DATA cells are not numbers, but Yes to the first "Stop checking?" leaves y and z
  // unvisited, so only one correction dialog opens.
  TableEditor editor(Sheet({{"DATA"}, {"B"}, {"x"}, {"y"}, {"z"}}));
  SetUpRules(editor);
  ScriptedCorrector corrector;
  ScriptedPrompter prompter({DialogResult::Yes});
  RunCheck(editor, editor.Rules, corrector, prompter);
  EXPECT_EQ(corrector.Requests().size(), 1u);
  EXPECT_EQ(Texts(prompter), std::vector<std::string>{"Stop checking?"});
}

// While RulesSetUp is true, SetUpRules keeps the rules as they are, which is why the cleared
// MinimumCheck survives the second call. Once RulesSetUp is false, the rules are rebuilt from the
// headings: EN gets its minimum check back and ANG gets the angle default.
TEST(RunCheckTest, RulesAreSetUpOnceUntilAColumnIsAdded) {
  TableEditor editor(Sheet({{"EN", "ANG"}, {"MEV", "ADEG"}, {"1.", "2."}}));
  SetUpRules(editor);
  editor.RulesSetUp = true;
  editor.Rules[0].MinimumCheck = false;
  SetUpRules(editor);
  EXPECT_FALSE(editor.Rules[0].MinimumCheck);
  editor.RulesSetUp = false;
  SetUpRules(editor);
  EXPECT_TRUE(editor.Rules[0].MinimumCheck);
  EXPECT_EQ(editor.Rules[1], DefaultRule(ColumnKind::Angle));
}

// One check of a typed or pasted value. The heading goes into row 1 above the units "U", and the
// text is checked for row 3, column 1. The expected result is the cell text, stop says whether the
// check was asked to end, and modes lists the correction dialogs in the order they opened.
struct InputCase {
  const char* name;
  const char* heading;
  const char* text;
  std::vector<std::optional<std::string>> corrections;
  std::vector<DialogResult> answers;
  const char* result;
  bool stop;
  std::vector<int> modes;  // of the correction dialogs shown
};

class CheckInputValueTest : public ::testing::TestWithParam<InputCase> {};

TEST_P(CheckInputValueTest, GivesTheCellText) {
  const InputCase& c = GetParam();
  const TDataSheet sheet = Sheet({{c.heading}, {"U"}});
  ScriptedCorrector corrector({c.corrections.begin(), c.corrections.end()});
  ScriptedPrompter prompter({c.answers.begin(), c.answers.end()});
  // The column kinds come from the sheet's headings, so the heading of each case alone picks the
  // rule that applies to its value.
  const InputValue value = CheckInputValue(c.text, 3, 1, DeriveColumnKinds(sheet), sheet, corrector, prompter);
  EXPECT_EQ(value.text, c.result);
  EXPECT_EQ(value.stop, c.stop);
  std::vector<int> modes;
  for (const auto& r : corrector.Requests()) modes.push_back(r.mode);
  EXPECT_EQ(modes, c.modes);
}

// A number without a decimal point gets one at its end, even after an E exponent ("1E5" becomes
// "1E5.") and even when the leading-zero dialog (-2) is cancelled ("007" becomes "007."). Blanks
// are trimmed, inner runs of blanks collapse to one, and EXFOR's short exponents are left as they
// are. Worked example: "0" under EN opens mode 1, the typed "2" passes, and it is stored as "2.".
INSTANTIATE_TEST_SUITE_P(
    Cases, CheckInputValueTest,
    ::testing::Values(
        InputCase{"PointKept", "DATA", "5.", {}, {}, "5.", false, {}},
        InputCase{"PointAdded", "DATA", "5", {}, {}, "5.", false, {}},
        InputCase{"BlanksCollapsed", "DATA", " \t1.5\r\n", {}, {}, "1.5", false, {}},
        InputCase{"EmptyUnchanged", "DATA", "  ", {}, {}, "", false, {}},
        InputCase{"LeadingZeroAsked", "DATA", "007", {std::string("7.")}, {}, "7.", false, {-2}},
        InputCase{"LeadingZeroCancelledGoesOn", "DATA", "007", {std::nullopt}, {DialogResult::No}, "007.", false, {-2}},
        InputCase{"LeadingZeroStopped", "DATA", "007", {std::nullopt}, {DialogResult::Yes}, "007.", true, {-2}},
        InputCase{"NotANumber", "DATA", "1,5", {std::string("1.5")}, {}, "1.5", false, {0}},
        InputCase{"ZeroEnergy", "EN", "0", {std::string("2")}, {}, "2.", false, {1}},
        InputCase{"ZeroError", "DATA-ERR", "0.0", {std::string("0.1")}, {}, "0.1", false, {2}},
        InputCase{"WideAngle", "ANG", "200", {std::nullopt}, {DialogResult::Yes}, "200.", true, {3}},
        InputCase{"NegativeLevel", "E-LVL", "-1", {std::string("0")}, {}, "0.", false, {-1}},
        InputCase{"ExponentGetsPointAtTheEnd", "DATA", "1E5", {}, {}, "1E5.", false, {}},
        InputCase{"ExponentBySignAlone", "EN", "1.4-1", {}, {}, "1.4-1", false, {}},
        InputCase{"ShortExponentWithoutLeadingDigit", "EN", ".4746+00", {}, {}, ".4746+00", false, {}},
        InputCase{"ExponentAfterBlanks", "DATA", "1.40    E-01", {}, {}, "1.40 E-01", false, {}},
        InputCase{"NegativeEnergyInExforNotation", "EN", "-1.4-1", {std::string("1.4-1")}, {}, "1.4-1", false, {1}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quillet
