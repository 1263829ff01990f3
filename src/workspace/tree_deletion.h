// Deleting a section or keyword from the structure tree: which lines go and what replaces them.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/editor_lines.h"
#include "core/prompter.h"
#include "core/structure.h"
#include "workspace/structure_tree.h"

namespace quillet {

struct DeletionRange {
  int first = 0;
  int last = 0;
  // The line written in place of the range when replacing: NOSUBENT with the old numbers and
  // date, or the bare word NOBIB, NOCOMMON or NODATA.
  std::string replacement;
};

// The lines of the section or keyword at line, found by the position analysis of the scanned
// page (its fault messages go to the prompter); nullopt when no range is found there.
std::optional<DeletionRange> FindDeletionRange(const EditorLines& lines, const std::vector<TSubent>& subentries,
                                               int line, const DeletionTarget& target, Prompter& prompter);

// Deletes the range and, when replace is set, writes the replacement line in its place.
void ApplyDeletion(EditorLines& lines, const DeletionRange& range, bool replace);

}  // namespace quillet
