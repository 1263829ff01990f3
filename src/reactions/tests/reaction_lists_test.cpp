// The subfield lists of the REACTION builder from the real archive dictionaries, and the "By
// Name" lookup of every real nuclide.
#include "reactions/reaction_lists.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "dictionary/data_module.h"
#include "testing/real_archive.h"

namespace quillet {
namespace {

// Each test starts from a data module opened on the real archive's store, so every expected count
// and code below depends on that archive's contents.
class ReactionListsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    // ASSERT in SetUp ends the test here, so a failed import reports its own error instead of a
    // run of wrong counts and missing codes.
    ASSERT_TRUE(testing::RealImportReport().ok) << testing::RealImportReport().error;
    ASSERT_TRUE(module_.DataModuleCreate(testing::RealStorePath(), &error)) << error;
  }
  // An item that shows code: the code alone or followed by " - " and its expansion.
  static bool ShowsCode(const std::vector<std::string>& items, const std::string& code) {
    // rfind(x, 0) == 0 is a prefix test that only matches at position 0. For the code "92-U-238",
    // the item "92-U-238 - ..." counts, but "92-U-2380" does not, because the code must end the
    // item or be followed by " - ".
    return std::any_of(items.begin(), items.end(),
                       [&](const std::string& item) { return item == code || item.rfind(code + " - ", 0) == 0; });
  }
  static bool Has(const std::vector<std::string>& items, std::string_view item) {
    // Whole-item equality, unlike the prefix match of ShowsCode.
    return std::find(items.begin(), items.end(), item) != items.end();
  }
  TDtMd module_;
};

TEST_F(ReactionListsTest, CompactFrameByCharge) {
  const ReactionListItems lists = LoadReactionLists(module_, ReactionFrameKind::Compact, ElementSortForm::ByCharge);
  // Every Dictionary 227 code is TRA in this archive; 209 follows it whole.
  EXPECT_EQ(lists.IsotopeCodes.size(), 4343u);
  // One Target item per isotope code, then one per compound code. ByNameItemsReadBackAsTheirCodes
  // relies on this order to pair each item with its code.
  EXPECT_EQ(lists.Target.size(), lists.IsotopeCodes.size() + lists.CompoundCodes.size());
  EXPECT_EQ(lists.Target.front().rfind("0-P0-0", 0), 0u) << lists.Target.front();
  EXPECT_TRUE(ShowsCode(lists.Target, "92-U-238"));
  EXPECT_TRUE(ShowsCode(lists.Target, "26-FE-56"));
  // In this frame Product is the same list as Target, item for item.
  EXPECT_EQ(lists.Product, lists.Target);
  // Incident particles with an allowed SF2 flag, then nuclides without isomers.
  EXPECT_EQ(lists.Incident.front().rfind("0 - ", 0), 0u) << lists.Incident.front();
  EXPECT_TRUE(std::any_of(lists.Incident.begin(), lists.Incident.end(),
                          [](const std::string& item) { return item.rfind("N - ", 0) == 0; }));
  for (const std::string& item : lists.Incident) {
    // The code is the part before " - ". For an item without it, find returns npos and substr
    // keeps the whole item. At most two dashes rules out an isomer code such as "92-U-235-M",
    // which has three.
    const std::string code = item.substr(0, item.find(" - "));
    EXPECT_LE(std::count(code.begin(), code.end(), '-'), 2) << item;
  }
  // Compact frame: processes of Dictionary 030 before the particles.
  EXPECT_TRUE(Has(lists.Process, lists.Process.front()));
  const auto process = std::find_if(lists.Process.begin(), lists.Process.end(),
                                    [](const std::string& item) { return item.rfind("TOT - ", 0) == 0; });
  const auto alpha = std::find_if(lists.Process.begin(), lists.Process.end(),
                                  [](const std::string& item) { return item.rfind("A - ", 0) == 0; });
  // Both items must be found before their positions are compared; otherwise a missing item would
  // be compared as end().
  ASSERT_NE(process, lists.Process.end());
  ASSERT_NE(alpha, lists.Process.end());
  EXPECT_LT(process, alpha);
  EXPECT_FALSE(lists.Branch.empty());
  EXPECT_TRUE(std::any_of(lists.Parameter.begin(), lists.Parameter.end(),
                          [](const std::string& item) { return item.rfind("SIG - ", 0) == 0; }));
  EXPECT_FALSE(lists.Modifier.empty());
  EXPECT_FALSE(lists.DataType.empty());
  // The compact frame lists one quantity per Dictionary236 row. The cast puts both sides in the
  // same signed 64-bit type.
  EXPECT_EQ(static_cast<std::int64_t>(lists.Quantity.size()), module_.Store()->CountRows("Dictionary236"));
}

