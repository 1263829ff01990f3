/*
 * Builds what the element picker needs: which parts each mode shows, the symbol of an atomic
 * number, the fixed table of element buttons, and the nuclide and compound lists of one element.
 * ListElement queries the module's nuclide and compound datasets by an atomic-number pattern,
 * walks them with ForEachRow and closes both before returning.
 */
#include "reactions/element_picker.h"

#include <array>
#include <charconv>

#include "dictionary/data_module.h"
#include "dictionary/dictionary_text.h"
#include "reactions/dataset_rows.h"

namespace quillet {

namespace {

// Indexed by atomic number; entry 0 is empty, so index z holds the symbol of z.
constexpr std::array<std::string_view, 106> kSymbols = {
    "",   "H",  "He", "Li", "Be", "B",  "C",  "N",  "O",  "F",  "Ne", "Na", "Mg", "Al", "Si", "P",  "S",  "Cl",
    "Ar", "K",  "Ca", "Sc", "Ti", "V",  "Cr", "Mn", "Fe", "Co", "Ni", "Cu", "Zn", "Ga", "Ge", "As", "Se", "Br",
    "Kr", "Rb", "Sr", "Y",  "Zr", "Nb", "Mo", "Tc", "Ru", "Rh", "Pd", "Ag", "Cd", "In", "Sn", "Sb", "Te", "I",
    "Xe", "Cs", "Ba", "La", "Ce", "Pr", "Nd", "Pm", "Sm", "Eu", "Gd", "Tb", "Dy", "Ho", "Er", "Tm", "Yb", "Lu",
    "Hf", "Ta", "W",  "Re", "Os", "Ir", "Pt", "Au", "Hg", "Tl", "Pb", "Bi", "Po", "At", "Rn", "Fr", "Ra", "Ac",
    "Th", "Pa", "U",  "Np", "Pu", "Am", "Cm", "Bk", "Cf", "Es", "Fm", "Md", "No", "Lr", "Ku", "Ns"};

std::vector<int> Range(int first, int last) {
  std::vector<int> zs;
  for (int z = first; z <= last; ++z) zs.push_back(z);
  return zs;
}

std::vector<int> Join(std::vector<int> a, const std::vector<int>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The mass number of a code: the text after its last hyphen as a whole number, or -1.
int MassNumber(std::string_view code) {
  // Without a hyphen rfind gives npos, which wraps to 0 with the + 1, so the whole code is read;
  // "2-HE-6" gives 6, and "2-HE" or a tail like "4M" gives -1.
  const std::string_view mass = code.substr(code.rfind('-') + 1);
  int value = -1;
  const auto [end, ec] = std::from_chars(mass.data(), mass.data() + mass.size(), value);
  return ec == std::errc() && end == mass.data() + mass.size() && !mass.empty() ? value : -1;
}

}  // namespace

// Fields go in declaration order: elemMass, productWords, particles, hydrogen, compounds,
// zFlaggedListed; mode 2 and any unknown mode show only the Particles button and do not list
// Z-flagged nuclides.
PickerParts PartsOfMode(int mode) {
  switch (mode) {
    case kNuclideFieldMode:
      return {false, false, false, true, false, true};
    case kTargetMode:
      return {true, false, true, true, true, true};
    case kProductMode:
      return {true, true, true, true, true, true};
    default:
      return {false, false, true, false, false, false};
  }
}

std::string_view ElementSymbol(int z) {
  return z >= 1 && z < static_cast<int>(kSymbols.size()) ? kSymbols[static_cast<std::size_t>(z)] : std::string_view();
}

const std::vector<ElementButton>& ElementButtons() {
  // Built once on the first call as a function-local static and returned by reference on every
  // call.
  static const std::vector<ElementButton> buttons = [] {
    const std::vector<std::vector<int>> rows = {{1, 2},
                                                Range(3, 10),
                                                Range(11, 18),
                                                Range(19, 28),
                                                Range(29, 36),
                                                Range(37, 46),
                                                Range(47, 54),
                                                Join({55, 56, 57}, Range(72, 78)),
                                                Range(79, 86),
                                                Join({87, 88, 89}, Range(104, 107)),
                                                Range(58, 71),
                                                Range(90, 103),
                                                {0}};
    std::vector<ElementButton> all;
    for (std::size_t row = 0; row < rows.size(); ++row) {
      for (std::size_t column = 0; column < rows[row].size(); ++column) {
        const int z = rows[row][column];
        ElementButton button{z, "", "", static_cast<int>(row), static_cast<int>(column)};
        const std::string symbol(ElementSymbol(z));
        // Particles for 0; the bare number for numbers without a symbol (106, 107); otherwise
        // symbol, line break and number, e.g. "Fe\n26" with object name "FeBtn".
        if (z == 0) {
          button.caption = "Particles", button.objectName = "PrtclBtn";
        } else if (symbol.empty()) {
          button.caption = std::to_string(z), button.objectName = "Z" + std::to_string(z) + "Btn";
        } else {
          button.caption = symbol + "\n" + std::to_string(z), button.objectName = symbol + "Btn";
        }
        all.push_back(std::move(button));
      }
    }
    return all;
  }();
  return buttons;
}

ElementListing ListElement(TDtMd& module, int z, int mode) {
  ElementListing listing;
  // The code pattern passed to both queries, "26-%" for z = 26.
  const std::string numb = std::to_string(z) + "-%";
  const bool subfield = mode == kSubfieldMode;
  // OpenIstpQr runs in every mode, even for z 0 and 1 in mode 2, whose rows are then not read; its
  // second argument is false only in mode 2.
  if (module.OpenIstpQr(numb, !subfield) && !(subfield && z <= 1)) {
    Dataset& nuclides = module.DataSet("IstpQr");
    ForEachRow(nuclides, false, "", [&](int i) {
      const std::string_view code = nuclides.FieldAt(i, "Code");
      // In mode 2 helium keeps only heavier isotopes: a mass number of 4 or less, or an unreadable
      // one (-1), is skipped.
      if (subfield && z == 2 && MassNumber(code) <= 4) return;
      listing.nuclides.emplace_back(code);
    });
  }
  // Closed whether or not the query opened, so the next element starts from a closed dataset.
  module.DataSet("IstpQr").Close();
  if (mode != kTargetMode && mode != kProductMode) return listing;
  // Set before the query, so a failed open still reports a listed, empty compound list.
  listing.compoundsListed = true;
  if (module.OpenCmpndQr(numb)) {
    Dataset& compounds = module.DataSet("CmpndQr");
    ForEachRow(compounds, false, "", [&](int i) {
      listing.compounds.push_back(std::string(TrimText(compounds.FieldAt(i, "Code"))) + " - " +
                                  std::string(TrimText(compounds.FieldAt(i, "Expansion"))));
    });
  }
  module.DataSet("CmpndQr").Close();
  return listing;
}

}  // namespace quillet
