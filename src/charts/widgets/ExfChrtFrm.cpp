/*
 * Implements the chart view. It draws a ChartModel (model_) on a QCustomPlot, handles the cursor,
 * callout, zoom and panning, and drives the print, export, background and axis-scale dialogs.
 * Changes reach model_ through the ChartSink methods or the frame's own controls, and most of them
 * then call Rebuild. Rebuild discards all plottables and items, makes one axis rect per band, and
 * refills the curve list and statistics. seriesOf_, plottableOf_, the cross-hair lines and the
 * callout items are recreated there and stay valid only until the next Rebuild; unzoomed_ keeps
 * the ranges from before the first zoom so that "1:1" can restore them.
 */
#include "charts/widgets/ExfChrtFrm.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QColorDialog>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QPainter>
#include <QRubberBand>
#include <QSaveFile>
#include <QSplitter>
#include <QVBoxLayout>

#include <qcustomplot.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "charts/chart_number.h"
#include "charts/gif_writer.h"
#include "charts/widgets/ChartTickers.h"
#include "charts/widgets/ExfAxScl.h"
#include "charts/widgets/ExfExprt.h"
#include "charts/widgets/ExfImgLd.h"
#include "charts/widgets/ValueLabels.h"
#include "core/program_paths.h"
#include "core/widgets/DialogPrompter.h"
#include "core/widgets/QtPath.h"
#include "core/widgets/QtText.h"

namespace quillet {

namespace {

QColor ToColor(Rgb rgb) { return QColor(rgb.r, rgb.g, rgb.b); }

// Distinct point marks, one per curve, so that curves stay apart in a print without colour.
QCPScatterStyle::ScatterShape MarkOf(int curve) {
  static const QCPScatterStyle::ScatterShape kShapes[] = {
      QCPScatterStyle::ssDisc,   QCPScatterStyle::ssSquare, QCPScatterStyle::ssTriangle, QCPScatterStyle::ssDiamond,
      QCPScatterStyle::ssCircle, QCPScatterStyle::ssTriangleInverted, QCPScatterStyle::ssCross,
      QCPScatterStyle::ssPlus,   QCPScatterStyle::ssStar};
  // The shape cycles through the nine entries, so curve 9 gets the same disc as curve 0.
  return kShapes[curve % static_cast<int>(std::size(kShapes))];
}

// Solid marks are filled with the curve colour, open ones are drawn in it.
bool IsFilledMark(QCPScatterStyle::ScatterShape shape) {
  return shape == QCPScatterStyle::ssDisc || shape == QCPScatterStyle::ssSquare ||
         shape == QCPScatterStyle::ssTriangle || shape == QCPScatterStyle::ssDiamond ||
         shape == QCPScatterStyle::ssTriangleInverted;
}

QString Trimmed(const std::string& text) { return ToQt(text).trimmed(); }

struct FormatInfo {
  const char* filter;
  const char* suffix;
};

// Gives the file-dialog filter and default suffix for each export format; the empty pair is
// returned only for a value outside the enumeration.
FormatInfo InfoOf(ExportFormat format) {
  switch (format) {
    case ExportFormat::Bmp: return {"Bitmap files (*.bmp)", "bmp"};
    case ExportFormat::Jpeg: return {"JPEG files (*.jpg *.jpeg)", "jpg"};
    case ExportFormat::Gif: return {"GIF files (*.gif)", "gif"};
    case ExportFormat::Png: return {"PNG files (*.png)", "png"};
    case ExportFormat::Pdf: return {"PDF files (*.pdf)", "pdf"};
  }
  return {"", ""};
}

}  // namespace

TChrtFrm::TChrtFrm(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("ChrtFrm"));
  // The background picture is always stored as Img.bmp in the configuration directory;
  // BkgrndBtnClick writes it there and reads it back.
  backgroundFile_ = ConfigDir() + "Img.bmp";
  BuildLayout();
  // Rebuild uses the widgets made by BuildLayout, so it must come second; here it draws the empty
  // model once.
  Rebuild();
}

TChrtFrm::~TChrtFrm() = default;

QPushButton* TChrtFrm::NewButton(const QString& caption, const char* name, const QString& hint) {
  auto* button = new QPushButton(caption, this);
  button->setObjectName(QString::fromLatin1(name));
  button->setToolTip(hint);
  return button;
}

