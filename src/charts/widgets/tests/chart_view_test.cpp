// The chart view TChrtFrm and its dialogs driven by object name: logarithmic scales, "Multiple
// Axes", the zoom buttons, "Show Values", the curve list, the marker cursor and the callout,
// "Scale of Axes", the export formats (files in a temporary folder), printing to a PDF printer and
// "Load Background"; and the charts of two real tables, kept as pictures when
// QUILLET_CHART_PICTURES names a folder.
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QRubberBand>
#include <QTemporaryDir>
#include <QTest>

#include <qcustomplot.h>

#include <set>

#include "charts/chart_number.h"
#include "charts/tests/table_plot.h"
#include "charts/widgets/ChartTickers.h"
#include "charts/widgets/ExfAxScl.h"
#include "charts/widgets/ExfDtChrt.h"
#include "charts/widgets/ExfNewGrph.h"
#include "charts/widgets/ExfChrtFrm.h"
#include "charts/widgets/ExfCrvSlct.h"
#include "charts/widgets/ExfExprt.h"
#include "charts/widgets/ExfImgLd.h"
#include "core/memory_lines.h"
#include "core/prompter.h"
#include "core/settings.h"
#include "core/text_file.h"
#include "shared_data.h"
#include "tables/data_index.h"
#include "testing/widgets/widget_driving.h"

using namespace quillet;
using quillet::testing::Child;
using quillet::testing::Click;
using quillet::testing::Choose;
using quillet::testing::ClickRadio;
using quillet::testing::Type;
using quillet::testing::WhenModal;

namespace {

// Curves of n points each: curve c has y = (c + 1) * (x + 1) at x = 0 .. n-1, ordinate errors of 10 %.
void AddCurves(ChartSink& sink, int curves, int points = 5, bool errors = true) {
  // Each curve advances the colour cursor before its series is added, so curve c takes the next
  // colour, and its error series shares it.
  for (int c = 0; c < curves; ++c) {
    sink.AdvanceColourCursor();
    sink.AddCurveSeries("C" + std::to_string(c + 1));
    if (errors) sink.AddYErrorSeries("DATA-ERR(C" + std::to_string(c + 1) + ")");
    for (int i = 0; i < points; ++i) {
      // Curve 3 (c = 2) at x = 4 gives y = 15, with bars from 13.5 to 16.5.
      const double y = (c + 1) * (i + 1.0);
      sink.AddLinePoint(i, y);
      if (errors) sink.AddYErrorBar(i, y * 0.9, y * 1.1);
    }
  }
  // Called once after every curve, passing on whether error series were added.
  sink.FinishCurves(false, errors);
}

// A chart shown at a fixed size and waited on until exposed, so pixel positions, clicks and grabs
// work on a laid-out plot.
struct Shown {
  TChrtFrm frame;
  explicit Shown(int curves = 0) {
    frame.resize(1000, 700);
    frame.show();
    // qFatal stops the whole run, not just one test.
    if (!QTest::qWaitForWindowExposed(&frame)) qFatal("chart not shown");
    if (curves > 0) AddCurves(frame, curves);
    // The replot makes axis ranges and pixel mappings current before a test reads them.
    frame.Plot()->replot();
  }
};

// Reads the first band only; in multiple-axes mode the other bands have their own axes.
QCPRange Bottom(TChrtFrm& frame) { return frame.AxisRects()[0]->axis(QCPAxis::atBottom)->range(); }
QCPRange Left(TChrtFrm& frame, int band = 0) {
  return frame.AxisRects()[static_cast<std::size_t>(band)]->axis(QCPAxis::atLeft)->range();
}

// lines holds the text of the entry, and table is the index record of one subentry in it.
struct RealTable {
  MemoryLines lines;
  TSubInfRec table;
};

// Reads an entry from the EXFOR corpus folder, indexes it and keeps the record of the wanted
// subentry.
RealTable LoadTable(const std::string& relative, const std::string& subentry) {
  const TextFileResult file = ReadTextFile((testing_support::ExforDir() / relative).string());
  if (!file.ok) qFatal("cannot read %s", relative.c_str());
  RealTable real{MemoryLines::FromText(file.bytes), {}};
  // A later record with the same subentry number replaces an earlier one.
  for (const TSubInfRec& record : BuildDataIndex(real.lines))
    if (record.SubentNo == subentry) real.table = record;
  // A record with no rows is how a missing or empty subentry is caught.
  if (real.table.Rows == 0) qFatal("no table %s in %s", subentry.c_str(), relative.c_str());
  return real;
}

// The pixel of the point (x, y) on the axes of a band of the chart.
QPoint PixelOf(TChrtFrm& frame, double x, double y, int band = 0) {
  // Coordinates are rounded to the nearest pixel, and band picks which stacked axis rectangle maps
  // them.
  QCPAxisRect* rect = frame.AxisRects()[static_cast<std::size_t>(band)];
  return QPoint(qRound(rect->axis(QCPAxis::atBottom)->coordToPixel(x)), qRound(rect->axis(QCPAxis::atLeft)->coordToPixel(y)));
}

// A left-button drag on the chart from one pixel to another, as the mouse makes it.
void Drag(QWidget* plot, QPoint from, QPoint to) {
  // Press, four evenly spaced moves, release. From (100, 200) to (300, 100), the second move lands
  // at (200, 150).
  QTest::mousePress(plot, Qt::LeftButton, Qt::NoModifier, from);
  for (int step = 1; step <= 4; ++step) {
    const QPointF at = QPointF(from) + (QPointF(to) - QPointF(from)) * step / 4.0;
    // Built by hand so that each move reports the left button as held, as a real drag does.
    QMouseEvent move(QEvent::MouseMove, at, plot->mapToGlobal(at), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(plot, &move);
  }
  QTest::mouseRelease(plot, Qt::LeftButton, Qt::NoModifier, to);
}

template <typename T>
std::vector<T*> Elements(QCustomPlot* plot) {
  // Walks the whole layout tree, nested elements included, keeping only elements of type T.
  std::vector<T*> found;
  // The view's own legend stays hidden in the plotting area's corner.
  for (QCPLayoutElement* element : plot->plotLayout()->elements(true))
    if (auto* typed = qobject_cast<T*>(element); typed != nullptr && element != plot->legend) found.push_back(typed);
  return found;
}

// Counts plot items rather than layout elements; only visible text items are kept.
std::vector<QCPItemText*> BandNames(QCustomPlot* plot) {
  std::vector<QCPItemText*> names;
  for (int i = 0; i < plot->itemCount(); ++i)
    if (auto* text = qobject_cast<QCPItemText*>(plot->item(i)); text != nullptr && text->visible()) names.push_back(text);
  return names;
}

// The mean difference of two pictures of one size, per colour channel (0-255).
double MeanDifference(const QImage& a, const QImage& b) {
  const QImage x = a.convertToFormat(QImage::Format_RGB32);
  const QImage y = b.convertToFormat(QImage::Format_RGB32);
  double sum = 0;
  for (int row = 0; row < x.height(); ++row)
    for (int column = 0; column < x.width(); ++column) {
      const QRgb p = x.pixel(column, row);
      const QRgb q = y.pixel(column, row);
      sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
    }
  return sum / (3.0 * x.width() * x.height());
}

// The smallest rectangle holding every pixel that is not white.
QRect InkBounds(const QImage& image) {
  QRect bounds;
  // Lightness under 235 counts as ink, so a near-white anti-aliased fringe is ignored. An
  // all-white picture gives an empty rectangle.
  for (int row = 0; row < image.height(); ++row)
    for (int column = 0; column < image.width(); ++column)
      if (QColor(image.pixel(column, row)).lightness() < 235) bounds |= QRect(column, row, 1, 1);
  return bounds;
}

// A page picture at a resolution in dots per inch, filled white.
QImage Page(QSize size, int dpi) {
  QImage page(size, QImage::Format_RGB32);
  // Inches to metres: 300 dpi becomes 11811 dots per metre and 96 becomes 3780. QPainter takes the
  // image's logical resolution from this when sizing point fonts.
  page.setDotsPerMeterX(qRound(dpi / 0.0254));
  page.setDotsPerMeterY(qRound(dpi / 0.0254));
  page.fill(Qt::white);
  return page;
}

// The colour in the middle of a curve list entry's swatch.
QColor Swatch(QListWidgetItem* item) { return item->icon().pixmap(QSize(16, 12)).toImage().pixelColor(8, 6); }

// Does nothing unless QUILLET_CHART_PICTURES is set; otherwise it creates the folder and saves a
// grab of the chart.
void KeepPicture(TChrtFrm& frame, const QString& name) {
  const QString folder = qEnvironmentVariable("QUILLET_CHART_PICTURES");
  if (folder.isEmpty()) return;
  QDir().mkpath(folder);
  frame.grab().save(folder + QLatin1Char('/') + name);
}

}  // namespace

class ChartViewTest : public QObject {
  Q_OBJECT

