// A ChartSink for tests: keeps the texts the chart would show and records every other call in
// order, as a line such as "curve EN", "point 2 5", "xbar 1.8 2.2 5" or "ybar 2 0.9 1.3", with
// numbers in their shortest form. Curves() gives the calls per curve for tables of cases.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "charts/chart_sink.h"

namespace quillet::testing_support {

inline std::string Num(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.10g", value);
  return text;
}

class RecordingSink : public ChartSink {
 public:
  void ClearChart() override {
    Record("clear");
    reaction_.clear();
    status_.clear();
    left_.clear();
    bottom_.clear();
  }
  void ResetCurveBookkeeping() override { Record("reset"); }
  void RemoveAllSeries() override { Record("remove"); }
  void UseSingleAxis() override { Record("single"); }
  void AdvanceColourCursor() override {
    colour_ = colour_ % 12 + 1;
    Record("colour " + std::to_string(colour_));
  }
  void AddCurveSeries(const std::string& title) override {
    Record("curve " + title);
    ++curves_;
  }
  void AddXErrorSeries(const std::string& title) override { Record("xseries " + title); }
  void AddYErrorSeries(const std::string& title) override { Record("yseries " + title); }
  // Legends are kept apart from the calls: one per curve, in order.
  void SetCurveLegend(const std::string& legend) override { legends_.push_back(legend); }
  const std::vector<std::string>& Legends() const { return legends_; }
  void AddLinePoint(double x, double y) override {
    Record("point " + Num(x) + " " + Num(y));
    ++points_;
  }
  void AddXErrorBar(double xLow, double xHigh, double y) override { Record("xbar " + Num(xLow) + " " + Num(xHigh) + " " + Num(y)); }
  void AddYErrorBar(double x, double low, double high) override { Record("ybar " + Num(x) + " " + Num(low) + " " + Num(high)); }
  void FinishCurves(bool hasXErrors, bool hasYErrors) override {
    Record(std::string("finish ") + (hasXErrors ? "x" : "-") + (hasYErrors ? "y" : "-"));
  }

  std::string ReactionText() const override { return reaction_; }
  std::string StatusText() const override { return status_; }
  std::string LeftAxisTitle() const override { return left_; }
  std::string BottomAxisTitle() const override { return bottom_; }
  void SetReactionText(const std::string& text) override { reaction_ = text; }
  void SetStatusText(const std::string& text) override { status_ = text; }
  void SetLeftAxisTitle(const std::string& text) override { left_ = text; }
  void SetBottomAxisTitle(const std::string& text) override { bottom_ = text; }

  const std::vector<std::string>& Calls() const { return calls_; }
  // The calls that begin with one of the given words, in order.
  std::vector<std::string> CallsOf(const std::vector<std::string>& words) const {
    std::vector<std::string> kept;
    for (const std::string& call : calls_)
      for (const std::string& word : words)
        if (call.compare(0, word.size() + 1, word + " ") == 0 || call == word) {
          kept.push_back(call);
          break;
        }
    return kept;
  }
  int CurveCount() const { return curves_; }
  int PointCount() const { return points_; }
  void Forget() { calls_.clear(); }

 private:
  void Record(std::string call) { calls_.push_back(std::move(call)); }

  std::vector<std::string> calls_;
  std::vector<std::string> legends_;
  std::string reaction_, status_, left_, bottom_;
  int colour_ = 0;
  int curves_ = 0;
  int points_ = 0;
};

}  // namespace quillet::testing_support
