/*
 * Builds a flat list of tree nodes from the page, one for each line whose keyword key is an entry,
 * subentry or section word or has a positive KeywordIndex. It also decides, from a node's caption
 * alone, what the tree's context menu may do with that node. BuildStructureTree keeps running
 * indexes of the latest entry, subentry and section nodes. Each later node uses the nearest of
 * those that exists as its parent. The three caption functions only test prefixes and substrings
 * and never look at the page.
 */
#include "workspace/structure_tree.h"

#include <algorithm>

#include "core/records.h"

namespace quillet {

namespace {

bool IsSectionWord(const std::string& key) {
  return key == "BIB" || key == "NOBIB" || key == "COMMON" || key == "NOCOMMON" || key == "DATA" || key == "NODATA" ||
         key == "ENDBIB" || key == "ENDDATA";
}

bool ContainsAny(const std::string& text, std::initializer_list<const char*> words) {
  return std::any_of(words.begin(), words.end(),
                     [&](const char* word) { return text.find(word) != std::string::npos; });
}

}  // namespace

StructureTree BuildStructureTree(const EditorLines& lines) {
  StructureTree tree;
  // Indexes into tree.nodes, or -1 before any such node. ENDENTRY and ENDSUBENT overwrite them
  // with their own node, so later lines hang under that closing node.
  int entryNode = -1, subentNode = -1, sectionNode = -1;
  auto add = [&](std::string caption, TreePicture picture, int line, int parent) {
    tree.nodes.push_back({std::move(caption), picture, line, parent});
    return static_cast<int>(tree.nodes.size()) - 1;
  };
  // Returns the first non-negative index. For example, firstOf({-1, 3}) is 3, so a section met
  // before any SUBENT hangs under the entry, and it is top-level when there is no entry either.
  auto firstOf = [](std::initializer_list<int> candidates) {
    for (int node : candidates)
      if (node >= 0) return node;
    return -1;
  };

  const int count = lines.LineCount();
  for (int n = 1; n <= count; ++n) {
    const std::string line = lines.Line(n);
    const std::string key = KeywordKey(line);
    if (key.empty()) continue;
    // For example, "SUBENT        12345001" is the keyword plus the number in columns 15-22.
    const std::string head = line.substr(0, std::min<std::size_t>(line.size(), 22));
    if (key == "ENTRY") {
      entryNode = add(head, TreePicture::Entry, n, -1);
      // Columns 18-22 of the ENTRY record. A record shorter than 18 characters replaces the
      // default "00000" with an empty string.
      tree.entryNumber = line.size() >= 18 ? line.substr(17, 5) : std::string();
      tree.entryLine = n;
    } else if (key == "ENDENTRY") {
      entryNode = add("ENDENTRY", TreePicture::Entry, n, -1);
    } else if (key == "SUBENT" || key == "NOSUBENT") {
      subentNode = add(head, TreePicture::Subentry, n, entryNode);
    } else if (key == "ENDSUBENT") {
      subentNode = add("ENDSUBENT", TreePicture::Subentry, n, entryNode);
    } else if (IsSectionWord(key)) {
      sectionNode = add(key, TreePicture::Section, n, firstOf({subentNode, entryNode}));
    } else if (KeywordIndex(key) > 0) {
      add(key, TreePicture::Keyword, n, firstOf({sectionNode, subentNode, entryNode}));
    }
  }
  return tree;
}

// Section captions are tried before KeywordList, so a caption that starts with SUBENT, DATA, BIB
// or COMMON is always a Section. "NODATA" and "ENDDATA" match none of these prefixes.
DeletionTarget ClassifyForDeletion(const std::string& caption) {
  if (caption.starts_with("SUBENT")) return {DeletionKind::Section, "NOSUBENT"};
  if (caption.starts_with("DATA")) return {DeletionKind::Section, "NODATA"};
  if (caption.starts_with("BIB")) return {DeletionKind::Section, "NOBIB"};
  if (caption.starts_with("COMMON")) return {DeletionKind::Section, "NOCOMMON"};
  for (std::string_view keyword : KeywordList)
    if (caption.find(keyword) != std::string::npos) return {DeletionKind::Keyword, {}};
  return {};
}

// These are substring tests, so NOSUBENT, ENDSUBENT, NOBIB, ENDBIB and ENDENTRY captions are not
// editable either.
bool TreeNodeEditable(const std::string& caption) { return !ContainsAny(caption, {"SUBENT", "BIB", "ENTRY"}); }

// "ENTRY" also matches ENDENTRY, but not SUBENT, so subentry nodes stay deletable.
bool TreeNodeDeletable(const std::string& caption) {
  return !ContainsAny(caption, {"ENDSUBENT", "ENDBIB", "ENDDATA", "ENTRY", "ENDENTRY"});
}

}  // namespace quillet
