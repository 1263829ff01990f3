// The lists of the decay-data, nuclide-field and heading editors over the real EXFOR dictionaries
// (imported once into a temporary store), and the two heading checks.
#include "nuclides/nuclide_lists.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>

#include "dictionary/data_module.h"
#include "nuclides/heading_records.h"
#include "testing/real_archive.h"

namespace quillet {
namespace {

bool Contains(const std::vector<std::string>& list, const std::string& item) {
  return std::find(list.begin(), list.end(), item) != list.end();
}

class NuclideLists : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(module_.DataModuleCreate(testing::RealStorePath(), &error)) << error;
  }
  TDtMd module_;
  ScriptedPrompter prompter_;
};

TEST_F(NuclideLists, NuclidesByChargeAndByName) {
  const CodeList all = LoadNuclideList(module_, 0, NuclideRows::All);
  const CodeList restricted = LoadNuclideList(module_, 1, NuclideRows::WithoutIsomers);
  const CodeList decay = LoadNuclideList(module_, 0, NuclideRows::WithIsomers);
  ASSERT_EQ(all.items.size(), all.codes.size());
  ASSERT_EQ(restricted.items.size(), restricted.codes.size());
  EXPECT_GT(all.codes.size(), 3000U);
  EXPECT_LT(restricted.codes.size(), all.codes.size());
  EXPECT_TRUE(Contains(all.codes, "26-FE-56"));
  EXPECT_TRUE(Contains(restricted.codes, "26-FE-56"));
  // Isomers are left out of the restricted list.
  EXPECT_TRUE(std::any_of(all.codes.begin(), all.codes.end(),
                          [](const std::string& c) { return std::count(c.begin(), c.end(), '-') > 2; }));
  EXPECT_FALSE(std::any_of(restricted.codes.begin(), restricted.codes.end(),
                           [](const std::string& c) { return std::count(c.begin(), c.end(), '-') > 2; }));
  // The decay editors offer the isomers (decay data is often about them), not the "Z" rows.
  EXPECT_TRUE(Contains(decay.codes, "40-ZR-89-M"));
  EXPECT_TRUE(Contains(decay.codes, "25-MN-50-G"));
  EXPECT_GT(decay.codes.size(), restricted.codes.size());
  EXPECT_LE(decay.codes.size(), all.codes.size());
  const auto fe56 = std::find(all.codes.begin(), all.codes.end(), "26-FE-56") - all.codes.begin();
  EXPECT_EQ(all.items[static_cast<std::size_t>(fe56)], "26-FE-56");
  const auto byName = std::find(restricted.codes.begin(), restricted.codes.end(), "26-FE-56") - restricted.codes.begin();
  EXPECT_EQ(restricted.items[static_cast<std::size_t>(byName)], "FE-56");
}

TEST_F(NuclideLists, TimeUnitsAndRadiations) {
  const CodeList units = LoadTimeUnits(module_);
  for (const char* unit : {"D", "HR", "MIN", "SEC", "YR"}) EXPECT_TRUE(Contains(units.codes, unit)) << unit;
  EXPECT_FALSE(Contains(units.codes, "MEV"));
  const CodeList radiations = LoadDecayRadiations(module_);
  for (const char* type : {"DG", "B+", "A", "XR"}) EXPECT_TRUE(Contains(radiations.codes, type)) << type;
  EXPECT_TRUE(std::is_sorted(radiations.codes.begin(), radiations.codes.end()));
  EXPECT_TRUE(radiations.items[0].starts_with(radiations.codes[0] + " - "));
}

TEST_F(NuclideLists, HeadingListsByTheirRules) {
  const CodeList decayMonitor = LoadHeadingList(module_, HeadingListKind::DecayMonitor);
  EXPECT_TRUE(Contains(decayMonitor.codes, "MONIT"));
  for (const std::string& item : decayMonitor.items) {
    EXPECT_NE(item.find("MONIT"), std::string::npos) << item;
    EXPECT_EQ(item.find("ERR"), std::string::npos) << item;
  }
  EXPECT_FALSE(module_.DataSet("HdTbl").Filtered());
  const CodeList monitor = LoadHeadingList(module_, HeadingListKind::Monitor);
  EXPECT_GE(monitor.codes.size(), decayMonitor.codes.size());
  EXPECT_TRUE(Contains(monitor.codes, "MONIT"));

  module_.NameFilter = "KEEP";
  module_.DataSet("HdTbl").SetFiltered(true);
  const CodeList assumed = LoadHeadingList(module_, HeadingListKind::Assumed);
  EXPECT_EQ(module_.NameFilter, "KEEP");
  EXPECT_TRUE(module_.DataSet("HdTbl").Filtered());
  EXPECT_TRUE(Contains(assumed.codes, "ASSUM"));
  // NameFilter matches without regard to letter case: "STAND - Numerical value Assumed" is one.
  for (std::string item : assumed.items) {
    for (char& c : item) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    EXPECT_NE(item.find("ASSUM"), std::string::npos) << item;
  }
  const CodeList misc = LoadHeadingList(module_, HeadingListKind::MiscCol);
  EXPECT_TRUE(Contains(misc.codes, "MISC1"));
  for (const std::string& code : misc.codes) EXPECT_TRUE(code.starts_with("MISC")) << code;

  const CodeList energies = LoadHeadingList(module_, HeadingListKind::EnSec);
  EXPECT_EQ(module_.NameFilter, "");
  EXPECT_TRUE(Contains(energies.codes, "E"));
  for (const std::string& code : energies.codes) EXPECT_TRUE(code.starts_with("E")) << code;
  const CodeList momenta = LoadHeadingList(module_, HeadingListKind::MomSec);
  // MOM is the incident projectile's momentum (DataType 4), not a secondary one.
  EXPECT_TRUE(Contains(momenta.codes, "MOM-SEC"));
  EXPECT_FALSE(Contains(momenta.codes, "MOM"));
  EXPECT_FALSE(Contains(momenta.codes, "E"));
  for (const std::string& code : momenta.codes) EXPECT_NE(code.find("MOM"), std::string::npos) << code;
}

TEST_F(NuclideLists, HeadingInTheDictionary) {
  Dataset& headings = module_.DataSet("HdTbl");
  EXPECT_EQ(CheckHeadingInDictionary("monit", headings, prompter_), "MONIT");
  EXPECT_EQ(CheckHeadingInDictionary("XYZQ - not a heading", headings, prompter_), std::nullopt);
  EXPECT_TRUE(prompter_.Messages().empty());
  EXPECT_EQ(CheckHeadingInDictionary("xyzq", headings, prompter_), std::nullopt);
  ASSERT_EQ(prompter_.Messages().size(), 1U);
  EXPECT_EQ(prompter_.Messages()[0].text, "Code XYZQ does not exist");
}

TEST_F(NuclideLists, HeadingAmongTheListedCodes) {
  const CodeList assumed = LoadHeadingList(module_, HeadingListKind::Assumed);
  ASSERT_FALSE(assumed.items.empty());
  EXPECT_EQ(CheckHeadingInList(assumed.items[0], assumed.codes, prompter_), assumed.codes[0]);
  EXPECT_EQ(CheckHeadingInList("assum9", assumed.codes, prompter_), std::nullopt);
  ASSERT_EQ(prompter_.Messages().size(), 1U);
  EXPECT_EQ(prompter_.Messages()[0].text, "Code does not exist");
}

}  // namespace
}  // namespace quillet