void TChrtFrm::BuildLayout() {
  auto* info = new QGroupBox(QStringLiteral("Information about Chart"), this);
  info->setObjectName(QStringLiteral("InfGrpBx"));
  auto* infoGrid = new QGridLayout(info);
  infoGrid->addWidget(new QLabel(QStringLiteral("Reaction:"), info), 0, 0, Qt::AlignTop);
  RctnLbl = new QLabel(info);
  RctnLbl->setObjectName(QStringLiteral("RctnLbl"));
  RctnLbl->setWordWrap(true);
  RctnLbl->setTextInteractionFlags(Qt::TextSelectableByMouse);
  infoGrid->addWidget(RctnLbl, 0, 1);
  infoGrid->addWidget(new QLabel(QStringLiteral("Status:"), info), 1, 0);
  SttsLbl = new QLabel(info);
  SttsLbl->setObjectName(QStringLiteral("SttsLbl"));
  infoGrid->addWidget(SttsLbl, 1, 1);
  infoGrid->setColumnStretch(1, 1);

  Chart = new QCustomPlot(this);
  Chart->setObjectName(QStringLiteral("Chart"));
  Chart->setMinimumSize(400, 300);
  Chart->setMouseTracking(true);
  // Only wheel zoom is left to QCustomPlot. Dragging is handled by the mouse handlers below: the
  // right button pans and the left button draws a zoom rectangle.
  Chart->setInteraction(QCP::iRangeZoom, true);
  // The view tells a click from a drag itself: a press starts neither a selection nor a zoom.
  Chart->setSelectionRectMode(QCP::srmNone);
  Chart->setNoAntialiasingOnDrag(true);
  Chart->legend->setVisible(false);
  valueLabels_ = new ValueLabels(Chart);
  // The rubber band shows the rectangle of a left-button drag, and ChartMouseRelease zooms to it.
  zoomBand_ = new QRubberBand(QRubberBand::Rectangle, Chart);
  zoomBand_->setObjectName(QStringLiteral("ZmRect"));
  connect(Chart, &QCustomPlot::mouseMove, this, &TChrtFrm::ChartMouseMove);
  connect(Chart, &QCustomPlot::mousePress, this, &TChrtFrm::ChartMousePress);
  connect(Chart, &QCustomPlot::mouseRelease, this, &TChrtFrm::ChartMouseRelease);
  // A wheel zoom first saves the ranges, so that "1:1" can return to them; the zoom itself acts on
  // the axes set by setRangeZoomAxes in Rebuild.
  connect(Chart, &QCustomPlot::mouseWheel, this, [this] { SaveRangesBeforeZoom(); });

  // Right: the curve list and the statistics.
  auto* right = new QWidget(this);
  auto* rightLayout = new QVBoxLayout(right);
  rightLayout->setContentsMargins(0, 0, 0, 0);
  SrsLst = new QListWidget(right);
  SrsLst->setIconSize(QSize(16, 12));
  SrsLst->setObjectName(QStringLiteral("SrsLst"));
  SrsLst->setToolTip(QStringLiteral("Double-click a curve to change its colour"));
  connect(SrsLst, &QListWidget::itemClicked, this, &TChrtFrm::SrsLstClick);
  connect(SrsLst, &QListWidget::itemDoubleClicked, this, &TChrtFrm::SrsLstDoubleClick);
  rightLayout->addWidget(SrsLst, 1);
  StatGrpBx = new QGroupBox(QStringLiteral("Statistic Information"), right);
  StatGrpBx->setObjectName(QStringLiteral("StatGrpBx"));
  auto* statGrid = new QGridLayout(StatGrpBx);
  statGrid->addWidget(new QLabel(QStringLiteral("First Point :"), StatGrpBx), 0, 0);
  FrstPntLbl = new QLabel(StatGrpBx);
  FrstPntLbl->setObjectName(QStringLiteral("FrstPntLbl"));
  statGrid->addWidget(FrstPntLbl, 0, 1);
  statGrid->addWidget(new QLabel(QStringLiteral("Last Point :"), StatGrpBx), 1, 0);
  LstPntLbl = new QLabel(StatGrpBx);
  LstPntLbl->setObjectName(QStringLiteral("LstPntLbl"));
  statGrid->addWidget(LstPntLbl, 1, 1);
  StatMm = new QPlainTextEdit(StatGrpBx);
  StatMm->setObjectName(QStringLiteral("StatMm"));
  StatMm->setReadOnly(true);
  StatMm->setMaximumHeight(110);
  statGrid->addWidget(StatMm, 2, 0, 1, 2);
  rightLayout->addWidget(StatGrpBx);
  right->setMinimumWidth(230);

  auto* splitter = new QSplitter(Qt::Horizontal, this);
  splitter->addWidget(Chart);
  splitter->addWidget(right);
  // Only the chart grows when the frame widens; the right column keeps its width.
  splitter->setStretchFactor(0, 1);

  // Bottom: marker, scale, boxes, axis type, buttons.
  auto* marker = new QGroupBox(QStringLiteral("Marker Position"), this);
  marker->setObjectName(QStringLiteral("MrkGrpBx"));
  auto* markerGrid = new QGridLayout(marker);
  markerGrid->addWidget(new QLabel(QStringLiteral("Value X:"), marker), 0, 0);
  XValLbl = new QLabel(marker);
  XValLbl->setObjectName(QStringLiteral("XValLbl"));
  XValLbl->setMinimumWidth(90);
  markerGrid->addWidget(XValLbl, 0, 1);
  markerGrid->addWidget(new QLabel(QStringLiteral("Value Y:"), marker), 1, 0);
  YValLbl = new QLabel(marker);
  YValLbl->setObjectName(QStringLiteral("YValLbl"));
  markerGrid->addWidget(YValLbl, 1, 1);

  auto* scale = new QGroupBox(QStringLiteral("Scale"), this);
  scale->setObjectName(QStringLiteral("SclGrpBx"));
  auto* scaleRow = new QHBoxLayout(scale);
  QPushButton* original = NewButton(QStringLiteral("1:1"), "OrgSclBtn", QStringLiteral("Original Scale"));
  QPushButton* zoomOut = NewButton(QStringLiteral("−"), "ZmOutBtn", QStringLiteral("Zoom Out"));
  QPushButton* zoomIn = NewButton(QStringLiteral("+"), "ZmInBtn", QStringLiteral("Zoom In"));
  for (QPushButton* button : {original, zoomOut, zoomIn}) {
    button->setMaximumWidth(40);
    scaleRow->addWidget(button);
  }
  connect(original, &QPushButton::clicked, this, &TChrtFrm::OrgSclBtnClick);
  connect(zoomOut, &QPushButton::clicked, this, &TChrtFrm::ZmOutBtnClick);
  connect(zoomIn, &QPushButton::clicked, this, &TChrtFrm::ZmInBtnClick);

  auto* boxes = new QVBoxLayout;
  LogYChkBx = new QCheckBox(QStringLiteral("Logarithmic Y Scale"), this);
  LogYChkBx->setObjectName(QStringLiteral("LogYChkBx"));
  ValChkBx = new QCheckBox(QStringLiteral("Show Values"), this);
  ValChkBx->setObjectName(QStringLiteral("ValChkBx"));
  LogXChkBx = new QCheckBox(QStringLiteral("Logarithmic X Scale"), this);
  LogXChkBx->setObjectName(QStringLiteral("LogXChkBx"));
  for (QCheckBox* box : {LogYChkBx, ValChkBx, LogXChkBx}) boxes->addWidget(box);
  connect(LogYChkBx, &QCheckBox::clicked, this, &TChrtFrm::LogYChkBxClick);
  connect(LogXChkBx, &QCheckBox::clicked, this, &TChrtFrm::LogXChkBxClick);
  connect(ValChkBx, &QCheckBox::clicked, this, &TChrtFrm::ValChkBxClick);

  auto* axisType = new QGroupBox(QStringLiteral("Left Axis Type"), this);
  axisType->setObjectName(QStringLiteral("AxTypRdGrp"));
  auto* axisTypeLayout = new QVBoxLayout(axisType);
  SnglAxRdBtn = new QRadioButton(QStringLiteral("Single Axis"), axisType);
  SnglAxRdBtn->setObjectName(QStringLiteral("SnglAxRdBtn"));
  MltAxRdBtn = new QRadioButton(QStringLiteral("Multiple Axes"), axisType);
  MltAxRdBtn->setObjectName(QStringLiteral("MltAxRdBtn"));
  // Single Axis starts checked; UseSingleAxis and FinishCurves also return to it.
  SnglAxRdBtn->setChecked(true);
  axisTypeLayout->addWidget(SnglAxRdBtn);
  axisTypeLayout->addWidget(MltAxRdBtn);
  // Both buttons share one handler, which reads which of them is checked.
  connect(SnglAxRdBtn, &QRadioButton::clicked, this, &TChrtFrm::AxisTypeClick);
  connect(MltAxRdBtn, &QRadioButton::clicked, this, &TChrtFrm::AxisTypeClick);

  auto* buttons = new QGridLayout;
  QPushButton* print = NewButton(QStringLiteral("Print"), "PrntBtn", QStringLiteral("Print chart"));
  QPushButton* exportButton = NewButton(QStringLiteral("Export"), "ExprtBtn", QStringLiteral("Export cahrt"));
  QPushButton* background =
      NewButton(QStringLiteral("Load Background"), "BkgrndBtn", QStringLiteral("Load figure file as background for chart"));
  QPushButton* axes =
      NewButton(QStringLiteral("Change Axes Scale"), "AxSclBtn", QStringLiteral("Change maximum and minimum of axes"));
  buttons->addWidget(print, 0, 0);
  buttons->addWidget(exportButton, 0, 1);
  buttons->addWidget(background, 1, 0);
  buttons->addWidget(axes, 1, 1);
  connect(print, &QPushButton::clicked, this, &TChrtFrm::PrntBtnClick);
  connect(exportButton, &QPushButton::clicked, this, &TChrtFrm::ExprtBtnClick);
  connect(background, &QPushButton::clicked, this, &TChrtFrm::BkgrndBtnClick);
  connect(axes, &QPushButton::clicked, this, &TChrtFrm::AxSclBtnClick);

  auto* bottom = new QHBoxLayout;
  bottom->addWidget(marker);
  bottom->addWidget(scale);
  bottom->addLayout(boxes);
  bottom->addWidget(axisType);
  bottom->addStretch(1);
  bottom->addLayout(buttons);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(2, 2, 2, 2);
  layout->addWidget(info);
  layout->addWidget(splitter, 1);
  layout->addLayout(bottom);
}

// ---- ChartSink ----

void TChrtFrm::ClearChart() {
  // Cursor and zoom history are dropped along with the data, since both belong to the old chart.
  model_.ClearChart();
  unzoomed_.clear();
  cursor_.reset();
  ShowTexts();
  Rebuild();
}

void TChrtFrm::RemoveAllSeries() {
  model_.RemoveAllSeries();
  Rebuild();
}

void TChrtFrm::UseSingleAxis() {
  // Does nothing while single axis is already checked, so no needless rebuild happens.
  if (!MltAxRdBtn->isChecked()) return;
  SnglAxRdBtn->setChecked(true);
  model_.UseSingleAxis();
  Rebuild();
}

// Run once the curves are loaded. It resets the boxes and axis type, puts the cursor on the first
// point of the cursor series when that series has points, then rebuilds and hides any callout.
void TChrtFrm::FinishCurves(bool hasXErrors, bool hasYErrors) {
  model_.FinishCurves(hasXErrors, hasYErrors);
  // setChecked does not emit clicked, so these calls change the boxes without running their
  // handlers; the model is updated by FinishCurves alone.
  ValChkBx->setChecked(false);
  SnglAxRdBtn->setChecked(true);
  LogYChkBx->setChecked(false);
  unzoomed_.clear();
  cursor_.reset();
  if (const auto first = model_.CursorSeries(); first && !model_.Series()[*first].points.empty()) {
    const ChartPoint& point = model_.Series()[*first].points.front();
    cursor_ = CursorPosition{point.x, point.y};
  }
  Rebuild();
  HideCallout();
  // Runs after Rebuild, so the ranges it checks are the rescaled ones.
  KeepCursorInView();
  Chart->replot();
}

void TChrtFrm::SetReactionText(const std::string& text) {
  model_.SetReactionText(text);
  ShowTexts();
}

void TChrtFrm::SetStatusText(const std::string& text) {
  model_.SetStatusText(text);
  ShowTexts();
}