 private slots:
  // A mantissa of exactly 1 is left out, so 1000 shows as a bare power of ten while 0.0015 keeps
  // its 1.5.
  void axisLabelsWriteExponentsAsPowers() {
    QCOMPARE(AxisLabel("#.0\"x10\"E+0##", 0.0015), QStringLiteral("1.5×10⁻³"));
    QCOMPARE(AxisLabel("#.0\"x10\"E+0##", 1000), QStringLiteral("10³"));
    QCOMPARE(AxisLabel("#.0\"x10\"E+0##", 1e12), QStringLiteral("10¹²"));
    QCOMPARE(AxisLabel("0.#####", 2.5), QStringLiteral("2.5"));
  }

  // Three curves make three bands, and the log check must reach the left axis of every band.
  void logarithmicYAppliesToEveryAxisAndEndsWithNewCurves() {
    Shown shown(3);
    TChrtFrm& frame = shown.frame;
    ClickRadio(Child<QRadioButton>(frame, "MltAxRdBtn"));
    QCOMPARE(frame.AxisRects().size(), std::size_t{3});
    Child<QCheckBox>(frame, "LogYChkBx")->click();
    for (QCPAxisRect* rect : frame.AxisRects()) {
      QCOMPARE(rect->axis(QCPAxis::atLeft)->scaleType(), QCPAxis::stLogarithmic);
      QVERIFY(rect->axis(QCPAxis::atLeft)->grid()->subGridVisible());
      QCOMPARE(rect->axis(QCPAxis::atBottom)->scaleType(), QCPAxis::stLinear);
    }
    // The ordinate range starts above zero, as a logarithmic axis needs.
    QVERIFY(Left(frame).lower > 0);
    // New curves put the chart back to one linear band with both options cleared.
    AddCurves(frame, 1);
    QVERIFY(!Child<QCheckBox>(frame, "LogYChkBx")->isChecked());
    QVERIFY(Child<QRadioButton>(frame, "SnglAxRdBtn")->isChecked());
    QCOMPARE(frame.AxisRects().size(), std::size_t{1});
    QCOMPARE(frame.AxisRects()[0]->axis(QCPAxis::atLeft)->scaleType(), QCPAxis::stLinear);
  }

  void logarithmicXChangesTheBottomAxisOnly() {
    Shown shown(1);
    TChrtFrm& frame = shown.frame;
    Child<QCheckBox>(frame, "LogXChkBx")->click();
    QCOMPARE(frame.AxisRects()[0]->axis(QCPAxis::atBottom)->scaleType(), QCPAxis::stLogarithmic);
    QCOMPARE(frame.AxisRects()[0]->axis(QCPAxis::atLeft)->scaleType(), QCPAxis::stLinear);
    // A second click undoes the first.
    Child<QCheckBox>(frame, "LogXChkBx")->click();
    QCOMPARE(frame.AxisRects()[0]->axis(QCPAxis::atBottom)->scaleType(), QCPAxis::stLinear);
  }

  // Bands stack top to bottom in curve order.
  void multipleAxesStackOneBandPerCurve() {
    Shown shown(3);
    TChrtFrm& frame = shown.frame;
    ClickRadio(Child<QRadioButton>(frame, "MltAxRdBtn"));
    frame.Plot()->replot();
    const auto rects = frame.AxisRects();
    QCOMPARE(rects.size(), std::size_t{3});
    QVERIFY(rects[0]->top() < rects[1]->top() && rects[1]->top() < rects[2]->top());
    // Equal bands; the lowest gives some of its height to the bottom axis labels.
    QVERIFY(std::abs(rects[0]->height() - rects[1]->height()) <= 3);
    QVERIFY(rects[2]->height() > rects[0]->height() / 2);
    // Each band scales to its own curve: curve 3 reaches 15 (with errors 16.5), curve 1 only 5.5.
    QVERIFY(Left(frame, 0).upper < 7);
    QVERIFY(Left(frame, 2).upper > 15);
    // The second band's axis takes its curve's colour.
    QCOMPARE(rects[1]->axis(QCPAxis::atLeft)->basePen().color(), QColor(0, 0, 255));
    // The line, the carrier of the error bars and the bars.
    QCOMPARE(rects[0]->plottables().size(), 3);
    ClickRadio(Child<QRadioButton>(frame, "SnglAxRdBtn"));
    QCOMPARE(frame.AxisRects().size(), std::size_t{1});
    // The single band gathers all three curves' plottables: 3 × 3 = 9.
    QCOMPARE(frame.AxisRects()[0]->plottables().size(), 9);
  }

