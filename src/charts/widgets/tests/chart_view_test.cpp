// The chart view TChrtFrm and its dialogs driven by object name: logarithmic scales, "Multiple
// Axes", the zoom buttons, "Show Values", the curve list, the marker cursor and the callout,
// "Scale of Axes", the export formats (files in a temporary folder), printing to a PDF printer and
// "Load Background"; and the charts of two real tables, kept as pictures when
// QUILLET_CHART_PICTURES names a folder.
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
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
  for (int c = 0; c < curves; ++c) {
    sink.AdvanceColourCursor();
    sink.AddCurveSeries("C" + std::to_string(c + 1));
    if (errors) sink.AddYErrorSeries("DATA-ERR(C" + std::to_string(c + 1) + ")");
    for (int i = 0; i < points; ++i) {
      const double y = (c + 1) * (i + 1.0);
      sink.AddLinePoint(i, y);
      if (errors) sink.AddYErrorBar(i, y * 0.9, y * 1.1);
    }
  }
  sink.FinishCurves(false, errors);
}

struct Shown {
  TChrtFrm frame;
  explicit Shown(int curves = 0) {
    frame.resize(1000, 700);
    frame.show();
    if (!QTest::qWaitForWindowExposed(&frame)) qFatal("chart not shown");
    if (curves > 0) AddCurves(frame, curves);
    frame.Plot()->replot();
  }
};

QCPRange Bottom(TChrtFrm& frame) { return frame.AxisRects()[0]->axis(QCPAxis::atBottom)->range(); }
QCPRange Left(TChrtFrm& frame, int band = 0) {
  return frame.AxisRects()[static_cast<std::size_t>(band)]->axis(QCPAxis::atLeft)->range();
}

struct RealTable {
  MemoryLines lines;
  TSubInfRec table;
};

