/*
 * Writes the Y value of each point of its graphs as text on the plot's "overlay" layer. It draws
 * graph by graph, clipped to each graph's axis rectangle in the graph's pen colour. It counts the
 * labels it writes in drawn_.
 */
#include "charts/widgets/ValueLabels.h"

#include "charts/chart_number.h"

namespace quillet {

ValueLabels::ValueLabels(QCustomPlot* plot) : QCPLayerable(plot, QStringLiteral("overlay")) {}

void ValueLabels::applyDefaultAntialiasingHint(QCPPainter* painter) const { painter->setAntialiasing(true); }

void ValueLabels::draw(QCPPainter* painter) {
  // Reset on every draw, so the count covers only the latest replot.
  drawn_ = 0;
  QFont font = mParentPlot->font();
  font.setPointSizeF(font.pointSizeF() * 0.8);
  painter->setFont(font);
  const QFontMetrics metrics(font);
  for (QCPGraph* graph : graphs_) {
    if (graph == nullptr || !graph->visible()) continue;
    QCPAxis* keyAxis = graph->keyAxis();
    QCPAxis* valueAxis = graph->valueAxis();
    const QRect clip = keyAxis->axisRect()->rect();
    // Saved and restored around each graph so one graph's clip and pen do not carry over to the
    // next.
    painter->save();
    painter->setClipRect(clip);
    painter->setPen(graph->pen().color());
    const QCPRange range = keyAxis->range();
    // With expandedRange false, the walk covers only points whose keys lie inside the visible key
    // range.
    auto it = graph->data()->findBegin(range.lower, false);
    const auto end = graph->data()->findEnd(range.upper, false);
    // Starts far to the left so the first label of each graph always passes the overlap check.
    double lastRight = -1e9;
    for (; it != end; ++it) {
      const double x = keyAxis->coordToPixel(it->key);
      const double y = valueAxis->coordToPixel(it->value);
      if (!clip.contains(QPoint(static_cast<int>(x), static_cast<int>(y)))) continue;
      const QString text = QString::fromStdString(FormatChartNumber(it->value));
      const int width = metrics.horizontalAdvance(text);
      const double left = x - width / 2.0;
      // Keys run in ascending order, so only the previous label can overlap. For 30 px labels at x
      // 100 and 120, the first spans 85 to 115 and the second would start at 105, below 119, so it
      // is skipped.
      if (left < lastRight + 4) continue;
      painter->drawText(QPointF(left, y - 6), text);
      lastRight = left + width;
      ++drawn_;
    }
    painter->restore();
  }
}

}  // namespace quillet