  // With only one curve there is nothing to split, so the range stays exactly as it was.
  void multipleAxesWithOneCurveChangesNothing() {
    Shown shown(1);
    TChrtFrm& frame = shown.frame;
    const QCPRange before = Left(frame);
    ClickRadio(Child<QRadioButton>(frame, "MltAxRdBtn"));
    QCOMPARE(frame.AxisRects().size(), std::size_t{1});
    QCOMPARE(Left(frame), before);
  }

  // Two curves give x 0 to 4 and y up to 11, which fixes the ranges Original Scale must restore
  // exactly.
  void zoomButtonsAndOriginalScale() {
    Shown shown(2);
    TChrtFrm& frame = shown.frame;
    const QCPRange x = Bottom(frame);
    const QCPRange y = Left(frame);
    // Curve 0, point 2: the callout opens on (2, 3).
    frame.SelectPoint(0, 2);
    QVERIFY(frame.CalloutVisible());
    Click(frame, "ZmInBtn");
    QVERIFY(Bottom(frame).size() < x.size());
    QVERIFY(Left(frame).size() < y.size());
    QVERIFY(!frame.CalloutVisible());
    QCOMPARE(frame.CalloutText(), QString());
    // After two zoom steps, Original Scale still returns to the ranges saved first.
    Click(frame, "ZmInBtn");
    Click(frame, "OrgSclBtn");
    QCOMPARE(Bottom(frame), x);
    QCOMPARE(Left(frame), y);
    Click(frame, "ZmOutBtn");
    QVERIFY(Bottom(frame).size() > x.size());
    Click(frame, "OrgSclBtn");
    QCOMPARE(Bottom(frame), x);
  }

  void zoomKeepsTheMarkerCursorInView() {
    Shown shown(1);
    TChrtFrm& frame = shown.frame;
    // x = -100 lies outside the view, which spans 0 to 4.
    frame.MoveMarkerTo(-100, 3);
    QCOMPARE(Child<QLabel>(frame, "XValLbl")->text(), QStringLiteral("-100.000"));
    Click(frame, "ZmInBtn");
    // Out of view, the cursor goes to the point shown nearest the middle: (2, 3) of x 0-4.
    QVERIFY(frame.MarkerCursor().has_value());
    QCOMPARE(*frame.MarkerCursor(), (CursorPosition{2, 3}));
    QCOMPARE(Child<QLabel>(frame, "XValLbl")->text(), QStringLiteral("2.000"));
    QCOMPARE(Child<QLabel>(frame, "YValLbl")->text(), QStringLiteral("3.000"));
  }

  void markerStaysOnItsPointInANarrowRange() {
    // Ordinates under 10 units apart: the marker keeps the Y of its point.
    Shown shown;
    TChrtFrm& frame = shown.frame;
    frame.AdvanceColourCursor();
    frame.AddCurveSeries("DATA");
    const double ys[] = {1.41, 0.74, 1.2, 1.6, 0.9};
    for (int i = 0; i < 5; ++i) frame.AddLinePoint(i, ys[i]);
    frame.FinishCurves(false, false);
    // Right after FinishCurves the marker is on the first point, (0, 1.41).
    QCOMPARE(Child<QLabel>(frame, "YValLbl")->text(), QStringLiteral("1.410"));
    Click(frame, "ZmOutBtn");
    Click(frame, "OrgSclBtn");
    Child<QCheckBox>(frame, "LogYChkBx")->click();
    QCOMPARE(Child<QLabel>(frame, "YValLbl")->text(), QStringLiteral("1.410"));
    QCOMPARE(Child<QLabel>(frame, "XValLbl")->text(), QStringLiteral("0.000"));
  }

  // Ten labels come from two curves of five points each. Error series have no labels.
  void showValuesLabelsCurvesOnly() {
    Shown shown(2);
    TChrtFrm& frame = shown.frame;
    // The label count is taken from the latest drawing, so each check follows a replot.
    frame.Plot()->replot();
    QCOMPARE(frame.ValueLabelCount(), 0);
    Child<QCheckBox>(frame, "ValChkBx")->click();
    frame.Plot()->replot();
    QCOMPARE(frame.ValueLabelCount(), 10);
    QVERIFY(frame.Model().Series()[0].showValues);
    QVERIFY(!frame.Model().Series()[1].showValues);
    Child<QCheckBox>(frame, "ValChkBx")->click();
    frame.Plot()->replot();
    QCOMPARE(frame.ValueLabelCount(), 0);
  }

  void curveListShowsStatisticsAndRecoloursAGroup() {
    Shown shown(2);
    TChrtFrm& frame = shown.frame;
    auto* list = Child<QListWidget>(frame, "SrsLst");
    // One entry per curve plus one per error series: C1, DATA-ERR(C1), C2, DATA-ERR(C2).
    QCOMPARE(list->count(), 4);
    QCOMPARE(list->item(2)->text(), QStringLiteral("C2"));
    // Black text beside a swatch in the curve's colour.
    QVERIFY(!list->item(3)->data(Qt::ForegroundRole).isValid());
    QCOMPARE(Swatch(list->item(3)), QColor(0, 0, 255));
    QCOMPARE(Swatch(list->item(0)), QColor(255, 0, 0));
    QCOMPARE(Child<QLabel>(frame, "FrstPntLbl")->text(), QStringLiteral("0.000,  1.000"));
    // itemClicked is emitted by hand, because setCurrentRow does not emit it.
    list->setCurrentRow(3);
    emit list->itemClicked(list->item(3));
    // The error entry of C2 is chosen, yet the statistics are C2's own.
    QCOMPARE(Child<QGroupBox>(frame, "StatGrpBx")->title(), QStringLiteral("Statistic Information C2"));
    QCOMPARE(Child<QLabel>(frame, "LstPntLbl")->text(), QStringLiteral("4.000,  10.000"));
    QVERIFY(Child<QPlainTextEdit>(frame, "StatMm")->toPlainText().startsWith(QStringLiteral("Number of values: 5\n")));
    // The colour dialog is replaced by a function that always answers one fixed colour.
    frame.SetColourChooser([](const QColor&) { return std::optional<QColor>(QColor(10, 20, 30)); });
    // Recolouring an error entry changes the curve and its error series together and leaves the
    // other curve alone.
    emit list->itemDoubleClicked(list->item(3));
    const auto& series = frame.Model().Series();
    QCOMPARE(series[2].colour, (Rgb{10, 20, 30}));
    QCOMPARE(series[3].colour, (Rgb{10, 20, 30}));
    QCOMPARE(series[0].colour, (Rgb{255, 0, 0}));
    QCOMPARE(Swatch(list->item(3)), QColor(10, 20, 30));
  }

