// TChrtFrm: the chart view that "Data Plotting" and "Data Chart" embed. It is the ChartSink their
// curve building fills: every call goes to its ChartModel, and ClearChart and FinishCurves draw
// the model again on QCustomPlot (one graph per line series, QCPErrorBars for the error series,
// one stacked axis rectangle per curve in "Multiple Axes").
//
// Layout: the box "Information about Chart" ("Reaction:", "Status:") on top; on the right the curve
// list (SrsLst: every series by title in its colour; a click shows the statistics of its group, a
// double-click changes the group's colour) and the group "Statistic Information"; at the bottom
// "Marker Position" ("Value X:", "Value Y:"), "Scale" (OrgSclBtn, ZmOutBtn, ZmInBtn), the boxes
// "Logarithmic Y Scale", "Show Values", "Logarithmic X Scale", the radio group "Left Axis Type"
// and the buttons "Print", "Export", "Load Background" and "Change Axes Scale".
//
// The mouse: moving over the chart moves the cross-hair marker cursor to the nearest point of the
// first series; a click (press and release in one place) on a point shows the value callout, a
// click on an axis opens "Scale of Axes" (where the axis titles can be edited too); dragging with
// the left button draws a rectangle and zooms to it, dragging with the right button scrolls, the
// wheel zooms.
//
// A printed or exported chart is drawn as for a slide: the reaction and status texts above the
// plot, a legend naming each curve (its subentry or parameter values) beside it in "Single Axis"
// (in "Multiple Axes" every band carries its curve's name), and no cross-hair. "Print" opens the
// preview in landscape, the chart filling the page with its fonts as on screen.
//
// Set-up by the owner: construct it, optionally SetPrompter (messages), SetSettings ("Image
// Catalog" of the background dialog) and SetBackgroundFile; then hand it to curve building as the
// ChartSink. Tests and the benchmark may replace the file choosers of "Export" and the colour
// choice of the curve list.
#pragma once

#include <QColor>
#include <QImage>
#include <QString>
#include <QWidget>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "charts/chart_model.h"

class QCheckBox;
class QCPAbstractPlottable;
class QCPAxis;
class QCPAxisRect;
class QCPItemLine;
class QCPItemStraightLine;
class QCPItemText;
class QCustomPlot;
class QGroupBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QMouseEvent;
class QPainter;
class QPlainTextEdit;
class QPrinter;
class QPushButton;
class QRadioButton;
class QRubberBand;
class QCPLayoutGrid;
class QCPLegend;
class QCPTextElement;

namespace quillet {

class Prompter;
class ValueLabels;
struct TSettings;

enum class ExportFormat { Bmp, Jpeg, Gif, Png, Pdf };

class TChrtFrm : public QWidget, public ChartSink {
  Q_OBJECT

 public:
  explicit TChrtFrm(QWidget* parent = nullptr);
  ~TChrtFrm() override;

  void SetPrompter(Prompter* prompter) { prompter_ = prompter; }
  void SetSettings(TSettings* settings) { settings_ = settings; }
  // Where "Load Background" keeps its picture ("Img.bmp").
  void SetBackgroundFile(const std::string& path) { backgroundFile_ = path; }
  // The save-file question of "Export": given the filter and the suffix, the chosen file or empty.
  void SetExportFileChooser(std::function<QString(const QString& filter, const QString& suffix)> chooser) {
    exportChooser_ = std::move(chooser);
  }
  // The colour question of the curve list: the new colour or nothing.
  void SetColourChooser(std::function<std::optional<QColor>(const QColor& current)> chooser) {
    colourChooser_ = std::move(chooser);
  }

  // ---- ChartSink ----
  void ClearChart() override;
  void ResetCurveBookkeeping() override { model_.ResetCurveBookkeeping(); }
  void RemoveAllSeries() override;
  void UseSingleAxis() override;
  void AdvanceColourCursor() override { model_.AdvanceColourCursor(); }
  void AddCurveSeries(const std::string& title) override { model_.AddCurveSeries(title); }
  void AddXErrorSeries(const std::string& title) override { model_.AddXErrorSeries(title); }
  void AddYErrorSeries(const std::string& title) override { model_.AddYErrorSeries(title); }
  void SetCurveLegend(const std::string& legend) override { model_.SetCurveLegend(legend); }
  void AddLinePoint(double x, double y) override { model_.AddLinePoint(x, y); }
  void AddXErrorBar(double xLow, double xHigh, double y) override { model_.AddXErrorBar(xLow, xHigh, y); }
  void AddYErrorBar(double x, double low, double high) override { model_.AddYErrorBar(x, low, high); }
  void FinishCurves(bool hasXErrors, bool hasYErrors) override;
  std::string ReactionText() const override { return model_.ReactionText(); }
  std::string StatusText() const override { return model_.StatusText(); }
  std::string LeftAxisTitle() const override { return model_.LeftAxisTitle(); }
  std::string BottomAxisTitle() const override { return model_.BottomAxisTitle(); }
  void SetReactionText(const std::string& text) override;
  void SetStatusText(const std::string& text) override;
  void SetLeftAxisTitle(const std::string& text) override;
  void SetBottomAxisTitle(const std::string& text) override;

  const ChartModel& Model() const { return model_; }
  QCustomPlot* Plot() const { return Chart; }

