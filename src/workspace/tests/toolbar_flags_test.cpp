/*
 * Tests ToolbarFlags against the keyword-button table. The buttons at indices 17, 24 and 26 must
 * be the only ones without a settings key, and keyed buttons followed by the row keys must take
 * consecutive show-option indices. FromSettings, Defaults and WriteTo must agree with each other.
 * A parameterised case turns one key off in fresh settings, checks that only its flag drops, and
 * checks that writing the flags back gives the same show options. Other cases check that writing
 * changes only the show options, that keyless ticks are lost between runs, and that buttons can be
 * looked up by action name.
 */
#include "workspace/toolbar_flags.h"

#include <gtest/gtest.h>

#include <string>

namespace quillet {
namespace {

// Indices in kKeywordButtons of the three buttons that have no settings key; the first test ties
// each one to its caption.
constexpr std::size_t kRadDet = 17, kCorrection = 24, kHistory = 26;

// True for exactly those three indices; the tests below use it as the set of buttons expected to
// be hidden.
bool IsKeyless(std::size_t i) { return i == kRadDet || i == kCorrection || i == kHistory; }

TEST(ToolbarFlagsTest, ButtonsWithoutAKeyAreTheThreeHiddenAtStart) {
  // Each button must have an empty key exactly when its index is one of the three keyless ones.
  for (std::size_t i = 0; i < kKeywordButtons.size(); ++i)
    EXPECT_EQ(kKeywordButtons[i].settingsKey.empty(), IsKeyless(i)) << kKeywordButtons[i].caption;
  EXPECT_EQ(kKeywordButtons[kRadDet].caption, "RAD-DET");
  EXPECT_EQ(kKeywordButtons[kCorrection].caption, "CORRECTION");
  EXPECT_EQ(kKeywordButtons[kHistory].caption, "HISTORY");
}

TEST(ToolbarFlagsTest, ButtonKeysFollowTheSettingsFileOrder) {
  // Starts at -1, so the first keyed button must map to show-option index 0.
  int previous = -1;
  for (const KeywordButton& button : kKeywordButtons) {
    // Keyless buttons take no slot in the settings, so they are skipped without advancing
    // previous.
    if (button.settingsKey.empty()) continue;
    const int index = ShowOptionIndex(button.settingsKey);
    EXPECT_EQ(index, previous + 1) << button.caption;
    previous = index;
  }
  // The row keys must follow straight after the last button key: if that key sits at index k, row
  // 0 is at k+1, row 1 at k+2, and so on.
  for (std::size_t row = 0; row < kToolbarRowKeys.size(); ++row)
    EXPECT_EQ(ShowOptionIndex(kToolbarRowKeys[row]), previous + 1 + static_cast<int>(row));
}

TEST(ToolbarFlagsTest, FirstRunShowsEverythingButTheKeylessButtons) {
  // Default-constructed settings stand for a first run, where every show option is expected to
  // read as shown.
  const ToolbarFlags flags = ToolbarFlags::FromSettings(TSettings{});
  for (const bool row : flags.rows) EXPECT_TRUE(row);
  for (std::size_t i = 0; i < flags.buttons.size(); ++i)
    EXPECT_EQ(flags.buttons[i], !IsKeyless(i)) << kKeywordButtons[i].caption;
}

TEST(ToolbarFlagsTest, DefaultsTickEverything) {
  const ToolbarFlags flags = ToolbarFlags::Defaults();
  for (const bool row : flags.rows) EXPECT_TRUE(row);
  for (const bool button : flags.buttons) EXPECT_TRUE(button);
  // Defaults differs from a first run only by ticking the three keyless buttons.
  EXPECT_NE(flags, ToolbarFlags::FromSettings(TSettings{}));
}

// One show-option key and the flag it controls: a row index when isRow is set, otherwise a button
// index.
struct KeyCase {
  std::string_view key;
  bool isRow;
  std::size_t index;  // in rows or buttons
};

class ToolbarFlagsKeyTest : public ::testing::TestWithParam<KeyCase> {};

TEST_P(ToolbarFlagsKeyTest, OneKeyOffHidesExactlyItsFlag) {
  const KeyCase c = GetParam();
  TSettings settings;
  // Only this key is turned off; every other key keeps its default shown state.
  settings.SetShowOption(c.key, false);
  const ToolbarFlags flags = ToolbarFlags::FromSettings(settings);
  for (std::size_t i = 0; i < flags.rows.size(); ++i) EXPECT_EQ(flags.rows[i], !(c.isRow && i == c.index));
  for (std::size_t i = 0; i < flags.buttons.size(); ++i)
    EXPECT_EQ(flags.buttons[i], !IsKeyless(i) && !(!c.isRow && i == c.index)) << kKeywordButtons[i].caption;

  // Writing the flags back gives the same settings.
  TSettings written;
  flags.WriteTo(written);
  // WriteTo on fresh settings must reproduce exactly the show options that the flags were read
  // from.
  EXPECT_EQ(written.ShowOptions, settings.ShowOptions);
}

// The cases cover the first and last buttons, the buttons next to the keyless indices (18, 25, 27)
// and the first and last rows.
INSTANTIATE_TEST_SUITE_P(Keys, ToolbarFlagsKeyTest,
                         ::testing::Values(KeyCase{"Title", false, 0}, KeyCase{"Current Edit", false, 12},
                                           KeyCase{"Add-Res", false, 18}, KeyCase{"Flag", false, 25},
                                           KeyCase{"Status", false, 27}, KeyCase{"Subentry1 Wizard", false, 29},
                                           KeyCase{"Ateration flag I", false, 35}, KeyCase{"Toolbar1", true, 0},
                                           KeyCase{"Toolbar3", true, 2}));

TEST(ToolbarFlagsTest, WritingChangesOnlyTheShowOptions) {
  TSettings settings;
  // Fields outside the show options are set so the final comparison can show that WriteTo leaves
  // them alone.
  settings.FontName = "Liberation Mono";
  settings.ElementSort = 1;
  const TSettings before = settings;
  ToolbarFlags flags = ToolbarFlags::FromSettings(settings);
  flags.rows[1] = false;
  flags.buttons[3] = false;   // REFERENCE
  flags.buttons[34] = false;  // Alteration Flag C
  flags.WriteTo(settings);
  EXPECT_FALSE(settings.ShowOption("Toolbar2"));
  EXPECT_FALSE(settings.ShowOption("Reference"));
  EXPECT_FALSE(settings.ShowOption("Ateration flag C"));
  // A neighbouring button key stays shown, so only the changed flags were written.
  EXPECT_TRUE(settings.ShowOption("Ateration flag I"));
  // Once only the show options are restored, everything else must equal the original.
  settings.ShowOptions = before.ShowOptions;
  EXPECT_EQ(settings, before);
}

TEST(ToolbarFlagsTest, KeylessTicksLastOnlyForTheRun) {
  ToolbarFlags flags = ToolbarFlags::Defaults();
  TSettings settings;
  // All show options start off, so any option that reads true afterwards must have been written.
  settings.ShowOptions.fill(false);
  flags.WriteTo(settings);
  for (const bool shown : settings.ShowOptions) EXPECT_TRUE(shown);  // every key written
  const ToolbarFlags nextRun = ToolbarFlags::FromSettings(settings);
  // Although they were ticked when written, the keyless buttons come back hidden because nothing
  // was stored for them.
  EXPECT_FALSE(nextRun.buttons[kRadDet]);
  EXPECT_FALSE(nextRun.buttons[kCorrection]);
  EXPECT_FALSE(nextRun.buttons[kHistory]);
  // The button after HISTORY has a key, so it keeps its tick.
  EXPECT_TRUE(nextRun.buttons[kHistory + 1]);
}

TEST(ToolbarFlagsTest, ButtonsByActionName) {
  ToolbarFlags flags = ToolbarFlags::FromSettings(TSettings{});
  // Hiding button 0 makes ButtonShown("inpTitle") false below, which shows that the lookup reads
  // the flags and not only the table.
  flags.buttons[0] = false;
  EXPECT_EQ(KeywordButtonIndex("inpTitle"), 0);
  EXPECT_EQ(KeywordButtonIndex("inpHist"), static_cast<int>(kHistory));
  EXPECT_EQ(KeywordButtonIndex("AltIBtn"), 35);
  EXPECT_EQ(KeywordButtonIndex("inpNoSuchThing"), -1);
  EXPECT_FALSE(flags.ButtonShown("inpTitle"));
  EXPECT_TRUE(flags.ButtonShown("inpAuthor"));
  // RAD-DET is a known name but is hidden on a first run, so this false comes from its flag; the
  // unknown name below is false because it finds no index.
  EXPECT_FALSE(flags.ButtonShown("inpRadDet"));
  EXPECT_FALSE(flags.ButtonShown("inpNoSuchThing"));
}

}  // namespace
}  // namespace quillet
