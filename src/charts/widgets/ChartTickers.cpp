/*
 * Builds QCustomPlot axis tickers whose labels come from the axis style's value format through
 * FormatFloat, and applies a style to an axis. AxisLabel formats one value and rewrites an
 * "x10E±n" exponent part as "×10" followed by superscript digits, dropping a bare "1" or "1.0…"
 * mantissa. The linear FormatTicker and the logarithmic FormatLogTicker both call AxisLabel for
 * each tick label. ApplyAxisStyle chooses one of the two tickers by style.logarithmic and sets the
 * axis scale type from the same flag, so the ticker and the scale always agree; it also copies the
 * minor-tick and minor-grid settings onto the axis.
 */
#include "charts/widgets/ChartTickers.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

#include "charts/chart_number.h"

namespace quillet {

namespace {

// Turns the text of a signed exponent into superscripts. A '-' becomes the character 0x207B, each
// digit indexes kSuperscripts by its value, and any other character is dropped. For example, "-3"
// gives "⁻³".
QString Superscript(const QString& digits) {
  static const QString kSuperscripts = QStringLiteral("⁰¹²³⁴⁵⁶⁷⁸⁹");
  QString out;
  for (QChar c : digits) {
    if (c == QLatin1Char('-')) out += QChar(0x207B);
    else if (c.isDigit()) out += kSuperscripts[c.digitValue()];
  }
  return out;
}

// Linear ticker holding a copy of the axis style taken at construction, so a changed style takes
// effect only when ApplyAxisStyle builds a new ticker.
class FormatTicker : public QCPAxisTicker {
 public:
  explicit FormatTicker(AxisStyle style) : style_(std::move(style)) {}

 protected:
  double getTickStep(const QCPRange& range) override {
    // The user's increment is the step only while it gives fewer than 1000 steps over the visible
    // range. Range 0..50 with increment 0.1 gives 500 steps and is kept, while 0..500 gives 5000
    // and falls back to the automatic step. An increment of 0 or less always uses the automatic
    // step.
    if (style_.increment > 0 && range.size() / style_.increment < 1000) return style_.increment;
    return QCPAxisTicker::getTickStep(range);
  }
  // Every major interval gets style_.minorTicks sub-ticks, whatever the step.
  int getSubTickCount(double) override { return style_.minorTicks; }
  QString getTickLabel(double tick, const QLocale&, QChar, int) override {
    // Ticks computed as sums of steps are near zero rather than zero.
    if (std::abs(tick) < 1e-12 * std::max(1.0, std::abs(style_.increment))) tick = 0;
    return AxisLabel(style_.valueFormat, tick);
  }

 private:
  AxisStyle style_;
};

// Logarithmic counterpart: its base and sub-tick count are set by ApplyAxisStyle, and only the
// label text is overridden here.
class FormatLogTicker : public QCPAxisTickerLog {
 public:
  explicit FormatLogTicker(AxisStyle style) : style_(std::move(style)) {}

 protected:
  QString getTickLabel(double tick, const QLocale&, QChar, int) override { return AxisLabel(style_.valueFormat, tick); }

 private:
  AxisStyle style_;
};

}  // namespace

// Only the first exponent match is rewritten. If FormatFloat gives "1.0x10E+3", the capture is "3"
// and the text becomes "1.0×10³"; kOneTimes then strips "1.0×", leaving "10³". "2.5x10E-4" becomes
// "2.5×10⁻⁴" and keeps its mantissa.
QString AxisLabel(const std::string& valueFormat, double value) {
  QString text = QString::fromStdString(FormatFloat(valueFormat, value));
  static const QRegularExpression kTimesTen(QStringLiteral("x10E\\+?(-?\\d+)"));
  const QRegularExpressionMatch match = kTimesTen.match(text);
  if (!match.hasMatch()) return text;
  text.replace(match.capturedStart(), match.capturedLength(), QStringLiteral("×10") + Superscript(match.captured(1)));
  // A power of ten alone reads better without its mantissa: "10³" rather than "1.0×10³".
  static const QRegularExpression kOneTimes(QStringLiteral("^1(\\.0*)?×"));
  text.remove(kOneTimes);
  return text;
}

// A new ticker is made on each call, so a changed style or tickCount shows only after this runs
// again. tickCount is handed to the ticker as its target number of labelled ticks.
void ApplyAxisStyle(QCPAxis* axis, const AxisStyle& style, int tickCount) {
  QSharedPointer<QCPAxisTicker> ticker;
  if (style.logarithmic) {
    auto log = QSharedPointer<FormatLogTicker>::create(style);
    log->setLogBase(style.logBase);
    log->setSubTickCount(style.minorTicks);
    ticker = log;
  } else {
    ticker = QSharedPointer<FormatTicker>::create(style);
  }
  ticker->setTickCount(tickCount);
  axis->setScaleType(style.logarithmic ? QCPAxis::stLogarithmic : QCPAxis::stLinear);
  axis->setTicker(ticker);
  // Sub-ticks are drawn only when the style asks for at least one.
  axis->setSubTicks(style.minorTicks > 0);
  axis->grid()->setSubGridVisible(style.minorGrid);
  // The minor-grid pen is fixed as light grey, cosmetic width 0 and dotted; only its visibility
  // follows the style.
  axis->grid()->setSubGridPen(QPen(QColor(192, 192, 192), 0, Qt::DotLine));
}

}  // namespace quillet