void TChrtFrm::SetLeftAxisTitle(const std::string& text) {
  model_.SetLeftAxisTitle(text);
  ShowAxisTitles();
}

void TChrtFrm::SetBottomAxisTitle(const std::string& text) {
  model_.SetBottomAxisTitle(text);
  ShowAxisTitles();
}

void TChrtFrm::ShowAxisTitles() {
  // In "Multiple Axes" the ordinate's title stands once, beside the middle band.
  const std::size_t titled = rects_.size() / 2;
  for (std::size_t b = 0; b < rects_.size(); ++b) {
    rects_[b]->axis(QCPAxis::atLeft)->setLabel(b == titled ? Trimmed(model_.ShownLeftAxisTitle()) : QString());
    // Only the lowest band carries the bottom title, as only that band shows X tick labels.
    rects_[b]->axis(QCPAxis::atBottom)->setLabel(b + 1 == rects_.size() ? Trimmed(model_.ShownBottomAxisTitle()) : QString());
  }
  // A queued replot lets several title changes share a single redraw.
  Chart->replot(QCustomPlot::rpQueuedReplot);
}

void TChrtFrm::ShowTexts() {
  RctnLbl->setText(ToQt(model_.ReactionText()));
  SttsLbl->setText(ToQt(model_.StatusText()));
}

// ---- Drawing ----

QCPAxis* TChrtFrm::LeftAxisOf(int band) const { return rects_[static_cast<std::size_t>(band)]->axis(QCPAxis::atLeft); }

// Everything drawn is derived from model_ here; any pointer to a plottable or item from the
// previous build becomes invalid.
void TChrtFrm::Rebuild() {
  Chart->clearPlottables();
  Chart->clearItems();
  seriesOf_.clear();
  // plottableOf_ has one slot per series, left null for a series that no curve draws; seriesOf_
  // maps in the other direction.
  plottableOf_.assign(model_.Series().size(), nullptr);
  const std::size_t previousBands = rects_.size();
  // The first axis rect belongs to QCustomPlot itself and is always kept. The others from the last
  // build are removed, and simplify drops the empty rows they leave.
  for (std::size_t i = 1; i < rects_.size(); ++i) Chart->plotLayout()->remove(rects_[i]);
  Chart->plotLayout()->simplify();
  rects_.assign(1, Chart->axisRect());

  const std::vector<AxisBand> bands = model_.Bands();
  const std::vector<ChartCurve> curves = model_.Curves();
  // One margin group for all bands lines up their left and right edges, so the stacked plots share
  // one horizontal pixel scale.
  auto* margins = new QCPMarginGroup(Chart);
  QCPAxis* mainBottom = rects_[0]->axis(QCPAxis::atBottom);
  for (std::size_t b = 1; b < bands.size(); ++b) {
    auto* rect = new QCPAxisRect(Chart);
    Chart->plotLayout()->addElement(static_cast<int>(b), 0, rect);
    QCPAxis* bottom = rect->axis(QCPAxis::atBottom);
    // Each band's bottom axis is tied both ways to the first band's, so zooming or panning any
    // band moves every X range together. The loop stops because setRange with an unchanged range
    // emits nothing.
    connect(mainBottom, qOverload<const QCPRange&>(&QCPAxis::rangeChanged), bottom, qOverload<const QCPRange&>(&QCPAxis::setRange));
    connect(bottom, qOverload<const QCPRange&>(&QCPAxis::rangeChanged), mainBottom, qOverload<const QCPRange&>(&QCPAxis::setRange));
    rects_.push_back(rect);
  }
  for (std::size_t b = 0; b < rects_.size(); ++b) {
    QCPAxisRect* rect = rects_[b];
    rect->setMarginGroup(QCP::msLeft | QCP::msRight, margins);
    // Wheel zoom in a band acts on that band's own axes.
    rect->setRangeZoomAxes(rect->axis(QCPAxis::atBottom), rect->axis(QCPAxis::atLeft));
    rect->setRangeDragAxes(rect->axis(QCPAxis::atBottom), rect->axis(QCPAxis::atLeft));
    const bool last = b + 1 == rects_.size();
    // Only the lowest band shows X tick labels.
    rect->axis(QCPAxis::atBottom)->setTickLabels(last);
    QCPAxis* left = rect->axis(QCPAxis::atLeft);
    if (rects_.size() > 1) {
      // Stacked bands sit close together: a band's own bottom axis takes only its ticks' room.
      rect->setAutoMargins(last ? QCP::msLeft | QCP::msRight | QCP::msBottom : QCP::msLeft | QCP::msRight);
      rect->setMargins(QMargins(0, 5, 0, 3));
    } else {
      rect->setAutoMargins(QCP::msAll);
    }
    // Band b after the first takes curve b's colour with a 2 px axis line. Band 0 is black at 1
    // px, and a band without a matching curve is black.
    const QColor axisColour = b > 0 && b < curves.size() ? ToColor(curves[b].colour) : QColor(Qt::black);
    left->setBasePen(QPen(axisColour, b > 0 ? 2 : 1));
    QFont labelFont = Chart->font();
    labelFont.setPointSizeF(labelFont.pointSizeF() * 1.1);
    labelFont.setBold(true);
    left->setLabelFont(labelFont);
    rect->axis(QCPAxis::atBottom)->setLabelFont(labelFont);
    // Narrow bands get smaller tick labels.
    QFont tickFont = Chart->font();
    // With more than four bands, the tick labels shrink to 85% of the chart font.
    if (rects_.size() > 4) tickFont.setPointSizeF(tickFont.pointSizeF() * 0.85);
    left->setTickLabelFont(tickFont);
    // Only the first band carries the background picture, stretched to fill it.
    rect->setBackground(b == 0 && !background_.isNull() ? QPixmap::fromImage(background_) : QPixmap(), true,
                        Qt::IgnoreAspectRatio);
  }
  // Equal stretch factors give every band the same height.
  for (std::size_t b = 0; b < rects_.size(); ++b) Chart->plotLayout()->setRowStretchFactor(static_cast<int>(b), 1);

  std::vector<QCPGraph*> labelled;
  const auto& series = model_.Series();
  const std::vector<ChartModel::LegendEntry> legend = model_.Legend();
  for (std::size_t c = 0; c < curves.size(); ++c) {
    // With several bands, curve c is drawn in band c; otherwise every curve shares band 0.
    QCPAxisRect* rect = rects_[bands.size() > 1 ? c : 0];
    QCPAxis* keyAxis = rect->axis(QCPAxis::atBottom);
    QCPAxis* valueAxis = rect->axis(QCPAxis::atLeft);
    for (int index : curves[c].series) {
      const ChartSeries& s = series[static_cast<std::size_t>(index)];
      const QColor colour = ToColor(s.colour);
      QVector<double> keys;
      QVector<double> values;
      keys.reserve(static_cast<int>(s.points.size()));
      values.reserve(static_cast<int>(s.points.size()));
      for (const ChartPoint& p : s.points) {
        keys.push_back(p.x);
        values.push_back(p.y);
      }
      auto* graph = new QCPGraph(keyAxis, valueAxis);
      graph->setName(ToQt(s.title));
      // The third argument declares the keys sorted by x, which the lower_bound in ChartMouseMove
      // also assumes.
      graph->setData(keys, values, true);
      seriesOf_[graph] = index;
      plottableOf_[static_cast<std::size_t>(index)] = graph;
      if (s.kind == SeriesKind::Line) {
        // The name a printed or exported chart's legend shows.
        if (c < legend.size()) graph->setName(ToQt(legend[c].name));
        const QCPScatterStyle::ScatterShape shape = MarkOf(static_cast<int>(c));
        // Dense curves get small marks, so that the marks do not hide the curve.
        const std::size_t count = s.points.size();
        // Mark size and pen follow the point count: 150 points get size 6 with a 1.5 pen, 1000
        // points size 4, and 5000 points size 3 with a 1 px pen.
        const double size = count > 2000 ? 3 : count > 300 ? 4 : 6;
        graph->setPen(QPen(colour, count > 2000 ? 1.0 : 1.5));
        // Open marks are filled white so that the line does not show through them.
        graph->setScatterStyle(QCPScatterStyle(shape, colour, IsFilledMark(shape) ? colour : QColor(Qt::white), size));
        // Only line series can get value labels.
        if (s.showValues) labelled.push_back(graph);
        continue;
      }
      // Error series: the bars around an invisible carrier graph of their middles.
      graph->setLineStyle(QCPGraph::lsNone);
      graph->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssNone));
      graph->setSelectable(QCP::stNone);
      QVector<double> minus;
      QVector<double> plus;
      for (const ChartPoint& p : s.points) {
        // The bar's middle is x for an X error and y for a Y error. QCPErrorBars takes distances
        // below and above it: y 5 with low 4 and high 7 gives minus 1 and plus 3.
        const double middle = s.kind == SeriesKind::XError ? p.x : p.y;
        minus.push_back(middle - p.low);
        plus.push_back(p.high - middle);
      }
      auto* bars = new QCPErrorBars(keyAxis, valueAxis);
      bars->setName(ToQt(s.title));
      // The bars take their positions from the carrier graph made above, which is why that graph
      // holds the points but draws nothing.
      bars->setDataPlottable(graph);
      bars->setErrorType(s.kind == SeriesKind::XError ? QCPErrorBars::etKeyError : QCPErrorBars::etValueError);
      bars->setData(minus, plus);
      QColor barColour = colour;
      // Partly transparent, so that bars through a point do not cover its mark.
      barColour.setAlpha(170);
      bars->setPen(QPen(barColour, 1));
      bars->setWhiskerWidth(5);
      bars->setSymbolGap(0);
      // The bars and their carrier graph both map to the same series index in seriesOf_;
      // plottableOf_ keeps the bars, which share the graph's axes.
      seriesOf_[bars] = index;
      plottableOf_[static_cast<std::size_t>(index)] = bars;
    }
  }
  // The labelled graphs are collected anew on each rebuild, since the old graphs are gone.
  valueLabels_->SetGraphs(labelled);

  // Every band of "Multiple Axes" names its curve in its top left corner.
  for (std::size_t b = 0; rects_.size() > 1 && b < rects_.size() && b < legend.size(); ++b) {
    auto* name = new QCPItemText(Chart);
    name->setSelectable(false);
    name->setClipAxisRect(rects_[b]);
    name->position->setType(QCPItemPosition::ptAxisRectRatio);
    name->position->setAxisRect(rects_[b]);
    // Coordinates are fractions of the band: 0.5% in from the left and 4% down from the top.
    name->position->setCoords(0.005, 0.04);
    name->setPositionAlignment(Qt::AlignLeft | Qt::AlignTop);
    name->setText(ToQt(legend[b].name));
    name->setColor(Qt::black);
    name->setBrush(QColor(255, 255, 255, 210));
    name->setPen(QPen(ToColor(legend[b].colour)));
    name->setPadding(QMargins(3, 0, 3, 0));
  }

  // The cross-hair and the callout.
  QCPAxisRect* first = rects_[0];
  // The cross-hair lives in the first band only and is clipped to it.
  cursorV_ = new QCPItemStraightLine(Chart);
  cursorH_ = new QCPItemStraightLine(Chart);
  for (QCPItemStraightLine* line : {cursorV_, cursorH_}) {
    line->setPen(QPen(QColor(90, 90, 90), 1, Qt::DashLine));
    line->setClipAxisRect(first);
    line->setSelectable(false);
    for (QCPItemPosition* position : {line->point1, line->point2}) {
      position->setAxisRect(first);
      position->setAxes(first->axis(QCPAxis::atBottom), first->axis(QCPAxis::atLeft));
    }
  }
  calloutArrow_ = new QCPItemLine(Chart);
  calloutArrow_->setHead(QCPLineEnding::esSpikeArrow);
  calloutArrow_->setSelectable(false);
  callout_ = new QCPItemText(Chart);
  callout_->setSelectable(false);
  callout_->setPadding(QMargins(4, 2, 4, 2));
  callout_->setBrush(QColor(255, 255, 225));
  callout_->setPen(QPen(Qt::black));
  callout_->setTextAlignment(Qt::AlignLeft);
  callout_->setPositionAlignment(Qt::AlignBottom | Qt::AlignHCenter);
  // The text is anchored 30 px above the arrow's end, and the arrow starts at the text's bottom,
  // so moving the arrow's end in SelectPoint moves both.
  callout_->position->setParentAnchor(calloutArrow_->end);
  callout_->position->setCoords(0, -30);
  calloutArrow_->start->setParentAnchor(callout_->bottom);
  // Starts hidden; SelectPoint shows it.
  HideCallout();

  ApplyStyles();
  ShowAxisTitles();
  // New bands have no size before they are laid out once; the scale margins are in pixels.
  if (bands.size() != previousBands) Chart->replot();
  // Rescales only in automatic mode; once the user has set a scale, the axes keep their ranges
  // across rebuilds.
  if (model_.AutomaticScale()) RescaleAxes();
  // Must follow the creation of the new cross-hair lines above, which it positions.
  UpdateCursorItems();
  FillCurveList();
  ShowStatistics();
  Chart->replot(QCustomPlot::rpQueuedReplot);
}

