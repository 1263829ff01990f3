// The picker's periodic table, its modes, and the nuclides and compounds of an element from the
// real dictionaries.
#include "reactions/element_picker.h"

#include <gtest/gtest.h>

#include <set>

#include "dictionary/data_module.h"
#include "testing/real_archive.h"

namespace quillet {
namespace {

TEST(ElementButtonsTest, ThePeriodicTableOfTheButtons) {
  // The table is checked for its size, for unique Z values and object names, and for a few
  // captions and positions.
  const std::vector<ElementButton>& buttons = ElementButtons();
  ASSERT_EQ(buttons.size(), 108u);
  std::set<int> zs;
  std::set<std::string> names;
  for (const ElementButton& button : buttons) {
    zs.insert(button.z);
    names.insert(button.objectName);
  }
  // Together with the size, the unique count and the maximum of 107 leave one button for each Z,
  // as long as none is negative.
  EXPECT_EQ(zs.size(), 108u);  // 0 to 107, each once
  EXPECT_EQ(*zs.rbegin(), 107);
  EXPECT_EQ(names.size(), 108u);
  // Looks up the button of a Z; each Z asked for here is covered by the checks above.
  auto find = [&](int z) {
    return *std::find_if(buttons.begin(), buttons.end(), [z](const ElementButton& b) { return b.z == z; });
  };
  // A caption is the symbol, a newline and Z; Z 106 shows only its number, and Z 0 shows
  // "Particles".
  EXPECT_EQ(find(26).caption, "Fe\n26");
  EXPECT_EQ(find(26).objectName, "FeBtn");
  EXPECT_EQ(find(104).caption, "Ku\n104");
  EXPECT_EQ(find(105).caption, "Ns\n105");
  EXPECT_EQ(find(106).caption, "106");
  EXPECT_EQ(find(0).caption, "Particles");
  // Row 8 (index 7): Cs, Ba, La, then Hf to Pt; the lanthanides have row 11 (index 10).
  EXPECT_EQ(find(57).row, 7);
  EXPECT_EQ(find(72).row, 7);
  EXPECT_EQ(find(72).column, 3);
  EXPECT_EQ(find(58).row, 10);
  EXPECT_EQ(find(104).row, 9);
  EXPECT_EQ(find(103).row, 11);
  EXPECT_EQ(find(0).row, 12);
  EXPECT_EQ(find(28).column, 9);
}

TEST(PickerModesTest, WhatEachModeShows) {
  struct Case {
    int mode;
    PickerParts parts;
  };
  // PickerParts fields in order: elemMass, productWords, particles, hydrogen, compounds,
  // zFlaggedListed. Only the product mode shows productWords. The subfield mode shows only
  // particles, hiding hydrogen and the Z-flagged codes.
  const std::vector<Case> cases = {
      {kNuclideFieldMode, {false, false, false, true, false, true}},
      {kTargetMode, {true, false, true, true, true, true}},
      {kProductMode, {true, true, true, true, true, true}},
      {kSubfieldMode, {false, false, true, false, false, false}},
  };
  for (const Case& c : cases) {
    const PickerParts parts = PartsOfMode(c.mode);
    EXPECT_EQ(parts.elemMass, c.parts.elemMass) << c.mode;
    EXPECT_EQ(parts.productWords, c.parts.productWords) << c.mode;
    EXPECT_EQ(parts.particles, c.parts.particles) << c.mode;
    EXPECT_EQ(parts.hydrogen, c.parts.hydrogen) << c.mode;
    EXPECT_EQ(parts.compounds, c.parts.compounds) << c.mode;
    EXPECT_EQ(parts.zFlaggedListed, c.parts.zFlaggedListed) << c.mode;
  }
}

class ListElementTest : public ::testing::Test {
 protected:
  // The real archive must have imported, and the module must open on its store, before any
  // listing; an ASSERT failing here stops the test before its body.
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(testing::RealImportReport().ok) << testing::RealImportReport().error;
    ASSERT_TRUE(module_.DataModuleCreate(testing::RealStorePath(), &error)) << error;
  }
  TDtMd module_;
};

TEST_F(ListElementTest, IronInTargetMode) {
  const ElementListing fe = ListElement(module_, 26, kTargetMode);
  ASSERT_FALSE(fe.nuclides.empty());
  // rfind(prefix, 0) == 0 checks that the code begins with the prefix.
  for (const std::string& code : fe.nuclides) EXPECT_EQ(code.rfind("26-FE-", 0), 0u) << code;
  EXPECT_NE(std::find(fe.nuclides.begin(), fe.nuclides.end(), "26-FE-56"), fe.nuclides.end());
  EXPECT_TRUE(fe.compoundsListed);
  for (const std::string& name : fe.compounds) EXPECT_EQ(name.rfind("26-FE-", 0), 0u) << name;
  // Counts the TRA rows of Dictionary 227 for charge 26 straight from the store; the listing's
  // size must equal that count.
  const std::int64_t transmitted = std::stoll(
      std::string(module_.Store()
                      ->Query("select count(*) from Dictionary227 where Code like '26-%' and statFlag = 'TRA'")
                      .Value(0, 0)));
  EXPECT_EQ(static_cast<std::int64_t>(fe.nuclides.size()), transmitted);
}

TEST_F(ListElementTest, HeliumInSubfieldModeAboveMassFour) {
  const ElementListing he = ListElement(module_, 2, kSubfieldMode);
  ASSERT_FALSE(he.nuclides.empty());
  // The mass is read after the last hyphen, so every helium code listed must have a mass above 4.
  for (const std::string& code : he.nuclides) EXPECT_GT(std::stoi(code.substr(code.rfind('-') + 1)), 4) << code;
  EXPECT_NE(std::find(he.nuclides.begin(), he.nuclides.end(), "2-HE-6"), he.nuclides.end());
  EXPECT_NE(std::find(he.nuclides.begin(), he.nuclides.end(), "2-HE-10"), he.nuclides.end());
  EXPECT_FALSE(he.compoundsListed);
  // Target mode lists helium 3 and 4 too.
  const ElementListing target = ListElement(module_, 2, kTargetMode);
  EXPECT_NE(std::find(target.nuclides.begin(), target.nuclides.end(), "2-HE-4"), target.nuclides.end());
  EXPECT_GT(target.nuclides.size(), he.nuclides.size());
}

// The subfield mode lists nothing for Z 0 and 1, while the target and nuclide-field modes do.
TEST_F(ListElementTest, NothingForParticlesAndHydrogenInSubfieldMode) {
  EXPECT_TRUE(ListElement(module_, 0, kSubfieldMode).nuclides.empty());
  EXPECT_TRUE(ListElement(module_, 1, kSubfieldMode).nuclides.empty());
  EXPECT_FALSE(ListElement(module_, 0, kTargetMode).nuclides.empty());
  EXPECT_FALSE(ListElement(module_, 1, kNuclideFieldMode).nuclides.empty());
}

// In this archive only particle codes of charge 0 and 1 carry the "Z" flag, and the subfield
// mode lists nothing for those charges; the other modes list them.
TEST_F(ListElementTest, ZFlaggedParticlesListedOutsideTheSubfieldMode) {
  const ElementListing target = ListElement(module_, 1, kTargetMode);
  EXPECT_NE(std::find(target.nuclides.begin(), target.nuclides.end(), "1-PN-0"), target.nuclides.end());
  EXPECT_NE(std::find(target.nuclides.begin(), target.nuclides.end(), "1-H-1"), target.nuclides.end());
}

}  // namespace
}  // namespace quillet
