// TErrFrm, the error panel docked below the pages of the main window: the reports of the outside
// checkers. Page 0 (TblSht) shows the transmission checker's XML report as a grid (XGrd) with the
// counts of errors and warnings; page 1 (MemSht) shows the filtered TRUV report as text (ErrMem).
// A click on a report line or a grid row records the place it names (ClickedSubent and ClickedLine,
// or ClickedGridLine) and tells the main window, which selects that line of the page. ClsBtn
// closes the panel; when the grid is the page shown, the checker's report file is deleted.
//
// The main window creates the panel hidden, fills it after a run (ShowTruvReport,
// ShowCheckerReport) and shows it.
#pragma once

#include <QWidget>

#include <string>
#include <vector>

#include "external/checker_report.h"

class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QStackedWidget;
class QTableWidget;
class QToolButton;

namespace quillet {

class TErrFrm : public QWidget {
  Q_OBJECT

 public:
  explicit TErrFrm(QWidget* parent = nullptr);

  // The filtered TRUV report of the file on page 1.
  void ShowTruvReport(const QString& file, const std::vector<std::string>& lines);
  // The checker's report of the file on page 0; reportPath is its file, deleted on close.
  void ShowCheckerReport(const QString& file, const CheckerReport& report, const std::string& reportPath);
  // "Error in XML-file": page 0 without counts ("-"), without grid and without "It's OK!", and a
  // line (UnrdLbl) that says the report could not be read.
  void ShowUnreadableReport(const QString& file, const std::string& reportPath);

  // The report file of the last checker run ("" when none); forgotten once deleted.
  const std::string& CheckerReportPath() const { return checkerReport_; }
  void ForgetCheckerReport() { checkerReport_.clear(); }
  // 0 the grid, 1 the TRUV text.
  int ActivePageIndex() const;

  int ClickedSubent() const { return clickedSubent_; }
  int ClickedLine() const { return clickedLine_; }
  int ClickedGridLine() const { return clickedGridLine_; }
  // The text of the report line the last click read its place from ("" when none).
  std::string ClickedReportLine() const;

 signals:
  // A line of the TRUV report was clicked; ClickedSubent and ClickedLine tell what it names.
  void ReportLineClicked();
  // A grid row was clicked; ClickedGridLine tells the line.
  void GridRowClicked();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ClsBtnClick();
  void ErrMemClick();
  void XGrdMouseDown(int row);
  void FillCheckerGrid(const CheckerReport& report);

  QToolButton* closeButton_ = nullptr;
  QGroupBox* box_ = nullptr;
  QStackedWidget* pages_ = nullptr;
  QTableWidget* grid_ = nullptr;
  QLabel* errors_ = nullptr;
  QLabel* warnings_ = nullptr;
  QLabel* ok_ = nullptr;
  QLabel* unreadable_ = nullptr;
  QPlainTextEdit* text_ = nullptr;
  std::vector<std::string> reportLines_;
  std::string checkerReport_;
  int clickedSubent_ = -1;
  int clickedLine_ = -1;
  int clickedGridLine_ = -1;
  int clickedIndex_ = -1;
};

}  // namespace quillet
