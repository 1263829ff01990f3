#include "core/editor_lines.h"

namespace quillet {

void EditorLines::InsertLines(const std::vector<LineInsertion>& insertions) {
  // From the bottom up, so that every insertion finds its line where the caller counted it.
  for (auto it = insertions.rbegin(); it != insertions.rend(); ++it) InsertLineAt(it->before, it->text);
}

}  // namespace quillet
