/*
 * Fills the pick lists of the REACTION frames from the store's datasets. The isotope and compound
 * tables are each read once by ReadNuclides into three lists: every item, the restricted items,
 * and the codes. The particle table is filtered by subfield in Particles. LoadReactionLists then
 * builds each subfield's list by joining these pieces in a fixed order, and the order of the
 * process list depends on the frame kind. QuantityItemsOfType filters the quantity table by
 * reaction type on its own.
 */
#include "reactions/reaction_lists.h"

#include <algorithm>

#include "dictionary/data_module.h"
#include "dictionary/dictionary_text.h"
#include "reactions/dataset_rows.h"

namespace quillet {

namespace {

std::vector<std::string> Names(Dataset& dataset, bool filtered, bool trim = false) {
  std::vector<std::string> names;
  ForEachRow(dataset, filtered, "", [&](int i) {
    const std::string_view name = dataset.NameAt(i);
    names.emplace_back(trim ? TrimText(name) : name);
  });
  return names;
}

struct Nuclides {
  std::vector<std::string> items;       // every nuclide, in the display form
  std::vector<std::string> restricted;  // those allowed in SF2, SF3 and SF7
  std::vector<std::string> codes;
};

Nuclides ReadNuclides(Dataset& table, ElementSortForm sort) {
  Nuclides n;
  ForEachRow(table, true, "", [&](int i) {
    const std::string code(TrimText(table.FieldAt(i, "Code")));
    // Name and NameElm read the dataset's current record, so that record is selected with MoveTo(i
    // + 1) before either is called, while FieldAt takes i.
    table.MoveTo(i + 1);
    const std::string item(sort == ElementSortForm::ByName ? table.NameElm() : table.Name());
    n.items.push_back(item);
    n.codes.push_back(code);
    const std::string_view useFlag = table.FieldAt(i, "UseFlag");
    // A nuclide is restricted when its UseFlag has no 'Z' and its code has at most two '-'. For
    // example, "92-U-235" has two and is kept, while "92-U-235-M" has three and is left out.
    if (useFlag.find('Z') == std::string_view::npos && std::count(code.begin(), code.end(), '-') <= 2)
      n.restricted.push_back(item);
  });
  return n;
}

std::vector<std::string> Particles(Dataset& particles, char subfield) {
  std::vector<std::string> items;
  // The particles are read unfiltered in Code order and kept only when AllowedSF contains the
  // subfield's digit and statFlag trims to "TRA".
  ForEachRow(particles, false, "Code ASC", [&](int i) {
    if (particles.FieldAt(i, "AllowedSF").find(subfield) != std::string_view::npos &&
        TrimText(particles.FieldAt(i, "statFlag")) == "TRA")
      items.emplace_back(particles.NameAt(i));
  });
  return items;
}

void Append(std::vector<std::string>& to, const std::vector<std::string>& items) {
  to.insert(to.end(), items.begin(), items.end());
}

}  // namespace

ReactionListItems LoadReactionLists(TDtMd& module, ReactionFrameKind kind, ElementSortForm sort) {
  ReactionListItems lists;
  const Nuclides nuclides = ReadNuclides(module.DataSet("IstpTbl"), sort);
  const Nuclides compounds = ReadNuclides(module.DataSet("CmpndTbl"), sort);
  Dataset& particles = module.DataSet("IncTbl");
  const std::vector<std::string> processes = Names(module.DataSet("PrcTbl"), true);
  const std::vector<std::string> processParticles = Particles(particles, '3');

  Append(lists.Target, nuclides.items);
  Append(lists.Target, compounds.items);
  Append(lists.Incident, Particles(particles, '2'));
  Append(lists.Incident, nuclides.restricted);
  // The Compact frame lists the process names before the process particles; any other kind lists
  // the particles first.
  Append(lists.Process, kind == ReactionFrameKind::Compact ? processes : processParticles);
  Append(lists.Process, kind == ReactionFrameKind::Compact ? processParticles : processes);
  Append(lists.Process, nuclides.restricted);
  Append(lists.Process, compounds.items);
  Append(lists.Product, nuclides.items);
  Append(lists.Product, compounds.items);
  lists.Branch = Names(module.DataSet("BrnTbl"), true, true);
  lists.Parameter = Names(module.DataSet("PrmTbl"), true);
  Append(lists.Particle, Particles(particles, '7'));
  Append(lists.Particle, nuclides.restricted);
  lists.Modifier = Names(module.DataSet("ModTbl"), false);
  lists.DataType = Names(module.DataSet("DtTpTbl"), true);
  // Quantity is filled only for the Compact frame; for any other kind it is left empty.
  if (kind == ReactionFrameKind::Compact) lists.Quantity = Names(module.DataSet("RctCdTbl"), false);
  // The code lists run parallel to the items by index, because ReadNuclides pushes an item and its
  // code together.
  lists.IsotopeCodes = nuclides.codes;
  lists.CompoundCodes = compounds.codes;
  return lists;
}

std::vector<std::string> QuantityItemsOfType(TDtMd& module, std::string_view reactionType) {
  Dataset& quantities = module.DataSet("RctCdTbl");
  std::vector<std::string> items;
  const std::string_view type = TrimText(reactionType);
  ForEachRow(quantities, false, "", [&](int i) {
    // The stored type and the requested type are both trimmed before they are compared, so
    // surrounding blanks on either side do not matter.
    if (TrimText(quantities.FieldAt(i, "ReactionType")) == type) items.emplace_back(quantities.NameAt(i));
  });
  return items;
}

}  // namespace quillet
