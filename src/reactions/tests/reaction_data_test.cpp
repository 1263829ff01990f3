// The reaction data delivered beside the program: list files and REACSTR rows from entries, and
// the rewrite of REACSTR in a store.
#include "reactions/reaction_data.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "core/memory_lines.h"
#include "core/text_file.h"
#include "dictionary/data_module.h"
#include "dictionary/dictionary_store.h"
#include "testing/real_archive.h"
#include "reactions/list_files.h"
#include "reactions/reaction_code.h"
#include "shared_data.h"

namespace quillet {
namespace {

// Wraps REACTION records in a minimal entry with one subentry and a BIB section, with no common or
// data, as the collector meets them in a file.
MemoryLines Entry(const std::vector<std::string>& reactionRecords) {
  std::vector<std::string> lines = {"ENTRY            12345   20260101", "SUBENT        12345002   20260101", "BIB"};
  lines.insert(lines.end(), reactionRecords.begin(), reactionRecords.end());
  for (const char* line : {"ENDBIB", "NOCOMMON", "NODATA", "ENDSUBENT", "ENDENTRY"}) lines.emplace_back(line);
  return MemoryLines(lines);
}

class CollectorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Four pointed codes. The third is a ratio, so it adds two simple reactions.
    collector.AddFile(Entry({"REACTION  1(92-U-235(N,F),,SIG)", "          2(92-U-235(N,G)92-U-236,,SIG)",
                             "          3((92-U-235(N,F),,SIG)/(94-PU-239(N,F),,SIG))",
                             "          4(92-U-235(N,F)55-CS-137,CUM,FY,,,EVAL)"}));
    collector.AddFile(Entry({"REACTION   (26-FE-56(P,N)27-CO-56,,DA,N)"}));
    collector.AddFile(Entry({"REACTION   (26-FE-56(P,X)0-N-1,,DA/DE,N+P)"}));
    collector.AddFile(Entry({"REACTION   (26-FE-56(P,X)0-N-1,,DA/DE"}));  // never closed
  }
  ReactionDataCollector collector;
};

TEST_F(CollectorTest, CountsCodesAndLeavesOutUnreadableOnes) {
  // 6 read codes = 4 + 1 + 1. The unclosed one is only counted. 7 simple reactions = 3 simple
  // codes of the first entry + 2 in its ratio + 2 in the later entries.
  EXPECT_EQ(collector.CodesRead(), 6u);
  EXPECT_EQ(collector.CodesUnreadable(), 1u);
  EXPECT_EQ(collector.SimpleReactions(), 7u);
}

TEST_F(CollectorTest, ProcessBlocksPerIncidentParticleMostFrequentFirst) {
  // N: F four times, G once; P: N and X once each (equal counts in code order).
  EXPECT_EQ(collector.ProcessBlocks(), (std::vector<std::string>{"*-N", "F", "G", "*-P", "N", "X"}));
}

TEST_F(CollectorTest, ParticleCombinations) {
  // The SF7 values found in the codes. Codes without SF7 add nothing.
  EXPECT_EQ(collector.ParticleCombinations(), (std::vector<std::string>{"N", "N+P"}));
}

TEST_F(CollectorTest, ExampleRowsOnePerDistinctSimpleReaction) {
  const std::vector<ReactionExampleRow> rows = collector.ExampleRows();
  // Six distinct codes: U-235 fission, U-235 capture, Pu-239 fission, the Cs-137 yield, and the
  // two Fe-56 reactions. Repeats collapse into one row, and the most used code comes first.
  ASSERT_EQ(rows.size(), 6u);
  EXPECT_EQ(rows[0].Code, "92-U-235(N,F),,SIG");  // three uses
  // A code is stored without its outer brackets. SF58 holds SF5 onward joined by commas, up to the
  // last non-empty of SF5 to SF8. In "CUM,FY,,,EVAL" it stops before the empty SF7 and SF8, and
  // SF9 is left out.
  EXPECT_EQ(rows[0].SF58, ",SIG");
  EXPECT_EQ(rows[0].SF1, "92-U-235");
  EXPECT_EQ(rows[0].SF4, "");
  std::map<std::string, ReactionExampleRow> byCode;
  for (const auto& row : rows) byCode[row.Code] = row;
  ASSERT_TRUE(byCode.contains("92-U-235(N,F)55-CS-137,CUM,FY,,,EVAL"));
  EXPECT_EQ(byCode["92-U-235(N,F)55-CS-137,CUM,FY,,,EVAL"].SF58, "CUM,FY");
  ASSERT_TRUE(byCode.contains("26-FE-56(P,X)0-N-1,,DA/DE,N+P"));
  EXPECT_EQ(byCode["26-FE-56(P,X)0-N-1,,DA/DE,N+P"].SF58, ",DA/DE,N+P");
  EXPECT_EQ(byCode["26-FE-56(P,X)0-N-1,,DA/DE,N+P"].SF3, "X");
}