// The full frame sorted by name reverses the compact order, putting "A" before "TOT". Its Quantity
// list stays empty, and targets lose the charge prefix.
TEST_F(ReactionListsTest, FullFrameByNamePutsParticlesFirstInSf3) {
  const ReactionListItems lists = LoadReactionLists(module_, ReactionFrameKind::Full, ElementSortForm::ByName);
  const auto process = std::find_if(lists.Process.begin(), lists.Process.end(),
                                    [](const std::string& item) { return item.rfind("TOT - ", 0) == 0; });
  const auto alpha = std::find_if(lists.Process.begin(), lists.Process.end(),
                                  [](const std::string& item) { return item.rfind("A - ", 0) == 0; });
  EXPECT_LT(alpha, process);
  EXPECT_TRUE(lists.Quantity.empty());
  EXPECT_TRUE(ShowsCode(lists.Target, "U-238"));
  EXPECT_FALSE(ShowsCode(lists.Target, "92-U-238"));
}

// Every real nuclide shown "By Name" reads back as its own code, and so does every compound.
TEST_F(ReactionListsTest, ByNameItemsReadBackAsTheirCodes) {
  const ReactionListItems lists = LoadReactionLists(module_, ReactionFrameKind::Full, ElementSortForm::ByName);
  const ReactionCodeReader reader(ReactionFrameKind::Full, ElementSortForm::ByName, lists.IsotopeCodes,
                                  lists.CompoundCodes);
  // ASSERT, not EXPECT: the loop pairs items with codes by index and would index past the compound
  // codes if the sizes differed.
  ASSERT_EQ(lists.Target.size(), lists.IsotopeCodes.size() + lists.CompoundCodes.size());
  std::size_t wrong = 0;
  for (std::size_t i = 0; i < lists.Target.size(); ++i) {
    // Item i pairs with isotope i while i is below the isotope count n. Item n then pairs with
    // compound 0, and item n + 1 with compound 1.
    const std::string& expected =
        i < lists.IsotopeCodes.size() ? lists.IsotopeCodes[i] : lists.CompoundCodes[i - lists.IsotopeCodes.size()];
    const std::string code = reader.ExtractCode(lists.Target[i], ReactionBox::Target);
    if (code != expected) {
      ++wrong;
      // ADD_FAILURE records each mismatch and carries on, so every wrong item is printed and the
      // count below totals them.
      ADD_FAILURE() << lists.Target[i] << " -> " << code << ", not " << expected;
    }
  }
  EXPECT_EQ(wrong, 0u);
  // Typed text that is not a list item also reads back: the symbol gains its charge, with or
  // without the " - " expansion.
  EXPECT_EQ(reader.ExtractCode("N-0 - Nitrogen", ReactionBox::Target), "7-N-0");
  EXPECT_EQ(reader.ExtractCode("U-0", ReactionBox::Target), "92-U-0");
  // The archive lists uranium 235 by its two states only.
  EXPECT_EQ(reader.ExtractCode("U-235", ReactionBox::Target), "92-U-235");
  // In the Product box, lower-case input comes back upper-case and keeps the isomer suffix.
  EXPECT_EQ(reader.ExtractCode("u-235-m", ReactionBox::Product), "92-U-235-M");
}

TEST_F(ReactionListsTest, QuantitiesOfOneReactionType) {
  const std::vector<std::string> items = QuantityItemsOfType(module_, " CS ");
  ASSERT_FALSE(items.empty());
  EXPECT_TRUE(
      std::any_of(items.begin(), items.end(), [](const std::string& item) { return item.rfind(",SIG - ", 0) == 0; }));
  // Having fewer items than Dictionary236 rows shows that the type narrows the list. An unknown
  // type gives no items at all.
  EXPECT_LT(items.size(), static_cast<std::size_t>(module_.Store()->CountRows("Dictionary236")));
  EXPECT_TRUE(QuantityItemsOfType(module_, "NO-SUCH-TYPE").empty());
}

}  // namespace
}  // namespace quillet
