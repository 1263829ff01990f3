/*
 * Shows the "Customise" dialog, which edits the main window's toolbar flags through a reference.
 * The first tab holds three check boxes for the button rows, and the second a checkable list with
 * one entry per kKeywordButtons element. The constructor loads the widgets from the flags through
 * ShowFlags. "Default" loads the widgets from ToolbarFlags::Defaults without touching the flags.
 * Only accept copies the widget states back into the flags, so Cancel leaves them as they were.
 */
#include "workspace/widgets/ExfToolDlg.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QListWidgetItem>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace quillet {

namespace {

// Converts as Latin-1 using the view's own length, so the caption needs no terminating null.
QString Text(std::string_view text) { return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())); }

}  // namespace

TToolDlg::TToolDlg(ToolbarFlags& flags, QWidget* parent) : QDialog(parent), flags_(flags) {
  setObjectName(QStringLiteral("ToolDlg"));
  setWindowTitle(QStringLiteral("Customise"));
  setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

  pages_ = new QTabWidget(this);
  pages_->setObjectName(QStringLiteral("PgCntrl"));
  pages_->setTabPosition(QTabWidget::West);

  auto* toolbarsPage = new QWidget;
  toolbarsPage->setObjectName(QStringLiteral("TlbrSht"));
  const std::array<const char*, 3> rowNames = {"Tl1ChBx", "Tl2ChBx", "Tl3ChBx"};
  const std::array<QString, 3> rowTexts = {QStringLiteral("First Line of Keywords"),
                                           QStringLiteral("Second Line of Keywords"),
                                           QStringLiteral("Third Line Of Sections")};
  auto* toolbarsColumn = new QVBoxLayout(toolbarsPage);
  toolbarsColumn->setContentsMargins(16, 16, 16, 16);
  toolbarsColumn->setSpacing(10);
  // rowBoxes_, rowNames and rowTexts each hold three entries, so one index pairs each box with its
  // object name and text.
  for (std::size_t i = 0; i < rowBoxes_.size(); ++i) {
    rowBoxes_[i] = new QCheckBox(rowTexts[i], toolbarsPage);
    rowBoxes_[i]->setObjectName(QString::fromLatin1(rowNames[i]));
    toolbarsColumn->addWidget(rowBoxes_[i]);
  }
  toolbarsColumn->addStretch();
  pages_->addTab(toolbarsPage, QStringLiteral("Toolbars"));

  auto* buttonsPage = new QWidget;
  buttonsPage->setObjectName(QStringLiteral("BtnSht"));
  btnLstBx_ = new QListWidget(buttonsPage);
  btnLstBx_->setObjectName(QStringLiteral("BtnLstBx"));
  btnLstBx_->setSelectionMode(QAbstractItemView::SingleSelection);
  // The entries follow the order of kKeywordButtons. ShowFlags and accept read flags.buttons[i]
  // against item(i), so that array must list the buttons in this same order and must have no more
  // entries than the list.
  for (const KeywordButton& button : kKeywordButtons) {
    auto* item = new QListWidgetItem(Text(button.caption), btnLstBx_);
    // Checkable, but no check state is set here; ShowFlags sets one for each entry right after.
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
  }
  auto* buttonsColumn = new QVBoxLayout(buttonsPage);
  buttonsColumn->setContentsMargins(8, 8, 8, 8);
  buttonsColumn->addWidget(btnLstBx_);
  pages_->addTab(buttonsPage, QStringLiteral("Keyword Buttons"));

  auto* okBtn = new QPushButton(QStringLiteral("OK"), this);
  okBtn->setObjectName(QStringLiteral("OKBtn"));
  okBtn->setDefault(true);
  auto* cancelBtn = new QPushButton(QStringLiteral("Cancel"), this);
  cancelBtn->setObjectName(QStringLiteral("CancelBtn"));
  // Only OK is the default button, so Enter accepts, and neither Cancel nor Default takes that
  // role when it gets focus.
  cancelBtn->setAutoDefault(false);
  auto* dfltBtn = new QPushButton(QStringLiteral("Default"), this);
  dfltBtn->setObjectName(QStringLiteral("DfltBtn"));
  dfltBtn->setAutoDefault(false);
  auto* buttonRow = new QHBoxLayout;
  buttonRow->addWidget(dfltBtn);
  buttonRow->addStretch();
  buttonRow->addWidget(okBtn);
  buttonRow->addWidget(cancelBtn);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(pages_);
  layout->addLayout(buttonRow);

  connect(okBtn, &QPushButton::clicked, this, &TToolDlg::accept);
  connect(cancelBtn, &QPushButton::clicked, this, &QDialog::reject);
  connect(dfltBtn, &QPushButton::clicked, this, &TToolDlg::DfltBtnClick);

  ShowFlags(flags_);
  pages_->setCurrentIndex(0);
  // Room for fourteen entries of the list at once; the dialog keeps its size.
  ensurePolished();
  // ensurePolished comes first so the row height uses the styled font. For example, rows of 17
  // pixels and a frame width of 1 give a minimum height of 17 × 14 + 2 = 240.
  btnLstBx_->setMinimumSize(240, btnLstBx_->sizeHintForRow(0) * 14 + 2 * btnLstBx_->frameWidth());
  // Fixes the dialog at its layout's size hint, so the user cannot resize it.
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

void TToolDlg::ShowFlags(const ToolbarFlags& flags) {
  for (std::size_t i = 0; i < rowBoxes_.size(); ++i) rowBoxes_[i]->setChecked(flags.rows[i]);
  for (std::size_t i = 0; i < flags.buttons.size(); ++i)
    btnLstBx_->item(static_cast<int>(i))->setCheckState(flags.buttons[i] ? Qt::Checked : Qt::Unchecked);
}

// Only the widgets change; the flags change only if the dialog then closes with OK.
void TToolDlg::DfltBtnClick() { ShowFlags(ToolbarFlags::Defaults()); }

void TToolDlg::accept() {
  // Writes the widget states back before QDialog::accept, so the caller sees the new flags as soon
  // as exec returns Accepted.
  for (std::size_t i = 0; i < rowBoxes_.size(); ++i) flags_.rows[i] = rowBoxes_[i]->isChecked();
  for (std::size_t i = 0; i < flags_.buttons.size(); ++i)
    flags_.buttons[i] = btnLstBx_->item(static_cast<int>(i))->checkState() == Qt::Checked;
  QDialog::accept();
}

}  // namespace quillet