// The corpus as run.sh delivers it: every block of allSF3.txt is found by its particle, and every
// example reads back as a simple reaction with its own subfields.
TEST(RealReactionDataTest, CorpusListsAndExamplesHoldTogether) {
  ReactionDataCollector collector;
  // Every corpus file feeds one collector.
  for (const auto& path : testing_support::EntryFiles("corpus")) {
    const TextFileResult file = ReadTextFile(path.string());
    ASSERT_TRUE(file.ok) << path;
    collector.AddFile(MemoryLines::FromText(file.bytes));
  }
  EXPECT_EQ(collector.CodesUnreadable(), 0u);
  const std::string dir = testing::MakeTempDir();
  const std::vector<std::string> blocks = collector.ProcessBlocks();
  // WriteLinesFile returns an empty string on success.
  ASSERT_EQ(WriteLinesFile(dir + "/allSF3.txt", blocks), "");
  ListFileStore store;
  ASSERT_TRUE(store.LoadListFile(dir, kProcessListFile));
  std::size_t headers = 0;
  for (const std::string& line : blocks) {
    // Dropping the two-character header mark leaves the particle code, which BlockLines looks up.
    if (!line.starts_with(kBlockHeaderMark)) continue;
    ++headers;
    EXPECT_FALSE(store.BlockLines(line.substr(2)).empty()) << line;
  }
  EXPECT_GT(headers, 10u);
  EXPECT_FALSE(store.BlockLines("N").empty());
  EXPECT_EQ(store.BlockLines("N").front(), "G");  // capture is the most frequent neutron process

  const std::vector<ReactionExampleRow> rows = collector.ExampleRows();
  EXPECT_GT(rows.size(), 5000u);
  std::set<std::string> codes;
  for (const ReactionExampleRow& row : rows) {
    // insert fails on a repeated code, so each example row must be unique.
    EXPECT_TRUE(codes.insert(row.Code).second) << row.Code;
    // The row code lacks its outer brackets, so they are added before reading.
    const ParsedReaction parsed = ReadReactionCode("(" + row.Code + ")");
    ASSERT_TRUE(parsed.Ok()) << row.Code;
    ASSERT_EQ(parsed.Reactions.size(), 1u);
    EXPECT_EQ(parsed.Reactions[0].SF[0], row.SF1);
    EXPECT_EQ(parsed.Reactions[0].SF[3], row.SF4);
    // The quantity SF6 must lie within the row's SF58 text.
    EXPECT_NE(row.SF58.find(parsed.Reactions[0].SF[5]), std::string::npos) << row.Code;
  }
}

class StoreDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The tests need the real import. Each test copies its store so that writes do not touch the
    // shared one.
    ASSERT_TRUE(testing::RealImportReport().ok) << testing::RealImportReport().error;
    path_ = testing::MakeTempDir() + "/store.sqlite";
    std::filesystem::copy_file(testing::RealStorePath(), path_);
  }
  std::string path_;
};

TEST_F(StoreDataTest, QuantityListsPassTheStatusFilter) {
  TDtMd module;
  std::string error;
  ASSERT_TRUE(module.DataModuleCreate(path_, &error)) << error;
  const std::vector<std::string> branches = DictionaryListLines(module, 31);
  ASSERT_FALSE(branches.empty());
  // Lines start with a code followed by " - ", as the prefix checks show.
  EXPECT_EQ(branches.front().rfind("(CUM) - ", 0), 0u) << branches.front();
  const std::vector<std::string> parameters = DictionaryListLines(module, 32);
  EXPECT_NE(std::find_if(parameters.begin(), parameters.end(),
                         [](const std::string& line) { return line.rfind("SIG - ", 0) == 0; }),
            parameters.end());
  const std::size_t all = DictionaryListLines(module, 34).size();
  // Without the extinct and obsolete codes the modifier list is shorter.
  TSettings settings;
  settings.ExtinctUse = false;
  settings.ObsoleteUse = false;
  // Turning off extinct and obsolete codes changes which lines the module lists from then on.
  module.ApplyStatusOptions(settings);
  const std::size_t transmitted = DictionaryListLines(module, 34).size();
  EXPECT_LT(transmitted, all);
  // Codes of other statuses (internal, CINDA, proposed) never pass.
  EXPECT_LT(static_cast<std::int64_t>(all), module.Store()->CountRows("Dictionary034"));
}

TEST_F(StoreDataTest, ReplacesTheExamplesAllOrNone) {
  const TableDef& table = *FindStoreTable("REACSTR");
  {
    const auto writer = StoreWriter::OpenExisting(path_, nullptr);
    ASSERT_NE(writer, nullptr);
    // Each row gives six values in the order of the REACSTR columns, ending with SF58 and Code.
    EXPECT_EQ(writer->ReplaceRows(table, {{"92-U-235", "N", "F", "", ",SIG", "92-U-235(N,F),,SIG"},
                                          {"26-FE-56", "N", "P", "25-MN-56", ",SIG", "26-FE-56(N,P)25-MN-56,,SIG"}}),
              "");
    // A second replacement drops both earlier rows and keeps only this one.
    EXPECT_EQ(writer->ReplaceRows(table, {{"1-H-1", "N", "EL", "", ",SIG", "1-H-1(N,EL),,SIG"}}), "");
    // A bad row leaves the rows there were.
    EXPECT_NE(writer->ReplaceRows(table, {{"1-H-2", "N", "EL"}}), "");
    EXPECT_EQ(writer->Close(), "");
  }
  std::string error;
  const auto store = DictionaryStore::OpenReadOnly(path_, &error);
  ASSERT_NE(store, nullptr) << error;
  const RowSet rows = store->ReadTable("REACSTR");
  // Only the row of the last good replacement is left.
  ASSERT_EQ(rows.RowCount(), 1u);
  EXPECT_EQ(rows.Value(0, static_cast<std::size_t>(rows.ColumnIndex("Code"))), "1-H-1(N,EL),,SIG");
  EXPECT_EQ(rows.Value(0, static_cast<std::size_t>(rows.ColumnIndex("SF58"))), ",SIG");
}

TEST_F(StoreDataTest, MissingStoreCannotBeOpenedForWriting) {
  std::string error;
  // OpenExisting does not create a missing store: it returns null, fills in the error, and leaves
  // no file behind.
  EXPECT_EQ(StoreWriter::OpenExisting(path_ + ".missing", &error), nullptr);
  EXPECT_NE(error.find("missing"), std::string::npos) << error;
  EXPECT_FALSE(std::filesystem::exists(path_ + ".missing"));
}

}  // namespace
}  // namespace quillet
