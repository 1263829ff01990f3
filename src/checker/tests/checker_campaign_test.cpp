// The fault-injection campaign on the entries of the shared folder (entries/): faults of every
// kind put at random places are found at their line, at least 95 % of all and 80 % of each kind,
// and the untouched entries carry almost no error (30427 gives a gamma spectrum, a yield per
// projectile, in PC/REAC, a unit per reaction: an error by the dictionaries of today). bench/checker_faults runs the same campaign over the
// corpus as well and prints the figures.
#include <gtest/gtest.h>

#include <iostream>

#include "checker/diagnostics.h"
#include "dictionary/dictionary_store.h"
#include "shared_data.h"
#include "testing/checker_faults.h"
#include "testing/real_archive.h"

namespace quillet {
namespace {

TEST(CheckerCampaignTest, FaultsAreFoundAtTheirLineAndCleanEntriesPass) {
  std::string error;
  const auto store = DictionaryStore::OpenReadOnly(testing::RealStorePath(), &error);
  ASSERT_NE(store, nullptr) << error;
  const Checker checker(store.get());
  std::vector<std::string> files;
  for (const auto& path : testing_support::EntryFiles("entries")) files.push_back(path.string());
  ASSERT_GT(files.size(), 40u);

  const testing::CampaignFigures figures = testing::RunFaultCampaign(checker, files, 7, 2);
  EXPECT_LE(figures.filesWithErrors, 1);
  ASSERT_GT(figures.Injected(), 0);
  std::cout << figures.Found() << " of " << figures.Injected() << " faults found at their line\n";
  EXPECT_GE(figures.Found() * 100, figures.Injected() * 95);
  EXPECT_EQ(figures.kinds.size(), testing::FaultKinds().size());
  for (const auto& [name, kind] : figures.kinds) {
    std::string missed;
    for (const std::string& m : kind.missed) missed += " " + m;
    EXPECT_GE(kind.found * 100, kind.injected * 80) << name << ":" << missed;
  }
}

}  // namespace
}  // namespace quillet
