// The nuclide, element and compound picker (TElmFrm): the periodic table of its element buttons,
// what each of its four modes shows, and the nuclides and compounds listed for an element.
//
// The picker's widget lays the buttons out from ElementButtons(), shows or hides its parts by
// PickerParts, and fills its two lists from ListElement when an element button is pressed.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quillet {

class TDtMd;

// The modes: -1 nuclide fields of the keyword editors, 0 target, 1 reaction product, 2 the
// subfield dialogs of SF2, SF3 and SF7.
inline constexpr int kNuclideFieldMode = -1;
inline constexpr int kTargetMode = 0;
inline constexpr int kProductMode = 1;
inline constexpr int kSubfieldMode = 2;

struct PickerParts {
  bool elemMass = false;       // "ELEM/MASS"
  bool productWords = false;   // "MASS", "ELEM", "NPART"
  bool particles = false;      // the "Particles" button
  bool hydrogen = false;       // the "H" button
  bool compounds = false;      // the compound group
  bool zFlaggedListed = true;  // nuclides whose UseFlag begins with "Z" are listed
};
PickerParts PartsOfMode(int mode);

// One element button: its atomic number (0 for "Particles"), caption, object name and place.
struct ElementButton {
  int z = 0;
  std::string caption;     // "Fe\n26"; "106" and "107" by number alone; "Particles"
  std::string objectName;  // "FeBtn"; "Z106Btn"; "PrtclBtn"
  int row = 0;             // 0-based row of the table
  int column = 0;          // 0-based place in its row
};
// The 107 element buttons and "Particles", row by row: 1-2; 3-10; 11-18; 19-28; 29-36; 37-46;
// 47-54; 55, 56, 57, 72-78; 79-86; 87, 88, 89, 104-107; 58-71; 90-103; "Particles".
const std::vector<ElementButton>& ElementButtons();

// The element symbol of atomic number z (1-105: "H" ... "Ku", "Ns"); empty otherwise.
std::string_view ElementSymbol(int z);

// The picker opens on helium.
inline constexpr int kFirstListedElement = 2;

struct ElementListing {
  std::vector<std::string> nuclides;   // Dictionary 227 codes
  std::vector<std::string> compounds;  // Dictionary 209 "code - expansion", trimmed
  bool compoundsListed = false;        // false in modes -1 and 2: the compound list is left as it was
};

// ListElement(z): the TRA nuclides whose code begins with z and a hyphen (in mode 2 without those
// flagged "Z", nothing for z = 0 and 1, and for z = 2 only mass numbers above 4), and in modes 0
// and 1 the TRA compounds of z.
ElementListing ListElement(TDtMd& module, int z, int mode);

}  // namespace quillet
