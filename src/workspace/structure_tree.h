// The structure tree of a page as plain nodes: entry, subentries, sections and known keywords.
#pragma once

#include <string>
#include <vector>

#include "core/editor_lines.h"

namespace quillet {

enum class TreePicture : int { Section = 0, Subentry = 1, Keyword = 2, Entry = 3 };

struct TreeNode {
  std::string caption;
  TreePicture picture = TreePicture::Section;
  int line = 0;     // line of the node's record
  int parent = -1;  // index of the parent node in the list, -1 for a top-level node
};

struct StructureTree {
  // Depth first, in file order: a node's index is its position counting every node from the top.
  std::vector<TreeNode> nodes;
  std::string entryNumber = "00000";
  int entryLine = -1;
};

StructureTree BuildStructureTree(const EditorLines& lines);

enum class DeletionKind { None, Section, Keyword };

struct DeletionTarget {
  DeletionKind kind = DeletionKind::None;
  // The word that may replace a deleted section: NOSUBENT, NODATA, NOBIB or NOCOMMON.
  std::string replacement;
};

// What deleting the node of that caption removes.
DeletionTarget ClassifyForDeletion(const std::string& caption);

// Which items of the tree's context menu apply to a node of that caption.
bool TreeNodeEditable(const std::string& caption);
bool TreeNodeDeletable(const std::string& caption);

}  // namespace quillet