  void calloutShowsThePointValues() {
    Shown shown(1);
    TChrtFrm& frame = shown.frame;
    // Curve 0, point 1: y = 1 × (1 + 1) = 2 at x = 1. The two lines of the callout are joined by a
    // carriage return.
    frame.SelectPoint(0, 1);
    QVERIFY(frame.CalloutVisible());
    QCOMPARE(frame.CalloutText(), QStringLiteral("X Value: 1.000\rY Value: 2.000"));
    Child<QCheckBox>(frame, "LogYChkBx")->click();
    QVERIFY(!frame.CalloutVisible());
  }

  void clickOnAPointShowsItsCallout() {
    Shown shown(2);
    TChrtFrm& frame = shown.frame;
    QWidget* plot = frame.Plot();
    // Moving over the chart puts the cross-hair on the point; the click still reaches the point.
    QTest::mouseMove(plot, PixelOf(frame, 3, 4));
    QTest::mouseClick(plot, Qt::LeftButton, Qt::NoModifier, PixelOf(frame, 3, 4));
    QVERIFY(frame.CalloutVisible());
    QCOMPARE(frame.CalloutText(), QStringLiteral("X Value: 3.000\rY Value: 4.000"));
    // A point of the second curve, a few pixels off.
    QTest::mouseClick(plot, Qt::LeftButton, Qt::NoModifier, PixelOf(frame, 1, 4) + QPoint(3, -2));
    QCOMPARE(frame.CalloutText(), QStringLiteral("X Value: 1.000\rY Value: 4.000"));
    // The end of an error bar selects the bar's point: curve 2 at x 4 has 10 +- 1.
    QTest::mouseClick(plot, Qt::LeftButton, Qt::NoModifier, PixelOf(frame, 4, 11));
    QCOMPARE(frame.CalloutText(), QStringLiteral("X Value: 4.000\rY Value: 10.000"));
    // Nothing is zoomed by a click.
    const QCPRange x = Bottom(frame);
    QTest::mouseClick(plot, Qt::LeftButton, Qt::NoModifier, PixelOf(frame, 2.5, 12));
    QCOMPARE(Bottom(frame), x);
    QVERIFY(frame.CalloutVisible());
    // The zoom buttons hide it.
    Click(frame, "ZmInBtn");
    QVERIFY(!frame.CalloutVisible());
  }

  // Band 2 holds curve 3, whose point at x = 1 is 3 × 2 = 6.
  void clickInAnotherBandShowsThatCurvesPoint() {
    Shown shown(3);
    TChrtFrm& frame = shown.frame;
    ClickRadio(Child<QRadioButton>(frame, "MltAxRdBtn"));
    frame.Plot()->replot();
    QTest::mouseClick(frame.Plot(), Qt::LeftButton, Qt::NoModifier, PixelOf(frame, 1, 6, 2));
    QVERIFY(frame.CalloutVisible());
    QCOMPARE(frame.CalloutText(), QStringLiteral("X Value: 1.000\rY Value: 6.000"));
  }

  void dragWithTheLeftButtonZoomsToTheRectangle() {
    Shown shown(1);
    TChrtFrm& frame = shown.frame;
    frame.SelectPoint(0, 1);
    const QCPRange x = Bottom(frame);
    const QCPRange y = Left(frame);
    // The drag runs right and down, from larger y to smaller. The ranges still come out sorted,
    // within pixel rounding.
    const QPoint from = PixelOf(frame, 1, 4);
    const QPoint to = PixelOf(frame, 3, 2);
    Drag(frame.Plot(), from, to);
    QVERIFY(std::abs(Bottom(frame).lower - 1) < 0.05);
    QVERIFY(std::abs(Bottom(frame).upper - 3) < 0.05);
    QVERIFY(std::abs(Left(frame).lower - 2) < 0.05);
    QVERIFY(std::abs(Left(frame).upper - 4) < 0.05);
    QVERIFY(!frame.CalloutVisible());
    // The rubber band shown while dragging must be gone after the release.
    QVERIFY(!Child<QRubberBand>(frame, "ZmRect")->isVisible());
    Click(frame, "OrgSclBtn");
    QCOMPARE(Bottom(frame), x);
    QCOMPARE(Left(frame), y);
  }

  void clickOnAnAxisOpensScaleOfAxesWhereItsTitleIsEdited() {
    Shown shown(1);
    TChrtFrm& frame = shown.frame;
    frame.SetBottomAxisTitle("EN, MEV");
    frame.SetLeftAxisTitle("DATA, B");
    // FinishCurves applies the titles; "EN, MEV" shows as "EN (MEV)".
    frame.FinishCurves(false, true);
    QCPAxis* bottom = frame.AxisRects()[0]->axis(QCPAxis::atBottom);
    QCOMPARE(bottom->label(), QStringLiteral("EN (MEV)"));
    QCOMPARE(frame.AxisRects()[0]->axis(QCPAxis::atLeft)->label(), QStringLiteral("DATA (B)"));
    QString shownTitle;
    // The handler is set before the click because the dialog runs modally and the click does not
    // return until it closes.
    WhenModal([&](TAxSclDlg& dialog) {
      shownTitle = Child<QLineEdit>(dialog, "XTtlEdt")->text();
      Type(Child<QLineEdit>(dialog, "XTtlEdt"), QStringLiteral("Neutron energy (MeV)"));
      Click(dialog, "OKBtn");
    });
    // The tick labels under the plotting area.
    const QCPAxisRect* rect = frame.AxisRects()[0];
    // Ten pixels below the plotting area lands on the bottom axis's tick labels.
    QTest::mouseClick(frame.Plot(), Qt::LeftButton, Qt::NoModifier, QPoint(rect->center().x(), rect->bottom() + 10));
    QCOMPARE(shownTitle, QStringLiteral("EN (MEV)"));
    QCOMPARE(bottom->label(), QStringLiteral("Neutron energy (MeV)"));
    QCOMPARE(frame.AxisRects()[0]->axis(QCPAxis::atLeft)->label(), QStringLiteral("DATA (B)"));
    // The left axis title is clickable too; Cancel keeps everything.
    bool seen = false;
    WhenModal([&](TAxSclDlg& dialog) {
      seen = true;
      Click(dialog, "CnclBtn");
    });
    frame.Plot()->replot();
    const QCPAxis* left = frame.AxisRects()[0]->axis(QCPAxis::atLeft);
    // Five pixels left of the plotting area lands on the left axis.
    QTest::mouseClick(frame.Plot(), Qt::LeftButton, Qt::NoModifier, QPoint(rect->left() - 5, rect->center().y()));
    QVERIFY(seen);
    QCOMPARE(left->label(), QStringLiteral("DATA (B)"));
  }

