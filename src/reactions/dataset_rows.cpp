/*
 * Visits each row index of a dataset under a requested filter switch and order, opening a closed
 * dataset just for the walk and closing it afterwards.
 */
#include "reactions/dataset_rows.h"

#include "dictionary/dataset.h"

namespace quillet {

void ForEachRow(Dataset& dataset, bool filtered, std::string_view order, const std::function<void(int)>& visit) {
  const bool wasActive = dataset.Active();
  const bool wasFiltered = dataset.Filtered();
  if (!wasActive) dataset.Open();
  // A dataset that will not open is left as it was.
  if (!dataset.Active()) return;
  dataset.SetFiltered(filtered);
  dataset.SetSort(order);
  for (int i = 0; i < dataset.RecordCount(); ++i) visit(i);
  dataset.SetSort("");
  dataset.SetFiltered(wasFiltered);
  if (!wasActive) dataset.Close();
}

}  // namespace quillet