  // The chart picture in a format; false (after the error message) when the file cannot be written.
  bool ExportTo(const QString& fileName, ExportFormat format);
  // The chart on a printer's page (its paintable area), landscape unless the printer says otherwise.
  void PrintTo(QPrinter* printer);
  // The chart as printed, on a page of that many device pixels: laid out in the page's proportions
  // at about its width on screen and scaled to fill the page, its fonts in proportion as on screen
  // whatever the resolution of the painter's device.
  void PaintPage(QPainter& painter, const QSize& page);
  // The background picture inside the plotting area; a null image removes it.
  void SetBackground(const QImage& image);
  bool HasBackground() const { return !background_.isNull(); }

  // The marker cursor and the value callout as they show.
  std::optional<CursorPosition> MarkerCursor() const { return cursor_; }
  void MoveMarkerTo(double x, double y);
  QString CalloutText() const { return calloutText_; }
  bool CalloutVisible() const;
  // Selects point `index` of series `series` and shows the callout there (a click on a point).
  void SelectPoint(int series, int index);
  // The axis rectangles drawn now: one, or one per curve in "Multiple Axes".
  std::vector<QCPAxisRect*> AxisRects() const { return rects_; }
  int ValueLabelCount() const;
  // Draws the chart again from the model (curves, axes, ranges, tools).
  void Rebuild();
  // The chart as printed and exported, for a picture of that width: the reaction and status texts
  // above, the legend beside, no cross-hair; EndPresentation brings the view back.
  void BeginPresentation(int width);
  void EndPresentation();

 private:
  void BuildLayout();
  QPushButton* NewButton(const QString& caption, const char* name, const QString& hint);
  void FillCurveList();
  void ShowStatistics();
  void ShowTexts();
  void ShowAxisTitles();
  void ApplyStyles();
  void RescaleAxes();
  void HideCallout();
  void KeepCursorInView();
  void UpdateCursorItems();
  // The point under a pixel of the chart: the series and the point's index, within a few pixels of
  // the point (or of an error bar's end); none elsewhere.
  std::optional<std::pair<int, int>> PointAt(const QPoint& pixel) const;
  bool AxisAt(const QPoint& pixel) const;
  int BandAt(const QPoint& pixel) const;
  void ZoomToRectangle(const QRect& pixels, int band);

  void SaveRangesBeforeZoom();
  void UndoZoom();
  void ZoomBy(bool in);
  QCPAxis* LeftAxisOf(int band) const;

  // Controls
  void OrgSclBtnClick();
  void ZmInBtnClick();
  void ZmOutBtnClick();
  void LogYChkBxClick();
  void LogXChkBxClick();
  void ValChkBxClick();
  void AxisTypeClick();
  void PrntBtnClick();
  void ExprtBtnClick();
  void BkgrndBtnClick();
  void AxSclBtnClick();
  void SrsLstClick(QListWidgetItem* item);
  void SrsLstDoubleClick(QListWidgetItem* item);
  void ChartMouseMove(QMouseEvent* event);
  void ChartMousePress(QMouseEvent* event);
  void ChartMouseRelease(QMouseEvent* event);

  ChartModel model_;
  Prompter* prompter_ = nullptr;
  TSettings* settings_ = nullptr;
  std::string backgroundFile_;
  std::function<QString(const QString&, const QString&)> exportChooser_;
  std::function<std::optional<QColor>(const QColor&)> colourChooser_;

  QLabel* RctnLbl = nullptr;
  QLabel* SttsLbl = nullptr;
  QListWidget* SrsLst = nullptr;
  QGroupBox* StatGrpBx = nullptr;
  QLabel* FrstPntLbl = nullptr;
  QLabel* LstPntLbl = nullptr;
  QPlainTextEdit* StatMm = nullptr;
  QLabel* XValLbl = nullptr;
  QLabel* YValLbl = nullptr;
  QCheckBox* LogYChkBx = nullptr;
  QCheckBox* ValChkBx = nullptr;
  QCheckBox* LogXChkBx = nullptr;
  QRadioButton* SnglAxRdBtn = nullptr;
  QRadioButton* MltAxRdBtn = nullptr;
  QCustomPlot* Chart = nullptr;

  std::vector<QCPAxisRect*> rects_;
  // The model's series of each plottable drawn, and the plottable drawn for each series.
  std::map<QCPAbstractPlottable*, int> seriesOf_;
  std::vector<QCPAbstractPlottable*> plottableOf_;
  ValueLabels* valueLabels_ = nullptr;
  QCPItemStraightLine* cursorV_ = nullptr;
  QCPItemStraightLine* cursorH_ = nullptr;
  QCPItemText* callout_ = nullptr;
  QCPItemLine* calloutArrow_ = nullptr;
  QString calloutText_;
  std::optional<CursorPosition> cursor_;
  // The ranges before the first zoom (bottom axis, then the left axis of every band).
  std::vector<std::pair<double, double>> unzoomed_;
  QPoint dragFrom_;
  // The left press that may become a click or a rectangle zoom: where, in which band.
  std::optional<QPoint> pressedAt_;
  int pressedBand_ = 0;
  QRubberBand* zoomBand_ = nullptr;
  // What a presentation adds for the time of a print or an export.
  QCPTextElement* presentationTitle_ = nullptr;
  QCPLegend* presentationLegend_ = nullptr;
  QCPLayoutGrid* presentationColumn_ = nullptr;
  QImage background_;
};

}  // namespace quillet
