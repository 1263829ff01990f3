/*
 * Lets the user pick one subentry of the data-table index and a curve selection, then hands both
 * to AddCurvesFromSubentry, which draws into the ChartSink it was given. The combo box is filled
 * on the first show, with its signals blocked. After that, every change of subentry refills the
 * frame's column lists from that table. OK accepts the dialog only when adding succeeded.
 */
#include "charts/widgets/ExfCrvSlct.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "charts/chart_commands.h"
#include "charts/curve_source.h"
#include "charts/widgets/ExfAddCrvFrm.h"
#include "core/widgets/QtText.h"
#include "tables/widgets/DialogButtons.h"

namespace quillet {

TCrvSlctDlg::TCrvSlctDlg(const EditorLines& page, const DataIndex& index, ChartSink& chart, Prompter& prompter,
                         QWidget* parent)
    : QDialog(parent), page_(page), index_(index), chart_(chart), prompter_(prompter) {
  setObjectName(QStringLiteral("CrvSlctDlg"));
  setWindowTitle(QStringLiteral("Add Curves to Chart"));
  auto* layout = new QVBoxLayout(this);
  auto* select = new QGroupBox(QStringLiteral("Select Subentry"));
  select->setObjectName(QStringLiteral("SbntGrpBx"));
  auto* selectLayout = new QHBoxLayout(select);
  subentries_ = new QComboBox;
  subentries_->setObjectName(QStringLiteral("SbntCmbBx"));
  subentries_->setMinimumWidth(180);
  selectLayout->addWidget(subentries_);
  selectLayout->addStretch(1);
  layout->addWidget(select);
  frame_ = new TAddCrvFrm;
  layout->addWidget(frame_, 1);
  QPushButton* ok = AddDialogButtons(*this, *layout);
  connect(ok, &QPushButton::clicked, this, &TCrvSlctDlg::OKBtnClick);
  connect(subentries_, &QComboBox::currentIndexChanged, this, &TCrvSlctDlg::SubentryChanged);
}

std::vector<std::string> TCrvSlctDlg::HeadingsOf(int entry) const {
  // An entry outside the index, such as -1 when the index is empty, yields no headings, so the
  // frame gets empty lists.
  if (entry < 0 || entry >= static_cast<int>(index_.size())) return {};
  return IndexCurveSource(page_, index_[static_cast<std::size_t>(entry)]).Headings();
}

void TCrvSlctDlg::showEvent(QShowEvent* event) {
  if (!filled_) {
    filled_ = true;
    {
      // Blocked so that adding the first item, which makes it current, does not fire
      // SubentryChanged and call RefillLists before FillLists below.
      const QSignalBlocker blocker(subentries_);
      for (const TSubInfRec& record : index_) subentries_->addItem(ToQt(SubentryCaption(record)));
      subentries_->setCurrentIndex(index_.empty() ? -1 : 0);
    }
    frame_->FillLists(HeadingsOf(subentries_->currentIndex()));
  }
  QDialog::showEvent(event);
}

void TCrvSlctDlg::SubentryChanged() { frame_->RefillLists(HeadingsOf(subentries_->currentIndex())); }

void TCrvSlctDlg::OKBtnClick() {
  const int entry = subentries_->currentIndex();
  const CurveChoice choice = frame_->Choice();
  bool added = false;
  // With no subentry chosen, the error shows the message for an empty choice. When adding fails,
  // added stays false; in both cases the dialog stays open.
  if (entry >= 0 && entry < static_cast<int>(index_.size()))
    added = AddCurvesFromSubentry(page_, index_[static_cast<std::size_t>(entry)], choice, chart_, prompter_);
  else
    prompter_.ErrorDialog(ChoiceMessage(CurveChoice{}));
  if (added) accept();
}

}  // namespace quillet
