// Walking the rows of a dictionary dataset without leaving a trace: the reaction lists and the
// reaction data read whole datasets through this and give them back as they found them.
#pragma once

#include <functional>
#include <string_view>

namespace quillet {

class Dataset;

// Calls visit(index) for every row of the dataset that passes its filter when filtered is set
// (every row otherwise), in the given order ("Code ASC", or "" for the dataset's own). A closed
// dataset is opened for the call and closed again; its filter switch and order are restored.
void ForEachRow(Dataset& dataset, bool filtered, std::string_view order, const std::function<void(int)>& visit);

}  // namespace quillet
