// The structure of a page as JSON, as quillet-cli structure prints it: an array with one object
// per subentry holding every field of TSubent. The fuzzing harness checks that it is valid JSON.
#pragma once

#include <ostream>
#include <vector>

#include "core/structure.h"

namespace quillet::cli {

void WriteStructureJson(std::ostream& out, const std::vector<TSubent>& subentries);

}  // namespace quillet::cli