  void multipleAxesKeepTwelveCurvesReadable() {
    Shown shown;
    TChrtFrm& frame = shown.frame;
    frame.SetLeftAxisTitle("DATA, B");
    AddCurves(frame, 12);
    // Any message from the prompter would mean the stack was refused.
    ScriptedPrompter prompter;
    frame.SetPrompter(&prompter);
    ClickRadio(Child<QRadioButton>(frame, "MltAxRdBtn"));
    frame.Plot()->replot();
    QVERIFY(prompter.Messages().empty());
    const auto rects = frame.AxisRects();
    QCOMPARE(rects.size(), std::size_t{12});
    int titled = 0;
    for (std::size_t b = 0; b < rects.size(); ++b) {
      // A band tall enough for its tick labels, below the band above it.
      QVERIFY2(rects[b]->height() >= 20, qPrintable(QString::number(rects[b]->height())));
      if (b > 0) QVERIFY(rects[b]->top() >= rects[b - 1]->bottom());
      if (!rects[b]->axis(QCPAxis::atLeft)->label().isEmpty()) ++titled;
    }
    // One ordinate title for the stack, and every band names its curve.
    QCOMPARE(titled, 1);
    QStringList names;
    for (QCPItemText* name : BandNames(frame.Plot())) names << name->text();
    QCOMPARE(names.size(), 12);
    QVERIFY(names.contains(QStringLiteral("C1")) && names.contains(QStringLiteral("C12")));
    KeepPicture(frame, QStringLiteral("multiple-axes-twelve-curves.png"));
  }

  // Thirty bands do not fit in a 700 px high chart. The refusal comes as one message and the chart
  // stays on a single band.
  void multipleAxesRefusedPastWhatFits() {
    Shown shown(30);
    TChrtFrm& frame = shown.frame;
    ScriptedPrompter prompter;
    frame.SetPrompter(&prompter);
    ClickRadio(Child<QRadioButton>(frame, "MltAxRdBtn"));
    QCOMPARE(prompter.Messages().size(), std::size_t{1});
    QVERIFY(prompter.Messages()[0].text.find("30 curves need a taller chart") != std::string::npos);
    QVERIFY(Child<QRadioButton>(frame, "SnglAxRdBtn")->isChecked());
    QCOMPARE(frame.AxisRects().size(), std::size_t{1});
  }

  void presentationHasTextsLegendAndNoCrossHair() {
    Shown shown;
    TChrtFrm& frame = shown.frame;
    frame.SetReactionText("(26-FE-56(N,TOT),,SIG)");
    frame.SetStatusText("(TABLE) Table 2.");
    AddCurves(frame, 2);
    QCustomPlot* plot = frame.Plot();
    const int elements = static_cast<int>(plot->plotLayout()->elements(true).size());
    // The legend lists the two curves only, not their error series. The single title joins the
    // reaction and status lines.
    frame.BeginPresentation(900);
    const auto legends = Elements<QCPLegend>(plot);
    QCOMPARE(legends.size(), std::size_t{1});
    QCOMPARE(legends[0]->itemCount(), 2);
    QCOMPARE(static_cast<QCPPlottableLegendItem*>(legends[0]->item(1))->plottable()->name(), QStringLiteral("C2"));
    const auto titles = Elements<QCPTextElement>(plot);
    QCOMPARE(titles.size(), std::size_t{1});
    QCOMPARE(titles[0]->text(), QStringLiteral("Reaction: (26-FE-56(N,TOT),,SIG)\nStatus: (TABLE) Table 2."));
    // Straight-line items are the cross-hair; none may show while presenting.
    for (int i = 0; i < plot->itemCount(); ++i)
      if (qobject_cast<QCPItemStraightLine*>(plot->item(i)) != nullptr) QVERIFY(!plot->item(i)->visible());
    frame.EndPresentation();
    QVERIFY(Elements<QCPLegend>(plot).empty());
    QVERIFY(Elements<QCPTextElement>(plot).empty());
    // Ending the presentation removes what it added, leaving the layout's element count as before.
    QCOMPARE(static_cast<int>(plot->plotLayout()->elements(true).size()), elements);
    // Exporting goes through the presentation and comes back to the view.
    QTemporaryDir folder;
    QVERIFY(frame.ExportTo(folder.filePath(QStringLiteral("chart.png")), ExportFormat::Png));
    QVERIFY(Elements<QCPLegend>(plot).empty());
    bool crossHair = false;
    for (int i = 0; i < plot->itemCount(); ++i)
      if (qobject_cast<QCPItemStraightLine*>(plot->item(i)) != nullptr && plot->item(i)->visible()) crossHair = true;
    QVERIFY(crossHair);
  }

  void dataPlottingPutsTwoSubentriesInOneChart() {
    // Subentry 003 split by EN gives several curves. Subentry 002 with the blank parameter adds
    // exactly one.
    const RealTable real = LoadTable("corpus/12749.txt", "003");
    const DataIndex index = BuildDataIndex(real.lines);
    ScriptedPrompter prompter;
    TNewGrphDlg dialog(real.lines, index, QStringLiteral("12749.txt"), prompter, nullptr);
    dialog.resize(1200, 800);
    dialog.show();
    // Sets the curve dialog's choices and confirms them, then opens it with "Add Curves". The
    // handler comes first because the dialog is modal.
    auto addCurves = [&](const QString& subentry, const QString& parameter) {
      WhenModal([&](TCrvSlctDlg& curves) {
        Choose(Child<QComboBox>(curves, "SbntCmbBx"), subentry);
        Choose(Child<QComboBox>(curves, "XCmbBx"), QStringLiteral("ANG"));
        Choose(Child<QComboBox>(curves, "YCmbBx"), QStringLiteral("DATA"));
        Choose(Child<QComboBox>(curves, "Prm1CmbBx"), parameter);
        Click(curves, "OKBtn");
      });
      Click(dialog, "AddCrvBtn");
    };
    addCurves(QStringLiteral("SUBENTRY 003"), QStringLiteral("EN"));
    const std::size_t byEnergy = dialog.Chart().Model().Legend().size();
    QVERIFY(byEnergy > 1);
    addCurves(QStringLiteral("SUBENTRY 002"), QString(5, QLatin1Char(' ')));
    QVERIFY(prompter.Messages().empty());
    const auto legend = dialog.Chart().Model().Legend();
    QCOMPARE(legend.size(), byEnergy + 1);
    // The first legend name carries the subentry, then the energy of its curve.
    QCOMPARE(legend.front().name.substr(0, 19), std::string("SUBENTRY 003, EN: 4"));
    QCOMPARE(legend.back().name, std::string("SUBENTRY 002"));
    QCOMPARE(dialog.Chart().AxisRects()[0]->axis(QCPAxis::atBottom)->label(), QStringLiteral("ANG (ADEG)"));
    KeepPicture(dialog.Chart(), QStringLiteral("data-plotting-two-subentries.png"));
  }

