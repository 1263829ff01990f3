// "Data Plotting" (TNewGrphDlg): the chart of the main window's "Chart..." command. The chart view
// fills most of the window; the side panel shows the active file's name without its folder (bold,
// underlined, centred) and the buttons "Add Curves" (AddCrvBtn: shows "Add Curves to Chart"),
// "Delete Curves" (DelCrvBtn: clears the chart) and "EXIT" (ExtBtn). Curves of several subentries
// pile up in the one chart.
//
// The owner builds the data-table index of the page first and keeps the page and the index alive
// while the window is open. "Add Curves to Chart" is created with the window and lives as long as
// it, so its choices stay from one use to the next.
#pragma once

#include <QDialog>

#include <memory>

#include "core/editor_lines.h"
#include "core/prompter.h"
#include "tables/data_index.h"

namespace quillet {

class TChrtFrm;
class TCrvSlctDlg;
struct TSettings;

class TNewGrphDlg : public QDialog {
  Q_OBJECT

 public:
  TNewGrphDlg(const EditorLines& page, const DataIndex& index, const QString& fileName, Prompter& prompter,
              TSettings* settings, QWidget* parent = nullptr);
  ~TNewGrphDlg() override;

  TChrtFrm& Chart() const { return *chart_; }
  TCrvSlctDlg& CurveDialog() const { return *curves_; }

 private:
  TChrtFrm* chart_ = nullptr;
  TCrvSlctDlg* curves_ = nullptr;
};

}  // namespace quillet
