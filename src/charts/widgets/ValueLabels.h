// The value labels of "Show Values": a layer of the chart that writes the Y value above every
// visible point of the graphs it is given, leaving out a label that would overlap the one before
// it, so that a curve of thousands of points stays readable and quick to draw.
#pragma once

#include <qcustomplot.h>

#include <vector>

namespace quillet {

class ValueLabels : public QCPLayerable {
  Q_OBJECT

 public:
  explicit ValueLabels(QCustomPlot* plot);
  // The graphs whose points get labels; the list is the chart view's, cleared on every rebuild.
  void SetGraphs(std::vector<QCPGraph*> graphs) { graphs_ = std::move(graphs); }
  // How many labels the last drawing wrote (for the tests).
  int DrawnCount() const { return drawn_; }

 protected:
  void applyDefaultAntialiasingHint(QCPPainter* painter) const override;
  void draw(QCPPainter* painter) override;

 private:
  std::vector<QCPGraph*> graphs_;
  int drawn_ = 0;
};

}  // namespace quillet