RealTable LoadTable(const std::string& relative, const std::string& subentry) {
  const TextFileResult file = ReadTextFile((testing_support::ExforDir() / relative).string());
  if (!file.ok) qFatal("cannot read %s", relative.c_str());
  RealTable real{MemoryLines::FromText(file.bytes), {}};
  for (const TSubInfRec& record : BuildDataIndex(real.lines))
    if (record.SubentNo == subentry) real.table = record;
  if (real.table.Rows == 0) qFatal("no table %s in %s", subentry.c_str(), relative.c_str());
  return real;
}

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
  void axisLabelsWriteExponentsAsPowers() {
    QCOMPARE(AxisLabel("#.0\"x10\"E+0##", 0.0015), QStringLiteral("1.5×10⁻³"));
    QCOMPARE(AxisLabel("#.0\"x10\"E+0##", 1000), QStringLiteral("10³"));
    QCOMPARE(AxisLabel("#.0\"x10\"E+0##", 1e12), QStringLiteral("10¹²"));
    QCOMPARE(AxisLabel("0.#####", 2.5), QStringLiteral("2.5"));
  }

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
    QVERIFY(Left(frame).lower > 0);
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
    Child<QCheckBox>(frame, "LogXChkBx")->click();
    QCOMPARE(frame.AxisRects()[0]->axis(QCPAxis::atBottom)->scaleType(), QCPAxis::stLinear);
  }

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
    QCOMPARE(rects[1]->axis(QCPAxis::atLeft)->basePen().color(), QColor(0, 0, 255));
    // The line, the carrier of the error bars and the bars.
    QCOMPARE(rects[0]->plottables().size(), 3);
    ClickRadio(Child<QRadioButton>(frame, "SnglAxRdBtn"));
    QCOMPARE(frame.AxisRects().size(), std::size_t{1});
    QCOMPARE(frame.AxisRects()[0]->plottables().size(), 9);
  }

  void multipleAxesWithOneCurveChangesNothing() {
    Shown shown(1);
    TChrtFrm& frame = shown.frame;
    const QCPRange before = Left(frame);
    ClickRadio(Child<QRadioButton>(frame, "MltAxRdBtn"));
    QCOMPARE(frame.AxisRects().size(), std::size_t{1});
    QCOMPARE(Left(frame), before);
  }

  void zoomButtonsAndOriginalScale() {
    Shown shown(2);
    TChrtFrm& frame = shown.frame;
    const QCPRange x = Bottom(frame);
    const QCPRange y = Left(frame);
    frame.SelectPoint(0, 2);
    QVERIFY(frame.CalloutVisible());
    Click(frame, "ZmInBtn");
    QVERIFY(Bottom(frame).size() < x.size());
    QVERIFY(Left(frame).size() < y.size());
    QVERIFY(!frame.CalloutVisible());
    QCOMPARE(frame.CalloutText(), QString());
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
    frame.MoveMarkerTo(-100, 3);
    QCOMPARE(Child<QLabel>(frame, "XValLbl")->text(), QStringLiteral("-100.000"));
    Click(frame, "ZmInBtn");
    const QCPRange x = Bottom(frame);
    QVERIFY(frame.MarkerCursor().has_value());
    QCOMPARE(frame.MarkerCursor()->x, (x.lower + x.upper) / 2);
    QCOMPARE(Child<QLabel>(frame, "XValLbl")->text(), QString::fromStdString(FormatChartNumber((x.lower + x.upper) / 2)));
  }

  void showValuesLabelsCurvesOnly() {
    Shown shown(2);
    TChrtFrm& frame = shown.frame;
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
    QCOMPARE(list->count(), 4);
    QCOMPARE(list->item(2)->text(), QStringLiteral("C2"));
    QCOMPARE(list->item(3)->foreground().color(), QColor(0, 0, 255));
    QCOMPARE(Child<QLabel>(frame, "FrstPntLbl")->text(), QStringLiteral("0.000,  1.000"));
    list->setCurrentRow(3);
    emit list->itemClicked(list->item(3));
    QCOMPARE(Child<QGroupBox>(frame, "StatGrpBx")->title(), QStringLiteral("Statistic Information C2"));
    QCOMPARE(Child<QLabel>(frame, "LstPntLbl")->text(), QStringLiteral("4.000,  10.000"));
    QVERIFY(Child<QPlainTextEdit>(frame, "StatMm")->toPlainText().startsWith(QStringLiteral("Number of values: 5\n")));
    frame.SetColourChooser([](const QColor&) { return std::optional<QColor>(QColor(10, 20, 30)); });
    emit list->itemDoubleClicked(list->item(3));
    const auto& series = frame.Model().Series();
    QCOMPARE(series[2].colour, (Rgb{10, 20, 30}));
    QCOMPARE(series[3].colour, (Rgb{10, 20, 30}));
    QCOMPARE(series[0].colour, (Rgb{255, 0, 0}));
    QCOMPARE(list->item(3)->foreground().color(), QColor(10, 20, 30));
  }

  void calloutShowsThePointValues() {
    Shown shown(1);
    TChrtFrm& frame = shown.frame;
    frame.SelectPoint(0, 1);
    QVERIFY(frame.CalloutVisible());
    QCOMPARE(frame.CalloutText(), QStringLiteral("X Value: 1.000\rY Value: 2.000"));
    Child<QCheckBox>(frame, "LogYChkBx")->click();
    QVERIFY(!frame.CalloutVisible());
  }

  void scaleDialogSkipsFieldsThatAreNoNumbers() {
    Shown shown(1);
    TChrtFrm& frame = shown.frame;
    const QCPRange y = Left(frame);
    WhenModal([](TAxSclDlg& dialog) {
      Type(Child<QLineEdit>(dialog, "YMaxEdt"), QStringLiteral("abc"));
      Type(Child<QLineEdit>(dialog, "YMinEdt"), QStringLiteral("0.5"));
      Type(Child<QLineEdit>(dialog, "XMaxEdt"), QStringLiteral("8"));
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
    QVERIFY(file.read(5) == "%PDF-");
  }

  void exportedGifHasTheChartsPixels() {
    Shown shown(2);
    TChrtFrm& frame = shown.frame;
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("chart.gif"));
    QVERIFY(frame.ExportTo(path, ExportFormat::Gif));
    const QImage gif(path);
    const QImage png = frame.Plot()->toPixmap().toImage();
    QCOMPARE(gif.size(), png.size());
    // Colours come through exactly or, for pictures of more than 256 colours, within one step of
    // the fixed palette.
    int far = 0;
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
    frame.SetExportFileChooser([&](const QString& filter, const QString& suffix) {
      askedFilter = filter;
      return folder.filePath(QStringLiteral("picture.") + suffix);
    });
    WhenModal([](TExprtDlg& dialog) {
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
    const QString path = folder.filePath(QStringLiteral("missing/chart.gif"));
    QVERIFY(!frame.ExportTo(path, ExportFormat::Gif));
    QCOMPARE(prompter.Messages().size(), std::size_t{1});
    QCOMPARE(prompter.Messages()[0].text, "Cannot write the chart picture " + path.toStdString());
  }

  void printsWithinTheMargins() {
    Shown shown(2);
    QTemporaryDir folder;
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(folder.filePath(QStringLiteral("print.pdf")));
    shown.frame.PrintTo(&printer);
    QVERIFY(QFileInfo(folder.filePath(QStringLiteral("print.pdf"))).size() > 1000);
  }

  void printButtonOpensThePreview() {
    Shown shown(1);
    QString title;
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
    TSettings settings;
    settings.ImageCatalog = folder.path().toStdString();
    frame.SetSettings(&settings);
    frame.SetBackgroundFile(folder.filePath(QStringLiteral("Img.bmp")).toStdString());
    WhenModal([&](TImgLdDlg& dialog) {
      QString startedIn;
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
    QCOMPARE(QImage(folder.filePath(QStringLiteral("Img.bmp"))).size(), QSize(40, 30));
    QCOMPARE(settings.ImageCatalog, folder.filePath(QStringLiteral("pictures")).toStdString());
  }

  void backgroundFileThatCannotBeReadSaysSo() {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("broken.bmp"));
    quillet::testing::WriteFile(path, "not a picture");
    ScriptedPrompter prompter;
    TImgLdDlg dialog(nullptr, &prompter);
    QVERIFY(!dialog.LoadFile(path));
    QCOMPARE(prompter.Messages().size(), std::size_t{1});
    QVERIFY(dialog.Picture().isNull());
  }

  void backgroundFromTheClipboardKeepsItsAlpha() {
    TImgLdDlg dialog(nullptr, nullptr);
    QGuiApplication::clipboard()->clear();
    QVERIFY(!dialog.PasteFromClipboard());
    QImage picture(2, 1, QImage::Format_ARGB32);
    picture.fill(QColor(10, 20, 30));
    auto* mime = new QMimeData;
    mime->setImageData(picture);
    QByteArray alpha("\x02\x00\x00\x00\x40\x80", 6);
    mime->setData(QStringLiteral("application/x-qt-windows-mime;value=\"G32 Bitmap32 Alpha Channel\""), alpha);
    QGuiApplication::clipboard()->setMimeData(mime);
    QVERIFY(dialog.PasteFromClipboard());
    QCOMPARE(qAlpha(dialog.Picture().pixel(0, 0)), 0x40);
    QCOMPARE(qAlpha(dialog.Picture().pixel(1, 0)), 0x80);
  }

  void dataChartOffersTheChartOnceBothAxesAreChosen() {
    TDataSheet sheet;
    const std::vector<std::vector<std::string>> cells = {
        {"EN", "DATA", "DATA-ERR"}, {"MEV", "B", "PER-CENT"}, {"1.", "2.", "10."}, {"2.", "4.", "5."}, {"3.", "3.", ""}};
    for (std::size_t r = 0; r < cells.size(); ++r)
      for (std::size_t c = 0; c < cells[r].size(); ++c)
        sheet.SetCell(static_cast<int>(r + 1), static_cast<int>(c + 1), cells[r][c]);
    ScriptedPrompter prompter;
    TDtChrtDlg dialog(sheet, prompter, nullptr);
    dialog.Chart().SetReactionText("(26-FE-56(N,TOT),,SIG)");
    dialog.show();
    auto* chart = Child<QPushButton>(dialog, "ChrtBtn");
    QVERIFY(!chart->isEnabled());
    Choose(Child<QComboBox>(dialog, "XCmbBx"), QStringLiteral("EN"));
    QVERIFY(!chart->isEnabled());
    Choose(Child<QComboBox>(dialog, "YCmbBx"), QStringLiteral("DATA"));
    Choose(Child<QComboBox>(dialog, "YErrCmbBx"), QStringLiteral("DATA-ERR"));
    QVERIFY(chart->isEnabled());
    QVERIFY(dialog.Stale());
    chart->click();
    QVERIFY(!dialog.Stale());
    const auto& series = dialog.Chart().Model().Series();
    QCOMPARE(series.size(), std::size_t{2});
    QCOMPARE(series[0].points.size(), std::size_t{3});
    QCOMPARE(series[1].points.size(), std::size_t{2});
    QCOMPARE(series[1].points[0].low, 1.8);
    QCOMPARE(dialog.Chart().Model().ReactionText(), std::string("(26-FE-56(N,TOT),,SIG)"));
    QCOMPARE(dialog.Chart().AxisRects()[0]->axis(QCPAxis::atLeft)->label(), QStringLiteral("DATA, B"));
    Child<QPushButton>(dialog, "OptBtn")->click();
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
    QCOMPARE(Child<QLabel>(dialog, "FlNmLbl")->text(), QStringLiteral("13731.txt"));
    testing_support::PlotTable(dialog.Chart(), real.lines, real.table, {1, 2, 3, 0});
    QCOMPARE(dialog.Chart().Model().CurveCount(), 1);
    Click(dialog, "DelCrvBtn");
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
    QCOMPARE(static_cast<int>(frame.Model().Series()[0].points.size()), real.table.Rows);
    Child<QCheckBox>(frame, "LogXChkBx")->click();
    Child<QCheckBox>(frame, "LogYChkBx")->click();
    QVERIFY(Bottom(frame).lower > 0);
    QCOMPARE(frame.AxisRects()[0]->axis(QCPAxis::atLeft)->label(), QStringLiteral("DATA, B"));
    QCOMPARE(frame.AxisRects()[0]->axis(QCPAxis::atBottom)->label(), QStringLiteral("EN, EV"));
    KeepPicture(frame, QStringLiteral("cross-section-log-log.png"));
  }

  void realAngularDistributionByEnergy() {
    const RealTable real = LoadTable("corpus/12749.txt", "003");
    Shown shown;
    TChrtFrm& frame = shown.frame;
    frame.SetReactionText(real.table.Reaction);
    testing_support::PlotTable(frame, real.lines, real.table, {2, 3, 4, 1});
    std::set<double> energies;
    for (int row = 1; row <= real.table.Rows; ++row)
      energies.insert(DataFieldValue(real.lines, real.table.FirstDataLine + (row - 1) * real.table.LinesPerRow, 1).value);
    QVERIFY(frame.Model().CurveCount() >= static_cast<int>(energies.size()));
    QCOMPARE(frame.Model().Series()[0].title.substr(0, 5), std::string("EN: 4"));
    // 5 per cent errors: the bar of the first point spans 0.95 to 1.05 of its value.
    const ChartPoint& bar = frame.Model().Series()[1].points.front();
    QVERIFY(std::abs(bar.high - bar.low - 0.1 * bar.y) < 1e-9);
    Child<QCheckBox>(frame, "LogYChkBx")->click();
    KeepPicture(frame, QStringLiteral("angular-distribution.png"));
    ClickRadio(Child<QRadioButton>(frame, "MltAxRdBtn"));
    QCOMPARE(static_cast<int>(frame.AxisRects().size()), frame.Model().CurveCount());
  }
};

QTEST_MAIN(ChartViewTest)
#include "chart_view_test.moc"
