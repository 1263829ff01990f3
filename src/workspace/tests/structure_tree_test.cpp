/*
 * Tests BuildStructureTree, which turns page lines into a flat list of nodes. Each node has a
 * caption, a picture, a parent index and a 1-based line number. ENTRY and SUBENT captions keep
 * their number; other captions are the keyword alone. Lower-case text, data lines and ENDCOMMON
 * get no node. Subentries nest under the entry and sections under the subentry, while ENDSUBENT
 * sits under the entry and ENDENTRY at top level. The parameterised cases fix which captions can
 * be edited or deleted and what record replaces a deleted section.
 */
#include "workspace/structure_tree.h"

#include <gtest/gtest.h>

#include "core/memory_lines.h"
#include "structure_fixtures.h"

namespace quillet {
namespace {

// Collects the captions in node order so a whole tree can be compared in one assertion.
std::vector<std::string> Captions(const StructureTree& tree) {
  std::vector<std::string> captions;
  for (const auto& node : tree.nodes) captions.push_back(node.caption);
  return captions;
}

TEST(StructureTreeTest, OneSubentryFile) {
  const MemoryLines lines({"ENTRY            12345   20260101", "SUBENT        12345001   20260101", "BIB",
                           "TITLE      x", "REACTION  1(1-H-1(N,EL),,SIG)", "title      lower case is no keyword",
                           "ENDBIB", "COMMON               1          3", "EN", "MEV", "1.", "ENDCOMMON", "NODATA",
                           "ENDSUBENT", "ENDENTRY"});
  const StructureTree tree = BuildStructureTree(lines);
  // "title" in lower case gets no node, and neither do COMMON's lines EN, MEV and "1." or its
  // ENDCOMMON.
  EXPECT_EQ(Captions(tree), (std::vector<std::string>{"ENTRY            12345", "SUBENT        12345001", "BIB",
                                                      "TITLE", "REACTION", "ENDBIB", "COMMON", "NODATA", "ENDSUBENT",
                                                      "ENDENTRY"}));
  EXPECT_EQ(tree.entryNumber, "12345");
  // entryLine is 1-based: the ENTRY record is the first line.
  EXPECT_EQ(tree.entryLine, 1);
  const auto& n = tree.nodes;
  EXPECT_EQ(n[0].picture, TreePicture::Entry);
  EXPECT_EQ(n[0].parent, -1);
  EXPECT_EQ(n[1].picture, TreePicture::Subentry);
  EXPECT_EQ(n[1].parent, 0);
  EXPECT_EQ(n[2].picture, TreePicture::Section);
  EXPECT_EQ(n[2].parent, 1);
  EXPECT_EQ(n[4].picture, TreePicture::Keyword);
  EXPECT_EQ(n[4].parent, 2);
  // REACTION is the fifth page line, so node lines count from 1 like the page does.
  EXPECT_EQ(n[4].line, 5);
  EXPECT_EQ(n[7].line, 13);
  EXPECT_EQ(n[8].parent, 0);   // ENDSUBENT under the entry
  EXPECT_EQ(n[9].parent, -1);  // ENDENTRY at top level
}

TEST(StructureTreeTest, FileWithoutEntryRecord) {
  const StructureTree tree = BuildStructureTree(MemoryLines({"SUBENT    C   12345002", "BIB", "AUTHOR     (X)"}));
  EXPECT_EQ(Captions(tree), (std::vector<std::string>{"SUBENT    C   12345002", "BIB", "AUTHOR"}));
  EXPECT_EQ(tree.nodes[0].parent, -1);
  // Without an ENTRY record, the entry number reads "00000", entryLine is -1, and the first SUBENT
  // becomes a top-level node.
  EXPECT_EQ(tree.entryNumber, "00000");
  EXPECT_EQ(tree.entryLine, -1);
}

TEST(StructureTreeTest, FixtureEntryHasANodeForEveryRecordButEndCommon) {
  const StructureTree tree = BuildStructureTree(MemoryLines(fixtures::SmallEntry()));
  for (const auto& node : tree.nodes) EXPECT_NE(node.caption, "ENDCOMMON");
  EXPECT_EQ(tree.nodes.back().caption, "ENDENTRY");
  EXPECT_EQ(tree.nodes.back().line, 46);
}

struct MenuCase {
  std::string caption;
  bool editable;
  bool deletable;
  DeletionKind kind;
  std::string replacement;
};

class TreeMenuTest : public ::testing::TestWithParam<MenuCase> {};

TEST_P(TreeMenuTest, ItemsAndDeletionKind) {
  const MenuCase& c = GetParam();
  EXPECT_EQ(TreeNodeEditable(c.caption), c.editable);
  EXPECT_EQ(TreeNodeDeletable(c.caption), c.deletable);
  const DeletionTarget target = ClassifyForDeletion(c.caption);
  EXPECT_EQ(target.kind, c.kind);
  EXPECT_EQ(target.replacement, c.replacement);
}

// Deleting a section leaves its NO record in place, such as NOSUBENT or NODATA. Deleting a keyword
// leaves nothing. End records and ENTRY cannot be deleted. NODATA can be deleted, but its deletion
// kind is None.
INSTANTIATE_TEST_SUITE_P(Cases, TreeMenuTest,
                         ::testing::Values(MenuCase{"SUBENT        12345002", false, true, DeletionKind::Section, "NOSUBENT"},
                                           MenuCase{"DATA", true, true, DeletionKind::Section, "NODATA"},
                                           MenuCase{"COMMON", true, true, DeletionKind::Section, "NOCOMMON"},
                                           MenuCase{"BIB", false, true, DeletionKind::Section, "NOBIB"},
                                           MenuCase{"REACTION", true, true, DeletionKind::Keyword, ""},
                                           MenuCase{"ENDDATA", true, false, DeletionKind::None, ""},
                                           MenuCase{"ENDBIB", false, false, DeletionKind::None, ""},
                                           MenuCase{"ENTRY            12345", false, false, DeletionKind::None, ""},
                                           MenuCase{"NODATA", true, true, DeletionKind::None, ""}));

}  // namespace
}  // namespace quillet
