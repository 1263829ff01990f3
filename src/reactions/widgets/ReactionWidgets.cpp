#include "reactions/widgets/ReactionWidgets.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFontMetrics>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <algorithm>

#include "core/widgets/QtText.h"
#include "editors/widgets/ExfCdFrm.h"

namespace quillet {

QPushButton* MakeButton(QWidget* parent, const char* caption, const char* name, const char* hint) {
  auto* button = new QPushButton(QString::fromLatin1(caption), parent);
  button->setObjectName(QString::fromLatin1(name));
  if (hint != nullptr) button->setToolTip(QString::fromLatin1(hint));
  return button;
}

QListWidget* MakeLineList(QWidget* parent, const char* name) {
  auto* list = new QListWidget(parent);
  list->setObjectName(QString::fromLatin1(name));
  list->setSelectionMode(QAbstractItemView::SingleSelection);
  return list;
}

void FillLines(QListWidget* list, const std::vector<std::string>& lines) {
  list->clear();
  for (const std::string& line : lines) list->addItem(ToQt(line));
  if (list->count() > 0) list->setCurrentRow(0);
}

std::string SelectedLine(const QListWidget* list) {
  const QListWidgetItem* item = list->currentItem();
  return list->count() > 0 && item != nullptr ? FromQt(item->text()) : std::string();
}

namespace {

// The widest list text a drop-down shows whole (wider ones are cut at the screen's edge anyway).
constexpr int kWidestList = 900;

}  // namespace

QComboBox* MakeSubfieldBox(QWidget* parent, const char* name, const std::vector<std::string>& items) {
  QComboBox* box = MakeCodeList(parent);
  box->setObjectName(QString::fromLatin1(name));
  box->setMinimumContentsLength(18);
  // A chosen item shows from its beginning, its code first, and whole as a hint: a long expansion
  // would otherwise leave only its tail in sight.
  QObject::connect(box, &QComboBox::currentIndexChanged, box, [box] {
    if (QLineEdit* edit = box->lineEdit()) edit->setCursorPosition(0);
    box->setToolTip(box->currentText());
  });
  if (!items.empty()) SetSubfieldItems(box, items);
  return box;
}

void SetSubfieldItems(QComboBox* box, const std::vector<std::string>& items) {
  const QSignalBlocker block(box);
  FillCodeList(box, items, false);
  // The drop-down list as wide as its texts, whatever the box's width.
  const QFontMetrics metrics(box->view()->font());
  int widest = 0;
  for (int i = 0; i < box->count(); ++i) widest = std::max(widest, metrics.horizontalAdvance(box->itemText(i)));
  box->view()->setMinimumWidth(std::min(widest + 40, kWidestList));
}

std::string BoxText(const QComboBox* box) { return FromQt(box->currentText()); }

void SetBoxText(QComboBox* box, const std::string& text) {
  if (BoxText(box) == text) return;
  if (text.empty()) box->setCurrentIndex(-1);
  box->setEditText(ToQt(text));
}

}  // namespace quillet
