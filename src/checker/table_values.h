// The COMMON and DATA tables field by field: every heading and unit given, every value an EXFOR
// number, nothing written past the declared fields; and the tables the structure scan could not
// read (more than 18 fields).
#pragma once

#include <vector>

#include "checker/record_range.h"
#include "core/structure.h"

namespace quillet {

void CheckTableValues(const RecordRange& lines, const std::vector<TSubent>& subentries, Findings& findings);

}  // namespace quillet
