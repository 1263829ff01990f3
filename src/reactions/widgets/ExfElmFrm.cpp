/*
 * Builds the element picker frame and turns its button presses into pickedText_ and the Picked
 * signal. The periodic table comes from ElementButtons, and each button fills the isotope and
 * compound lists through ListElement, which asks element_picker's ListElement for the current
 * mode. SetMode must follow SetModule: it shows the mode's parts and then lists the first listed
 * element, and with no connected module only the isotope list is cleared. The Select buttons and
 * product words write pickedText_ and always emit Picked.
 */
#include "reactions/widgets/ExfElmFrm.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/widgets/QtText.h"
#include "dictionary/data_module.h"
#include "reactions/element_picker.h"

namespace quillet {

namespace {

// The tooltip is set only for a non-empty hint.
QPushButton* MakeButton(QWidget* parent, const QString& caption, const char* name, const QString& hint = {}) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(QString::fromLatin1(name));
  if (!hint.isEmpty()) button->setToolTip(hint);
  return button;
}

QListWidget* MakeList(QWidget* parent, const char* name) {
  auto* list = new QListWidget(parent);
  list->setObjectName(QString::fromLatin1(name));
  list->setSelectionMode(QAbstractItemView::SingleSelection);
  return list;
}

void Fill(QListWidget* list, const std::vector<std::string>& items) {
  list->clear();
  for (const std::string& item : items) list->addItem(ToQt(item));
  // The first row becomes current, so Select works without a click. An empty list is left with no
  // current row.
  if (list->count() > 0) list->setCurrentRow(0);
}

std::string SelectedText(const QListWidget* list) {
  const QListWidgetItem* item = list->currentItem();
  // Gives an empty string when there is no current item or the list is empty.
  return item != nullptr && list->count() > 0 ? FromQt(item->text()) : std::string();
}

}  // namespace

TElmFrm::TElmFrm(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("ElmFrm"));
  auto* layout = new QHBoxLayout(this);

  auto* table = new QGridLayout;
  table->setSpacing(1);
  for (const ElementButton& element : ElementButtons()) {
    auto* button = MakeButton(this, ToQt(element.caption), element.objectName.c_str());
    // z == 0 is the particles button: it is wider and spans three columns, while every element
    // takes one 34 by 34 cell.
    button->setFixedSize(element.z == 0 ? QSize(90, 34) : QSize(34, 34));
    table->addWidget(button, element.row, element.column, 1, element.z == 0 ? 3 : 1);
    const int z = element.z;
    // z is captured by value, so each button lists its own element.
    connect(button, &QPushButton::clicked, this, [this, z] { HBtnClick(z); });
    // The hydrogen and particles buttons are kept so that SetMode can show or hide them.
    if (z == 1) HBtn = button;
    if (z == 0) PrtclBtn = button;
  }
  layout->addLayout(table);

  auto* side = new QVBoxLayout;
  auto* isotopes = new QGroupBox(QStringLiteral("Isotopes"), this);
  auto* isotopesLayout = new QVBoxLayout(isotopes);
  IstLst = MakeList(isotopes, "IstLst");
  IstpBtn = MakeButton(isotopes, QStringLiteral("Select"), "IstpBtn", QStringLiteral("Take highlighted isotope"));
  isotopesLayout->addWidget(IstLst);
  isotopesLayout->addWidget(IstpBtn);
  side->addWidget(isotopes);

  CmpndBx = new QGroupBox(QStringLiteral("Chemical Compounds"), this);
  CmpndBx->setObjectName(QStringLiteral("CmpndBx"));
  auto* compoundsLayout = new QVBoxLayout(CmpndBx);
  CmpndLst = MakeList(CmpndBx, "CmpndLst");
  CmpndBtn = MakeButton(CmpndBx, QStringLiteral("Select"), "CmpndBtn", QStringLiteral("Take highlighted compound"));
  compoundsLayout->addWidget(CmpndLst);
  compoundsLayout->addWidget(CmpndBtn);
  side->addWidget(CmpndBx);

  auto* words = new QHBoxLayout;
  ElmMsBtn = MakeButton(this, QStringLiteral("ELEM/MASS"), "ElmMsBtn", QStringLiteral("Take ELEM/MASS"));
  MsBtn = MakeButton(this, QStringLiteral("MASS"), "MsBtn", QStringLiteral("Take MASS"));
  ElmBtn = MakeButton(this, QStringLiteral("ELEM"), "ElmBtn", QStringLiteral("Take ELEM"));
  NPrtBtn = MakeButton(this, QStringLiteral("NPART"), "NPrtBtn", QStringLiteral("Take NPART"));
  for (QPushButton* word : {ElmMsBtn, MsBtn, ElmBtn, NPrtBtn}) {
    words->addWidget(word);
    // The button's caption is the picked text, for example "ELEM/MASS".
    connect(word, &QPushButton::clicked, this, [this, word] { ElmMsBtnClick(word->text()); });
  }
  side->addLayout(words);
  layout->addLayout(side);

  connect(IstpBtn, &QPushButton::clicked, this, &TElmFrm::IstpBtnClick);
  connect(CmpndBtn, &QPushButton::clicked, this, &TElmFrm::CmpndBtnClick);
}

void TElmFrm::SetMode(int mode) {
  mode_ = mode;
  const PickerParts parts = PartsOfMode(mode);
  ElmMsBtn->setVisible(parts.elemMass);
  // The three product words share one visibility flag; ELEM/MASS has its own.
  for (QPushButton* word : {MsBtn, ElmBtn, NPrtBtn}) word->setVisible(parts.productWords);
  PrtclBtn->setVisible(parts.particles);
  HBtn->setVisible(parts.hydrogen);
  CmpndBx->setVisible(parts.compounds);
  ListElement(kFirstListedElement);
}

void TElmFrm::ListElement(int z) {
  // Without a connected module only the isotope list is cleared; the compound list keeps what it
  // held.
  if (module_ == nullptr || !module_->Connected()) {
    IstLst->clear();
    return;
  }
  const ElementListing listing = quillet::ListElement(*module_, z, mode_);
  Fill(IstLst, listing.nuclides);
  // When the listing has no compounds, the compound list and its button stay as they were.
  // Otherwise Select is enabled only while the list has an item.
  if (!listing.compoundsListed) return;
  Fill(CmpndLst, listing.compounds);
  CmpndBtn->setEnabled(CmpndLst->count() > 0);
}

void TElmFrm::HBtnClick(int z) { ListElement(z); }

void TElmFrm::IstpBtnClick() {
  // An empty list, or an empty selection, leaves pickedText_ as it was, yet Picked still fires.
  if (IstLst->count() > 0) {
    const std::string text = SelectedText(IstLst);
    if (!text.empty()) pickedText_ = text;
  }
  emit Picked();
}

void TElmFrm::CmpndBtnClick() {
  if (CmpndLst->count() > 0) {
    const std::string text = SelectedText(CmpndLst);
    if (!text.empty()) pickedText_ = text;
  }
  emit Picked();
}

void TElmFrm::ElmMsBtnClick(const QString& word) {
  pickedText_ = FromQt(word);
  emit Picked();
}

}  // namespace quillet