  // A field that is no number is skipped: "abc" leaves the ordinate's upper end alone, while the
  // other fields apply.
  void scaleDialogSkipsFieldsThatAreNoNumbers() {
    Shown shown(1);
    TChrtFrm& frame = shown.frame;
    const QCPRange y = Left(frame);
    WhenModal([](TAxSclDlg& dialog) {
      Type(Child<QLineEdit>(dialog, "YMaxEdt"), QStringLiteral("abc"));
      Type(Child<QLineEdit>(dialog, "YMinEdt"), QStringLiteral("0.5"));
      Type(Child<QLineEdit>(dialog, "XMaxEdt"), QStringLiteral("8"));
      // The format is typed into the combo box's edit field and reaches the model's bottom axis
      // style.
      Type(Child<QComboBox>(dialog, "XFrmtCmbBx"), QStringLiteral("0.0"));
      Click(dialog, "OKBtn");
    });
    Click(frame, "AxSclBtn");
    QCOMPARE(Left(frame).lower, 0.5);
    QCOMPARE(Left(frame).upper, y.upper);
    QCOMPARE(Bottom(frame).upper, 8.0);
    QVERIFY(!frame.Model().AutomaticScale());
    QCOMPARE(frame.Model().BottomStyle().valueFormat, std::string("0.0"));
    // Zoom and Original Scale come back to the ranges typed.
    Click(frame, "ZmInBtn");
    Click(frame, "OrgSclBtn");
    QCOMPARE(Bottom(frame).upper, 8.0);
  }

  // Cancel leaves the ranges and the automatic scale untouched, even with a field changed.
  void scaleDialogCancelChangesNothing() {
    Shown shown(1);
    TChrtFrm& frame = shown.frame;
    const QCPRange y = Left(frame);
    WhenModal([](TAxSclDlg& dialog) {
      Type(Child<QLineEdit>(dialog, "YMaxEdt"), QStringLiteral("100"));
      Click(dialog, "CnclBtn");
    });
    Click(frame, "AxSclBtn");
    QCOMPARE(Left(frame), y);
    QVERIFY(frame.Model().AutomaticScale());
  }

  // "Exp" in the scale dialog drives the same logarithmic ordinate as the main window's check box.
  void scaleDialogExponentialSetsTheLogarithmicOrdinate() {
    Shown shown(1);
    TChrtFrm& frame = shown.frame;
    WhenModal([](TAxSclDlg& dialog) {
      QVERIFY(!Child<QCheckBox>(dialog, "ExpChkBx")->isChecked());
      Child<QCheckBox>(dialog, "ExpChkBx")->setChecked(true);
      Click(dialog, "OKBtn");
    });
    Click(frame, "AxSclBtn");
    QVERIFY(Child<QCheckBox>(frame, "LogYChkBx")->isChecked());
    QCOMPARE(frame.AxisRects()[0]->axis(QCPAxis::atLeft)->scaleType(), QCPAxis::stLogarithmic);
  }

  void exportWritesEveryFormat() {
    Shown shown(2);
    TChrtFrm& frame = shown.frame;
    QTemporaryDir folder;
    struct Case {
      ExportFormat format;
      const char* suffix;
      const char* imageFormat;
    };
    // Each raster file must load under its own format name at the plot widget's size.
    for (const Case& c : {Case{ExportFormat::Bmp, "bmp", "BMP"}, Case{ExportFormat::Jpeg, "jpg", "JPEG"},
                          Case{ExportFormat::Gif, "gif", "GIF"}, Case{ExportFormat::Png, "png", "PNG"}}) {
      const QString path = folder.filePath(QStringLiteral("chart.") + QString::fromLatin1(c.suffix));
      QVERIFY(frame.ExportTo(path, c.format));
      QImage image;
      QVERIFY2(image.load(path, c.imageFormat), c.suffix);
      QCOMPARE(image.size(), frame.Plot()->size());
    }
    const QString pdf = folder.filePath(QStringLiteral("chart.pdf"));
    QVERIFY(frame.ExportTo(pdf, ExportFormat::Pdf));
    QFile file(pdf);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Every PDF file starts with "%PDF-".
    QVERIFY(file.read(5) == "%PDF-");
  }

  void exportedGifHasTheChartsPixels() {
    Shown shown(2);
    TChrtFrm& frame = shown.frame;
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("chart.gif"));
    QVERIFY(frame.ExportTo(path, ExportFormat::Gif));
    QVERIFY(frame.ExportTo(folder.filePath(QStringLiteral("chart.png")), ExportFormat::Png));
    const QImage gif(path);
    const QImage png(folder.filePath(QStringLiteral("chart.png")));
    QCOMPARE(gif.size(), png.size());
    // Colours come through exactly or, for pictures of more than 256 colours, within one step of
    // the fixed palette.
    int far = 0;
    // Only every seventh pixel in each direction is compared. far counts samples outside the
    // allowed difference per channel.
    for (int y = 0; y < png.height(); y += 7)
      for (int x = 0; x < png.width(); x += 7) {
        const QColor a = png.pixelColor(x, y);
        const QColor b = gif.pixelColor(x, y);
        if (std::abs(a.red() - b.red()) > 26 || std::abs(a.green() - b.green()) > 22 || std::abs(a.blue() - b.blue()) > 26) ++far;
      }
    QCOMPARE(far, 0);
  }

  void exportButtonAsksFormatThenFile() {
    Shown shown(1);
    TChrtFrm& frame = shown.frame;
    QTemporaryDir folder;
    QString askedFilter;
    // Replaces the file dialog; it records the filter it is asked with and answers a path with the
    // given suffix.
    frame.SetExportFileChooser([&](const QString& filter, const QString& suffix) {
      askedFilter = filter;
      return folder.filePath(QStringLiteral("picture.") + suffix);
    });
    WhenModal([](TExprtDlg& dialog) {
      // BMP is the format chosen when the dialog opens.
      QVERIFY(Child<QRadioButton>(dialog, "BmpRdBtn")->isChecked());
      ClickRadio(Child<QRadioButton>(dialog, "JpegRdBtn"));
      Click(dialog, "OKBtn");
    });
    Click(frame, "ExprtBtn");
    QCOMPARE(askedFilter, QStringLiteral("JPEG files (*.jpg *.jpeg)"));
    QVERIFY(QImage(folder.filePath(QStringLiteral("picture.jpg"))).width() > 0);
  }

  void exportThatCannotWriteSaysSo() {
    Shown shown(1);
    TChrtFrm& frame = shown.frame;
    ScriptedPrompter prompter;
    frame.SetPrompter(&prompter);
    QTemporaryDir folder;
    // The folder "missing" does not exist, so the write fails.
    const QString path = folder.filePath(QStringLiteral("missing/chart.gif"));
    QVERIFY(!frame.ExportTo(path, ExportFormat::Gif));
    QCOMPARE(prompter.Messages().size(), std::size_t{1});
    QCOMPARE(prompter.Messages()[0].text, "Cannot write the chart picture " + path.toStdString());
  }