void TChrtFrm::ApplyStyles() {
  // Stacked bands have room for fewer labelled ticks.
  const int leftTicks = rects_.size() > 3 ? 3 : rects_.size() > 1 ? 4 : 6;
  for (QCPAxisRect* rect : rects_) {
    // Every band gets new tickers from the model's current styles; bottom axes keep the default of
    // 6 ticks.
    ApplyAxisStyle(rect->axis(QCPAxis::atBottom), model_.BottomStyle());
    ApplyAxisStyle(rect->axis(QCPAxis::atLeft), model_.LeftStyle(), leftTicks);
  }
}

void TChrtFrm::RescaleAxes() {
  bool firstKey = true;
  for (QCPAxisRect* rect : rects_) {
    bool firstValue = true;
    for (QCPAbstractPlottable* plottable : rect->plottables()) {
      // The first plottable sets the key range and all later ones only widen it, across every
      // band; value ranges start over in each band.
      plottable->rescaleKeyAxis(!firstKey);
      firstKey = false;
      // In the key range of the whole chart, so that every band sees its curve whole.
      plottable->rescaleValueAxis(!firstValue, false);
      firstValue = false;
    }
  }
  // A margin of 2 px on each side of the data.
  for (QCPAxisRect* rect : rects_) {
    for (QCPAxis* axis : {rect->axis(QCPAxis::atBottom), rect->axis(QCPAxis::atLeft)}) {
      const double length = axis->orientation() == Qt::Horizontal ? rect->width() : rect->height();
      // Widens each range by 4 px worth: a 400 px wide rect scales by 404/400, about 2 px on each
      // side. Rects of 10 px or less, not yet laid out, are left alone.
      if (length > 10) axis->scaleRange((length + 4) / length);
    }
  }
}

void TChrtFrm::FillCurveList() {
  SrsLst->clear();
  for (const ChartSeries& s : model_.Series()) {
    // Black text beside a swatch of the series' colour: lime and aqua text would not read on white.
    auto* item = new QListWidgetItem(ToQt(s.title), SrsLst);
    // The 16×12 swatch matches the icon size set on SrsLst.
    QPixmap swatch(16, 12);
    swatch.fill(ToColor(s.colour));
    QPainter frame(&swatch);
    frame.setPen(QColor(80, 80, 80));
    frame.drawRect(0, 0, swatch.width() - 1, swatch.height() - 1);
    frame.end();
    item->setIcon(QIcon(swatch));
    // The click handlers read this tag back; SrsLstDoubleClick uses it as an index into Series().
    item->setData(Qt::UserRole, s.curveTag);
  }
}

void TChrtFrm::ShowStatistics() {
  // The model decides which series the statistics describe; SrsLstClick changes that choice.
  const SeriesStatistics stats = model_.Statistics();
  StatGrpBx->setTitle(ToQt(stats.caption));
  FrstPntLbl->setText(ToQt(stats.firstPoint));
  LstPntLbl->setText(ToQt(stats.lastPoint));
  StatMm->setPlainText(ToQt(stats.text));
}

// ---- Cursor, callout and zoom ----

