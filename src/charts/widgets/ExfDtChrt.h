// "Data Chart" (TDtChrtDlg): the chart of the table in the data table editor ("Chart" button).
// Two pages, chosen by the buttons "Options" (OptBtn: the curve selection frame) and "Chart"
// (ChrtBtn: the chart view); the side buttons "Exit" (ExtBtn, the default button) and "Help"
// (HlpBtn: the topic "Presenting_of_data_in_a_graphic_form").
//
// It opens on "Options" with nothing chosen and the chart marked stale. "Chart" is offered only
// while both "X-value" and "Y-value" are chosen; every change of a list or of a "Type Error" marks
// the chart stale, and showing the "Chart" page while it is stale builds the chart again from the
// sheet (the mark is cleared only when that succeeds).
//
// Set-up by the owner: construct it over the editor's sheet (kept alive while it is open), then set
// the chart's "Reaction:" and "Status:" texts through Chart() before exec().
#pragma once

#include <QDialog>

#include "core/prompter.h"
#include "tables/data_sheet.h"

class QPushButton;
class QStackedWidget;

namespace quillet {

class TAddCrvFrm;
class TChrtFrm;
struct TSettings;

class TDtChrtDlg : public QDialog {
  Q_OBJECT

 public:
  TDtChrtDlg(const TDataSheet& sheet, Prompter& prompter, TSettings* settings, QWidget* parent = nullptr);

  TChrtFrm& Chart() const { return *chart_; }
  TAddCrvFrm& Options() const { return *options_; }
  bool Stale() const { return stale_; }

 private:
  void ShowOptions();
  void ShowChart();
  void ChoiceChanged();

  const TDataSheet& sheet_;
  Prompter& prompter_;
  bool stale_ = true;
  TAddCrvFrm* options_ = nullptr;
  TChrtFrm* chart_ = nullptr;
  QStackedWidget* pages_ = nullptr;
  QPushButton* OptBtn = nullptr;
  QPushButton* ChrtBtn = nullptr;
};

}  // namespace quillet