  void printsToAPdfPrinter() {
    Shown shown(2);
    QTemporaryDir folder;
    // A PDF printer writes to a file, so printing runs without a real printer. A size over 1000
    // bytes shows something was drawn.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageOrientation(QPageLayout::Landscape);
    printer.setOutputFileName(folder.filePath(QStringLiteral("print.pdf")));
    shown.frame.PrintTo(&printer);
    QVERIFY(QFileInfo(folder.filePath(QStringLiteral("print.pdf"))).size() > 1000);
    // The PDF is kept next to the other pictures only when QUILLET_CHART_PICTURES is set.
    if (const QString pictures = qEnvironmentVariable("QUILLET_CHART_PICTURES"); !pictures.isEmpty()) {
      QDir().mkpath(pictures);
      QFile::copy(folder.filePath(QStringLiteral("print.pdf")), pictures + QStringLiteral("/print.pdf"));
    }
  }

  void aPrintedPageIsTheScreenChartScaledUp() {
    // The page of an A4 landscape sheet at 300 dots per inch, and the same page at the screen's
    // 96: the fonts must grow with the lines, so that the large page, brought down to the small
    // one's size, looks the same.
    Shown shown;
    TChrtFrm& frame = shown.frame;
    frame.SetReactionText("(26-FE-56(N,TOT),,SIG)");
    AddCurves(frame, 2);
    const QSize a4(3508, 2480);
    QImage page = Page(a4, 300);
    {
      QPainter painter(&page);
      frame.PaintPage(painter, page.size());
    }
    const int width = frame.Plot()->width();
    // The same page shape at screen size. A 1000 px wide plot gives 1000 × 2480 / 3508 ≈ 707 px
    // height.
    QImage screen = Page(QSize(width, qRound(width * 2480.0 / 3508)), 96);
    {
      QPainter painter(&screen);
      frame.PaintPage(painter, screen.size());
    }
    // Brought down to the screen size, the 300 dpi page may differ from the 96 dpi one by under 6
    // steps per channel on average.
    const QImage reduced = page.scaled(screen.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const double difference = MeanDifference(reduced, screen);
    QVERIFY2(difference < 6, qPrintable(QString::number(difference)));
    // The chart fills the page.
    const QRect ink = InkBounds(page.scaled(page.size() / 4));
    QVERIFY2(ink.width() > page.width() / 4 * 0.9 && ink.height() > page.height() / 4 * 0.9,
             qPrintable(QStringLiteral("%1x%2").arg(ink.width()).arg(ink.height())));
  }

  void printButtonOpensALandscapePreview() {
    Shown shown(1);
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    WhenModal([&](QPrintPreviewDialog& dialog) {
      // The orientation is read from the preview's printer before the preview is closed.
      orientation = dialog.printer()->pageLayout().orientation();
      dialog.reject();
    });
    Click(shown.frame, "PrntBtn");
    QCOMPARE(orientation, QPageLayout::Landscape);
  }

  void printButtonOpensThePreview() {
    Shown shown(1);
    QString title;
    // Any modal dialog matches here, so the preview's title is checked.
    WhenModal([&](QDialog& dialog) {
      title = dialog.windowTitle();
      dialog.reject();
    });
    Click(shown.frame, "PrntBtn");
    QCOMPARE(title, QStringLiteral("Chart Preview and Print"));
  }

  void backgroundFromAFileIsSavedAndShown() {
    Shown shown(1);
    TChrtFrm& frame = shown.frame;
    QTemporaryDir folder;
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(QColor(200, 220, 240));
    const QString source = folder.filePath(QStringLiteral("pictures/graph.png"));
    QDir().mkpath(folder.filePath(QStringLiteral("pictures")));
    QVERIFY(picture.save(source));
    // ImageCatalog is where the file chooser starts. After a load, it becomes the folder of the
    // chosen picture.
    TSettings settings;
    settings.ImageCatalog = folder.path().toStdString();
    frame.SetSettings(&settings);
    frame.SetBackgroundFile(folder.filePath(QStringLiteral("Img.bmp")).toStdString());
    WhenModal([&](TImgLdDlg& dialog) {
      QString startedIn;
      // Replaces the file dialog; it records the start folder and answers the picture written
      // above.
      dialog.SetImageFileChooser([&](const QString& start, const QString&) {
        startedIn = start;
        return source;
      });
      Click(dialog, "LdImgBtn");
      QCOMPARE(startedIn, folder.path());
      QCOMPARE(dialog.Picture().size(), QSize(40, 30));
      Click(dialog, "OKBtn");
    });
    Click(frame, "BkgrndBtn");
    QVERIFY(frame.HasBackground());
    // The background is written to the file set earlier, at the picture's own size.
    QCOMPARE(QImage(folder.filePath(QStringLiteral("Img.bmp"))).size(), QSize(40, 30));
    QCOMPARE(settings.ImageCatalog, folder.filePath(QStringLiteral("pictures")).toStdString());
  }

  void backgroundFileThatCannotBeReadSaysSo() {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("broken.bmp"));
    // Text under a picture's name cannot be decoded, so loading fails with one message and the
    // picture stays null.
    quillet::testing::WriteFile(path, "not a picture");
    ScriptedPrompter prompter;
    TImgLdDlg dialog(nullptr, &prompter);
    QVERIFY(!dialog.LoadFile(path));
    QCOMPARE(prompter.Messages().size(), std::size_t{1});
    QVERIFY(dialog.Picture().isNull());
  }

  void backgroundFromTheClipboardKeepsItsAlpha() {
    TImgLdDlg dialog(nullptr, nullptr);
    // With nothing on the clipboard, pasting fails.
    QGuiApplication::clipboard()->clear();
    QVERIFY(!dialog.PasteFromClipboard());
    QImage picture(2, 1, QImage::Format_ARGB32);
    picture.fill(QColor(10, 20, 30));
    auto* mime = new QMimeData;
    mime->setImageData(picture);
    QByteArray alpha("\x02\x00\x00\x00\x40\x80", 6);
    mime->setData(QStringLiteral("application/x-qt-windows-mime;value=\"G32 Bitmap32 Alpha Channel\""), alpha);
    // The clipboard takes ownership of the MIME data.
    QGuiApplication::clipboard()->setMimeData(mime);
    // Alpha values from the extra clipboard format replace those of the plain image, pixel by
    // pixel.
    QVERIFY(dialog.PasteFromClipboard());
    QCOMPARE(qAlpha(dialog.Picture().pixel(0, 0)), 0x40);
    QCOMPARE(qAlpha(dialog.Picture().pixel(1, 0)), 0x80);
  }

