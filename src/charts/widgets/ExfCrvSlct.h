// TCrvSlctDlg, "Add Curves to Chart": the dialog of "Data Plotting" that adds the curves of one
// data table of the active file to the chart.
//
// The group "Select Subentry" holds the list SbntCmbBx with "SUBENTRY " + number for every entry of
// the data-table index, in index order; the curve selection frame TAddCrvFrm (AddCrvFrm) lies below
// it, then "OK" (OKBtn) and "Cancel" (CancelBtn). The first time the dialog is shown the list is
// filled, its first entry chosen and the column lists filled from that table; later shows keep
// every choice. Choosing another subentry refills the column lists, each keeping its position where
// the new table has it. "OK" runs AddCurvesFromSubentry on the chosen table and closes the dialog
// when it succeeds; otherwise (an axis not chosen, said by the error dialog) the dialog stays.
//
// "Data Plotting" creates the dialog once, with the page, the index built when it opened, its chart
// view and the message dialogs, and shows it with exec() for every "Add Curves"; all of them must
// outlive the dialog.
#pragma once

#include <QDialog>

#include "charts/chart_sink.h"
#include "core/editor_lines.h"
#include "core/prompter.h"
#include "tables/data_index.h"

class QComboBox;
class QShowEvent;

namespace quillet {

class TAddCrvFrm;

class TCrvSlctDlg : public QDialog {
  Q_OBJECT

 public:
  TCrvSlctDlg(const EditorLines& page, const DataIndex& index, ChartSink& chart, Prompter& prompter,
              QWidget* parent = nullptr);

  TAddCrvFrm& Frame() const { return *frame_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void SubentryChanged();
  void OKBtnClick();
  std::vector<std::string> HeadingsOf(int entry) const;

  const EditorLines& page_;
  const DataIndex& index_;
  ChartSink& chart_;
  Prompter& prompter_;
  bool filled_ = false;
  QComboBox* subentries_ = nullptr;
  TAddCrvFrm* frame_ = nullptr;
};

}  // namespace quillet