void TChrtFrm::UpdateCursorItems() {
  // The cross-hair shows only when there is a cursor position and at least one series; otherwise
  // the marker labels are cleared as well.
  const bool visible = cursor_.has_value() && !model_.Series().empty();
  for (QCPItemStraightLine* line : {cursorV_, cursorH_}) line->setVisible(visible);
  if (!visible) {
    XValLbl->clear();
    YValLbl->clear();
    return;
  }
  // Each line mixes coordinate types. The vertical line has x in plot units and y as a 0..1
  // fraction of the band, so it spans the band's full height at any zoom; the horizontal line is
  // the reverse.
  cursorV_->point1->setTypeY(QCPItemPosition::ptAxisRectRatio);
  cursorV_->point2->setTypeY(QCPItemPosition::ptAxisRectRatio);
  cursorV_->point1->setCoords(cursor_->x, 0);
  cursorV_->point2->setCoords(cursor_->x, 1);
  cursorH_->point1->setTypeX(QCPItemPosition::ptAxisRectRatio);
  cursorH_->point2->setTypeX(QCPItemPosition::ptAxisRectRatio);
  cursorH_->point1->setCoords(0, cursor_->y);
  cursorH_->point2->setCoords(1, cursor_->y);
  XValLbl->setText(QString::fromStdString(FormatChartNumber(cursor_->x)));
  YValLbl->setText(QString::fromStdString(FormatChartNumber(cursor_->y)));
}

// Does not replot; the callers do.
void TChrtFrm::MoveMarkerTo(double x, double y) {
  cursor_ = CursorPosition{x, y};
  UpdateCursorItems();
}

void TChrtFrm::KeepCursorInView() {
  // Needs a cursor and at least one band.
  if (!cursor_ || rects_.empty()) return;
  const QCPRange bottom = rects_[0]->axis(QCPAxis::atBottom)->range();
  const QCPRange left = rects_[0]->axis(QCPAxis::atLeft)->range();
  const auto first = model_.CursorSeries();
  // kNone is passed when there is no cursor series, since the reference argument needs an object
  // that outlives the call.
  static const std::vector<ChartPoint> kNone;
  // The free function is named in full because this member has the same name and would hide it.
  cursor_ = quillet::KeepCursorInView(*cursor_, {bottom.lower, bottom.upper}, {left.lower, left.upper},
                                      first ? model_.Series()[static_cast<std::size_t>(*first)].points : kNone);
  UpdateCursorItems();
}

bool TChrtFrm::CalloutVisible() const { return callout_ != nullptr && callout_->visible(); }

// calloutText_ is cleared even when no callout item exists.
void TChrtFrm::HideCallout() {
  calloutText_.clear();
  if (callout_ == nullptr) return;
  callout_->setText(QString());
  callout_->setVisible(false);
  calloutArrow_->setVisible(false);
}

// Series or point indexes out of range leave the callout as it was.
void TChrtFrm::SelectPoint(int series, int index) {
  const auto& all = model_.Series();
  if (series < 0 || series >= static_cast<int>(all.size())) return;
  const auto& points = all[static_cast<std::size_t>(series)].points;
  if (index < 0 || index >= static_cast<int>(points.size())) return;
  const ChartPoint& point = points[static_cast<std::size_t>(index)];
  // Lines are joined with '\r' in calloutText_ and turned into '\n' only in the drawn text below.
  calloutText_ = QStringLiteral("X Value: ") + QString::fromStdString(FormatChartNumber(point.x)) + QLatin1Char('\r') +
                 QStringLiteral("Y Value: ") + QString::fromStdString(FormatChartNumber(point.y));
  // The point's band: its curve's axis rectangle in "Multiple Axes".
  QCPAxisRect* rect = rects_[0];
  const std::vector<ChartCurve> curves = model_.Curves();
  if (rects_.size() > 1) {
    // With several bands, curve c is drawn in band c, as in Rebuild; if more than one curve holds
    // the series, the last one wins.
    for (std::size_t c = 0; c < curves.size() && c < rects_.size(); ++c)
      if (std::find(curves[c].series.begin(), curves[c].series.end(), series) != curves[c].series.end()) rect = rects_[c];
  }
  calloutArrow_->end->setAxisRect(rect);
  calloutArrow_->end->setAxes(rect->axis(QCPAxis::atBottom), rect->axis(QCPAxis::atLeft));
  // The arrow's end sits on the point in that band's coordinates, and the text box follows it
  // through its anchor.
  calloutArrow_->end->setCoords(point.x, point.y);
  callout_->setText(QString(calloutText_).replace(QLatin1Char('\r'), QLatin1Char('\n')));
  callout_->setVisible(true);
  calloutArrow_->setVisible(true);
  Chart->replot();
}

void TChrtFrm::SaveRangesBeforeZoom() {
  // Saves only at the first zoom since the last reset, so "1:1" returns to the ranges from before
  // any zoom; an empty history means nothing is saved yet.
  if (!unzoomed_.empty() || rects_.empty()) return;
  const QCPRange bottom = rects_[0]->axis(QCPAxis::atBottom)->range();
  // Entry 0 is the shared X range and entries 1..n are the left ranges of bands 0..n-1; 3 bands
  // give 4 entries.
  unzoomed_.emplace_back(bottom.lower, bottom.upper);
  for (QCPAxisRect* rect : rects_) {
    const QCPRange left = rect->axis(QCPAxis::atLeft)->range();
    unzoomed_.emplace_back(left.lower, left.upper);
  }
}

void TChrtFrm::UndoZoom() {
  // Restores only while the band count still matches the saved entries; a mismatch just drops the
  // history.
  if (unzoomed_.size() == rects_.size() + 1) {
    rects_[0]->axis(QCPAxis::atBottom)->setRange(unzoomed_[0].first, unzoomed_[0].second);
    for (std::size_t i = 0; i < rects_.size(); ++i)
      rects_[i]->axis(QCPAxis::atLeft)->setRange(unzoomed_[i + 1].first, unzoomed_[i + 1].second);
  }
  unzoomed_.clear();
}

// Zooms every band to the pixel rectangle from ZoomInRect or ZoomOutRect. X is set from band 0
// only, and the other bands follow through their linked bottom axes.
void TChrtFrm::ZoomBy(bool in) {
  SaveRangesBeforeZoom();
  for (std::size_t i = 0; i < rects_.size(); ++i) {
    QCPAxisRect* rect = rects_[i];
    const PixelRect plot{static_cast<double>(rect->left()), static_cast<double>(rect->top()),
                         static_cast<double>(rect->right()), static_cast<double>(rect->bottom())};
    const PixelRect zoomed = in ? ZoomInRect(plot) : ZoomOutRect(plot);
    QCPAxis* left = rect->axis(QCPAxis::atLeft);
    // Pixel y grows downward, so the rectangle's bottom gives the lower value.
    const double low = left->pixelToCoord(zoomed.bottom);
    const double high = left->pixelToCoord(zoomed.top);
    if (i == 0) {
      QCPAxis* bottom = rect->axis(QCPAxis::atBottom);
      bottom->setRange(bottom->pixelToCoord(zoomed.left), bottom->pixelToCoord(zoomed.right));
    }
    left->setRange(low, high);
  }
  HideCallout();
  KeepCursorInView();
  Chart->replot();
}

void TChrtFrm::OrgSclBtnClick() {
  // Without saved ranges UndoZoom changes nothing, so "1:1" leaves an unzoomed chart as it is.
  UndoZoom();
  HideCallout();
  KeepCursorInView();
  Chart->replot();
}

void TChrtFrm::ZmInBtnClick() { ZoomBy(true); }
void TChrtFrm::ZmOutBtnClick() { ZoomBy(false); }

// ---- Boxes ----

void TChrtFrm::LogYChkBxClick() {
  // Any zoom is undone first, restoring the saved ranges, and the history is cleared before the
  // scale type changes.
  UndoZoom();
  model_.SetLogarithmicY(LogYChkBx->isChecked());
  // ApplyStyles makes new tickers from the updated styles, which also switches the axis scale
  // type.
  ApplyStyles();
  if (model_.AutomaticScale()) RescaleAxes();
  HideCallout();
  KeepCursorInView();
  Chart->replot();
}

void TChrtFrm::LogXChkBxClick() {
  UndoZoom();
  model_.SetLogarithmicX(LogXChkBx->isChecked());
  ApplyStyles();
  if (model_.AutomaticScale()) RescaleAxes();
  HideCallout();
  KeepCursorInView();
  Chart->replot();
}

void TChrtFrm::ValChkBxClick() {
  // The model sets the showValues flags, and the labelled graphs are then gathered from seriesOf_
  // without a rebuild, so the axis ranges stay as they are.
  model_.SetShowValues(ValChkBx->isChecked());
  std::vector<QCPGraph*> labelled;
  for (const auto& [plottable, index] : seriesOf_) {
    auto* graph = qobject_cast<QCPGraph*>(plottable);
    const ChartSeries& s = model_.Series()[static_cast<std::size_t>(index)];
    // seriesOf_ also holds error bars, which qobject_cast turns into null, and the carrier graphs
    // of error series, which the kind check drops.
    if (graph != nullptr && s.kind == SeriesKind::Line && s.showValues) labelled.push_back(graph);
  }
  valueLabels_->SetGraphs(labelled);
  Chart->replot();
}

