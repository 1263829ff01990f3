// Every COMMON and DATA section of a page read into the working structures and written back in
// place (COMMON and DATA Replace): what quillet-cli rewrite-tables does, and how the tests show on
// real files that writing a table back loses nothing.
#pragma once

#include "core/editor_lines.h"

namespace quillet {

struct RewriteCounts {
  int DataTables = 0;     // DATA sections written back
  int CommonTables = 0;   // COMMON sections written back
  int Skipped = 0;        // sections left alone: empty, without an end record, or past a malformed table
};

// Works from the last subentry up, so that the line numbers of the sections above stay valid.
RewriteCounts RewriteTables(EditorLines& lines);

}  // namespace quillet
