// The tick labels of the chart's axes: QCustomPlot tickers that write their labels in the axis's
// value format ("0.#####", '#.0"x10"E+0', ...), with a fixed step when the user set an increment,
// and the "x10E-3" of the exponent formats shown as "×10⁻³". The chart view sets one on every
// axis it styles.
#pragma once

#include <QString>

#include <qcustomplot.h>

#include <string>

#include "charts/chart_axes.h"

namespace quillet {

// The label of a value in a value format, exponents as superscripts.
QString AxisLabel(const std::string& valueFormat, double value);

// Styles an axis: scale type, ticker (about tickCount labelled ticks), minor ticks and the minor grid.
void ApplyAxisStyle(QCPAxis* axis, const AxisStyle& style, int tickCount = 6);

}  // namespace quillet