int TChrtFrm::ValueLabelCount() const { return valueLabels_->DrawnCount(); }

void TChrtFrm::AxisTypeClick() {
  // Before switching to multiple axes, MultipleAxesMessage is asked with the curve count and the
  // band height. Any message means refusal: the radio goes back to Single Axis and the message is
  // shown.
  if (MltAxRdBtn->isChecked() && !model_.MultipleAxes() && !rects_.empty()) {
    const std::string message = MultipleAxesMessage(model_.CurveCount(), rects_[0]->height());
    if (!message.empty()) {
      SnglAxRdBtn->setChecked(true);
      DialogPrompter dialogs;
      (prompter_ != nullptr ? *prompter_ : dialogs).InformDialog(message);
      return;
    }
  }
  model_.SetMultipleAxes(MltAxRdBtn->isChecked());
  // The band layout changes, so the saved ranges no longer fit.
  unzoomed_.clear();
  Rebuild();
  KeepCursorInView();
  Chart->replot();
}

// ---- Curve list ----

void TChrtFrm::SrsLstClick(QListWidgetItem* item) {
  model_.ShowStatistics(item->data(Qt::UserRole).toInt());
  ShowStatistics();
}

void TChrtFrm::SrsLstDoubleClick(QListWidgetItem* item) {
  const int tag = item->data(Qt::UserRole).toInt();
  // The tag is used directly as an index into Series().
  const ChartSeries& s = model_.Series()[static_cast<std::size_t>(tag)];
  const QColor current = ToColor(s.colour);
  std::optional<QColor> chosen;
  // colourChooser_, when set, replaces the colour dialog. An empty result or an invalid colour
  // counts as a cancel.
  if (colourChooser_) {
    chosen = colourChooser_(current);
  } else {
    const QColor picked = QColorDialog::getColor(current, this);
    if (picked.isValid()) chosen = picked;
  }
  if (!chosen) return;
  // SetGroupColour is given the tag, and the rebuild below redraws with the model's new colours.
  model_.SetGroupColour(tag, Rgb{static_cast<std::uint8_t>(chosen->red()), static_cast<std::uint8_t>(chosen->green()),
                                 static_cast<std::uint8_t>(chosen->blue())});
  // The view stays where it is: only the colours change.
  std::vector<QCPRange> ranges;
  for (QCPAxisRect* rect : rects_) {
    ranges.push_back(rect->axis(QCPAxis::atBottom)->range());
    ranges.push_back(rect->axis(QCPAxis::atLeft)->range());
  }
  // Automatic scale is turned off just for the rebuild, so that RescaleAxes does not run, and is
  // then restored; the saved ranges are put back band by band.
  const bool automatic = model_.AutomaticScale();
  model_.SetAutomaticScale(false);
  Rebuild();
  model_.SetAutomaticScale(automatic);
  // If the band count changed, only the bands present both before and after are restored.
  for (std::size_t i = 0; i < rects_.size() && 2 * i + 1 < ranges.size(); ++i) {
    rects_[i]->axis(QCPAxis::atBottom)->setRange(ranges[2 * i]);
    rects_[i]->axis(QCPAxis::atLeft)->setRange(ranges[2 * i + 1]);
  }
  Chart->replot();
}

// ---- Mouse ----

namespace {

// A press and a release less than this many pixels apart are a click, farther a drag.
constexpr int kClickSlack = 3;
// How near a click must come to a point, in pixels, to select it.
constexpr double kPointReach = 8;

}  // namespace

// Returns the index of the band under the pixel, or -1 when the pixel is outside every band.
int TChrtFrm::BandAt(const QPoint& pixel) const {
  for (std::size_t b = 0; b < rects_.size(); ++b)
    if (rects_[b]->rect().contains(pixel)) return static_cast<int>(b);
  return -1;
}

// Finds the nearest point or bar end within kPointReach pixels among all drawn series. Each
// plottable's own axes are used, so points in other bands are measured on their own scale. Returns
// the series and point indexes, or nothing.
std::optional<std::pair<int, int>> TChrtFrm::PointAt(const QPoint& pixel) const {
  std::optional<std::pair<int, int>> found;
  double best = kPointReach;
  const auto& all = model_.Series();
  for (std::size_t s = 0; s < all.size() && s < plottableOf_.size(); ++s) {
    const QCPAbstractPlottable* plottable = plottableOf_[s];
    if (plottable == nullptr) continue;
    const QCPAxis* key = plottable->keyAxis();
    const QCPAxis* value = plottable->valueAxis();
    // Only series whose band contains the pixel are tried.
    if (!key->axisRect()->rect().contains(pixel)) continue;
    const ChartSeries& series = all[s];
    for (std::size_t i = 0; i < series.points.size(); ++i) {
      const ChartPoint& p = series.points[i];
      // A point, and for an error series the two ends of its bar.
      std::array<std::pair<double, double>, 3> spots = {std::pair{p.x, p.y}, {p.x, p.y}, {p.x, p.y}};
      if (series.kind == SeriesKind::XError) spots = {std::pair{p.x, p.y}, {p.low, p.y}, {p.high, p.y}};
      if (series.kind == SeriesKind::YError) spots = {std::pair{p.x, p.y}, {p.x, p.low}, {p.x, p.high}};
      for (const auto& [x, y] : spots) {
        const double distance = std::hypot(key->coordToPixel(x) - pixel.x(), value->coordToPixel(y) - pixel.y());
        // Strictly nearer: a line series wins over the error bars drawn through its point.
        if (distance < best) {
          best = distance;
          found = std::pair{static_cast<int>(s), static_cast<int>(i)};
        }
      }
    }
  }
  return found;
}

// True when the pixel hits a visible axis of any band; selectTest returns a negative value for a
// miss.
bool TChrtFrm::AxisAt(const QPoint& pixel) const {
  for (QCPAxisRect* rect : rects_)
    for (QCPAxis* axis : {rect->axis(QCPAxis::atBottom), rect->axis(QCPAxis::atLeft)})
      if (axis->visible() && axis->selectTest(pixel, false) >= 0) return true;
  return false;
}

void TChrtFrm::ChartMousePress(QMouseEvent* event) {
  // The right button pans: ranges are saved for "1:1" and the press point is kept for the move
  // deltas.
  if (event->button() == Qt::RightButton) {
    SaveRangesBeforeZoom();
    dragFrom_ = event->pos();
    return;
  }
  if (event->button() != Qt::LeftButton) return;
  pressedAt_ = event->pos();
  // The band is fixed at the press, so a drag that leaves it still zooms that band.
  pressedBand_ = BandAt(event->pos());
}

void TChrtFrm::ChartMouseRelease(QMouseEvent* event) {
  // Releases that do not follow a left press are ignored.
  if (event->button() != Qt::LeftButton || !pressedAt_) return;
  const QPoint from = *pressedAt_;
  pressedAt_.reset();
  if (zoomBand_->isVisible()) {
    zoomBand_->hide();
    const QRect dragged = QRect(from, event->pos()).normalized();
    // A rectangle of 3 px or less on either side, or one started outside every band, zooms
    // nothing.
    if (pressedBand_ >= 0 && dragged.width() > kClickSlack && dragged.height() > kClickSlack)
      ZoomToRectangle(dragged, pressedBand_);
    return;
  }
  // A longer drag that never showed the rubber band, such as one started outside every band, is
  // neither a click nor a zoom.
  if ((event->pos() - from).manhattanLength() > kClickSlack) return;
  // A click selects the nearest point first; only when no point is in reach does a click on an
  // axis open the scale dialog.
  if (const auto point = PointAt(event->pos())) {
    SelectPoint(point->first, point->second);
    return;
  }
  if (AxisAt(event->pos())) AxSclBtnClick();
}

void TChrtFrm::ZoomToRectangle(const QRect& pixels, int band) {
  if (band < 0 || band >= static_cast<int>(rects_.size())) return;
  SaveRangesBeforeZoom();
  QCPAxisRect* rect = rects_[static_cast<std::size_t>(band)];
  // The rectangle is clipped to the band before conversion, so a drag that left the band zooms
  // only to its edge.
  const QRect inside = pixels.intersected(rect->rect());
  QCPAxis* bottom = rect->axis(QCPAxis::atBottom);
  QCPAxis* left = rect->axis(QCPAxis::atLeft);
  // The other bands' X ranges follow through the linked axes, while their Y ranges stay.
  bottom->setRange(bottom->pixelToCoord(inside.left()), bottom->pixelToCoord(inside.right()));
  left->setRange(left->pixelToCoord(inside.bottom()), left->pixelToCoord(inside.top()));
  HideCallout();
  KeepCursorInView();
  Chart->replot();
}