  void dataChartOffersTheChartOnceBothAxesAreChosen() {
    TDataSheet sheet;
    const std::vector<std::vector<std::string>> cells = {
        {"EN", "DATA", "DATA-ERR"}, {"MEV", "B", "PER-CENT"}, {"1.", "2.", "10."}, {"2.", "4.", "5."}, {"3.", "3.", ""}};
    // Sheet cells are addressed from 1. The rows hold names, units, then three data rows, the last
    // one without an error.
    for (std::size_t r = 0; r < cells.size(); ++r)
      for (std::size_t c = 0; c < cells[r].size(); ++c)
        sheet.SetCell(static_cast<int>(r + 1), static_cast<int>(c + 1), cells[r][c]);
    ScriptedPrompter prompter;
    TDtChrtDlg dialog(sheet, prompter, nullptr);
    dialog.Chart().SetReactionText("(26-FE-56(N,TOT),,SIG)");
    dialog.show();
    auto* chart = Child<QPushButton>(dialog, "ChrtBtn");
    // The chart button stays off until both an X and a Y column are chosen.
    QVERIFY(!chart->isEnabled());
    Choose(Child<QComboBox>(dialog, "XCmbBx"), QStringLiteral("EN"));
    QVERIFY(!chart->isEnabled());
    Choose(Child<QComboBox>(dialog, "YCmbBx"), QStringLiteral("DATA"));
    Choose(Child<QComboBox>(dialog, "YErrCmbBx"), QStringLiteral("DATA-ERR"));
    QVERIFY(chart->isEnabled());
    // Stale stays true until the chart is redrawn from the current choices.
    QVERIFY(dialog.Stale());
    chart->click();
    QVERIFY(!dialog.Stale());
    const auto& series = dialog.Chart().Model().Series();
    QCOMPARE(series.size(), std::size_t{2});
    QCOMPARE(series[0].points.size(), std::size_t{3});
    // The row with an empty error has no bar, so three points give two bars. The first bar is 2
    // less 10 per cent: 1.8.
    QCOMPARE(series[1].points.size(), std::size_t{2});
    QCOMPARE(series[1].points[0].low, 1.8);
    QCOMPARE(dialog.Chart().Model().ReactionText(), std::string("(26-FE-56(N,TOT),,SIG)"));
    // The left title combines the name and unit rows: "DATA (B)".
    QCOMPARE(dialog.Chart().AxisRects()[0]->axis(QCPAxis::atLeft)->label(), QStringLiteral("DATA (B)"));
    Child<QPushButton>(dialog, "OptBtn")->click();
    // The blank error choice drops the error series, so only the data curve remains.
    Choose(Child<QComboBox>(dialog, "YErrCmbBx"), QString(5, QLatin1Char(' ')));
    QVERIFY(dialog.Stale());
    chart->click();
    QCOMPARE(dialog.Chart().Model().Series().size(), std::size_t{1});
    QVERIFY(prompter.Messages().empty());
  }

  void dataPlottingDeleteCurvesEmptiesTheChart() {
    const RealTable real = LoadTable("entries/13731.txt", "002");
    const DataIndex index = BuildDataIndex(real.lines);
    ScriptedPrompter prompter;
    TNewGrphDlg dialog(real.lines, index, QStringLiteral("/some/folder/13731.txt"), prompter, nullptr);
    // The label shows the file's name without its folder.
    QCOMPARE(Child<QLabel>(dialog, "FlNmLbl")->text(), QStringLiteral("13731.txt"));
    testing_support::PlotTable(dialog.Chart(), real.lines, real.table, {1, 2, 3, 0});
    QCOMPARE(dialog.Chart().Model().CurveCount(), 1);
    Click(dialog, "DelCrvBtn");
    // "Delete Curves" empties both the model and the curve list.
    QCOMPARE(dialog.Chart().Model().CurveCount(), 0);
    QCOMPARE(Child<QListWidget>(dialog, "SrsLst")->count(), 0);
  }

  void realCrossSectionLogLog() {
    const RealTable real = LoadTable("entries/13731.txt", "002");
    Shown shown;
    TChrtFrm& frame = shown.frame;
    frame.SetReactionText(real.table.Reaction);
    frame.SetStatusText(real.table.Status);
    testing_support::PlotTable(frame, real.lines, real.table, {1, 2, 3, 0});
    QCOMPARE(frame.Model().CurveCount(), 1);
    // Every table row becomes one point of the single curve.
    QCOMPARE(static_cast<int>(frame.Model().Series()[0].points.size()), real.table.Rows);
    Child<QCheckBox>(frame, "LogXChkBx")->click();
    Child<QCheckBox>(frame, "LogYChkBx")->click();
    // After the log-log switch, the abscissa range starts above zero.
    QVERIFY(Bottom(frame).lower > 0);
    QCOMPARE(frame.AxisRects()[0]->axis(QCPAxis::atLeft)->label(), QStringLiteral("DATA (B)"));
    QCOMPARE(frame.AxisRects()[0]->axis(QCPAxis::atBottom)->label(), QStringLiteral("EN (EV)"));
    KeepPicture(frame, QStringLiteral("cross-section-log-log.png"));
  }

  void realAngularDistributionByEnergy() {
    const RealTable real = LoadTable("corpus/12749.txt", "003");
    Shown shown;
    TChrtFrm& frame = shown.frame;
    frame.SetReactionText(real.table.Reaction);
    testing_support::PlotTable(frame, real.lines, real.table, {2, 3, 4, 1});
    std::set<double> energies;
    // A row can span several lines, so each row is found by its first line. Field 1 gives its
    // energy.
    for (int row = 1; row <= real.table.Rows; ++row)
      energies.insert(DataFieldValue(real.lines, real.table.FirstDataLine + (row - 1) * real.table.LinesPerRow, 1).value);
    // One curve per distinct energy at least, so the check uses ≥.
    QVERIFY(frame.Model().CurveCount() >= static_cast<int>(energies.size()));
    QCOMPARE(frame.Model().Series()[0].title.substr(0, 5), std::string("EN: 4"));
    // 5 per cent errors: the bar of the first point spans 0.95 to 1.05 of its value.
    const ChartPoint& bar = frame.Model().Series()[1].points.front();
    QVERIFY(std::abs(bar.high - bar.low - 0.1 * bar.y) < 1e-9);
    Child<QCheckBox>(frame, "LogYChkBx")->click();
    KeepPicture(frame, QStringLiteral("angular-distribution.png"));
    ClickRadio(Child<QRadioButton>(frame, "MltAxRdBtn"));
    // Multiple axes give exactly one band per curve.
    QCOMPARE(static_cast<int>(frame.AxisRects().size()), frame.Model().CurveCount());
  }
};

// QTEST_MAIN supplies main with a QApplication. The moc file is included because the Q_OBJECT
// class is declared in this file.
QTEST_MAIN(ChartViewTest)
#include "chart_view_test.moc"
