/*
 * Tests FindDeletionRange and ApplyDeletion on one fixed entry with two subentries. Each parameter
 * case names a tree node by caption and line and gives the first and last deleted lines (1-based,
 * inclusive). The expected text is a fresh copy of the entry with that span erased and, when
 * replacing, the replacement inserted at the first deleted line. The prompter must receive no
 * message. A final test shows that a node whose section does not open at the given line yields no
 * range.
 */
#include "workspace/tree_deletion.h"

#include <gtest/gtest.h>

#include "core/memory_lines.h"
#include "core/records.h"
#include "structure_fixtures.h"

namespace quillet {
namespace {

// The fixed entry; the trailing comments give each record's 1-based line number, which the cases
// refer to. Subentry 001 has BIB, COMMON and DATA; subentry 002 has only a BIB, followed by
// NOCOMMON and NODATA.
std::vector<std::string> Entry() {
  return {"ENTRY            12345   20260101",              // 1
          "SUBENT        12345001   20260101",              // 2
          "BIB",                                          // 3
          "TITLE      t",                                 // 4
          "AUTHOR     (A.B)",                             // 5
          "           (C.D)",                             // 6
          "ENDBIB",                                       // 7
          "COMMON               1          3",            // 8
          "EN",                                           // 9
          "MEV",                                          // 10
          "        1.0",                                  // 11
          "ENDCOMMON",                                    // 12
          "DATA                 1          1",            // 13
          "DATA",                                         // 14
          "MB",                                           // 15
          "        2.0",                                  // 16
          "ENDDATA",                                      // 17
          "ENDSUBENT",                                    // 18
          "SUBENT        12345002   20260101   12345  2    1",  // 19
          "BIB",                                          // 20
          "REACTION   (1-H-1(N,EL),,SIG)",                // 21
          "ENDBIB",                                       // 22
          "NOCOMMON",                                     // 23
          "NODATA",                                       // 24
          "ENDSUBENT",                                    // 25
          "ENDENTRY"};                                    // 26
}

struct DeletionCase {
  const char* name;
  std::string caption;
  int line;
  bool replace;
  // Two elements, the first and last deleted lines, both 1-based and inclusive.
  std::vector<int> deleted;  // first and last
  std::string replacement;
};

class TreeDeletionTest : public ::testing::TestWithParam<DeletionCase> {};

TEST_P(TreeDeletionTest, DeletesTheNodesRecords) {
  const DeletionCase& c = GetParam();
  MemoryLines lines(Entry());
  const auto subs = ParseStructure(lines, fixtures::Keywords());
  ScriptedPrompter prompter;
  const auto range = FindDeletionRange(lines, subs, c.line, ClassifyForDeletion(c.caption), prompter);
  ASSERT_TRUE(range.has_value());
  EXPECT_EQ(range->first, c.deleted[0]);
  EXPECT_EQ(range->last, c.deleted[1]);
  ApplyDeletion(lines, *range, c.replace);

  std::vector<std::string> expected = Entry();
  // Turns the 1-based inclusive span into iterators: for {13, 17} it erases vector indices 12
  // through 16, five lines.
  expected.erase(expected.begin() + (c.deleted[0] - 1), expected.begin() + c.deleted[1]);
  // The replacement goes where the first deleted line was.
  if (c.replace) expected.insert(expected.begin() + (c.deleted[0] - 1), c.replacement);
  EXPECT_EQ(lines.Lines(), expected);
  // A well-formed entry must raise no position-analysis messages.
  EXPECT_TRUE(prompter.Messages().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TreeDeletionTest,
    ::testing::Values(
        DeletionCase{"data_replaced", "DATA", 13, true, {13, 17}, "NODATA"},
        DeletionCase{"data_removed", "DATA", 13, false, {13, 17}, ""},
        DeletionCase{"common_in_first_subentry", "COMMON", 8, true, {8, 12}, "NOCOMMON"},
        DeletionCase{"bib", "BIB", 20, true, {20, 22}, "NOBIB"},
        DeletionCase{"keyword_with_continuation", "AUTHOR", 5, false, {5, 6}, ""},
        DeletionCase{"subentry_keeps_number_and_date", "SUBENT        12345002", 19, true, {19, 25},
                     "NOSUBENT      12345002   20260101   12345  2    1"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TreeDeletionTest, NodeWhoseSectionIsNotAtItsLineChangesNothing) {
  MemoryLines lines(Entry());
  const auto subs = ParseStructure(lines, fixtures::Keywords());
  ScriptedPrompter prompter;
  EXPECT_FALSE(FindDeletionRange(lines, subs, 24, ClassifyForDeletion("DATA"), prompter).has_value());
  EXPECT_FALSE(FindDeletionRange(lines, subs, 1, ClassifyForDeletion("REACTION"), prompter).has_value());
}

}  // namespace
}  // namespace quillet