void TChrtFrm::ChartMouseMove(QMouseEvent* event) {
  if (rects_.empty()) return;
  if ((event->buttons() & Qt::LeftButton) && pressedAt_) {
    // Once the rubber band is shown, it keeps following even when the mouse comes back within 3 px
    // of the press.
    if (zoomBand_->isVisible() || (event->pos() - *pressedAt_).manhattanLength() > kClickSlack) {
      if (pressedBand_ < 0) return;
      zoomBand_->setGeometry(QRect(*pressedAt_, event->pos()).normalized());
      zoomBand_->show();
    }
    return;
  }
  if (event->buttons() & Qt::RightButton) {
    // dragFrom_ moves with every event, so each shift is the delta since the last move.
    const QPoint delta = event->pos() - dragFrom_;
    dragFrom_ = event->pos();
    auto shift = [](QCPAxis* axis, double pixels) {
      const QCPRange range = axis->range();
      // The range moves by the pixel delta, converted through pixels, so the pan also matches the
      // mouse on a logarithmic axis.
      axis->setRange(axis->pixelToCoord(axis->coordToPixel(range.lower) - pixels),
                     axis->pixelToCoord(axis->coordToPixel(range.upper) - pixels));
    };
    // X shifts once, on band 0, and the linked bottom axes carry it to the rest; Y shifts only in
    // the band under the mouse.
    shift(rects_[0]->axis(QCPAxis::atBottom), delta.x());
    for (QCPAxisRect* rect : rects_)
      if (rect->rect().contains(event->pos())) shift(rect->axis(QCPAxis::atLeft), delta.y());
    KeepCursorInView();
    Chart->replot(QCustomPlot::rpQueuedReplot);
    return;
  }
  // Other button combinations do nothing.
  if (event->buttons() != Qt::NoButton) return;
  const auto first = model_.CursorSeries();
  // The cursor follows the mouse only over the first band.
  if (!first || !rects_[0]->rect().contains(event->pos())) return;
  const auto& points = model_.Series()[static_cast<std::size_t>(*first)].points;
  if (points.empty()) return;
  // The cursor goes to the point of the first series nearest in X.
  const double x = rects_[0]->axis(QCPAxis::atBottom)->pixelToCoord(event->pos().x());
  auto it = std::lower_bound(points.begin(), points.end(), x, [](const ChartPoint& p, double v) { return p.x < v; });
  // Picks the nearer neighbour. With points at x 2 and 5 and the mouse at 3, lower_bound finds 5,
  // and since 3-2 < 5-3 the cursor goes to 2. Past the last point the last one is taken, and a tie
  // goes to the later point.
  if (it == points.end() || (it != points.begin() && x - std::prev(it)->x < it->x - x)) it = std::prev(it);
  MoveMarkerTo(it->x, it->y);
  Chart->replot(QCustomPlot::rpQueuedReplot);
}

// ---- Buttons ----

namespace {

// The width in pixels at which a printed or exported chart is laid out, at the least: narrower
// charts would crowd their tick labels.
constexpr int kLeastPictureWidth = 640;
// Used by ExportTo only; PaintPage derives the height from the page.
constexpr int kLeastPictureHeight = 480;

// The text above a printed or exported chart: "Reaction:" and "Status:" with their texts (blanks
// run together), each line broken at blanks to the width.
QString PresentationText(const ChartModel& model, const QFont& font, int width) {
  // A caption whose text is blank after simplifying is left out entirely.
  const QFontMetrics metrics(font);
  QStringList lines;
  for (const auto& [caption, text] : {std::pair{QStringLiteral("Reaction: "), model.ReactionText()},
                                      std::pair{QStringLiteral("Status: "), model.StatusText()}}) {
    const QString words = ToQt(text).simplified();
    if (words.isEmpty()) continue;
    QString line = caption;
    for (const QString& word : words.split(QLatin1Char(' '))) {
      // The first word always goes on the caption's line. A later word that would pass the width
      // starts a new line indented by four spaces.
      if (line != caption && metrics.horizontalAdvance(line + QLatin1Char(' ') + word) > width) {
        lines << line;
        line = QStringLiteral("    ");
      }
      if (!line.endsWith(QLatin1Char(' '))) line += QLatin1Char(' ');
      line += word;
    }
    lines << line;
  }
  return lines.join(QLatin1Char('\n'));
}

}  // namespace

void TChrtFrm::BeginPresentation(int width) {
  // Hides the cross-hair and adds a title row and, for a single band, a legend column;
  // EndPresentation must follow to remove them again.
  for (QCPItemStraightLine* line : {cursorV_, cursorH_}) line->setVisible(false);
  // The text is broken 20 px narrower than the picture, which leaves room for the 10 px side
  // margins set below.
  const QString text = PresentationText(model_, Chart->font(), width - 20);
  if (!text.isEmpty()) {
    Chart->plotLayout()->insertRow(0);
    presentationTitle_ = new QCPTextElement(Chart, text, Chart->font());
    presentationTitle_->setTextFlags(Qt::AlignLeft | Qt::AlignVCenter);
    presentationTitle_->setMargins(QMargins(10, 6, 10, 2));
    Chart->plotLayout()->addElement(0, 0, presentationTitle_);
    // A tiny stretch factor keeps the title row at its minimum height.
    Chart->plotLayout()->setRowStretchFactor(0, 0.001);
  }
  // "Multiple Axes" names the curves in their bands; one axis gets a legend to its right.
  if (rects_.size() == 1 && !model_.Series().empty()) {
    // The legend stands at the top of a column of its own; the room below it stays empty.
    presentationColumn_ = new QCPLayoutGrid;
    // With a title inserted at row 0, the axis rects have moved down one row, so the legend column
    // goes beside them in row 1.
    const int row = presentationTitle_ != nullptr ? 1 : 0;
    Chart->plotLayout()->addElement(row, 1, presentationColumn_);
    Chart->plotLayout()->setColumnStretchFactor(0, 1);
    Chart->plotLayout()->setColumnStretchFactor(1, 0.001);
    presentationLegend_ = new QCPLegend;
    presentationColumn_->addElement(0, 0, presentationLegend_);
    // The empty grid below takes the remaining height, so the legend stays at the top.
    presentationColumn_->addElement(1, 0, new QCPLayoutGrid);
    presentationColumn_->setRowStretchFactor(0, 0.001);
    presentationColumn_->setRowStretchFactor(1, 1);
    presentationLegend_->setLayer(QStringLiteral("legend"));
    presentationLegend_->setBorderPen(QPen(QColor(160, 160, 160)));
    presentationLegend_->setMargins(QMargins(4, 10, 4, 10));
    presentationLegend_->setFont(Chart->font());
    // Only line series get legend items; error bars are left out.
    for (std::size_t s = 0; s < model_.Series().size() && s < plottableOf_.size(); ++s)
      if (model_.Series()[s].kind == SeriesKind::Line && plottableOf_[s] != nullptr)
        presentationLegend_->addItem(new QCPPlottableLegendItem(presentationLegend_, plottableOf_[s]));
  }
}

// Removing the column also deletes the legend inside it, so both pointers are cleared.
void TChrtFrm::EndPresentation() {
  if (presentationColumn_ != nullptr) {
    Chart->plotLayout()->remove(presentationColumn_);
    presentationColumn_ = nullptr;
    presentationLegend_ = nullptr;
  }
  if (presentationTitle_ != nullptr) {
    Chart->plotLayout()->remove(presentationTitle_);
    presentationTitle_ = nullptr;
  }
  // simplify drops the row and column left empty, and UpdateCursorItems shows the cross-hair again
  // when there is a cursor.
  Chart->plotLayout()->simplify();
  UpdateCursorItems();
  Chart->replot();
}

void TChrtFrm::PrintTo(QPrinter* printer) {
  QPainter painter;
  // Nothing is painted when the printer cannot begin.
  if (!painter.begin(printer)) return;
  PaintPage(painter, QSize(printer->width(), printer->height()));
  painter.end();
}

void TChrtFrm::PaintPage(QPainter& painter, const QSize& page) {
  // The chart is laid out at about its size on screen, in the page's proportions, and drawn as a
  // picture of up to four times that many pixels (about 300 dots per inch on a sheet), text and
  // lines scaled together; the picture then fills the page.
  if (page.width() <= 0 || page.height() <= 0) return;
  const int width = std::max(Chart->width(), kLeastPictureWidth);
  // The height follows the page's proportions. Width 800 on a 4000×3000 page gives height 600 and
  // scale 5, which is clamped to 4 when rendering.
  const int height = std::max(1, static_cast<int>(std::lround(width * static_cast<double>(page.height()) / page.width())));
  const double scale = std::min(page.width() / static_cast<double>(width), page.height() / static_cast<double>(height));
  BeginPresentation(width);
  // Rendered between BeginPresentation and EndPresentation, so the picture has the title and
  // legend and the screen chart loses them afterwards.
  const QPixmap picture = Chart->toPixmap(width, height, std::clamp(scale, 1.0, 4.0));
  EndPresentation();
  painter.save();
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  // The picture, up to four times width by height in pixels, is stretched with smoothing to width
  // times scale by height times scale.
  painter.drawPixmap(QRectF(0, 0, width * scale, height * scale), picture, QRectF(picture.rect()));
  painter.restore();
}

void TChrtFrm::PrntBtnClick() {
  QPrinter printer(QPrinter::HighResolution);
  printer.setPageOrientation(QPageLayout::Landscape);
  QPrintPreviewDialog dialog(&printer, this);
  dialog.setObjectName(QStringLiteral("PrvwDlg"));
  dialog.setWindowTitle(QStringLiteral("Chart Preview and Print"));
  // The preview calls PrintTo whenever it needs the page, both for the preview and for the final
  // print.
  connect(&dialog, &QPrintPreviewDialog::paintRequested, this, &TChrtFrm::PrintTo);
  dialog.exec();
}

bool TChrtFrm::ExportTo(const QString& fileName, ExportFormat format) {
  bool written = false;
  const int width = std::max(Chart->width(), kLeastPictureWidth);
  // Export keeps the on-screen size but at least 640×480, unlike printing, which follows the page.
  const int height = std::max(Chart->height(), kLeastPictureHeight);
  BeginPresentation(width);
  switch (format) {
    case ExportFormat::Bmp: written = Chart->saveBmp(fileName, width, height); break;
    case ExportFormat::Jpeg: written = Chart->saveJpg(fileName, width, height, 1.0, 95); break;
    case ExportFormat::Png: written = Chart->savePng(fileName, width, height); break;
    case ExportFormat::Pdf: written = Chart->savePdf(fileName, width, height); break;
    case ExportFormat::Gif: {
      // For GIF the picture is converted to 32-bit ARGB and its rows copied into one flat list of
      // width times height pixels for EncodeGif.
      const QImage image = Chart->toPixmap(width, height).toImage().convertToFormat(QImage::Format_ARGB32);
      RgbImage pixels{image.width(), image.height(), {}};
      pixels.pixels.reserve(static_cast<std::size_t>(image.width()) * static_cast<std::size_t>(image.height()));
      for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        pixels.pixels.insert(pixels.pixels.end(), line, line + image.width());
      }
      const std::string bytes = EncodeGif(pixels);
      QSaveFile file(fileName);
      // Empty encoder output counts as failure. QSaveFile writes to a temporary file and only
      // commit replaces the target, so a failed write leaves any old file as it was.
      written = !bytes.empty() && file.open(QIODevice::WriteOnly) &&
                file.write(bytes.data(), static_cast<qint64>(bytes.size())) == static_cast<qint64>(bytes.size()) &&
                file.commit();
      break;
    }
  }
  // Ends the presentation before any error dialog, so the chart on screen is back to normal.
  EndPresentation();
  if (!written) {
    DialogPrompter dialogs;
    Prompter& prompter = prompter_ != nullptr ? *prompter_ : dialogs;
    prompter.ErrorDialog("Cannot write the chart picture " + FromQt(fileName));
  }
  return written;
}

void TChrtFrm::ExprtBtnClick() {
  TExprtDlg dialog(this);
  if (dialog.exec() != QDialog::Accepted) return;
  const ExportFormat format = dialog.Format();
  const FormatInfo info = InfoOf(format);
  const QString filter = QString::fromLatin1(info.filter);
  const QString suffix = QString::fromLatin1(info.suffix);
  QString fileName;
  // exportChooser_, when set, replaces the file dialog; an empty name means no export.
  if (exportChooser_) {
    fileName = exportChooser_(filter, suffix);
  } else {
    QFileDialog files(this, QStringLiteral("Export"), QString(), filter);
    files.setAcceptMode(QFileDialog::AcceptSave);
    files.setDefaultSuffix(suffix);
    if (files.exec() == QDialog::Accepted && !files.selectedFiles().isEmpty()) fileName = files.selectedFiles().front();
  }
  // ExportTo reports its own failure.
  if (!fileName.isEmpty()) ExportTo(fileName, format);
}

void TChrtFrm::SetBackground(const QImage& image) {
  background_ = image;
  // Applies to band 0 at once; Rebuild also reapplies background_ to band 0.
  if (!rects_.empty())
    rects_[0]->setBackground(image.isNull() ? QPixmap() : QPixmap::fromImage(image), true, Qt::IgnoreAspectRatio);
  Chart->replot();
}

void TChrtFrm::BkgrndBtnClick() {
  TImgLdDlg dialog(settings_, prompter_, this);
  if (dialog.exec() != QDialog::Accepted || dialog.Picture().isNull()) return;
  const QString path = PathToQt(backgroundFile_);
  QImage loaded;
  // The picture is saved as a BMP file and loaded back from it, so the chart shows what was
  // written. If either step fails, an error is shown and the old background stays.
  if (!dialog.Picture().save(path, "BMP") || !loaded.load(path, "BMP")) {
    DialogPrompter dialogs;
    Prompter& prompter = prompter_ != nullptr ? *prompter_ : dialogs;
    prompter.ErrorDialog("Cannot write the background picture " + backgroundFile_);
    return;
  }
  SetBackground(loaded);
}

void TChrtFrm::AxSclBtnClick() {
  if (rects_.empty()) return;
  QCPAxis* bottom = rects_[0]->axis(QCPAxis::atBottom);
  QCPAxis* left = rects_[0]->axis(QCPAxis::atLeft);
  // The dialog starts from the first band's current ranges and from the model's styles and shown
  // titles.
  AxisSettings x{{bottom->range().lower, bottom->range().upper}, model_.AutomaticScale(), model_.BottomStyle(),
                 model_.ShownBottomAxisTitle()};
  AxisSettings y{{left->range().lower, left->range().upper}, model_.AutomaticScale(), model_.LeftStyle(),
                 model_.ShownLeftAxisTitle()};
  TAxSclDlg dialog(x, y, model_.LogarithmicY(), this);
  if (dialog.exec() != QDialog::Accepted) return;
  // A changed "Exponential" box updates the model and the check box before the entries are
  // applied. y.style is refreshed so that the entries are applied to the new left style.
  if (dialog.Exponential() != model_.LogarithmicY()) {
    model_.SetLogarithmicY(dialog.Exponential());
    LogYChkBx->setChecked(dialog.Exponential());
    y.style = model_.LeftStyle();
  }
  // x and y are read again afterwards, so their range and style as left here are what the axes and
  // model receive.
  ApplyAxisScale(y, dialog.YEntry());
  ApplyAxisScale(x, dialog.XEntry());
  // A title typed over: the user's own; one left as shown stays as built.
  if (dialog.XTitle() != x.title) model_.EditBottomAxisTitle(dialog.XTitle());
  if (dialog.YTitle() != y.title) model_.EditLeftAxisTitle(dialog.YTitle());
  ShowAxisTitles();
  // Automatic scale is switched off, so later rebuilds keep the typed ranges.
  model_.SetAutomaticScale(false);
  model_.SetLeftStyle(y.style);
  model_.SetBottomStyle(x.style);
  unzoomed_.clear();
  ApplyStyles();
  // Only band 0's bottom axis is set and the linked bottom axes copy it; every band gets the same
  // Y range.
  bottom->setRange(x.range.minimum, x.range.maximum);
  for (QCPAxisRect* rect : rects_) rect->axis(QCPAxis::atLeft)->setRange(y.range.minimum, y.range.maximum);
  HideCallout();
  KeepCursorInView();
  Chart->replot();
}

}  // namespace quillet
